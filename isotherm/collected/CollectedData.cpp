// CGasAdsCollectedData: construction, defaults, queries, wiring and the readings of a run.
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/CollectedRunStarted.h"

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/EnteredQuantities.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/collected/RefpropModelText.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/gas/NISTRefPropCompressibility.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/PoAndT.h"
#include "storage/options/SubsetOptions.h"

namespace {

// The conditions' Po option whose top point belongs to both branches.
constexpr std::uint16_t kSharedTopPoType = 4;
// The adsorptive's compressibility-correction choice that applies the nonideality factor.
constexpr std::uint16_t kCorrectionByNonidealityFactor = 1;

}  // namespace

// The parts must exist before the section is opened, because Reset dereferences them without a
// check.
CGasAdsCollectedData::CGasAdsCollectedData(CCoordSubset* sample, const CTableReportList& reports)
    : CollectedDataBase(sample)
{
    Construct(reports);
    OpenNew();
}

// The unnamed tag carries no data; it only selects this overload, which does not pass through
// OpenNew.
CGasAdsCollectedData::CGasAdsCollectedData(CCoordSubset* sample, const CTableReportList& reports, SReadAfterWiring)
    : CollectedDataBase(sample)
{
    Construct(reports);
    // Unread, the section holds the defaults of a new one (the factor of OpenNew).
    OpenNoRead();
}

CGasAdsCollectedData::CGasAdsCollectedData(Hub* hub, const CFileSpec& spec, int openMode,
                                           const CTableReportList& reports)
    : CollectedDataBase(hub, spec, openMode)
{
    Construct(reports);
    OpenNew();
}

CGasAdsCollectedData::~CGasAdsCollectedData()
{
    // The Po block refers to the Psat-gas section: it goes first.
    m_poAndT.reset();
    // Construct handed the Po block a raw pointer to this section, so freeing the section first
    // would leave that pointer dangling. The explicit resets fix the order whatever the order of
    // the member declarations.
    m_psatAdsorptive.reset();
}

// Shared by the constructors, which call it first. The REFPROP table is not made here: it stays
// null until SetupRefpropTable.
void CGasAdsCollectedData::Construct(const CTableReportList& reports)
{
    m_pressTable = std::make_unique<CGasCollPressTable>(reports);
    m_psatAdsorptive = std::make_unique<CCollPsatAdsorptiveData>(this);
    // Takes the raw pointer of the Psat-gas section, so that section has to be made on the line
    // before; swapped, the block would get null. The object also passes itself, and answers the
    // block through the owner methods at the end.
    m_poAndT = std::make_unique<CGasCollPoAndT>(this, this, m_psatAdsorptive.get());
    m_freeSpace = std::make_unique<CGasCollFreespace>(this);
    m_compressibility = std::make_unique<CCompressibilityDataContainer>();
    m_compressibility->SetDefaults();
}

// A file that does not hold the section yet leaves the defaults of a new section,
// not those of a reset one.
void CGasAdsCollectedData::OpenNew()
{
    Open();
    // Tested after Open, which settles whether a stored body was read; values that came from a
    // file are left alone.
    if (!m_bodyRead) {
        m_freeSpaceFactor = kNewSectionFreeSpaceFactor;
        m_nonidealityCorrection = 0.0;
    }
}

// The wiring survives: this body leaves the sample tube, the adsorptive and the REFPROP table as
// they are. The two factors come from the current settings, not from the constants OpenNew uses.
void CGasAdsCollectedData::Reset()
{
    CollectedDataBase::Reset();
    m_propertyFileName.Empty();
    m_pressTable->Reset();
    m_poAndT->Reset();
    m_freeSpace->Reset();
    m_freeSpaceFactor = GetFreeSpaceFactorSetting();
    m_nonidealityCorrection = GetNonidealityCorrectionSetting();
    m_compressibility->SetDefaults();
}

// ---- Queries ------------------------------------------------------------------------------

const CGasCompressibilityTable& CGasAdsCollectedData::GetCompressibilityTable() const
{
    return m_compressibility->table;
}

CGasCompressibilityTable& CGasAdsCollectedData::GetCompressibilityTable()
{
    return m_compressibility->table;
}

// The REFPROP table answers only if it has been set up and the model text matches; otherwise the
// stored table does. Do not keep the reference across SetupRefpropTable, which destroys the table
// it may refer to.
const CGasCompressibilityBase& CGasAdsCollectedData::GetActiveCompressibilityTable() const
{
    if (m_refpropTable && IsModelText8620())
        return *m_refpropTable;
    return m_compressibility->table;
}

std::uint16_t CGasAdsCollectedData::GetAdsorptionPointCount() const
{
    return m_pressTable->GetAdsorptionCount();
}

std::uint16_t CGasAdsCollectedData::GetPointCount() const
{
    return m_pressTable->GetPointCount();
}

