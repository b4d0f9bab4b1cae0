#include "reports/framework/reportgen/ReportHeaderParameters.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/tables/PressureTable.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "core/options/OptionFlags.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "isotherm/collected/AnalyserStoreEnd.h"
#include "isotherm/collected/DoseRowEndsNotReached.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/collected/LostRunEnd.h"
#include "isotherm/collected/PointsAbovePo.h"
#include "reports/model/header/ReportHeaderData.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/accounts/SignedInAccount.h"
#include "storage/options/SubsetOptions.h"

namespace {

// The instrument model's files show its own parameters.
constexpr std::int32_t kFlagModelParameters = 1030;

constexpr unsigned kStartedLabel = 6864;
constexpr unsigned kAdsorptiveLabel = 6865;
constexpr unsigned kCompletedLabel = 6866;
// A run cancelled or cut short ends under a label of its own: it is never "Completed".
constexpr unsigned kEndedIncompleteLabel = 37740;
// The end of a run under way, which has none yet.
constexpr unsigned kNoEndYet = 37742;
// The end of a run lost while the program was not running: the last it knew of the run.
constexpr unsigned kLastSeenRunning = 38400;
constexpr unsigned kEquilIntervalLabel = 6941;
constexpr unsigned kEquilTimeLabel = 6912;
constexpr unsigned kBathTempLabel = 6867;
constexpr unsigned kReportTimeLabel = 6870;
constexpr unsigned kUserLabel = 8823;
constexpr unsigned kPoLabel = 6930;
constexpr unsigned kPointsAbovePoLabel = 38175;
constexpr unsigned kUnreachedTargetsLabel = 39303;
constexpr unsigned kUnreachedTargetsValue = 39304;
constexpr unsigned kStoreFullLabel = 39930;
constexpr unsigned kStoreFullValue = 39931;
// The sample's state after a whole run.
constexpr std::uint16_t kCompleteState = 1;
constexpr unsigned kThermalLabel = 6871;
constexpr unsigned kMassLabel = 6872;
constexpr unsigned kFreeSpaceLabel = 6940;
constexpr unsigned kFreeSpaceMethodLabel = 6937;
constexpr unsigned kDensityLabel = 6900;
constexpr unsigned kEvacRateLabel = 6921;
constexpr unsigned kModelLabel = 6942;
constexpr unsigned kWarmLabel = 6873;
constexpr unsigned kColdLabel = 6874;
constexpr unsigned kAlternateWarmLabel = 8149;
constexpr unsigned kAlternateColdLabel = 8150;
constexpr unsigned kIntervalRowLabel = 6876;
constexpr unsigned kDoseLabel = 6877;
constexpr unsigned kDegasSwitchLabel = 6901;

constexpr unsigned kSecondsUnit = 1451;
constexpr unsigned kMinutesUnit = 1452;
constexpr unsigned kYes = 1480;
constexpr unsigned kNo = 1481;
constexpr unsigned kNoDose = 6890;

template <class Quantity>
Quantity QuantityOf(double value)
{
    Quantity quantity;
    quantity.SetRawValue(value);
    return quantity;
}

template <class Quantity>
CStr WithUnits(double value)
{
    return QuantityOf<Quantity>(value).FormatWithUnits();
}

CStr YesNo(bool on)
{
    return CStr(on ? kYes : kNo);
}

CStr NumberAndUnit(int number, unsigned unit)
{
    return CStr(MakeFormat(CStr(u"%d %s")) % number % CStr(unit).ToWide());
}

class CParameterRows {
public:
    CParameterRows(const CGasAdsSample& sample, CReportHeaderData& header)
        : m_sample(sample), m_header(header), m_data(sample.GetGasAdsCollectedData()),
          m_conditions(sample.GetAnalysisCond()), m_info(sample.GetSmpInfo())
    {
        if (m_data)
            m_data->GetFreeSpace(m_warm, m_cold, false);
    }

