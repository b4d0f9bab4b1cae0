// CGasAdsSample: reading and writing the sections, saving by open mode.
#include "sample/document/GasAdsSample.h"

#include <string>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/hooks/BaseEvtNotify.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/CollectedDataFollowsConditions.h"
#include "sample/document/SectionFileReading.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/log/SampleLog.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "storage/attributes/FileAttr.h"
#include "storage/hub/BaseRequest.h"
#include "storage/hub/Hub.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetSave.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// A method file is saved without a default sample to take its empty data from.
constexpr unsigned kNoDefaultSampleForMethod = 8948;
constexpr std::uint16_t kCollectedDataOnlyMode = 5;
constexpr std::uint16_t kWithPointsState = 1;

bool Written(CCoordSubset* section, CSubsetFile* file)
{
    return section != nullptr && section->WriteToFile(file) != 0;
}

bool IsMethodFile(const CSubsetFile& file)
{
    return file.GetFileSpec().HasExtensionOf(CStr(u"*.MTH"));
}

// The registered default sample, when it is a gas-adsorption sample with collected data.
CGasAdsSample* FindDefaultGasAdsSample()
{
    const CFileSubsystem* files = GetFileSubsystem();
    auto* sample = files ? dynamic_cast<CGasAdsSample*>(files->FindRegisteredSubset(CGasAdsSample::kTypeId)) : nullptr;
    return sample && sample->GetGasAdsCollectedData() ? sample : nullptr;
}

CStr Decimal(std::uint16_t value)
{
    return CStr::FromUtf8(std::to_string(value));
}

// The name a method is listed by: its sample identifier stands for the identifiers of the
// samples made from it ("$" by default), so each "$" names the method's file instead.
CStr MethodListedName(const CStr& sampleId, const CFileSpec& file)
{
    CStr name = sampleId;
    name.ReplaceAll(CStr(u"$"), file.GetName());
    return name;
}

}  // namespace

// ---- reading ---------------------------------------------------------------------------------

int CGasAdsSample::ReadFromFile(CSubsetFile* file)
{
    return ReadSections(file);
}

int CGasAdsSample::ReadSections(CSubsetFile* file)
{
    return ReadSampleSections(file);
}

int CGasAdsSample::ReadSampleSections(CSubsetFile* file)
{
    bool ok = CCoordSubset::ReadFromFile(file) != 0 && ReadSectionFromFile(m_sampleInfo.get(), file) &&
              ReadSectionFromFile(m_sampleTube.get(), file) && ReadSectionFromFile(m_degasCond.get(), file) &&
              ReadSectionFromFile(m_analysisCond.get(), file);
    GiveAnalysisConditions();
    if (ok) {
        const std::shared_ptr<CSampleLog> log = GetSampleLog();
        ok = ReadSectionFromFile(m_reportOptions.get(), file) && ReadSectionFromFile(m_collectedData.get(), file) &&
             ReadSectionFromFile(log.get(), file);
    }
    if (!ok) {
        SetDefaults();
    } else {
        FollowAnalysisConditionsUntilARun(*this);
        ReduceCollectedData();
    }
    return ok ? 1 : 0;
}

// ---- writing ---------------------------------------------------------------------------------

int CGasAdsSample::WriteToFile(CSubsetFile* file)
{
    return file ? WriteDocument(file) : 0;
}

int CGasAdsSample::WriteDocument(CSubsetFile* file)
{
    return WriteSampleSections(file);
}

