// CGasAdsSample::LoadConditionsFrom: the sample information, tube, degas conditions,
// analysis conditions, analysis adsorptive and report options of another sample file.
// The load is all or nothing: when one section cannot be read, every section keeps what
// it had (a section that was read already is put back) and nothing else changes, so a
// failed load never leaves a document mixed from two files.
#include "sample/document/SampleConditionsLoad.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/pot/PoAndTDC.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/FamilyIdentities.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportCatalogue.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::uint16_t kNoDataState = 8;
constexpr std::uint16_t kEditableState = 64;
constexpr int kOpenOtherFileReadOnly = 3;
// Point tables up to this record version keep per-report selections in their points.
constexpr std::uint8_t kLastSelectionTableVersion = 1;
// Conditions of an older program's file loaded into a sample of a newer program.
constexpr unsigned kOlderConditionsWarning = 1401;

bool IsIdentityOneOf(const CStr& identity, std::initializer_list<const char16_t*> identities)
{
    for (const char16_t* candidate : identities)
        if (identity == CStr(candidate))
            return true;
    return false;
}

// Attribute 0 of the registered default sample's file; empty without one.
CStr DefaultSampleIdentity()
{
    const CFileSubsystem* files = GetFileSubsystem();
    const CCoordSubset* defaultSample = files ? files->FindRegisteredSubset(CGasAdsSample::kTypeId) : nullptr;
    const CSubsetFile* file = defaultSample ? defaultSample->GetFile() : nullptr;
    return file ? file->GetAttribute(FileAttrId::Identity) : CStr();
}

}  // namespace

std::unique_ptr<CGasAdsCollectedData> OpenCollectedDataFile(CFileManager& manager, const CFileSpec& spec)
{
    return std::make_unique<CGasAdsCollectedData>(&manager, spec, kOpenOtherFileReadOnly, SampleTableReportList());
}

int CGasAdsSample::LoadConditionsFrom(const CFileSpec& other, bool force)
{
    const std::uint16_t state = GetState();
    if (!force && state != kNoDataState && state != kEditableState)
        return 0;
    const std::vector<CCoordSubset*> sections{m_sampleInfo.get(),   m_sampleTube.get(), m_degasCond.get(),
                                              m_analysisCond.get(), m_adsorptive,       m_reportOptions.get()};
    for (CCoordSubset* section : sections)
        if (!section)
            return 0;
    const std::uint16_t flagWord = m_sampleInfo->m_flagWord;
    const std::uint16_t collectedType = m_sampleInfo->m_collectedDataType;

    // Every record as it was, taken back when any section cannot be read (a section may
    // read its children too, so all are kept before the first read).
    for (CCoordSubset* section : sections)
        section->PushSnapshot();
    int result = 1;
    for (CCoordSubset* section : sections) {
        if (!section->Load(other, kOpenOtherFileReadOnly)) {
            result = 0;
            break;
        }
    }
    for (CCoordSubset* section : sections) {
        if (!result)
            section->RestoreSnapshot();
        section->PopSnapshot();
    }
    m_sampleInfo->m_flagWord = flagWord;
    m_sampleInfo->m_collectedDataType = collectedType;
    // A file that could not be read changes nothing else either.
    if (!result)
        return 0;

    CFileManager* manager = GetFileManager();
    std::unique_ptr<CGasAdsCollectedData> otherData = manager ? OpenCollectedDataFile(*manager, other) : nullptr;
    if (otherData && otherData->IsOpen()) {
        CGasCollPressTable& points = otherData->GetPressTable();
        if (points.GetPointCount() > 0 && points.GetVersionMember() <= kLastSelectionTableVersion) {
            otherData->SetAdsorptive(m_adsorptive);
            points.ConvertSelectionsToRanges(m_reportOptions->GetReportList(), false);
        }
    }
    if (IsFileOfKind(CStr(kThirdProgram)) && m_analysisCond->PoAndT.PoType == kMeasuredAtIntervalPoType)
        m_analysisCond->PoAndT.PoType = kMeasuredOverSamplePoType;

    const CStr defaultIdentity = DefaultSampleIdentity();
    const CSubsetFile* otherFile = otherData ? otherData->GetFile() : nullptr;
    const CStr otherIdentity = otherFile ? otherFile->GetAttribute(FileAttrId::Identity) : CStr();
    if (IsIdentityOneOf(defaultIdentity, {kThirdProgram, kFourthProgram}) &&
        IsIdentityOneOf(otherIdentity, {kFirstOlderProgram, kSecondOlderProgram}))
        CLogMessage().Warning(CStr(LoadFormat(kOlderConditionsWarning) % defaultIdentity));

    otherData.reset();
    // Samples keep no naming block; a method's or default sample's is taken when present.
    GetSampleIdSettings().Load(other, kOpenOtherFileReadOnly);
    return result;
}
