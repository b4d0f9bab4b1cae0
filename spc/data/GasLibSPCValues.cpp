/*
 * Turns variable ids into numbers for one gas-adsorption sample. Open must succeed first;
 * PrepareReports then builds the isotherm list, looks the reports up and initialises those the
 * variable list calls for; Take reads single values after that. NeededReport steers all of this:
 * it decides which reports run, which readiness flag Take tests, and whether an id goes to the
 * sample switch or the report switch. A new id that reads a report must therefore be mapped there
 * as well as handled in TakeReportValue.
 */
#include "spc/data/GasLibSPCValues.h"

#include <cmath>
#include <optional>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "reports/poresize/BJHReportTypes.h"
#include "reports/poresize/DFTReportTypes.h"
#include "reports/fits/SummaryResultsSource.h"
#include "calc/BETCalculation.h"
#include "calc/dft/DFTCalc.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportCatalogue.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVariable.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/CoordSubset.h"

namespace {

constexpr int kReadOnly = 3;
constexpr int kFreeSpaceWithPortVolume = 1;
constexpr double kWidthFactor = 4.0 * 1.0e4;
constexpr double kSizeFactor = 6.0 * 1.0e4;

// The report number and the class a report of that number must be of.
struct SReportKind {
    std::uint16_t number;
    // Gives the report back when it is of the row's class, otherwise null.
    CReportType* (*accept)(CReportTypeBase*);
};

template <class T>
CReportType* Accept(CReportTypeBase* report)
{
    // The cast gives null for a missing report and for one of another class alike, so a report of
    // the wrong type under a known number is treated as absent. Report relies on this check.
    return dynamic_cast<T*>(report);
}

using R = CGasLibSPCValues;
// Indexed by EReport, so the rows must keep the enum's order: kBJHDes is 5, and row 5 holds report
// 107. Report numbers and variable ids are separate ranges that overlap: 107 is also the id of the
// single-point area.
constexpr SReportKind kReportKinds[R::kReportCount] = {
    {100, &Accept<CSummaryReportType>},         {103, &Accept<CBETReportType>},
    {104, &Accept<CLangmuirReportType>},        {105, &Accept<CTPlotReportType>},
    {106, &Accept<CBJHAdReportType>},           {107, &Accept<CBJHDesReportType>},
    {108, &Accept<CHKReportType>},              {109, &Accept<CDubininReportType>},
    {110, &Accept<CMPMethodReportType>},        {116, &Accept<CAlphaSReportType>},
    {118, &Accept<CDFTPoreSizeReportType>},     {119, &Accept<CDFTSurfaceEnergyReportType>},
    {120, &Accept<CDHAdReportType>},            {121, &Accept<CDHDesReportType>},
    {125, &Accept<CDFTDualModelReportType>},
};

}  // namespace

double SPCNanoparticleSize(double area, double density)
{
    // An area of 200 and a density of 2 give 60000 / 400 = 150. The 0 for a zero product is
    // finite, so Take passes it on as a value.
    const double product = area * density;
    return product != 0.0 ? kSizeFactor / product : 0.0;
}

double SPCAverageWidth(double volume, double area)
{
    // A volume of 0.5 over an area of 200 gives 40000 * 0.5 / 200 = 100. An area of 0 is not
    // caught here but by the finite test in Take.
    return kWidthFactor * volume / area;
}

CGasLibSPCValues::CGasLibSPCValues(const CCoordSubset& section) : m_section(section) {}

CGasLibSPCValues::~CGasLibSPCValues()
{
    // The data items refer to the sample: they go first.
    m_isotherms.reset();
    m_sample.reset();
}

std::uint16_t CGasLibSPCValues::ReportNumber(EReport report)
{
    // kNone equals kReportCount, so it fails this test and gives 0 instead of reading past the
    // table.
    return report < kReportCount ? kReportKinds[report].number : 0;
}