int CGasAdsSample::WriteSampleSections(CSubsetFile* target)
{
    CSubsetFile* own = GetFile();
    const bool methodFile = IsMethodFile(*target);
    // Without a default sample a method file cannot get its empty data: nothing is written.
    CGasAdsSample* defaultSample = methodFile ? FindDefaultGasAdsSample() : nullptr;
    if (methodFile && !defaultSample) {
        CLogMessage().Warning(CStr(LoadFormat(kNoDefaultSampleForMethod) % target->GetFileSpec().GetFullPath().ToWide()));
        return 0;
    }
    // A sample no run has started on stores the Po, temperature and free space its run will
    // take from the conditions, as it shows them.
    if (!methodFile)
        FollowAnalysisConditionsUntilARun(*this);
    bool ok = false;
    // Another file first takes the sequential segments, which belong to the file.
    if (target == own || (own && own->CopySegmentsTo(this, target)))
        ok = CCoordSubset::WriteToFile(target) != 0 && WrittenOrKept(m_sampleInfo.get(), target) &&
             WrittenOrKept(m_sampleTube.get(), target) && WrittenOrKept(m_degasCond.get(), target) &&
             WrittenOrKept(m_analysisCond.get(), target) && WrittenOrKept(m_reportOptions.get(), target);
    const bool root = GetParent() == nullptr;
    std::uint16_t writtenState = GetState();
    if (methodFile) {
        // A method never carries measured data: the default sample's empty data go in.
        const std::shared_ptr<CSampleLog> log = defaultSample->GetSampleLog();
        ok = ok && Written(defaultSample->m_collectedData.get(), target) && Written(log.get(), target);
        SetState(kNoDataState);
        writtenState = kNoDataState;
        target->SetAttribute(FileAttrId::ContentTag, CStr(u"Method"));
    } else {
        const std::shared_ptr<CSampleLog> log = GetSampleLog();
        ok = ok && WrittenOrKept(m_collectedData.get(), target) && WrittenOrKept(log.get(), target);
        if (root) {
            const CFileManager* manager = GetFileManager();
            if (own && manager && manager->IsFamilyProgramFile(GetBlockId())) {
                const CStr creator = own->GetAttribute(FileAttrId::OriginalIdentity);
                if (creator.IsEmpty()) {
                    const CStr identity = own->GetAttribute(FileAttrId::Identity);
                    own->SetAttribute(FileAttrId::OriginalIdentity, identity);
                    target->SetAttribute(FileAttrId::OriginalIdentity, identity);
                } else {
                    target->SetAttribute(FileAttrId::OriginalIdentity, creator);
                }
            }
            // A copy of a running sample is no longer the one being analysed.
            if (GetState() == kRunningState && GetFileMode() != kCollectedDataOnlyMode && target != own)
                writtenState = m_collectedData && m_collectedData->GetPointCount() > 0 ? kWithPointsState
                                                                                       : kNoDataState;
            target->SetAttribute(FileAttrId::Status, Decimal(writtenState));
            target->SetAttribute(FileAttrId::ContentTag, CStr(u"Sample"));
        }
    }
    if (!ok)
        return 0;
    if (root) {
        if (const CFileManager* manager = GetFileManager())
            target->SetAttribute(FileAttrId::Identity, manager->GetAttributeText(GetBlockId()));
        target->SetAttribute(FileAttrId::Description, m_sampleInfo ? m_sampleInfo->GetDescription(1) : CStr());
        target->SetAttribute(FileAttrId::Dirty, CStr(u"Dirty"));
        WriteHeaderAttributes(*target);
        if (methodFile && m_sampleInfo)
            target->SetAttribute(FileAttrId::Description,
                                 MethodListedName(m_sampleInfo->GetDescription(1), target->GetFileSpec()));
        // The common header writes the document's state; the copy keeps the state
        // worked out above.
        target->SetAttribute(FileAttrId::Status, Decimal(writtenState));
    }
    return CommitAndNotify(target);
}

int CGasAdsSample::CommitAndNotify(CSubsetFile* target)
{
    if (!target->Commit())
        return 0;
    // Others hear of the save once it has replaced the file.
    target->WhenSaved([this, target] {
        if (Hub* hub = GetHub()) {
            CBaseRequest written(kRequestWritten, 0, 0);
            hub->Notify(this, GetFileKey(), &written);
        }
        CBaseEvtNotify<CSampleBase>::NotifyWritten(GetFileSpec(), target->GetFileSpec());
    });
    return 1;
}

// ---- saving ----------------------------------------------------------------------------------

int CGasAdsSample::SaveCollectedData(CSubsetFile* file)
{
    return WrittenOrKept(m_collectedData.get(), file) ? 1 : 0;
}

int CGasAdsSample::Save(const CFileSpec& spec)
{
    if (!IsOpen())
        return 0;
    if (spec.IsEmpty() && GetFileMode() == kCollectedDataOnlyMode) {
        // A running analysis owns the file: only what the run changes is written.
        CSubsetFile* file = GetFile();
        CSubsetSave save(file);
        const std::shared_ptr<CSampleLog> log = GetSampleLog();
        bool ok = file && SaveCollectedData(file) != 0 && WrittenOrKept(log.get(), file) &&
                  WrittenOrKept(m_reportOptions.get(), file);
        if (ok && GetParent() == nullptr)
            ok = file->Commit();
        return save.End(ok ? 1 : 0);
    }
    return CSampleBase::Save(spec);
}
