// The analysis-condition record: construction, reset, the file operations with the
// adsorptive child sections, and the factory of stand-alone files. The stored body is
// in AnalysisCondStoredForm.cpp, the report and header questions in AnalysisCondReport.cpp.

#include "conditions/analysiscond/GasAdsAnalysisCond.h"

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/reportservices/ReportTypeEditing.h"
#include "storage/reportservices/ReportTypeList.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// This number and the other text ids here are turned into text by the CStr constructor, so the
// description of a fresh record comes from the program's text resources.
constexpr unsigned int kNewConditionsDescription = 2628;
constexpr std::uint16_t kSampleDocumentType = 300;
const char16_t* const kFormatVersion = u"V01.00";
const char16_t* const kContentTag = u"AnlCond";

// The sample documents' report types that keep per-point exclusions, as the file
// subsystem holds them for document type 300; empty before they are registered.
CTableReportList SampleReportList()
{
    CTableReportList list;
    // A missing file subsystem and an unregistered document type take the same path: the prototype
    // is null and the caller gets an empty list.
    CFileSubsystem* subsystem = GetFileSubsystem();
    IReportTypeList* prototype = subsystem ? subsystem->GetPrototype(kSampleDocumentType) : nullptr;
    if (!prototype)
        return list;
    // The prototype list mixes report types. The cast picks out those derived from
    // CPointReportType and passes over the rest, so the result keeps the prototype's order but may
    // be shorter.
    for (int index = 0; index < prototype->GetCount(); ++index)
        if (const auto* type = dynamic_cast<const CPointReportType*>(prototype->GetAt(index)))
            list.Add(type);
    return list;
}

}  // namespace

// Preparation, Backfill and PoAndT keep the address of the adsorptive each is bound to, so those
// adsorptives must outlive them. C++ initialises members in the order SMembers declares them,
// whatever the order of this list, so a change of order belongs in the declaration.
CGasAdsAnalysisCond::SMembers::SMembers(CGasAdsAnalysisCond& record)
    : analysisAdsorptive(&record),
      prepBackfillAdsorptive(&record, CStr(kDefaultAdsorptiveName)),
      psatAdsorptive(&record),
      termBackfillAdsorptive(&record, CStr(kDefaultAdsorptiveName)),
      pressureOptions(&record),
      doseOptions(&record),
      preparation(&record, &prepBackfillAdsorptive),
      freeSpace(&record),
      equilibration(&record),
      backfill(&record, &termBackfillAdsorptive),
      pressureTable(SampleReportList()),
      poAndT(&record, &psatAdsorptive)
{
}

// The public references bind to objects inside m_members, which the class declares ahead of them
// so that it is built first. Replacing m_members later would leave each of these references
// dangling, so it is filled once and kept for the life of the record.
CGasAdsAnalysisCond::CGasAdsAnalysisCond(CCoordSubset* parent)
    : CCoordSubset(parent),
      m_members(std::make_unique<SMembers>(*this)),
      AnalysisAdsorptive(m_members->analysisAdsorptive),
      PrepBackfillAdsorptive(m_members->prepBackfillAdsorptive),
      PsatAdsorptive(m_members->psatAdsorptive),
      TermBackfillAdsorptive(m_members->termBackfillAdsorptive),
      PressureOptions(m_members->pressureOptions),
      DoseOptions(m_members->doseOptions),
      Preparation(m_members->preparation),
      FreeSpace(m_members->freeSpace),
      Equilibration(m_members->equilibration),
      Backfill(m_members->backfill),
      PressureTable(m_members->pressureTable),
      PoAndT(m_members->poAndT)
{
    FinishConstruction();
}

CGasAdsAnalysisCond::CGasAdsAnalysisCond(Hub* hub, const CFileSpec& spec, int mode)
    : CCoordSubset(hub, spec, mode, 0),
      m_members(std::make_unique<SMembers>(*this)),
      AnalysisAdsorptive(m_members->analysisAdsorptive),
      PrepBackfillAdsorptive(m_members->prepBackfillAdsorptive),
      PsatAdsorptive(m_members->psatAdsorptive),
      TermBackfillAdsorptive(m_members->termBackfillAdsorptive),
      PressureOptions(m_members->pressureOptions),
      DoseOptions(m_members->doseOptions),
      Preparation(m_members->preparation),
      FreeSpace(m_members->freeSpace),
      Equilibration(m_members->equilibration),
      Backfill(m_members->backfill),
      PressureTable(m_members->pressureTable),
      PoAndT(m_members->poAndT)
{
    FinishConstruction();
}