// Ids 100 to 106, 134, 135 and 143 to 145 reach the default, and so does any id outside the
// catalogue. kNone thus means that the sample is asked, and TakeSampleValue turns the unknown ids
// away.
CGasLibSPCValues::EReport CGasLibSPCValues::NeededReport(std::int16_t id)
{
    switch (id) {
    case 107: case 108: case 119: case 120: case 121: case 146: return kBET;
    case 109: case 122: case 123: case 124: return kLangmuir;
    case 110: case 111: case 116: return kTPlot;
    case 112: case 117: case 125: return kBJHAd;
    case 113: case 118: case 126: return kBJHDes;
    case 114: case 115: case 153: case 154: return kSummary;
    case 127: case 128: case 129: case 130: return kDubinin;
    case 131: case 132: case 133: return kMP;
    case 136: case 137: return kAlphaS;
    case 138: case 139: return kDFTPoreSize;
    case 140: return kDFTSurfaceEnergy;
    case 141: case 142: return kHK;
    case 147: case 149: case 151: return kDHAd;
    case 148: case 150: case 152: return kDHDes;
    case 155: case 156: return kDFTDualModel;
    default: return kNone;
    }
}

bool CGasLibSPCValues::NeedsSummaryToo(std::int16_t id)
{
    // Id 107 is filed under BET but reads its area from the summary. The test covers the whole BET
    // group, not just that id.
    return NeededReport(id) == kBET;
}

bool CGasLibSPCValues::Open()
{
    CFileManager* manager = m_section.GetFileManager();
    if (!manager)
        return false;
    m_sample = CreateGasAdsSample(*manager, m_section.GetFileSpec(), kReadOnly);
    // The tests run from left to right, so a sample that could not be created is not dereferenced.
    return m_sample && m_sample->IsOpen() && m_sample->GetState() != CSampleBase::kNoDataState;
}

// Needs an Open that returned true, because m_sample is used here without a check.
void CGasLibSPCValues::PrepareReports(const CBaseSPCVarList& list)
{
    m_isotherms = std::make_unique<GADList>();
    auto isotherm = std::make_unique<GAD>(m_sample.get(), SampleTableReportList());
    if (CGasAdsCollectedData* data = m_sample->GetGasAdsCollectedData())
        (void)data->FillGAD(*isotherm);  // the reports judge the points themselves
    // The list holds this one item, at index 0; the 0 passed to GetAt, GetCalculation and
    // GetResult further down refers to it.
    m_isotherms->Insert(0, std::move(isotherm));

    // The pointers are borrowed and not deleted by this class. Without report options they all
    // stay null, and then no report becomes ready.
    if (CReportOptionsBase* options = m_sample->GetReportOptions())
        for (int report = 0; report < kReportCount; ++report)
            m_reports[report] = kReportKinds[report].accept(options->GetReportList().GetById(kReportKinds[report].number));

    // The needs are gathered as flags before anything runs, so a report wanted by several
    // variables is initialised once: ids 108, 119 and 120 all set the kBET flag.
    std::array<bool, kReportCount> needed{};
    for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
        const CBaseSPCVariable* variable = list.GetAt(i);
        if (!variable)
            continue;
        const EReport report = NeededReport(variable->GetId());
        // kNone is one past the last element of the array and must not be used as an index.
        if (report != kNone)
            needed[report] = true;
        if (NeedsSummaryToo(variable->GetId()))
            needed[kSummary] = true;
    }
    for (int report = 0; report < kReportCount; ++report) {
        CReportType* type = m_reports[report];
        if (!needed[report] || !type)
            continue;
        const int count = type->GetDataItemCount(*m_isotherms);
        const bool initialised = type->DoInitReport(*m_isotherms, static_cast<unsigned int>(count));
        // A run that failed for the sample gives the charts no value (a DFT fit that failed
        // still initialises, with a zero area and volume).
        const auto* source = dynamic_cast<const ISummaryResults*>(type);
        // The summary counts as ready whatever DoInitReport returned, because its values come from
        // later Compute calls that each report their own success. A report that does not offer
        // ISummaryResults is judged by the initialisation alone.
        if (report == kSummary)
            m_ready[report] = true;
        else
            m_ready[report] = initialised && (source == nullptr || source->HasSampleResults());
    }
}

CTimeStamp CGasLibSPCValues::GetAnalysisEnd() const
{
    const CGasAdsCollectedData* data = m_sample ? m_sample->GetGasAdsCollectedData() : nullptr;
    // Without an opened sample or collected data the result is a default-constructed time stamp.
    return data ? data->GetEndTime() : CTimeStamp();
}

// The value may have been written even when the result is false, for example with an infinite
// width, so a caller must test the result before using it.
bool CGasLibSPCValues::Take(std::int16_t id, double& value)
{
    const EReport report = NeededReport(id);
    bool taken = false;
    if (report == kNone)
        taken = TakeSampleValue(id, value);
    else if (m_ready[report])
        taken = TakeReportValue(id, value);
    // A value that is not a number (a width over an area of 0) would spoil a chart's
    // mean and limits: the variable gets no value for this sample.
    return taken && std::isfinite(value);
}

