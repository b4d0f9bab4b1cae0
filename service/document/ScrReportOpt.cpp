/*
 * Binds the report list to the segmented storage of the report-options section. Each constructor
 * makes the list before OpenAndRead() runs, and GetHeld() gives the base access to it.
 * AddToReport() puts the name table ahead of the list's own tables.
 */
#include "service/document/ScrReportOpt.h"

#include "service/reports/ScrRptList.h"

namespace {

constexpr unsigned kOptionsReportTitle = 2073;
constexpr unsigned kOptionsNameRow = 2074;

// Both constructors share this one shape; being a function-local static, it stays valid after the
// call returns.
const CScrSegmentedSection::SShape& OptionsShape()
{
    // A version-1 record whose inline list fails to read still reads (the list as read).
    static const CScrSegmentedSection::SShape shape{1053, 1622, CScrReportOpt::kDefaultName, u"ROpts", true,
                                                        kOptionsReportTitle};
    return shape;
}

}  // namespace

CScrReportOpt::CScrReportOpt(CScrServiceTestKind kind, CCoordSubset* document)
    : CScrSegmentedSection(kind, document, OptionsShape()),
      m_list(std::make_unique<CScrRptList>(NScrBlocks::KindNumber(kind)))
{
    OpenAndRead();
}

CScrReportOpt::CScrReportOpt(CScrServiceTestKind kind, Hub* hub, const CFileSpec& spec, int openMode)
    : CScrSegmentedSection(kind, hub, spec, openMode, OptionsShape()),
      m_list(std::make_unique<CScrRptList>(NScrBlocks::KindNumber(kind)))
{
    OpenAndRead();
}

// The header only declares CScrRptList, so the unique_ptr can be destroyed only where the full
// type is included.
CScrReportOpt::~CScrReportOpt() = default;

void CScrReportOpt::SetDefaults()
{
    ResetSection();
}

CDataContainer& CScrReportOpt::GetHeld()
{
    return *m_list;
}

const CDataContainer& CScrReportOpt::GetHeld() const
{
    return *m_list;
}

CReportDataItemBase* CScrReportOpt::AddToReport(CReportModel& model, CReportTypeData& page,
                                                CReportDataItemBase* previous) const
{
    CReportDataItemBase* last = AddNameTable(model, page, previous, kOptionsReportTitle, kOptionsNameRow);
    // The list continues from the name table's last item and returns the item the caller goes on
    // from.
    return m_list->AddToReport(model, page, last);
}
