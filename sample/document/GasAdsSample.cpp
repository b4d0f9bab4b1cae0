// CGasAdsSample: building and wiring the sections, the record's reset, the state, the
// hub answer and the questions about reportable data.
#include "sample/document/GasAdsSample.h"

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "isotherm/collected/CollectedRunStarted.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/CollectedDataFollowsConditions.h"
#include "sample/document/SampleReportCatalogue.h"
#include "sample/document/SampleWindowVisibility.h"
#include "sample/document/UnreadPartsTold.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/SampleTubeFreeSpace.h"
#include "sample/log/SampleLog.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/DeclinedBuilds.h"
#include "storage/hub/BaseRequest.h"
#include "storage/hub/Hub.h"
#include "storage/options/SubsetOptions.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"

namespace {

// The collected data reads its record in the mode of reports and copies.

// The sample information's view of the tube: the blank free spaces of its record.
class CTubeFreeSpace : public ISampleTubeFreeSpace {
public:
    explicit CTubeFreeSpace(const CSampleTube& tube) : m_tube(tube) {}
    double GetBlankAmbientFreeSpace() const override { return m_tube.GetTubeData().GetBlankWarmFreeSpace(); }
    double GetBlankAnalysisFreeSpace() const override { return m_tube.GetTubeData().GetBlankColdFreeSpace(); }

private:
    const CSampleTube& m_tube;
};

bool IsOpenSection(const CCoordSubset* section)
{
    return section != nullptr && section->IsOpen();
}

// A section that did not attach itself when it was made attaches now.
template <class Section>
std::unique_ptr<Section> Attached(std::unique_ptr<Section> section)
{
    if (!section->IsOpen())
        section->Open();
    return section;
}

}  // namespace

CGasAdsSample::CGasAdsSample(CFileManager& manager, const CFileSpec& spec, int openMode)
    : CSampleBase(&manager, spec, openMode)
{
    BuildSections();
}

CGasAdsSample::~CGasAdsSample()
{
    ForgetUnreadPartsTold(this);
    // The collected data and the sample information point at the other sections: they
    // go first. The adsorptive belongs to the analysis conditions.
    m_adsorptive = nullptr;
    if (m_sampleInfo)
        m_sampleInfo->SetEnteredPointsGuard(nullptr);
    if (m_reportOptions)
        m_reportOptions->SetEnteredPointsGuard(nullptr);
    if (m_analysisCond)
        m_analysisCond->AnalysisAdsorptive.SetEnteredPointsGuard(nullptr);
    m_collectedData.reset();
    m_reportOptions.reset();
    m_sampleInfo.reset();
    m_analysisCond.reset();
    m_degasCond.reset();
    m_sampleTube.reset();
}

void CGasAdsSample::BuildSections()
{
    // The analysis conditions look each of their gases' adsorptives up in the library folder
    // and the collected data its own: a No to building that folder's cache holds for them all.
    const CDeclinedBuildScope declined;
    m_sampleInfo = Attached(std::make_unique<CGasAdsSmpInfo>(this));
    if (m_sampleInfo->IsOpen())
        m_sampleTube = Attached(std::make_unique<CSampleTube>(this));
    if (IsOpenSection(m_sampleTube.get()))
        m_degasCond = Attached(std::make_unique<CDegasCond>(this, CDegasCond::kBlockId));
    if (IsOpenSection(m_degasCond.get()))
        m_analysisCond = Attached(std::make_unique<CGasAdsAnalysisCond>(this));
    if (m_analysisCond)
        m_adsorptive = &m_analysisCond->AnalysisAdsorptive;
    if (!IsOpenSection(m_analysisCond.get()))
        return;
    // The collected data is read once, after the wiring its reduction depends on.
    m_collectedData = Attached(std::make_unique<CGasAdsCollectedData>(this, SampleTableReportList(),
                                                                      CGasAdsCollectedData::SReadAfterWiring{}));
    if (m_collectedData->IsOpen())
        m_reportOptions = Attached(std::make_unique<CGasAdsReportOpt>(this, SampleReportCatalogue()));
    if (IsOpenSection(m_reportOptions.get()) && CreateSampleLog() && AllSectionsOpen())
        WireSections();
    else if (m_collectedData->IsOpen())
        m_collectedData->Load(CFileSpec(), Hub::kReadMode);
}