bool CGasLibSPCValues::TakeSampleValue(std::int16_t id, double& value) const
{
    const CGasAdsSmpInfo* info = m_sample->GetSmpInfo();
    const CGasAdsAnalysisCond* conditions = m_sample->GetAnalysisCond();
    const CGasAdsCollectedData* data = m_sample->GetGasAdsCollectedData();
    switch (id) {
    case 100:
        if (!info)
            return false;
        value = info->m_mass.m_sampleMass.GetValue();
        return true;
    // One call fetches both free spaces. Ids 101 and 134 both give the cold one, and 135 gives the
    // warm one.
    case 101: case 134: case 135: {
        if (!data)
            return false;
        double warm = 0.0;
        double cold = 0.0;
        data->GetFreeSpace(warm, cold, kFreeSpaceWithPortVolume);
        value = id == 135 ? warm : cold;
        return true;
    }
    case 102:
        if (!conditions)
            return false;
        value = conditions->Equilibration.GetEquilInterval(0);
        return true;
    case 103: case 104:
        if (!conditions)
            return false;
        value = id == 103 ? conditions->Preparation.EvacRate : conditions->Preparation.EvacRateMin;
        return true;
    case 105: case 106:
        if (!data)
            return false;
        value = id == 105 ? data->GetAnalysisTemperature() : data->GetPo();
        return true;
    case 143: case 144: case 145: {
        if (!info)
            return false;
        // Ids 143 to 145 stand for user parameter rows 0 to 2, so 144 reads row 1. A hidden row
        // gives no value, whatever number it still holds.
        const CUserParameter& row = info->GetUserParameters().GetAt(static_cast<std::uint16_t>(id - 143));
        if (row.hidden != 0)
            return false;
        value = row.value;
        return true;
    }
    default:
        return false;
    }
}

template <class T>
T* CGasLibSPCValues::Report(EReport report) const
{
    // The static cast holds because the accept function in the table has already checked the
    // class; T must be the class listed there for this report. The pointer can be null, so the
    // readiness flag has to be tested before it is used.
    return static_cast<T*>(m_reports[report]);
}

bool CGasLibSPCValues::SummaryPoreVolumes()
{
    // The adsorption BJH report is passed as it was looked up, so it is null when the sample has
    // none.
    if (!m_poreVolumesDone)
        m_poreVolumesDone = Report<CSummaryReportType>(kSummary)->ComputeSinglePointPoreVolumes(*m_isotherms, m_reports[kBJHAd]);
    return m_poreVolumesDone;
}

bool CGasLibSPCValues::SummaryPoreWidths()
{
    // The BET and BJH reports go in as they were looked up, and either may be null. Ids 153 and
    // 154 themselves depend on the summary's readiness flag alone.
    if (!m_poreWidthsDone)
        m_poreWidthsDone = Report<CSummaryReportType>(kSummary)->ComputeAveragePoreWidths(
            *m_isotherms, Report<CBETReportType>(kBET), m_reports[kBJHAd], std::nullopt);
    return m_poreWidthsDone;
}

