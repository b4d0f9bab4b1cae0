// CGasAdsCollectedData: reading and writing the section, and sharing its file with the
// analysis that may be collecting into it at the same time.
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/gas/CompressibilityData.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "storage/hub/BaseRequest.h"
#include "storage/hub/Hub.h"
#include "storage/subset/SubsetFile.h"

namespace {

constexpr std::int32_t kReadMode = 3;

// Open modes of a section that follows the analysis writing into its file.
bool FollowsWriter(std::int32_t mode)
{
    return mode == 4 || mode == 8 || mode == 9;
}

}  // namespace

int CGasAdsCollectedData::ReadFromFile(CSubsetFile* file)
{
    if (!CollectedDataBase::ReadFromFile(file))
        return 0;
    const std::uint8_t version = GetVersionMember();
    if (version < 9) {
        m_compressibility->SetDefaults();
        return 1;
    }
    if (version <= 11)
        return ReadLegacyCompressibility(file);
    return 1;
}

// Versions 9 to 11 kept the gas table in a section of its own.
int CGasAdsCollectedData::ReadLegacyCompressibility(CSubsetFile* file)
{
    CCompressibilityData legacy(this, *m_compressibility, kLegacyCompressibilityBlock);
    return legacy.ReadFromFile(file) ? 1 : 0;
}

// A section that belongs to a sample stores the isotherm its sample's sections give,
// as a reader of the file computes it again: a file saved so reads back and saves again
// unchanged, however the points reached the section.
void CGasAdsCollectedData::ReduceWithSample()
{
    if (m_sampleInfo != nullptr && GetPointCount() > 0)
        UpdateThermTransCorrection();
}

int CGasAdsCollectedData::WriteToFile(CSubsetFile* file)
{
    ReduceWithSample();
    if (!CollectedDataBase::WriteToFile(file))
        return 0;
    return m_psatAdsorptive->WriteToFile(file) ? 1 : 0;
}

int CGasAdsCollectedData::MergeAndWrite(CSubsetFile* file)
{
    if (!file)
        return 0;
    CGasAdsCollectedData copy(GetHub(), file->GetFileSpec(), kReadMode, m_pressTable->GetPoints().GetReportList());
    if (copy.GetFileMode() != kReadMode)
        return 0;

    const std::int32_t mode = GetFileMode();
    if (mode == 4 || mode == 10) {
        // A copy that holds fewer points than this one cannot be the newer: nothing of
        // it is taken, so no reading of this copy is lost to an older one.
        if (!m_pressTable->MergeMeasuredFrom(copy.GetPressTable()))
            return 0;
        m_poAndT->CopyMeasurements(copy.GetPoAndT());
        m_freeSpace->CopyMeasuredPart(copy.GetFreeSpaceBlock());
        SetInstrumentTypeCode(copy.GetInstrumentTypeCode());
        SetUnitNumber(copy.GetUnitNumber());
        SetSerialNumber(copy.GetSerialNumber());
        SetBaseFlag(copy.GetBaseFlag());
        SetStartStamp(copy.GetStartTime());
        SetEndStamp(copy.GetEndTime());
        SetModelText(copy.GetModelText());
        SetPortNumber(copy.GetPortNumber());
        SetWebIdentity(copy.GetWebSampleId(), copy.GetWebModificationTime());
        m_freeSpaceFactor = copy.m_freeSpaceFactor;
        m_nonidealityCorrection = copy.m_nonidealityCorrection;
        ReduceWithSample();
        return CCoordSubset::WriteToFile(file);
    }
    if (mode == 5) {
        m_pressTable->CopyExclusionsFrom(copy.GetPressTable());
        m_poAndT->CopyOptions(copy.GetPoAndT());
        m_freeSpace->CopyConditionsPart(copy.GetFreeSpaceBlock());
        ReduceWithSample();
        const int written = CCoordSubset::WriteToFile(file);
        Hub* hub = GetHub();
        if (written && hub && !GetCode().IsNull()) {
            CBaseRequest changed(kChangedNotification, 0, 0);
            hub->Notify(this, GetCode(), &changed);
        }
        return written;
    }
    return CCoordSubset::WriteToFile(file);
}

void CGasAdsCollectedData::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    if (argument && argument->GetKind() == kChangedNotification && !GetCode().IsNull() && code == GetCode()) {
        // The points read back are only what the writer stored: they are reduced over this
        // sample's sections, as on opening.
        if (FollowsWriter(GetFileMode()) && Reload())
            ReduceWithSample();
        return;
    }
    CollectedDataBase::OnItemChanged(code, argument);
}
