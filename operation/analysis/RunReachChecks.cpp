#include "operation/analysis/RunReachChecks.h"

#include <algorithm>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "conditions/pot/PoTempOptions.h"
#include "core/text/Format.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveFlags.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/models/PoEntered.h"
#include "isotherm/models/PoLookups.h"
#include "isotherm/numeric/PsatVsT.h"
#include "operation/analysis/AnalysisTransducer.h"
#include "operation/analysis/SetupBlock.h"
#include "storage/sections/LinkedOptions.h"

namespace {

constexpr unsigned kTargetsPastManifold = 38750;
constexpr unsigned kTargetsPastSaturation = 38751;
constexpr unsigned kAbsoluteTableMeasuresNoPo = 38752;
constexpr unsigned kBathOutsideSaturationTable = 38753;
constexpr unsigned kBathOutsideSaturationTableOnly = 38754;
constexpr unsigned kTargetsPastTransducer = 39450;
// The texts of one target of several and of the run's only one, with the same arguments.
constexpr unsigned kOneTargetPastManifold = 39920;
constexpr unsigned kOnlyTargetPastManifold = 39921;
constexpr unsigned kOneTargetPastSaturation = 39922;
constexpr unsigned kOnlyTargetPastSaturation = 39923;
constexpr unsigned kOneTargetPastTransducer = 39924;
constexpr unsigned kOnlyTargetPastTransducer = 39925;
// Dose rows ending past the manifold's maximum: the run doses up to it and stores a point
// there; several rows, one of several, the only one.
constexpr unsigned kDoseRowsPastManifold = 39926;
constexpr unsigned kOneDoseRowPastManifold = 39927;
constexpr unsigned kOnlyDoseRowPastManifold = 39928;
// Dose rows ending at or past the transducer's full scale: the run doses no further than its
// last point below it; several rows, one of several, the only one.
constexpr unsigned kDoseRowsPastTransducer = 39980;
constexpr unsigned kOneDoseRowPastTransducer = 39981;
constexpr unsigned kOnlyDoseRowPastTransducer = 39982;
// Targets or dose rows' ends at or above the gas's saturation pressure at the entered bath,
// taken at an entered p° above it: the gas condenses there, so the run reaches none of them;
// several, one of several, the only one.
constexpr unsigned kTargetsPastBathSaturation = 40810;
constexpr unsigned kOneTargetPastBathSaturation = 40811;
constexpr unsigned kOnlyTargetPastBathSaturation = 40812;
constexpr unsigned kDoseRowsPastBathSaturation = 40813;
constexpr unsigned kOneDoseRowPastBathSaturation = 40814;
constexpr unsigned kOnlyDoseRowPastBathSaturation = 40815;
// A p° the analyser would read at or above the full scale of the transducer that reads it.
constexpr unsigned kPoPastTransducer = 40816;
// Targets and dose rows' ends at or above the full scale of the 1000-Torr transducers that
// read the sample's pressure: the table's are passed over; the rows stop just below it, with
// their last point there. Several, one of several, the only one.
constexpr unsigned kTargetsPastThousandTorr = 40830;
constexpr unsigned kOneTargetPastThousandTorr = 40831;
constexpr unsigned kOnlyTargetPastThousandTorr = 40832;
constexpr unsigned kDoseRowsPastThousandTorr = 40833;
constexpr unsigned kOneDoseRowPastThousandTorr = 40834;
constexpr unsigned kOnlyDoseRowPastThousandTorr = 40835;

// Runs the analyser's store cannot hold: more pressure targets than it holds points, or
// fixed doses so small that as many as it holds fill few pores.
constexpr unsigned kTargetsPastStore = 39932;
constexpr unsigned kDosesPastStore = 39933;
// More pressure targets within the analyser's reach than its store holds points, where some
// of the table's targets lie beyond its reach (they store no point, so take no room).
constexpr unsigned kReachableTargetsPastStore = 39983;
// The pore volume (cm³ liquid per gram) whose filling the store's fixed doses are set
// against: a mesoporous sample's, which a run up to near p° fills.
constexpr double kFilledPoreVolume = 1.0;

struct SCountedTexts {
    unsigned several;
    unsigned oneOfSeveral;
    unsigned only;
};

// The text for how many targets lie past a limit, in the number they take.
unsigned CountedText(const STargetsPast& past, const SCountedTexts& texts)
{
    if (past.count != 1)
        return texts.several;
    return past.total == 1 ? texts.only : texts.oneOfSeveral;
}
// A target of an absolute table is held as its pressure over 1000.
constexpr double kAbsoluteTargetScale = 1000.0;
// The ambient temperature the model is given; the bath it finds does not depend on it.
constexpr double kReachAmbientTemperature = 298.0;

template <class Quantity>
std::wstring ReachText(double value)
{
    Quantity shown;
    shown.SetRawValue(value);
    return shown.FormatWithUnits().ToWide();
}

// The targets as the table or the dose rows hold them.
std::vector<double> HeldTargets(const CGasAdsAnalysisCond& conditions)
{
    std::vector<double> held;
    if (conditions.IsoCollectType == CGasAdsAnalysisCond::EIsoCollectType::Dosing) {
        for (std::uint16_t i = 0; i < conditions.DoseOptions.GetRowCount(); ++i)
            if (const CGasAdsDoseOptEntry* row = conditions.DoseOptions.GetRow(i))
                held.push_back(row->GetPressure().GetValue());
        return held;
    }
    std::vector<DPressureAbs> absolute;
    std::vector<DPressureRel> relative;
    std::vector<DVolumeAds> doses;
    std::vector<DEquilibrationInterval> intervals;
    int adsorption = 0;
    (void)conditions.PressureTable.BuildTargetList(absolute, relative, doses, intervals, adsorption);
    for (const DPressureRel& target : relative)
        held.push_back(target.GetValue());
    return held;
}

bool MeasuresPo(PoEnum option)
{
    return option != PoEnum::Enter && option != PoEnum::CalculateFromTemperature;
}

// The p° relative targets are taken at: an entered one, else the gas's saturation pressure
// at the bath (0: not known).
double ExpectedRunPo(const PoAndTDC& po, const std::optional<SSaturationBand>& atBath)
{
    if (static_cast<PoEnum>(po.PoType) == PoEnum::Enter)
        return po.GetPo().GetValue();
    return atBath ? atBath->atBath : 0.0;
}

bool BathFromEnteredPo(const PoAndTDC& po)
{
    return static_cast<PoEnum>(po.PoType) == PoEnum::Enter &&
           static_cast<TempEnum>(po.temperatureType) == TempEnum::CalculatedFromPo;
}

// Where the sample's gas condenses: its saturation pressure at the bath, which is the
// entered p° where the bath temperature is found from it (0: not known).
double CondensingPressure(const PoAndTDC& po, const std::optional<SSaturationBand>& atBath)
{
    if (BathFromEnteredPo(po))
        return po.GetPo().GetValue();
    return atBath ? atBath->atBath : 0.0;
}

std::optional<CStr> BathOutsideTableWarning(const CGasAdsAnalysisCond& conditions,
                                            const CAdsorptiveDataSubset& adsorptive,
                                            const std::optional<SSaturationBand>& atBath)
{
    const PoAndTDC& po = conditions.PoAndT;
    const auto option = static_cast<PoEnum>(po.PoType);
    // An entered pair has its own check, and a p° calculated from the bath temperature is
    // refused outside the table unless the table holds absolute pressures.
    if (static_cast<TempEnum>(po.temperatureType) != TempEnum::Entered || option == PoEnum::Enter ||
        (option == PoEnum::CalculateFromTemperature && conditions.AbsolutePressure == 0))
        return std::nullopt;
    const CPsatVsT& table = adsorptive.GetPsatVsT();
    if (table.GetCount() == 0)
        return std::nullopt;
    const double first = table.GetTemperature(0);
    const double last = table.GetLastTemperature();
    const double bath = po.enteredTemperature.GetValue();
    if (bath >= std::min(first, last) && bath <= std::max(first, last))
        return std::nullopt;
    const std::wstring bathText = ReachText<DBathTemp>(bath);
    const std::wstring gas = adsorptive.GetAdsorptiveName().ToWide();
    const std::wstring low = ReachText<DBathTemp>(std::min(first, last));
    const std::wstring high = ReachText<DBathTemp>(std::max(first, last));
    if (atBath)
        return CStr(LoadFormat(kBathOutsideSaturationTable) % bathText % gas % low % high %
                    ReachText<DPoPress>(atBath->atBath));
    return CStr(LoadFormat(kBathOutsideSaturationTableOnly) % bathText % gas % low % high);
}

// A run whose plan the analyser's store cannot hold: it ends when the store is full. beyond:
// the pressure table's targets the analyser cannot reach, which store no point.
std::optional<CStr> StoreRoomWarning(const CGasAdsAnalysisCond& conditions, const CAdsorptiveDataSubset& adsorptive,
                                     std::size_t beyond)
{
    const std::uint16_t room = setup_block::PointRoom(conditions);
    if (conditions.IsoCollectType != CGasAdsAnalysisCond::EIsoCollectType::Dosing) {
        const std::size_t targets = HeldTargets(conditions).size();
        const std::size_t reachable = targets - std::min(beyond, targets);
        if (reachable <= room)
            return std::nullopt;
        return CStr(LoadFormat(beyond > 0 ? kReachableTargetsPastStore : kTargetsPastStore) % reachable % room %
                    (reachable - room));
    }
    // Each dose of a fixed amount is a point: the store holds as many, which take the sample
    // no further than that many of the largest rising dose do.
    const CGasAdsDoseOpt& doses = conditions.DoseOptions;
    const std::uint16_t rising = doses.GetRisingRowCount();
    double largest = 0.0;
    double lastEnd = 0.0;
    for (std::uint16_t i = 0; i < rising; ++i) {
        const CGasAdsDoseOptEntry* row = doses.GetRow(i);
        if (row == nullptr)
            continue;
        lastEnd = row->GetPressure().GetValue();
        if (row->IsFixedAmount())
            largest = std::max(largest, row->GetDoseAmount().GetValue());
    }
    const double density = adsorptive.GetData().densityConversionFactor;
    const double reach = room * largest;
    if (!(largest > 0.0) || !(density > 0.0) || reach * density >= kFilledPoreVolume)
        return std::nullopt;
    DDoseIncrement dose;
    dose.SetRawValue(largest);
    DDoseIncrement reached;
    reached.SetRawValue(reach);
    DDoseIncrement filled;
    filled.SetRawValue(kFilledPoreVolume / density);
    return CStr(LoadFormat(kDosesPastStore) % room % dose.FormatWithUnits().ToWide() %
                reached.FormatWithUnits().ToWide() % filled.FormatWithUnits().ToWide() %
                adsorptive.GetAdsorptiveName().ToWide() % CStr(MakeFormat(CStr(u"%g")) % lastEnd).ToWide());
}

}  // namespace