// Take calls this only when the flag of the id's report is set, and a flag is set only for a
// report that was found. The cases therefore use that report's pointer without testing it again; a
// second report, as in case 107, needs its own test.
bool CGasLibSPCValues::TakeReportValue(std::int16_t id, double& value)
{
    using Branch = CSummaryReportType::EBranch;
    using Analysis = ISummaryResults::EDubininAnalysis;
    switch (id) {
    case 107: {
        // Take has tested the BET flag for this id, so the summary's flag still has to be tested
        // here.
        auto* summary = m_ready[kSummary] ? Report<CSummaryReportType>(kSummary) : nullptr;
        if (!summary || !summary->ComputeSinglePointArea(*m_isotherms->GetAt(0)))
            return false;
        value = summary->GetSinglePointArea();
        return true;
    }
    case 108: case 119: case 120: case 121: case 146: {
        const CNumBETCalculation& bet = Report<CBETReportType>(kBET)->GetCalculation(0);
        if (id == 146) {
            value = SPCNanoparticleSize(bet.surfaceArea, m_sample->GetSmpInfo()->m_mass.m_density.GetValue());
        } else {
            // The last arm serves id 121, since 146 was dealt with above.
            value = id == 108 ? bet.surfaceArea : id == 119 ? bet.constantC : id == 120 ? bet.monolayerQuantity : bet.correlation;
        }
        return true;
    }
    case 109: case 122: case 123: case 124: {
        const auto* langmuir = Report<CLangmuirReportType>(kLangmuir);
        value = id == 109 ? langmuir->GetResultSurfaceArea()
              : id == 122 ? langmuir->GetConstant()
              : id == 123 ? langmuir->GetMonolayerCapacity()
                          : langmuir->GetCorrelation();
        return true;
    }
    case 110: case 111: case 116: {
        const auto* tplot = Report<CTPlotReportType>(kTPlot);
        value = id == 110 ? tplot->GetMicroporeArea().GetValue()
              : id == 111 ? tplot->GetExternalSurfaceArea().GetValue()
                          : tplot->GetMicroporeVolume().GetValue();
        return true;
    }
    case 112: case 113: case 117: case 118: case 125: case 126:
    case 147: case 148: case 149: case 150: case 151: case 152: {
        // The adsorption and desorption reports of both the BJH and DH methods are read through
        // the same interface, so NeededReport only has to pick the right one.
        const auto* pores = dynamic_cast<const ISummaryResults*>(m_reports[NeededReport(id)]);
        if (!pores)
            return false;
        // Kind 0 is the cumulative area, 1 the cumulative volume and 2 the average width made from
        // both. Id 149, for instance, picks kDHAd and kind 1, the volume; ids 125, 126, 151 and
        // 152 are left for kind 2.
        const int kind = (id == 112 || id == 113 || id == 147 || id == 148) ? 0
                       : (id == 117 || id == 118 || id == 149 || id == 150) ? 1 : 2;
        value = kind == 0 ? pores->GetCumulativeArea() : kind == 1 ? pores->GetCumulativeVolume() : SPCAverageWidth(pores->GetCumulativeVolume(), pores->GetCumulativeArea());
        return true;
    }
    case 114: case 115:
        if (!SummaryPoreVolumes())
            return false;
        value = Report<CSummaryReportType>(kSummary)->GetSinglePointVolume(id == 114 ? Branch::Adsorption : Branch::Desorption).GetValue();
        return true;
    case 153: case 154:
        if (!SummaryPoreWidths())
            return false;
        value = Report<CSummaryReportType>(kSummary)->GetAverageWidth(id == 153 ? Branch::Adsorption : Branch::Desorption).GetValue();
        return true;
    case 127: case 128: case 129: case 130: {
        const auto* dubinin = Report<CDubininReportType>(kDubinin);
        // Ids 127 and 128 belong to the first analysis, 129 and 130 to the second. Within a pair
        // the odd id gives the area, so 130 reads GetDubininValue of the second. An analysis that
        // is switched off gives no value.
        const Analysis analysis = id <= 128 ? Analysis::FirstFlagAnalysis : Analysis::SecondFlagAnalysis;
        if (!dubinin->IsDubininAnalysisOn(analysis))
            return false;
        value = (id == 127 || id == 129) ? dubinin->GetDubininArea(analysis) : dubinin->GetDubininValue(analysis);
        return true;
    }
    case 131: case 132: case 133: {
        const auto* mp = Report<CMPMethodReportType>(kMP);
        value = id == 131 ? mp->GetMPArea() : id == 132 ? mp->GetMPVolume() : mp->GetMPLength();
        return true;
    }
    case 136: case 137: {
        const SLinearFit& fit = Report<CAlphaSReportType>(kAlphaS)->GetFit();
        value = id == 136 ? fit.slope : fit.intercept;
        return true;
    }
    case 138: case 139: case 140: case 155: case 156: {
        // The pore-size, surface-energy and dual-model reports are all read through this base
        // class. Ids 139 and 156 give the total volume, while 138, 140 and 155 give the total
        // area.
        const auto* dft = static_cast<const CDFTReportType*>(m_reports[NeededReport(id)]);
        const std::shared_ptr<CDFTCalc> result = dft->GetResult(0);
        if (!result)
            return false;
        value = (id == 139 || id == 156) ? result->GetTotalVolume() : result->GetTotalArea();
        return true;
    }
    case 141: case 142: {
        const auto* hk = Report<CHKReportType>(kHK);
        value = id == 141 ? hk->GetHKPoreVolume() : hk->GetHKMedianWidth();
        return true;
    }
    default:
        return false;
    }
}
