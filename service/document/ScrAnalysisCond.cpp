/*
 * Supplies the test-conditions section with its block shape and the instrument script it holds,
 * leaving the storage work to CScrSegmentedSection. Both constructors create the script before
 * they call OpenAndRead(), and GetHeld() is how the base reaches it. In a report the name table
 * comes first and the script's steps follow.
 */
#include "service/document/ScrAnalysisCond.h"

#include "reports/model/tables/ReportTablePlace.h"
#include "scripts/editing/AnlScript.h"

namespace {

constexpr unsigned kConditionsReportTitle = 2071;
constexpr unsigned kConditionsNameRow = 2072;

const CScrSegmentedSection::SShape& ConditionsShape()
{
    // A version-1 record whose inline script fails to read fails the read.
    static const CScrSegmentedSection::SShape shape{1052, 1621, CScrAnalysisCond::kDefaultName, u"AnlCond", false,
                                                        kConditionsReportTitle};
    return shape;
}

}  // namespace

CScrAnalysisCond::CScrAnalysisCond(CScrServiceTestKind kind, CCoordSubset* document)
    : CScrSegmentedSection(kind, document, ConditionsShape()),
      m_script(std::make_unique<CScrAnlScript>(NScrBlocks::KindNumber(kind)))
{
    // Must stay in this body: while the base constructor runs, m_script does not exist and a
    // virtual GetHeld() call would not reach this class.
    OpenAndRead();
}

CScrAnalysisCond::CScrAnalysisCond(CScrServiceTestKind kind, Hub* hub, const CFileSpec& spec, int openMode)
    : CScrSegmentedSection(kind, hub, spec, openMode, ConditionsShape()),
      m_script(std::make_unique<CScrAnlScript>(NScrBlocks::KindNumber(kind)))
{
    OpenAndRead();
}

// Defined here because deleting m_script needs the complete CScrAnlScript, which the header only
// declares.
CScrAnalysisCond::~CScrAnalysisCond() = default;

void CScrAnalysisCond::SetDefaults()
{
    ResetSection();
}

CDataContainer& CScrAnalysisCond::GetHeld()
{
    return *m_script;
}

const CDataContainer& CScrAnalysisCond::GetHeld() const
{
    return *m_script;
}

CReportDataItemBase* CScrAnalysisCond::AddToReport(CReportModel& model, CReportTypeData& page,
                                                   CReportDataItemBase* previous) const
{
    CReportDataItemBase* last = AddNameTable(model, page, previous, kConditionsReportTitle, kConditionsNameRow);
    // last goes in by address so that the steps table can follow the name table and move last on.
    m_script->AddStepsTable(SReportTablePlace{model, page, &last});
    return last;
}