// A record with desorption points alone also counts as empty: 0 adsorption points out of 5 gives
// true.
bool CGasAdsCollectedData::IsEmpty() const
{
    return GetAdsorptionPointCount() == 0 || GetPointCount() == 0;
}

// The start stamp is set by BeginAnalysisRecord before the first point arrives, so a run without
// points already counts. Points without a stamp count too.
bool HasRunStarted(const CGasAdsCollectedData& data)
{
    return !data.GetStartTime().IsClear() || data.GetPointCount() > 0;
}

// Returns 0.0 when there is no Po model, so a caller that divides by the result must check it
// first.
double CGasAdsCollectedData::GetPo() const
{
    const std::shared_ptr<CPoAndT> model = m_poAndT->GetPoModel();
    return model ? model->GetPo() : 0.0;
}

double CGasAdsCollectedData::GetAnalysisTemperature() const
{
    const std::shared_ptr<CPoAndT> model = m_poAndT->GetPoModel();
    return model ? model->GetAnalysisTemperature() : 0.0;
}

void CGasAdsCollectedData::GetFreeSpace(double& warm, double& cold, bool withPortVolume) const
{
    const std::shared_ptr<CPoAndT> poModel = m_poAndT->GetPoModel();
    const std::shared_ptr<CFreeSpace> model = GetFreeSpaceModel(poModel.get());
    // Without a model both outputs keep the caller's values, so they must be initialised before
    // the call.
    if (!model)
        return;
    warm = model->GetWarmFreeSpace(withPortVolume);
    cold = model->GetColdFreeSpace(withPortVolume);
}

double CGasAdsCollectedData::GetPortVolume() const
{
    return m_freeSpace->PortVolume.GetValue();
}

void CGasAdsCollectedData::GetPoVersusTime(std::vector<double>& values, std::vector<std::uint32_t>& times) const
{
    m_poAndT->GetMeasuredPoints(values, times);
}

bool CGasAdsCollectedData::IsModelText8620() const
{
    return GetModelText() == CStr(kRefpropModelText);
}

// Wider than the test in GetActiveCompressibilityTable: the file's flag alone makes this true but
// does not select the REFPROP table.
bool CGasAdsCollectedData::IsRefpropData() const
{
    return GetFlags().GetFlag(kOptionRefpropData) || IsModelText8620();
}

// ---- Wiring ------------------------------------------------------------------------------

void CGasAdsCollectedData::SetSampleTube(const CSampleTubeData* tube)
{
    // A borrowed pointer, not owned here; the tube must stay alive for as long as it is wired in.
    m_sampleTube = tube;
    m_freeSpace->SetSampleTube(tube);
}

void CGasAdsCollectedData::SetAdsorptive(CAdsorptiveDataSubset* adsorptive)
{
    m_adsorptive = adsorptive;
    // The Po block gets a pointer into the adsorptive, not a copy, so a null adsorptive has to be
    // passed on to detach it.
    m_poAndT->SetAnalysisPsatVsT(adsorptive ? &adsorptive->GetPsatVsT() : nullptr);
    // Records before version 10 kept no gas data of their own: the adsorptive's stands in.
    if (adsorptive && GetVersionMember() < 10) {
        *m_compressibility = adsorptive->GetCompressibilityData();
        // Name and gas data are taken over together. A version 9 record gets both from the
        // adsorptive at each such call, while a version 10 record keeps its own.
        m_propertyFileName = adsorptive->GetFpiFileName();
    }
}

void CGasAdsCollectedData::SetAdsorptivePropertyFile(const CStr& name, const CCompressibilityDataContainer& data)
{
    m_propertyFileName = name;
    *m_compressibility = data;
}

void CGasAdsCollectedData::SetAnalysisConditions(const PoAndTDC& poAndT, const CGasAdsFreespace& freeSpace,
                                                 std::uint16_t compressibilityCorrection, double nonidealityFactor,
                                                 const CStr& propertyFileName,
                                                 const CCompressibilityDataContainer& data, double portVolume)
{
    m_poAndT->SetFromAnalysisConditions(poAndT);
    // Only choice 1 turns the switch on; any other value gives 0, though the factor is still
    // handed over.
    const std::uint16_t nonidealitySwitch = compressibilityCorrection == kCorrectionByNonidealityFactor ? 1 : 0;
    // The cold value goes before the warm one. Both are plain doubles, so the compiler would not
    // notice a swap.
    m_freeSpace->SetConditionsWithSwitch(freeSpace.GetType(), freeSpace.GetColdFreeSpace().GetValue(),
                                         freeSpace.GetWarmFreeSpace().GetValue(), nonidealitySwitch,
                                         nonidealityFactor, portVolume);
    m_propertyFileName = propertyFileName;
    *m_compressibility = data;
    m_pressTable->SetSharedTopFlag(poAndT.PoType == kSharedTopPoType ? 1 : 0);
}