// The members go in the reverse order of their construction, the adsorptive children
// (which leave the record's child list) after the blocks bound to them.
CGasAdsAnalysisCond::~CGasAdsAnalysisCond() = default;

// Both constructors end here, when the base and the members exist, so virtual calls made during
// Open reach this class's overrides. Reset goes before Open: the other way round it would wipe
// what Open had read.
void CGasAdsAnalysisCond::FinishConstruction()
{
    AbsolutePressure = 0;
    ModelOptionFlag = 0;
    Reset();
    Open();
}

void CGasAdsAnalysisCond::Reset()
{
    Description = CStr(kNewConditionsDescription);
    IsoCollectType = EIsoCollectType::PressureTable;
    Preparation.Reset();
    FreeSpace.Reset();
    Equilibration.Reset();
    Backfill.Reset();
    PressureTable.Reset();
    PressureOptions.Reset();
    DoseOptions.Reset();
    PoAndT.Reset();
    AbsolutePressure = 0;
    ModelOptionFlag = 0;
    // This has to follow PressureTable.Reset(), which could otherwise undo the choice of relative
    // mode.
    PressureTable.SetPressureModeDirect(CPressureTableBase::kRelativeMode);
    // Only a parentless record that is open and has a file touches the header. Passing false keeps
    // an identity text that is already there; the other two attributes are rewritten either way.
    if (CSubsetFile* file = GetFile(); GetParent() == nullptr && IsOpen() && file)
        SetStandAloneAttributes(*file, false);
}

void CGasAdsAnalysisCond::SetStandAloneAttributes(CSubsetFile& file, bool alwaysTypeName) const
{
    // The identity is written when forced or when the file has none. Without a file manager it
    // becomes an empty text, so a later call with false tries again.
    if (alwaysTypeName || file.GetAttribute(FileAttrId::Identity).IsEmpty()) {
        const CFileManager* manager = GetFileManager();
        file.SetAttribute(FileAttrId::Identity, manager ? manager->GetAttributeText(kTypeId) : CStr());
    }
    file.SetAttribute(FileAttrId::FormatVersion, CStr(kFormatVersion));
    file.SetAttribute(FileAttrId::ContentTag, CStr(kContentTag));
}

int CGasAdsAnalysisCond::ReadFromFile(CSubsetFile* file)
{
    // The record's own block is read first because the version checked below is the one it brings.
    const int read = CCoordSubset::ReadFromFile(file);
    // Files written before version 10 kept no adsorptive sections of their own.
    constexpr std::uint8_t kFirstVersionWithAdsorptives = 10;
    // For a version 9 record the children are not read and keep the data they hold, and the result
    // is that of the record's own block. The same return passes on a failed read.
    if (GetVersionMember() < kFirstVersionWithAdsorptives || !read)
        return read;
    CCoordSubset* const children[] = {&PrepBackfillAdsorptive, &PsatAdsorptive, &TermBackfillAdsorptive,
                                      &AnalysisAdsorptive};
    // A failing child ends the loop with 0, but the record's block and the children before it have
    // already taken their new values.
    for (CCoordSubset* child : children)
        if (!child->ReadFromFile(file))
            return 0;
    return 1;
}

int CGasAdsAnalysisCond::WriteToFile(CSubsetFile* file)
{
    int written = CCoordSubset::WriteToFile(file);
    CCoordSubset* const children[] = {&PrepBackfillAdsorptive, &PsatAdsorptive, &TermBackfillAdsorptive,
                                      &AnalysisAdsorptive};
    // Once written is 0, the remaining children are skipped and the header and commit step below
    // is not reached. A record with a parent returns without committing.
    for (CCoordSubset* child : children)
        if (written && !child->WriteToFile(file))
            written = 0;
    // A stand-alone file names the conditions in its header; a failed write commits
    // nothing (the document tells the user).
    if (written && GetParent() == nullptr && file) {
        // Saving forces the identity text, unlike Reset, so a stale one is replaced. The
        // attributes must be set before Commit to be part of what it stores.
        SetStandAloneAttributes(*file, true);
        file->SetAttribute(FileAttrId::Description, GetDescription());
        if (!file->Commit())
            written = 0;
    }
    return written;
}

// The record is made without a parent, which is what makes it stand-alone for Reset and
// WriteToFile. The caller owns the result.
std::unique_ptr<CCoordSubset> CreateAnalysisCondDocument(CFileManager& manager, const CFileSpec& spec, int openMode)
{
    return std::make_unique<CGasAdsAnalysisCond>(&manager, spec, openMode);
}