    void AddAll()
    {
        const bool modelParameters = m_sample.GetFlags().GetFlag(kFlagModelParameters);
        Add(kStartedLabel, m_sample.GetStartTimeText());
        const CAnalysisCondAdsorptiveData* adsorptive = m_sample.GetAnalysisAdsorptive();
        Add(kAdsorptiveLabel, adsorptive ? adsorptive->GetAdsorptiveName() : CStr());
        AddEnd();
        if (modelParameters)
            AddEquilibration();
        else
            Add(kBathTempLabel, WithUnits<DBathTemp>(m_data ? m_data->GetAnalysisTemperature() : 0.0));
        CTimeStamp now;
        Add(kReportTimeLabel, now.GetDateTimeText());
        if (IsOptionSet(kUserAccountsOption))
            Add(kUserLabel, GetUserDescription());
        // A Po the run was to measure and did not stands named as what it is.
        // So does the entered Po of an absolute table, which the analyser runs without one.
        const bool absoluteTable = m_data && m_data->GetPressTable().GetPoints().IsAbsoluteOnly();
        const CStr unmeasuredPo = m_data ? m_data->GetPoAndT().GetUnmeasuredPoText(absoluteTable) : CStr();
        if (modelParameters) {
            Add(kPoLabel, unmeasuredPo.IsEmpty() ? WithUnits<DPoPress>(m_data ? m_data->GetPo() : 0.0) : unmeasuredPo);
        } else {
            // Every run names the Po it was reduced with and how it was obtained, beside
            // its bath temperature: relative pressures mean nothing without it.
            if (m_data)
                Add(kPoLabel, m_data->GetPoAndT().GetUsedPoText(absoluteTable));
            const CGasAdsReportOpt* options = m_sample.GetReportOptions();
            Add(kThermalLabel, YesNo(options && options->GetUseThermTransCorrection() != 0));
        }
        if (const CStr above = m_data ? PointsAbovePoText(*m_data) : CStr(); !above.IsEmpty())
            Add(kPointsAbovePoLabel, above);
        AddUnreachedTargets();
        AddStoreEnd();
        Add(kMassLabel, m_info ? m_info->m_mass.m_sampleMass.FormatWithUnits() : CStr());
        if (modelParameters)
            AddModelRows();
        else
            AddOtherRows();
    }

private:
    void Add(unsigned label, const CStr& value) { m_header.AddParameter(CStr(label), value); }

    // A whole run of a pressure table goes through every target, and stores a point for
    // each one the analyser reaches: fewer points than targets are targets it could not
    // reach, which have no point (a cancelled or cut-short run says so of its own). A whole
    // run by dose increments goes up each rising row to its end: an end above every point
    // it stored is one it could not reach, unless the analyser's store ended the run first.
    void AddUnreachedTargets()
    {
        if (!m_data || !m_conditions || m_sample.GetState() != kCompleteState)
            return;
        if (m_conditions->IsoCollectType == CGasAdsAnalysisCond::EIsoCollectType::Dosing) {
            const std::size_t notReached = DoseRowEndsNotReached(*m_data, *m_conditions);
            if (notReached > 0 && !AnalyserStoreEnd(*m_data, *m_conditions, 0))
                Add(kUnreachedTargetsLabel, CStr(LoadFormat(kUnreachedTargetsValue) % notReached %
                                                 m_conditions->DoseOptions.GetRowCount()));
            return;
        }
        if (m_conditions->IsoCollectType != CGasAdsAnalysisCond::EIsoCollectType::PressureTable)
            return;
        std::vector<DPressureAbs> absolute;
        std::vector<DPressureRel> relative;
        std::vector<DVolumeAds> doses;
        std::vector<DEquilibrationInterval> intervals;
        int adsorption = 0;
        if (!m_conditions->PressureTable.BuildTargetList(absolute, relative, doses, intervals, adsorption))
            return;
        const std::size_t targets = relative.size();
        const std::size_t points = m_data->GetPointCount();
        if (points == 0 || points >= targets)
            return;
        Add(kUnreachedTargetsLabel, CStr(LoadFormat(kUnreachedTargetsValue) % (targets - points) % targets));
    }

    // A whole run that filled the analyser's store ended there, with its plan not done:
    // where, and how much was left.
    void AddStoreEnd()
    {
        if (!m_data || !m_conditions || m_sample.GetState() != kCompleteState)
            return;
        const std::optional<SAnalyserStoreEnd> end = AnalyserStoreEnd(*m_data, *m_conditions, 0);
        if (!end)
            return;
        Add(kStoreFullLabel, CStr(LoadFormat(kStoreFullValue) % end->points %
                                  WithUnits<DPoPress>(end->lastPressure).ToWide() %
                                  CStr(MakeFormat(CStr(u"%.6f")) % end->lastRelative).ToWide() %
                                  end->notComeTo.size()));
    }

    // How the run ended, by the sample's state: the points of a run that was cancelled or
    // cut short are kept and reported, so its header must not read as a whole run's.
    void AddEnd()
    {
        switch (m_sample.GetState()) {
        case CSampleBase::kIncompleteState:
            Add(kEndedIncompleteLabel, m_data && IsRunEndLastSeen(*m_data)
                                           ? CStr(LoadFormat(kLastSeenRunning) % m_sample.GetEndTimeText().ToWide())
                                           : m_sample.GetEndTimeText());
            break;
        case CSampleBase::kRunningState:
            Add(kCompletedLabel, CStr(kNoEndYet));
            break;
        default:
            Add(kCompletedLabel, m_sample.GetEndTimeText());
            break;
        }
    }