// The bath temperature of the run: entered, or where the adsorptive saturates at the entered
// p°, through the relation the run's points are reduced with: the adsorptive's own properties
// in a document that takes them from there (its collected data's Po model does), else its
// saturation table.
double RunBathTemperature(const PoAndTDC& po, const CAdsorptiveDataSubset& adsorptive)
{
    double bath = po.enteredTemperature.GetValue();
    if (!BathFromEnteredPo(po))
        return bath;
    // Without the properties (or where they refuse the p°) the run keeps the entered bath.
    if (GetLinkedFlag(po, NAdsorptiveFlags::kFlagFluidModelProperties)) {
        const CGasCompressibilityTable& properties = adsorptive.GetGasTable();
        if (properties.IsEmpty())
            return bath;
        const double fromModel = CEnteredPo(po.GetPo().GetValue(), properties, kReachAmbientTemperature)
                                     .GetAnalysisTemperature();
        return fromModel > 0.0 ? fromModel : bath;
    }
    double fromPo = 0.0;
    if (adsorptive.GetPsatVsT().TAtPsat(fromPo, po.GetPo().GetValue()))
        bath = fromPo;
    return bath;
}

std::optional<CStr> PoPastTransducerRefusal(const CGasAdsAnalysisCond& conditions,
                                            const CAdsorptiveDataSubset& adsorptive,
                                            const std::optional<SSaturationBand>& atBath)
{
    const PoAndTDC& po = conditions.PoAndT;
    const auto option = static_cast<PoEnum>(po.PoType);
    // An absolute table's run reads no p°, and a bath found from the p° read is not known
    // before the run.
    if (conditions.AbsolutePressure != 0 || !MeasuresPo(option) ||
        static_cast<TempEnum>(po.temperatureType) != TempEnum::Entered)
        return std::nullopt;
    const double bath = po.enteredTemperature.GetValue();
    const bool psatGas = option == PoEnum::CalculateFromPsat;
    const double read = psatGas ? NPoLookup::PsatAtTemperature(po.psatGasPsatVsT, bath) : atBath ? atBath->atBath : 0.0;
    if (!AtTransducerEnd(read, kThousandTorrFullScale))
        return std::nullopt;
    const CStr gas = psatGas ? po.psatGasName : adsorptive.GetAdsorptiveName();
    return CStr(LoadFormat(kPoPastTransducer) % ReachText<DBathTemp>(bath) % gas.ToWide() % ReachText<DPoPress>(read) %
                ReachText<DPoPress>(kThousandTorrFullScale));
}