void CGasAdsCollectedData::SetupRefpropTable(CAdsorptiveDataSubset* adsorptive)
{
    // Dropped before the null test, so a call without an adsorptive leaves no REFPROP table and
    // queries fall back on the stored one.
    m_refpropTable.reset();
    if (!adsorptive)
        return;
    m_refpropTable = std::make_unique<CNISTRefPropCompressibility>(adsorptive->GetAdsorptiveName());
    // The temperature comes from the Po model and is 0.0 without one, so the Po conditions should
    // be in place before this call.
    adsorptive->UpdateFromProperties(*m_refpropTable, GetAnalysisTemperature());
}

// ---- The analysis run ------------------------------------------------------------------

void CGasAdsCollectedData::BeginAnalysisRecord(const SAnalyserIdentity& analyser, std::uint16_t portIndex,
                                               const CStr& applicationName)
{
    // Has to come first: it clears the record, and the identity and start stamp of the new run are
    // written after it.
    Reset();
    SetStartStamp(CTimeStamp());
    ClearEndTime();
    // Set at the start as well, so a run that never reaches EndAnalysisRecord still names its
    // program.
    SetEndProgramText(applicationName);
    SetInstrumentTypeCode(analyser.instrumentTypeCode);
    SetUnitNumber(analyser.unitNumber);
    SetSerialNumber(analyser.serialNumber);
    // The index counts from 0 and the stored number from 1: index 0 becomes port 1.
    SetPortNumber(static_cast<std::uint16_t>(portIndex + 1));
    // IsModelText8620 compares this text, so the application name given here decides whether the
    // REFPROP table can become the active one.
    SetModelText(applicationName);
}

void CGasAdsCollectedData::EndAnalysisRecord(const CStr& applicationName)
{
    SetEndProgramText(applicationName);
    SetEndStamp(CTimeStamp());
}

void CGasAdsCollectedData::AddPoReading(std::uint16_t index, double value, std::uint16_t minutes)
{
    // Into the table the run's Po option reads: a reading kept elsewhere would leave the
    // run reduced with the entered Po.
    m_poAndT->SetRunReading(index, value, minutes);
    // Comes after the reading is stored, so that listeners which look at the data find the new
    // value.
    NotifyListeners();
}

void CGasAdsCollectedData::AddAlternatePoReading(std::uint16_t index, double value, std::uint16_t minutes)
{
    // Goes to the Psat points directly, not through SetRunReading as AddPoReading does.
    m_poAndT->SetPsatPoint(index, value, minutes);
    NotifyListeners();
}

void CGasAdsCollectedData::SetMeasuredPo(double value, std::uint16_t minutes)
{
    m_poAndT->SetPoOverSample(value, minutes);
    NotifyListeners();
}

void CGasAdsCollectedData::SetMeasuredColdFreeSpace(double value, std::uint16_t tag)
{
    m_freeSpace->SetMeasuredColdFreeSpace(value, tag);
    NotifyListeners();
}

void CGasAdsCollectedData::SetMeasuredWarmFreeSpace(double value, std::uint16_t tag)
{
    m_freeSpace->SetMeasuredWarmFreeSpace(value, tag);
    NotifyListeners();
}

std::uint16_t CGasAdsCollectedData::GetColdFreeSpaceState() const
{
    return m_freeSpace->ColdMeasuredState;
}

std::uint16_t CGasAdsCollectedData::GetWarmFreeSpaceState() const
{
    return m_freeSpace->WarmMeasuredState;
}

// ---- Owner of the Po block --------------------------------------------------------------

// An empty gas table would answer every saturation question with nothing: the block
// then falls back on its entered temperature instead.
const CGasCompressibilityBase* CGasAdsCollectedData::GetSaturationRelation() const
{
    const CGasCompressibilityBase& active = GetActiveCompressibilityTable();
    // The address comparison tells which table is active. Only the stored table is tested for
    // being empty; a REFPROP table is returned as it is.
    if (&active == &m_compressibility->table && m_compressibility->table.IsEmpty())
        return nullptr;
    return &active;
}

void CGasAdsCollectedData::OnPoAndTChanged()
{
    // Holds notifications back while the correction is updated. Each suspend needs its resume, so
    // an early return must not be put between them.
    SuspendNotify();
    UpdateThermTransCorrection();
    ResumeNotify();
}

CStr CGasAdsCollectedData::ReduceWithChangedSetting()
{
    // The reduction is passed as a callback, so the helper chooses when it runs and supplies the
    // text returned.
    return RecalculateAndDescribeEnteredChange(*this, [this] { OnPoAndTChanged(); });
}

// The same reduction as ReduceWithChangedSetting, but without a text describing a change.
void CGasAdsCollectedData::ReduceWithKeptSetting()
{
    OnPoAndTChanged();
}

void CGasAdsCollectedData::SetModified()
{
    // The document's modified state lives in its window; a section on its own has none.
}