    // The instrument model's own: the interval or the time value by the method; any other
    // method shows none.
    void AddEquilibration()
    {
        if (!m_conditions)
            return;
        const CGasAdsAnalysisEquil& equilibration = m_conditions->Equilibration;
        switch (equilibration.GetAnalysisMethod()) {
        case CGasAdsAnalysisEquil::EnumAnalysisMethod::Interval:
            Add(kEquilIntervalLabel, NumberAndUnit(equilibration.GetEquilInterval(0), kSecondsUnit));
            break;
        case CGasAdsAnalysisEquil::EnumAnalysisMethod::Parameter:
            Add(kEquilTimeLabel, NumberAndUnit(equilibration.GetMethodParameter(), kMinutesUnit));
            break;
        default:
            break;
        }
    }

    CStr FreeSpaceMethod() const { return m_data ? m_data->GetFreeSpaceBlock().GetMethodText() : CStr(); }
    CStr Density() const { return m_info ? m_info->m_mass.m_density.FormatWithUnits() : CStr(); }

    void AddModelRows()
    {
        Add(kFreeSpaceLabel, WithUnits<DFreespaceVolume>(m_cold));
        Add(kFreeSpaceMethodLabel, FreeSpaceMethod());
        Add(kDensityLabel, Density());
        Add(kEvacRateLabel, WithUnits<DEvacRateMin>(m_conditions ? m_conditions->Preparation.EvacRateMin : 0.0));
        Add(kModelLabel, InstrumentModelText(m_data ? m_data->GetInstrumentTypeLetter() : u'Z'));
    }

    void AddOtherRows()
    {
        AddFreeSpaceRows();
        std::uint16_t low = 0;
        std::uint16_t high = 0;
        if (m_conditions)
            m_conditions->GetEquilibrationIntervalRange(low, high);
        if (low == high)
            Add(kIntervalRowLabel, NumberAndUnit(low, kSecondsUnit));
        else
            Add(kIntervalRowLabel, CStr(MakeFormat(CStr(u"%d to %d %s")) % low % high % CStr(kSecondsUnit).ToWide()));
        const double dose = m_conditions ? m_conditions->GetReportDoseAmount() : 0.0;
        Add(kDoseLabel, dose != 0.0 ? WithUnits<DLowPressDose>(dose) : CStr(kNoDose));
        Add(kDensityLabel, Density());
        Add(kDegasSwitchLabel, YesNo(m_info && m_info->m_flagWord != 0));
    }

    void AddFreeSpaceRows()
    {
        const bool alternate = m_data && m_data->IsRefpropData();
        const unsigned warmLabel = alternate ? kAlternateWarmLabel : kWarmLabel;
        const unsigned coldLabel = alternate ? kAlternateColdLabel : kColdLabel;
        // Each value on its own row, and the method on one of its own: a quasi-equilibrium
        // free space (or none) has no value to show.
        if (m_warm != 0.0)
            Add(warmLabel, WithUnits<DFreespaceVolume>(m_warm));
        if (m_warm != 0.0 || m_cold != 0.0)
            Add(coldLabel, WithUnits<DFreespaceVolume>(m_cold));
        Add(kFreeSpaceMethodLabel, FreeSpaceMethod());
    }

    const CGasAdsSample& m_sample;
    CReportHeaderData& m_header;
    const CGasAdsCollectedData* m_data;
    const CGasAdsAnalysisCond* m_conditions;
    const CGasAdsSmpInfo* m_info;
    double m_warm = 0.0;
    double m_cold = 0.0;
};

}  // namespace

void AddHeaderParameters(const CGasAdsSample& sample, CReportHeaderData& header)
{
    CParameterRows(sample, header).AddAll();
}

CStr InstrumentModelText(char16_t letter)
{
    switch (letter) {
    case u'L':
        return CStr(u"P724");
    case u'M':
        return CStr(u"P722");
    case u'N':
        return CStr(u"P714");
    case u'S':
        return CStr(u"P718");
    case u'T':
        return CStr(u"P716C");
    case u'U':
        return CStr(u"P716");
    case u'V':
        return CStr(u"P712");
    case u'a':
    case u'p':
    case u't':
        return CStr(MakeFormat(CStr(u"4790 %c")) % static_cast<wchar_t>(letter));
    default:
        return CStr(u"INTERNAL: Not Palisade");
    }
}