bool CGasAdsSample::AllSectionsOpen() const
{
    return IsOpenSection(m_sampleInfo.get()) && IsOpenSection(m_sampleTube.get()) &&
           IsOpenSection(m_degasCond.get()) && IsOpenSection(m_analysisCond.get()) && IsOpenSection(m_adsorptive) &&
           IsOpenSection(m_reportOptions.get()) && IsOpenSection(m_collectedData.get());
}

void CGasAdsSample::WireSections()
{
    m_tubeFreeSpace = std::make_unique<CTubeFreeSpace>(*m_sampleTube);
    m_sampleInfo->SetSampleLog(GetSampleLog());
    m_sampleInfo->SetSampleTube(m_tubeFreeSpace.get());
    m_collectedData->SetSampleInformation(m_sampleInfo.get());
    m_collectedData->SetSampleTube(&m_sampleTube->GetTubeData());
    m_collectedData->SetAdsorptive(m_adsorptive);
    m_collectedData->SetReportOptions(m_reportOptions.get());
    // The mass, density, pressure correction and the adsorptive's values the points are
    // reduced with are edited on sections that rank below the collected data: their editors
    // ask it first when an edit would recompute points the user imported or typed.
    m_sampleInfo->SetEnteredPointsGuard(m_collectedData.get());
    m_reportOptions->SetEnteredPointsGuard(m_collectedData.get());
    m_adsorptive->SetEnteredPointsGuard(m_collectedData.get());
    GiveAnalysisConditions();
    // Read over the wired sections, so that the reduction uses them.
    const bool loaded = m_collectedData->Load(CFileSpec(), Hub::kReadMode) != 0;
    const std::uint8_t version = m_collectedData->GetVersionMember();
    if (GetFlags().GetFlag(CGasAdsCollectedData::kFlagColdOffsetOnly) && version < 7) {
        // The upgrades rework the quantities dosed from the corrected pressures, which
        // are not stored: a read leaves them 0, so the points are reduced first.
        m_collectedData->UpdateThermTransCorrection();
        if (version < 5)
            m_collectedData->UpgradeQuantityDosedV5();
        if (version < 7 && m_analysisCond->FreeSpace.GetType() == EnumFreeSpaceType::CalculatedFromBlank)
            m_collectedData->UpgradeQuantityDosedV7(m_analysisCond->FreeSpace.GetType());
    }
    FollowAnalysisConditionsUntilARun(*this);
    CGasCollPressTable& points = m_collectedData->GetPressTable();
    if (points.GetPointCount() > 0 && points.GetVersionMember() <= 1)
        points.ConvertSelectionsToRanges(m_reportOptions->GetReportList(), false);
    NoteFallenBackSections(loaded);
}

void CGasAdsSample::GiveAnalysisConditions()
{
    if (!m_collectedData || !m_analysisCond || !m_adsorptive)
        return;
    m_collectedData->SetAnalysisConditions(
        m_analysisCond->PoAndT, m_analysisCond->FreeSpace,
        static_cast<std::uint16_t>(m_adsorptive->GetCompressibilityCorrectionRef()), m_adsorptive->GetNonidealityFactor(),
        m_adsorptive->GetFpiFileName(), m_adsorptive->GetCompressibilityData(), 0.0);
}

void FollowAnalysisConditionsUntilARun(CGasAdsSample& sample)
{
    // The collected block of a sample no run has started on (and of every method) holds
    // nothing measured: what it shows is the Po, temperature and free space the run will
    // take from the analysis conditions at its start, not what an older save left there.
    // Data entered by hand are the user's: no run will take the conditions for them, and the
    // import completes its points with the values the isotherm page shows. While a file is
    // read the sample's state is not known yet: the sample information's choice tells.
    const CGasAdsCollectedData* data = sample.GetGasAdsCollectedData();
    const CSampleInformationBase* info = sample.GetSampleInformation();
    const bool enteredByHand = sample.GetCollectedDataType() == CSampleBase::kEnteredDataState ||
                               (info != nullptr && info->m_collectedDataType != 0);
    if (data && !HasRunStarted(*data) && !enteredByHand)
        sample.GiveAnalysisConditions();
}