std::vector<double> RunTargetPressures(const CGasAdsAnalysisCond& conditions, double po)
{
    const bool absolute = conditions.AbsolutePressure != 0;
    if (!absolute && !(po > 0.0))
        return {};
    std::vector<double> pressures = HeldTargets(conditions);
    for (double& target : pressures)
        target *= absolute ? kAbsoluteTargetScale : po;
    return pressures;
}

STargetsPast TargetsPast(const std::vector<double>& pressures, double limit, bool atLimit)
{
    STargetsPast past;
    past.total = pressures.size();
    for (const double pressure : pressures) {
        past.highest = std::max(past.highest, pressure);
        if (pressure > limit || (atLimit && pressure == limit))
            ++past.count;
    }
    return past;
}

std::vector<CStr> RunReachWarnings(const CGasAdsAnalysisCond& conditions, const CAdsorptiveDataSubset& adsorptive,
                                   const std::optional<SSaturationBand>& atBath, double fullScale)
{
    std::vector<CStr> warnings;
    const PoAndTDC& po = conditions.PoAndT;
    const bool absolute = conditions.AbsolutePressure != 0;
    const std::wstring gas = adsorptive.GetAdsorptiveName().ToWide();
    const std::vector<double> pressures = RunTargetPressures(conditions, ExpectedRunPo(po, atBath));

    // A pressure table's target past the manifold's maximum is passed over; a dose row's end
    // past it ends the row's doses there, with a point at the maximum.
    const bool dosing = conditions.IsoCollectType == CGasAdsAnalysisCond::EIsoCollectType::Dosing;
    const SCountedTexts pastManifold =
        dosing ? SCountedTexts{kDoseRowsPastManifold, kOneDoseRowPastManifold, kOnlyDoseRowPastManifold}
               : SCountedTexts{kTargetsPastManifold, kOneTargetPastManifold, kOnlyTargetPastManifold};
    const DManifoldPress& manifold = adsorptive.GetData().maxManifoldPressure;
    // An entered p° above the gas's saturation pressure at the entered bath does not move
    // where the gas condenses: that pressure bounds the run, as it bounds an absolute table's.
    const double bathLimit = static_cast<PoEnum>(po.PoType) == PoEnum::Enter && !absolute &&
                                     !BathFromEnteredPo(po) && atBath && po.GetPo().GetValue() > atBath->atBath
                                 ? atBath->atBath
                                 : 0.0;
    // Every target past the higher of the manifold's maximum and the transducer's full scale
    // lies past the lower one too: only the lower one is told. Dose rows stop at the lowest
    // limit they come to (the maximum, the full scale, where the gas condenses), where the run
    // stores its last point: only that one is told of them.
    const bool scaleFirst = fullScale > 0.0 && fullScale <= manifold.GetValue();
    enum class ELimit { Manifold, Scale, Bath };
    ELimit doseStop = ELimit::Manifold;
    double doseStopAt = manifold.GetValue();
    if (bathLimit > 0.0 && bathLimit <= doseStopAt) {
        doseStop = ELimit::Bath;
        doseStopAt = bathLimit;
    }
    if (fullScale > 0.0 && fullScale <= doseStopAt)
        doseStop = ELimit::Scale;
    const bool tellManifold = dosing ? doseStop == ELimit::Manifold : !scaleFirst;
    const bool tellScale = dosing ? doseStop == ELimit::Scale : scaleFirst;
    const bool tellBath = !dosing || doseStop == ELimit::Bath;
    if (const STargetsPast past = TargetsPast(pressures, manifold.GetValue(), false); past.count > 0 && tellManifold)
        warnings.push_back(LoadFormat(CountedText(past, pastManifold)) % past.count % past.total % gas %
                           manifold.FormatWithUnits().ToWide() % ReachText<DPoPress>(past.highest));

    // The transducer reads a pressure at its full scale as the scale's end, not as itself:
    // a target there is passed over. A dose row's end there ends the row's doses below it:
    // the 10-Torr transducer's at the row's last point below it, the 1000-Torr ones' just
    // below it, as at the manifold's maximum.
    STargetsPast pastScale;
    pastScale.total = pressures.size();
    for (const double pressure : pressures)
        if (AtTransducerEnd(pressure, fullScale)) {
            ++pastScale.count;
            pastScale.highest = std::max(pastScale.highest, pressure);
        }
    const bool tenTorr = fullScale == kTenTorrFullScale;
    const SCountedTexts pastTransducer =
        dosing ? (tenTorr ? SCountedTexts{kDoseRowsPastTransducer, kOneDoseRowPastTransducer, kOnlyDoseRowPastTransducer}
                          : SCountedTexts{kDoseRowsPastThousandTorr, kOneDoseRowPastThousandTorr,
                                          kOnlyDoseRowPastThousandTorr})
               : (tenTorr ? SCountedTexts{kTargetsPastTransducer, kOneTargetPastTransducer, kOnlyTargetPastTransducer}
                          : SCountedTexts{kTargetsPastThousandTorr, kOneTargetPastThousandTorr,
                                          kOnlyTargetPastThousandTorr});
    if (pastScale.count > 0 && tellScale)
        warnings.push_back(LoadFormat(CountedText(pastScale, pastTransducer)) % pastScale.count % pastScale.total %
                           ReachText<DPoPress>(fullScale) % ReachText<DPoPress>(pastScale.highest));

    const double condensing = CondensingPressure(po, atBath);
    // The pressure table's targets the analyser cannot reach: above the manifold's maximum,
    // at the transducer's full scale, or where the gas condenses.
    std::size_t beyond = 0;
    for (const double pressure : pressures)
        if (pressure > manifold.GetValue() || AtTransducerEnd(pressure, fullScale) ||
            (absolute && condensing > 0.0 && pressure >= condensing) || (bathLimit > 0.0 && pressure >= bathLimit))
            ++beyond;
    if (absolute && condensing > 0.0)
        if (const STargetsPast past = TargetsPast(pressures, condensing, true); past.count > 0)
            warnings.push_back(LoadFormat(CountedText(past, {kTargetsPastSaturation, kOneTargetPastSaturation,
                                                             kOnlyTargetPastSaturation})) %
                               past.count % past.total %
                               ReachText<DPoPress>(condensing) % gas %
                               ReachText<DBathTemp>(RunBathTemperature(po, adsorptive)) %
                               ReachText<DPoPress>(past.highest));

    const SCountedTexts pastBath =
        dosing ? SCountedTexts{kDoseRowsPastBathSaturation, kOneDoseRowPastBathSaturation,
                               kOnlyDoseRowPastBathSaturation}
               : SCountedTexts{kTargetsPastBathSaturation, kOneTargetPastBathSaturation, kOnlyTargetPastBathSaturation};
    if (bathLimit > 0.0 && tellBath)
        if (const STargetsPast past = TargetsPast(pressures, bathLimit, true); past.count > 0)
            warnings.push_back(LoadFormat(CountedText(past, pastBath)) % past.count % past.total %
                               ReachText<DPoPress>(po.GetPo().GetValue()) % ReachText<DPoPress>(bathLimit) % gas %
                               ReachText<DBathTemp>(po.enteredTemperature.GetValue()) %
                               ReachText<DPoPress>(past.highest));

    if (absolute && MeasuresPo(static_cast<PoEnum>(po.PoType)))
        warnings.push_back(LoadFormat(kAbsoluteTableMeasuresNoPo) % ReachText<DPoPress>(po.GetPo().GetValue()));

    if (std::optional<CStr> bath = BathOutsideTableWarning(conditions, adsorptive, atBath))
        warnings.push_back(*bath);
    if (std::optional<CStr> store = StoreRoomWarning(conditions, adsorptive, beyond))
        warnings.push_back(*store);
    return warnings;
}