// ---- sections as the base sees them ---------------------------------------------------------

CSampleInformationBase* CGasAdsSample::GetSampleInformation()
{
    return m_sampleInfo.get();
}

const CSampleInformationBase* CGasAdsSample::GetSampleInformation() const
{
    return m_sampleInfo.get();
}

CCoordSubset* CGasAdsSample::GetCollectedData()
{
    return m_collectedData.get();
}

const CCoordSubset* CGasAdsSample::GetCollectedData() const
{
    return m_collectedData.get();
}

std::uint16_t CGasAdsSample::GetSampleInfoSetting() const
{
    return m_sampleInfo ? m_sampleInfo->m_collectedDataType : 0;
}

// ---- record, state, resets ------------------------------------------------------------------

void CGasAdsSample::SetDefaults()
{
    CSampleBase::SetDefaults();
    if (m_sampleInfo)
        m_sampleInfo->SetDefaults();
    if (m_analysisCond)
        m_analysisCond->SetDefaults();
    if (m_adsorptive)
        m_adsorptive->SetDefaults();
    if (m_reportOptions)
        m_reportOptions->SetDefaults();
    if (m_collectedData)
        m_collectedData->SetDefaults();
    CSubsetFile* file = GetFile();
    if (!file)
        return;
    if (file->GetAttribute(FileAttrId::Identity).IsEmpty())
        if (const CFileManager* manager = GetFileManager())
            file->SetAttribute(FileAttrId::Identity, manager->GetAttributeText(GetBlockId()));
    if (GetParent() == nullptr && GetFileMode() == 4)
        file->SetAttribute(FileAttrId::Dirty, CStr(u"Dirty"));
}

void CGasAdsSample::SetState(std::uint16_t state)
{
    // Data become entered by hand: they start from the conditions as they are now, and are
    // the user's from then on (the conditions no longer replace them). No run will measure
    // their free space: a measured type reduces with the entered pair, as a run that
    // measured nothing does, which the isotherm page names and the import completes with.
    if (state == kEnteredDataState && GetState() != kEnteredDataState && m_collectedData &&
        !HasRunStarted(*m_collectedData)) {
        GiveAnalysisConditions();
        m_collectedData->GetFreeSpaceBlock().TakeEnteredPairUntilMeasured();
    }
    CSampleBase::SetState(state);
    // An analysis starts: the reports that follow the gas (the HK parameters, the
    // summary's single-point pressure) take the one it runs with.
    if (state == kRunningState && m_reportOptions && m_adsorptive)
        m_reportOptions->OnAdsorptiveChanged(m_adsorptive->GetAdsorptiveName());
}

void CGasAdsSample::ResetCollectedData(CWnd* window, int flags)
{
    if (flags != kResetDataAndPoints && flags != kResetDataOnly)
        return;
    ShowSampleWindow(window, false);
    if (m_collectedData) {
        m_collectedData->SetDefaults();
        if (flags == kResetDataAndPoints)
            m_collectedData->GetPressTable().Reset();
    }
    ShowSampleWindow(window, true);
}

bool CGasAdsSample::HasReportableData() const
{
    if (!MatchesStateFilter() || !m_collectedData)
        return false;
    return m_collectedData->GetAdsorptionPointCount() != 0 && m_collectedData->GetPointCount() != 0;
}

// ---- hub ---------------------------------------------------------------------------------------

int CGasAdsSample::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    if (code == GetFileKey())
        return CSampleBase::AnswerRequest(code, request);
    const int baseAnswer = CSampleBase::AnswerRequest(code, request);
    if (request.GetKind() == kRequestAskOpen)
        return kAgree;
    return baseAnswer;
}

// ---- reports -----------------------------------------------------------------------------------

int CGasAdsSample::GetSelectedReportCount()
{
    return m_reportOptions ? m_reportOptions->CountSelectedEnabled() : 0;
}

bool CGasAdsSample::SelectReports()
{
    // Without report options there is nothing to choose; the count of none answers next.
    return m_reportOptions ? m_reportOptions->RunReportSelectDialog() : CSampleBase::SelectReports();
}
