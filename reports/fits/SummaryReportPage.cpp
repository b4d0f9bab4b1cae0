// The summary page and the calculations only the summary makes: the single-point
// surface area, the single-point total pore volumes, the average pore widths 4V/A and
// the nanoparticle size. The other report types of the sample are initialised here and
// asked for their results; their pages are never written.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "calc/numeric/FitPointChecks.h"
#include "conditions/points/PressureData.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "isotherm/range/PressureRange.h"
#include "reports/fits/AlphaSSummaryRows.h"
#include "reports/fits/BETAreaConstants.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/FitPageParts.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/LangmuirSummaryRows.h"
#include "reports/fits/SummaryPassFailRows.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/SummaryResultsSource.h"
#include "reports/fits/SummaryTableParts.h"
#include "reports/fits/TPlotSummaryRows.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/ReportValueRows.h"
#include "sample/base/SampleBase.h"
#include "sample/info/SampleInformationBase.h"

namespace {

using NFitPages::Quantity;

constexpr SReportRect kNothingRect{75, 0, 775, 25};
constexpr std::uint32_t kNothingLink = 12;
// Added to the item number for a table or block. WritePage reads the number just once, when it
// hands it to a DFT block, but the earlier tables move it on as well.
constexpr std::uint32_t kItemStep = 10;

// Stands in when the stored single-point area pressure is 0 or less, which is how the automatic
// choice is expressed.
constexpr double kAutomaticPressure = 0.3;
// Above this the pores filling are too large for the BJH pore-size scale.
constexpr double kLargestPoreSizePressure = 0.9998;

// Report numbers of the sample's types the page reads.
enum : std::uint16_t {
    kBETNumber = 103,
    kLangmuirNumber = 104,
    kTPlotNumber = 105,
    kBJHAdNumber = 106,
    kBJHDesNumber = 107,
    kHKNumber = 108,
    kDubininNumber = 109,
    kMPNumber = 110,
    kFreundlichNumber = 113,
    kTemkinNumber = 114,
    kAlphaSNumber = 116,
    kDFTPoreSizeNumber = 118,
    kDFTSurfaceEnergyNumber = 119,
    kDHAdNumber = 120,
    kDHDesNumber = 121,
    kDFTDualModelNumber = 125,
};
// CConsulted looks up these numbers and no others, so a report missing from this list counts as
// absent on the page even when the sample has it. The size is spelled out and has to grow with the
// list.
constexpr std::array<std::uint16_t, 16> kConsulted{
    kBETNumber,       kLangmuirNumber,    kTPlotNumber,            kBJHAdNumber, kBJHDesNumber,
    kHKNumber,        kDubininNumber,     kMPNumber,               kFreundlichNumber, kTemkinNumber,
    kAlphaSNumber,    kDFTPoreSizeNumber, kDFTSurfaceEnergyNumber, kDHAdNumber, kDHDesNumber,
    kDFTDualModelNumber};

// Texts.
constexpr unsigned int kAreaTitle = 6188, kVolumeTitle = 6189, kSizeTitle = 6190, kNanoTitle = 6106;
constexpr unsigned int kHKTitle = 6194, kDubininSecondTitle = 6195, kDubininFirstTitle = 6198, kMPTitle = 6199;
constexpr unsigned int kNothingShown = 6161;
constexpr unsigned int kNothingAdsorbed = 38464;
constexpr unsigned int kSinglePointAreaRow = 6040, kBETAreaLine = 6041, kPoreRangeRow = 6047;
constexpr unsigned int kSinglePointVolumeRow = 6052;
constexpr unsigned int kAdsorptionWidthRow = 6061, kDesorptionWidthRow = 6062;
constexpr unsigned int kWidthWord = 6063, kRadiusWord = 6064;
constexpr unsigned int kBETSource = 6065, kLangmuirSource = 6066, kSinglePointSource = 6067;
constexpr unsigned int kNanoLine = 6162;
constexpr unsigned int kHKVolumeRow = 6072, kHKWidthLine = 6073;
constexpr unsigned int kDubininAreaLine = 6074, kDubininValueLine = 6075, kDubininVolumeLine = 6076;
constexpr unsigned int kMPAreaRow = 6077, kMPVolumeRow = 6080, kMPRangeRow = 6081, kMPLengthLine = 6082;
constexpr unsigned int kDetailsAdsorption = 6181, kDetailsDesorption = 6185, kDetailsVolume = 6182;
constexpr unsigned int kDetailsPressure = 6183, kDetailsPoreSize = 6184, kDetailsArea = 6171;
constexpr unsigned int kNotApplicable = 32420;  // in place of 3140
constexpr unsigned int kAutomatic = 5069;
constexpr std::uint16_t kRadiusChoice = 30;

// One BJH or DH report type: its summary rows' texts and flags.
struct SPoreReport {
    std::uint16_t number;
    unsigned int areaRow, volumeRow, widthRow;
    // Pointers to the summary's own show flags. They let one loop in WritePage serve the four
    // reports by reading this->*showArea and its companions in place of four copies of the code.
    std::uint16_t CSummaryReportType::*showArea;
    std::uint16_t CSummaryReportType::*showVolume;
    std::uint16_t CSummaryReportType::*showWidth;
    CSummaryPassFail::EPassFailType areaItem, volumeItem, widthItem;
};
using S = CSummaryReportType;
using P = CSummaryPassFail;
// The order here is the order of the rows on the page. WritePage keeps its results in an array
// with the same index, so entry i of one belongs to entry i of the other.
constexpr std::array<SPoreReport, 4> kPoreReports{{
    {kBJHAdNumber, 6045, 6057, 6070, &S::showBJHAdsorptionArea, &S::showBJHAdsorptionVolume,
     &S::showBJHAdsorptionPoreWidth, P::BJHAdsorptionArea, P::BJHAdsorptionVolume, P::BJHAdsorptionPoreWidth},
    {kBJHDesNumber, 6046, 6058, 6071, &S::showBJHDesorptionArea, &S::showBJHDesorptionVolume,
     &S::showBJHDesorptionPoreWidth, P::BJHDesorptionArea, P::BJHDesorptionVolume, P::BJHDesorptionPoreWidth},
    {kDHAdNumber, 6048, 6059, 6078, &S::showDHAdsorptionArea, &S::showDHAdsorptionVolume,
     &S::showDHAdsorptionPoreWidth, P::DHAdsorptionArea, P::DHAdsorptionVolume, P::DHAdsorptionPoreWidth},
    {kDHDesNumber, 6049, 6060, 6079, &S::showDHDesorptionArea, &S::showDHDesorptionVolume,
     &S::showDHDesorptionPoreWidth, P::DHDesorptionArea, P::DHDesorptionVolume, P::DHDesorptionPoreWidth},
}};

CStr FilledFormat(unsigned int formatId, const CStr& a, const CStr& b)
{
    return CStr(LoadFormat(formatId) % a.ToWide() % b.ToWide());
}

CStr FilledFormat(unsigned int formatId, const CStr& a, const CStr& b, const CStr& c)
{
    return CStr(LoadFormat(formatId) % a.ToWide() % b.ToWide() % c.ToWide());
}

CStr PoreSizeUnitText()
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), false).MakeLower();
}

CStr RelativePressureText(double pressure) { return Quantity<DPressureRel>(pressure).GetSecondText(); }

// The sample's report types the page consults, by number; null where absent.
class CConsulted {
public:
    // Collects the types and turns off their error collection, so that running them for the
    // summary does not gather errors on their side. The cast drops both an absent report and one
    // that is not a CReportType. The pointers are borrowed from the isotherm, which has to outlive
    // this object.
    explicit CConsulted(const GAD& isotherm)
    {
        for (std::uint16_t number : kConsulted) {
            auto* type = dynamic_cast<CReportType*>(isotherm.GetReportType(number));
            if (type == nullptr)
                continue;
            m_types.push_back(type);
            type->SetCollectErrors(false);
        }
    }
    ~CConsulted()
    {
        // Runs on every way out of WritePage, including its early returns. It turns collection on
        // whatever the setting was before the page began.
        for (CReportType* type : m_types)
            type->SetCollectErrors(true);
    }
    // A copy would turn error collection back on when it ended, while the original was still in
    // use.
    CConsulted(const CConsulted&) = delete;
    CConsulted& operator=(const CConsulted&) = delete;

    CReportType* Get(std::uint16_t number) const
    {
        for (CReportType* type : m_types)
            if (type->GetReportNumber() == number)
                return type;
        return nullptr;
    }
    // The entry as a results source; null where absent or not one.
    ISummaryResults* Source(std::uint16_t number) const { return dynamic_cast<ISummaryResults*>(Get(number)); }

private:
    std::vector<CReportType*> m_types;
};

// The running state of one page: the place the next table goes and what was written.
struct SPageWriter {
    // Tables and blocks are chained through last: each new one is placed after the item it points
    // to and leaves its own item there. Tables are given its address, so the writer has to stay
    // where it is while a table is being filled.
    CReportModel& model;
    CReportTypeData* page;
    CReportDataItemBase* last;
    std::uint32_t itemNumber;
    bool wroteAny = false;

    CReportParamTable Table(unsigned int titleId)
    {
        // This is set for the page title as well, which is why WritePage clears it once after
        // writing the title.
        wroteAny = true;
        return CReportParamTable(page, &last, CStr(titleId), NSummaryTables::kTableLeft, NSummaryTables::kTableRight,
                                 model);
    }
};

// Some point of the isotherm (either branch) holds a quantity above 0.
bool HoldsAdsorbedQuantity(const GAD& isotherm)
{
    std::vector<double> quantities;
    for (std::uint16_t row = 0; row < isotherm.Points.GetCount(); ++row)
        quantities.push_back(*isotherm.Points.GetRow(row).GetColumn(NPressureData::volumeAdsorbed));
    return HasAdsorbedQuantity(quantities.data(), quantities.size());
}

}  // namespace

bool InitReportOverData(CReportType& type, GADList& isotherms)
{
    // The type itself says how many data items it takes from these isotherms, and it is then run
    // over that many. WritePage goes through here before it asks a type for results; false means
    // the run failed and its results must not be used.
    const int count = type.GetDataItemCount(isotherms);
    return type.DoInitReport(isotherms, static_cast<unsigned int>(count));
}

// Diameter of equal spheres that would have this area per mass, 6 / (area * density). For an area
// of 100 m²/g and a density of 2 g/cm³ the product is 200, and 6 / 200 * 10000 gives 300 ångström.
// An area or density of 0 gives a size of 0 and avoids the division.
DNanoparticleSize CSummaryReportType::ComputeNanoparticleSize(double area, double density)
{
    const double product = area * density;
    return Quantity<DNanoparticleSize>(product != 0.0 ? 6.0 / product * 10000.0 : 0.0);
}

// Takes the adsorption quantity at one relative pressure and turns it into an area. With a set
// pressure the whole range from 0 to 1 may be used; the automatic choice is confined to the points
// that the BET report fits, and so fails without that report. The result and its valid flag stay
// in the object for the table, the pore widths and the tests.
bool CSummaryReportType::ComputeSinglePointArea(const GAD& isotherm)
{
    using NAreaConstants::kAvogadro;
    using NAreaConstants::kMolarVolume;
    double pressure = singlePointAreaPressure;
    CPressureRange range(0.0, 1.0, 1);
    // The BET fit bounds are relative pressures; the BET range is relative or absolute as
    // stored. An absolute range cannot be cut with relative bounds: each point is tested
    // against both instead.
    CPressureRange fitBounds(0.0, 1.0, 1);
    const CPressureRange* within = nullptr;
    const bool automatic = pressure <= 0.0;
    if (automatic) {
        pressure = kAutomaticPressure;
        const auto* bet = dynamic_cast<const CBETReportType*>(isotherm.GetReportType(kBETNumber));
        if (bet == nullptr)
            return false;
        const CPressureRange* own = bet->GetPressureRange();
        if (own != nullptr && own->IsAbsolute()) {
            range = *own;
            fitBounds.Set(bet->GetFitLower(), bet->GetFitUpper(), 1);
            within = &fitBounds;
        } else {
            // The tighter bound wins on each side. With a BET range of 0.05 to 0.35 and fit bounds
            // of 0.10 to 0.30, the range becomes 0.10 to 0.30. A report without a range of its own
            // counts as 0 to 1, which leaves the fit bounds alone in charge.
            const double low = own != nullptr ? own->GetMin() : 0.0;
            const double high = own != nullptr ? own->GetMax() : 1.0;
            range.SetMin(std::max(low, bet->GetFitLower()));
            range.SetMax(std::min(high, bet->GetFitUpper()));
        }
    }
    double quantity = 0.0;
    const bool found =
        isotherm.GetValueAtPressure(pressure, quantity, kBETNumber, range, GAD::Adsorption, false, within);
    // Stored after the lookup, so it is the pressure as GetValueAtPressure left it, and the same
    // one goes into the formula below.
    if (found && automatic)
        m_pressureUsed[SurfaceArea] = pressure;
    // A quantity of 0 or less counts as not found: it would give an area that means nothing and
    // that could later end up as a divisor in the pore widths.
    m_singlePointAreaValid = found && quantity > 0.0 ? 1 : 0;
    // The single-point form of the BET equation, which takes the line to pass through the origin:
    // the monolayer is (1 - p/p0) times the quantity. At 0.3 and a quantity of 100 it is 70.
    // Dividing by the molar volume gives moles, Avogadro's number makes them molecules, and the
    // cross-sectional area turns them into surface.
    m_singlePointArea = m_singlePointAreaValid != 0
                            ? (1.0 - pressure) * quantity * isotherm.CrossSectionalArea * kAvogadro / kMolarVolume
                            : 0.0;
    return m_singlePointAreaValid != 0;
}

double CSummaryReportType::PoreSizeAtPressure(CReportType& bjhAdsorption, double pressure, const GAD& isotherm) const
{
    // A fresh copy, so the sample's own BJH results stay as its last run left them.
    std::unique_ptr<CReportType> copy(bjhAdsorption.CreateInstance(nullptr));
    auto* source = dynamic_cast<ISummaryResults*>(copy.get());
    // A copy that could not be made and one that is no results source both end as 0, because the
    // cast of a null pointer is null. Callers print a size of 0 as not applicable.
    return source != nullptr ? source->ComputePoreSizeAtPressure(pressure, isotherm.AdsorptiveName) : 0.0;
}

// Finds the total pore volume for each branch at its own pressure, and the matching pore size when
// a BJH adsorption report is passed in. The branches are independent: one may fail and the other
// still count, and the result is true when at least one was found.
bool CSummaryReportType::ComputeSinglePointPoreVolumes(const GADList& isotherms, CReportType* bjhAdsorption)
{
    // Both pressures start again from the settings on each call, because the loop hands out
    // references into this array and an earlier call may have left other values there.
    m_pressureUsed[AdsorptionVolume] = singlePointAdsorptionPressure;
    m_pressureUsed[DesorptionVolume] = singlePointDesorptionPressure;
    const GAD* isotherm = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    for (int branch : {Adsorption, Desorption}) {
        // Just the flag is cleared. The volume, pore size and width of an earlier run stay in
        // their arrays, so readers have to look at the flag before they use a number.
        m_singlePointVolumeValid[branch] = 0;
        if (isotherm == nullptr)
            continue;
        // A reference, so that a pressure changed by the lookup is the one the page prints later.
        double& pressure = m_pressureUsed[branch == Adsorption ? AdsorptionVolume : DesorptionVolume];
        double quantity = 0.0;
        // Three numberings meet here: the branch index of the result arrays, the index into the
        // pressures and the isotherm's own branch constants. Each is translated by name and none
        // may stand in for another.
        const int gadBranch = branch == Adsorption ? GAD::Adsorption : GAD::Desorption;
        // Without a density conversion factor (an adsorptive whose liquid molar volume is
        // unknown at the analysis temperature) there is no volume, not a volume of 0.
        if (!isotherm->GetValueAtPressure(pressure, quantity, kReportNumber, CPressureRange(0.0, 1.0, 1), gadBranch,
                                          true) ||
            !(quantity > 0.0) || !(isotherm->DensityFactor > 0.0))
            continue;
        m_singlePointVolumeValid[branch] = 1;
        // The gas quantity becomes the volume of the same amount as liquid, on the assumption that
        // the pores are full at this pressure.
        m_singlePointVolume[branch] = quantity * isotherm->DensityFactor;
        // Set to 0 first, so that without a BJH report, or at a pressure above the limit, no size
        // from an earlier run shows through. A pressure of 0.9998 still gets a size, while 0.9999
        // does not.
        m_singlePointPoreSize[branch] = 0.0;
        if (bjhAdsorption != nullptr && pressure <= kLargestPoreSizePressure)
            m_singlePointPoreSize[branch] = PoreSizeAtPressure(*bjhAdsorption, pressure, *isotherm);
    }
    return m_singlePointVolumeValid[Adsorption] != 0 || m_singlePointVolumeValid[Desorption] != 0;
}

// Works out 4V/A for both branches. The area comes from the first source with a result other than
// 0, in the order BET, Langmuir, single point, and the text naming that source is kept for the row
// label. Without an area it returns false and computes no width.
bool CSummaryReportType::ComputeAveragePoreWidths(const GADList& isotherms, const CBETReportType* bet,
                                                  CReportType* bjh, std::optional<double> langmuirArea)
{
    double area = 0.0;
    if (bet != nullptr && bet->IsInitialised()) {
        area = bet->GetSurfaceArea();
        m_averageWidthSource = CStr(kBETSource);
    }
    // An area of 0 means that nothing has been found yet, so a BET report that ran but gave 0 also
    // falls through to the next source, which then replaces the source text.
    if (area == 0.0 && langmuirArea.has_value()) {
        area = *langmuirArea;
        m_averageWidthSource = CStr(kLangmuirSource);
    }
    if (area == 0.0 && m_singlePointAreaValid != 0) {
        area = m_singlePointArea;
        m_averageWidthSource = CStr(kSinglePointSource);
    }
    if (area == 0.0)
        return false;
    // The volumes are worked out again when a BJH report is given and a branch is still missing.
    // WritePage passes null here, so it has to call ComputeSinglePointPoreVolumes beforehand.
    if (bjh != nullptr && !(m_singlePointVolumeValid[Adsorption] != 0 && m_singlePointVolumeValid[Desorption] != 0))
        ComputeSinglePointPoreVolumes(isotherms, bjh);
    for (int branch : {Adsorption, Desorption}) {
        if (m_singlePointVolumeValid[branch] == 0)
            continue;
        // The flag is set here but not cleared for a branch that is skipped, which is why
        // WritePage also asks whether this run found the volume.
        m_averageWidthValid[branch] = 1;
        // 4V/A is the diameter of a cylinder with this volume and wall area. The factors take cm³
        // to m³ and metres to ångström: 0.5 cm³/g over 200 m²/g gives 0.01, and times 1e-6 and
        // 1e10 that is 100 ångström.
        m_averageWidth[branch] = 4.0 * m_singlePointVolume[branch] / area * 1e-6 * 1e10;
    }
    // True says that an area was found. A branch without a volume still has no width, so callers
    // check the flags of each branch too.
    return true;
}

// Writes a block for each branch and then the single-point area. The rows are always there, with a
// placeholder where a result is missing, so the table keeps its shape. Volumes and area are worked
// out afresh here and overwrite the results held in the object.
void CSummaryReportType::WriteSinglePointDetails(CReportParamTable& table, const GADList& isotherms)
{
    const GAD* isotherm = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    auto* bjh = isotherm != nullptr ? dynamic_cast<CReportType*>(isotherm->GetReportType(kBJHAdNumber)) : nullptr;
    ComputeSinglePointPoreVolumes(isotherms, bjh);
    const CStr notApplicable(kNotApplicable);
    const CStr sizeLabel = CStr(LoadFormat(kDetailsPoreSize) % PoreSizeUnitText().ToWide());
    for (int branch : {Adsorption, Desorption}) {
        const double pressure = m_pressureUsed[branch == Adsorption ? AdsorptionVolume : DesorptionVolume];
        const std::uint16_t shown = branch == Adsorption ? showSinglePointAdsorptionVolume
                                                         : showSinglePointDesorptionVolume;
        // Three things have to hold: the row is switched on, a pressure is known and this run
        // found the volume. Otherwise the volume and the pore size read as not applicable and the
        // pressure as automatic, even if a pressure is set.
        const bool applicable = shown != 0 && pressure > 0.0 && m_singlePointVolumeValid[branch] != 0;
        table.AddRow(branch == Adsorption ? kDetailsAdsorption : kDetailsDesorption, NSummaryTables::kBlank);
        table.AddRow(kDetailsVolume, applicable ? GetSinglePointVolume(static_cast<EBranch>(branch)).FormatWithUnits()
                                                : notApplicable);
        table.AddRow(kDetailsPressure, applicable ? RelativePressureText(pressure) : CStr(kAutomatic));
        const double size = m_singlePointPoreSize[branch];
        table.AddRow(sizeLabel, applicable && size > 0.0
                                    ? GetSinglePointPoreSize(static_cast<EBranch>(branch)).FormatWithUnits()
                                    : notApplicable);
        table.AddBlankRow();
    }
    // The order matters: the area is calculated just when its row is on and there is an isotherm
    // to take it from.
    const bool areaShown = showSinglePointArea != 0 && isotherm != nullptr && ComputeSinglePointArea(*isotherm);
    table.AddRow(kDetailsArea, areaShown ? Quantity<DSurfaceArea>(m_singlePointArea).FormatWithUnits() : notApplicable);
    table.AddRow(kDetailsPressure, areaShown ? RelativePressureText(m_pressureUsed[SurfaceArea]) : CStr(kAutomatic));
}

// Builds the whole summary in one pass. It runs the other report types, hands each result to the
// pass/fail values, writes the tables whose flags are on, and judges the tests at the end. Results
// are noted for the tests even when their rows are hidden. Each table is linked after the one
// before it, and the last item is returned so that the caller can go on from there; on an error
// that is the item it passed in.
CReportDataItemBase* CSummaryReportType::WritePage(int /*page*/, CReportModel& model, CReportTypeData* report,
                                                   GADList& isotherms, CReportDataItemBase* after)
{
    GAD* isotherm = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    if (isotherm == nullptr || report == nullptr) {
        ErrorNoSampleData();
        return after;
    }
    // Has to live until the end of the page: while it does, the consulted types do not collect
    // errors.
    const CConsulted types(*isotherm);
    const auto judges = [this](CSummaryPassFail::EPassFailType item) {
        // Tells whether a test that is on needs this item. Costly results are then worked out for
        // a test although their row is switched off.
        return std::any_of(std::begin(passFail), std::end(passFail),
                           [item](const CSummaryPassFail& t) { return t.testOn != 0 && t.item == item; });
    };
    // A type whose run failed for the sample is absent here: it has no value to show or judge.
    const auto initialised = [&](std::uint16_t number) -> ISummaryResults* {
        CReportType* type = types.Get(number);
        // The conditions below build on each other: a type that is absent or no results source
        // ends the check at once, the run comes next, and the type is asked for results after it.
        auto* source = dynamic_cast<ISummaryResults*>(type);
        return source != nullptr && InitReportOverData(*type, isotherms) && source->HasSampleResults() ? source
                                                                                                     : nullptr;
    };

    auto* bet = dynamic_cast<CBETReportType*>(types.Get(kBETNumber));
    // BET is handled apart from the other types because its own class is needed further down. A
    // false here also blocks the single-point area and the nanoparticle size.
    const bool betOk = bet != nullptr && InitReportOverData(*bet, isotherms);
    const std::optional<double> langmuirArea = LangmuirSummaryArea(types.Get(kLangmuirNumber), isotherms);
    const std::optional<STPlotSummaryValues> tPlot = TPlotSummaryValues(types.Get(kTPlotNumber), isotherms);
    std::array<ISummaryResults*, kPoreReports.size()> pore{};
    // All four are run whatever their flags say, since their areas, volumes and widths are noted
    // for the tests in any case. A null entry marks a report that gave nothing.
    for (std::size_t i = 0; i < kPoreReports.size(); ++i)
        pore[i] = initialised(kPoreReports[i].number);

    SPassFailValues values;
    // Being present is enough here; the BET run itself may have failed.
    values.betReportThere = bet != nullptr;
    const auto judge = [&values](CSummaryPassFail::EPassFailType item, double value) {
        // This merely stores the number; the verdict follows in WritePassFailTable. An item that
        // never gets here keeps its 0.
        values.values[static_cast<std::size_t>(item)] = value;
    };
    const CStr poreUnit = PoreSizeUnitText();
    const CStr relativeUnit = DPressureRel().GetUnitText();

    // The report number fills the upper 16 bits and leaves the lower ones for the items: a report
    // number of 2 would start at 131072, and its first table would move that on to 131082.
    SPageWriter writer{model, report, after, static_cast<std::uint32_t>(kReportNumber) * 65536u};
    // The table object is dropped at once, as the title needs no rows. What stays behind is its
    // item, reached through last.
    writer.Table(kTitleText);
    CReportDataItemBase* const title = writer.last;
    // The title alone does not count as content; without this reset the text for an empty summary
    // would never appear.
    writer.wroteAny = false;
    const auto sayAlone = [&](unsigned int textId) {
        // Places one line of text directly under the title. It links to the title and not to the
        // last item, so it is meant for a page that holds nothing else yet, as is the case at both
        // calls.
        CReportTextData* text = report->AddTextItem();
        text->SetText(CStr(textId));
        text->SetRect(kNothingRect, true);
        text->LinkTo(title, kNothingLink);
        writer.last = text;
        return writer.last;
    };
    // An isotherm without any quantity adsorbed leaves every result a number made from
    // nothing: the summary says so and shows (and judges) none.
    if (!HoldsAdsorbedQuantity(*isotherm))
        return sayAlone(kNothingAdsorbed);

    // Surface area.
    const bool spArea = betOk && (showSinglePointArea != 0 || judges(P::SinglePointSurfaceArea)) &&
                        ComputeSinglePointArea(*isotherm);
    // The single-point area depends on a successful BET run even with a set pressure, because
    // spArea starts with betOk.
    if (spArea)
        judge(P::SinglePointSurfaceArea, m_singlePointArea);
    if (betOk)
        judge(P::BETSurfaceArea, bet->GetSurfaceArea());
    // This asks whether there is a value, not whether it differs from 0, so a Langmuir area of 0
    // is noted as a result.
    if (langmuirArea)
        judge(P::LangmuirSurfaceArea, *langmuirArea);
    if (tPlot) {
        judge(P::TPlotMicroporeArea, tPlot->microporeArea);
        judge(P::TPlotExternalArea, tPlot->externalArea);
        judge(P::TPlotMicroporeVolume, tPlot->microporeVolume);
    }
    const bool showSP = showSinglePointArea != 0 && spArea;
    const bool showBET = showBETArea != 0 && betOk;
    const bool showLangmuir = showLangmuirArea != 0 && langmuirArea.has_value();
    // The micropore line counts here even when its negative area leaves it out below,
    // so the table may stand with its title alone.
    const bool showTPlotAreas = tPlot && (showTPlotMicroporeArea != 0 || showTPlotExternalArea != 0);
    bool anyPoreArea = false;
    for (std::size_t i = 0; i < pore.size(); ++i)
        anyPoreArea = anyPoreArea || (this->*kPoreReports[i].showArea != 0 && pore[i] != nullptr);
    // The table is made just when one of its groups is wanted and has a result, since making it
    // already writes the title. The conditions inside have to match the ones collected above.
    if (showSP || showBET || showLangmuir || showTPlotAreas || anyPoreArea) {
        writer.itemNumber += kItemStep;
        CReportParamTable table = writer.Table(kAreaTitle);
        if (showSP) {
            const CStr label = GetBaseUnits().GetLabel(CUnitsTypeList(GasRelativePressure_T::Instance()), true);
            table.AddRow(FilledFormat(kSinglePointAreaRow, label, RelativePressureText(m_pressureUsed[SurfaceArea])),
                         Quantity<DSurfaceArea>(m_singlePointArea).FormatWithUnits());
            table.AddBlankRow();
        }
        if (showBET) {
            AddValueLine(table, CStr(kBETAreaLine), Quantity<DSurfaceArea>(bet->GetSurfaceArea()));
            table.AddBlankRow();
        }
        if (showLangmuir)
            AddLangmuirSummaryRows(table, *langmuirArea);
        if (showTPlotAreas)
            AddTPlotSummaryAreaRows(table, *tPlot, showTPlotMicroporeArea != 0, showTPlotExternalArea != 0);
        for (std::size_t i = 0; i < pore.size(); ++i) {
            if (this->*kPoreReports[i].showArea == 0 || pore[i] == nullptr)
                continue;
            table.AddRow(kPoreReports[i].areaRow, NSummaryTables::kBlank);
            table.AddRow(
                FilledFormat(kPoreRangeRow, pore[i]->GetRangeLowerText(), pore[i]->GetRangeUpperText(), poreUnit),
                Quantity<DSurfaceArea>(pore[i]->GetCumulativeArea()).FormatWithUnits());
            table.AddBlankRow();
        }
    }
    // Kept apart from the loop that writes the rows, so that a report whose rows are off, or a
    // page without this table, still supplies its values to the tests.
    for (std::size_t i = 0; i < pore.size(); ++i) {
        if (pore[i] == nullptr)
            continue;
        judge(kPoreReports[i].areaItem, pore[i]->GetCumulativeArea());
        judge(kPoreReports[i].volumeItem, pore[i]->GetCumulativeVolume());
        judge(kPoreReports[i].widthItem, pore[i]->GetAverageWidth());
    }

    // Pore volume. A branch counts only when this run found it, not when an earlier run
    // of the same object left a volume behind.
    ComputeSinglePointPoreVolumes(isotherms, types.Get(kBJHAdNumber));
    // Indexed by the branch constants, so the first entry has to be adsorption and the second
    // desorption. The same holds for showWidth below.
    const bool showVolume[2] = {showSinglePointAdsorptionVolume != 0 && m_singlePointVolumeValid[Adsorption] != 0,
                                showSinglePointDesorptionVolume != 0 && m_singlePointVolumeValid[Desorption] != 0};
    if (m_singlePointVolumeValid[Adsorption] != 0)
        judge(P::SinglePointAdsorptionVolume, m_singlePointVolume[Adsorption]);
    if (m_singlePointVolumeValid[Desorption] != 0)
        judge(P::SinglePointDesorptionVolume, m_singlePointVolume[Desorption]);
    bool anyPoreVolume = false;
    for (std::size_t i = 0; i < pore.size(); ++i)
        anyPoreVolume = anyPoreVolume || (this->*kPoreReports[i].showVolume != 0 && pore[i] != nullptr);
    const bool showTPlotVolume = tPlot && showTPlotMicroporeVolume != 0;
    if (showVolume[Adsorption] || showVolume[Desorption] || showTPlotVolume || anyPoreVolume) {
        writer.itemNumber += kItemStep;
        CReportParamTable table = writer.Table(kVolumeTitle);
        for (EBranch branch : {Adsorption, Desorption}) {
            if (!showVolume[branch])
                continue;
            // The size is 0 without a BJH report, at a pressure above the pore size limit, or when
            // the BJH copy had none to give. The volume is still shown in these cases.
            const CStr size = m_singlePointPoreSize[branch] > 0.0 ? GetSinglePointPoreSize(branch).FormatWithUnits()
                                                                  : CStr(kNotApplicable);
            const double pressure = m_pressureUsed[branch == Adsorption ? AdsorptionVolume : DesorptionVolume];
            table.AddRow(branch == Adsorption ? 6050 : 6051, NSummaryTables::kBlank);
            table.AddRow(CStr(LoadFormat(kSinglePointVolumeRow) % size.ToWide() % poreUnit.ToWide() %
                              relativeUnit.ToWide() % RelativePressureText(pressure).ToWide()),
                         GetSinglePointVolume(branch).FormatWithUnits());
            table.AddBlankRow();
        }
        if (showTPlotVolume)
            AddTPlotSummaryVolumeRow(table, *tPlot);
        for (std::size_t i = 0; i < pore.size(); ++i) {
            if (this->*kPoreReports[i].showVolume == 0 || pore[i] == nullptr)
                continue;
            table.AddRow(kPoreReports[i].volumeRow, NSummaryTables::kBlank);
            table.AddRow(
                FilledFormat(kPoreRangeRow, pore[i]->GetRangeLowerText(), pore[i]->GetRangeUpperText(), poreUnit),
                Quantity<DPoreVolume>(pore[i]->GetCumulativeVolume()).FormatWithUnits());
            table.AddBlankRow();
        }
    }

    // Pore size.
    const bool widths = (showAveragePoreWidth != 0 || judges(P::AveragePoreWidth)) &&
                        ComputeAveragePoreWidths(isotherms, bet, nullptr, langmuirArea);
    // A width appears just together with the volume it was made from: when the single-point volume
    // row of a branch is off, its width row stays off too.
    const bool showWidth[2] = {
        showAveragePoreWidth != 0 && widths && m_averageWidthValid[Adsorption] != 0 && showVolume[Adsorption],
        showAveragePoreWidth != 0 && widths && m_averageWidthValid[Desorption] != 0 && showVolume[Desorption]};
    // The test on the average pore width looks at the adsorption branch alone. The desorption
    // width can be shown but is not judged.
    if (widths && m_singlePointVolumeValid[Adsorption] != 0)
        judge(P::AveragePoreWidth, m_averageWidth[Adsorption]);
    bool anyPoreWidth = false;
    for (std::size_t i = 0; i < pore.size(); ++i)
        anyPoreWidth = anyPoreWidth || (this->*kPoreReports[i].showWidth != 0 && pore[i] != nullptr);
    if (showWidth[Adsorption] || showWidth[Desorption] || anyPoreWidth) {
        writer.itemNumber += kItemStep;
        CReportParamTable table = writer.Table(kSizeTitle);
        for (EBranch branch : {Adsorption, Desorption}) {
            if (!showWidth[branch])
                continue;
            // The label names the area behind the width, as ComputeAveragePoreWidths recorded it,
            // so the reader can tell a BET based width from a Langmuir or single-point one.
            table.AddRow(CStr(LoadFormat(branch == Adsorption ? kAdsorptionWidthRow : kDesorptionWidthRow) %
                              m_averageWidthSource.ToWide()),
                         GetAverageWidth(branch).FormatWithUnits());
            table.AddBlankRow();
        }
        // The wording follows the unit in use: with the radius choice active the same row text
        // speaks of a radius, otherwise of a width.
        const CStr word(GetBaseUnits().GetActiveChoice(BJHPoreDim_T::Instance()) == kRadiusChoice ? kRadiusWord
                                                                                                   : kWidthWord);
        for (std::size_t i = 0; i < pore.size(); ++i) {
            if (this->*kPoreReports[i].showWidth == 0 || pore[i] == nullptr)
                continue;
            table.AddRow(FilledFormat(kPoreReports[i].widthRow, poreUnit, word),
                         Quantity<DPoreSize>(pore[i]->GetAverageWidth()).FormatWithUnits());
            table.AddBlankRow();
        }
    }

    // The flag is tested first, so a report that is switched off is not consulted. The call gets
    // the address of last in order to link its own table, and the item number moves on just when
    // it reports that rows were written. Temkin and alpha-s below work in the same way.
    if (showFreundlich != 0 &&
        AddFreundlichSummaryRows(types.Get(kFreundlichNumber), isotherms, report, model, &writer.last)) {
        writer.itemNumber += kItemStep;
        writer.wroteAny = true;
    }
    // Temkin.
    if (showTemkin != 0 && AddTemkinSummaryRows(types.Get(kTemkinNumber), isotherms, report, model, &writer.last)) {
        writer.itemNumber += kItemStep;
        writer.wroteAny = true;
    }
    // Alpha-s.
    if (showAlphaS != 0 && AddAlphaSSummaryRows(types.Get(kAlphaSNumber), isotherms, report, model, &writer.last)) {
        writer.itemNumber += kItemStep;
        writer.wroteAny = true;
    }

    // The DFT models write their own blocks.
    const std::pair<std::uint16_t CSummaryReportType::*, std::uint16_t> dft[] = {
        {&S::showDFTPoreSize, kDFTPoreSizeNumber}, {&S::showDFTSurfaceEnergy, kDFTSurfaceEnergyNumber},
        {&S::showDFTDualModel, kDFTDualModelNumber}};
    for (const auto& [flag, number] : dft) {
        if (this->*flag == 0)
            continue;
        ISummaryResults* source = initialised(number);
        // Two separate conditions: the DFT report has to have results for this sample, and its own
        // summary block has to be on, besides the summary's flag tested above.
        if (source == nullptr || !source->IsSummaryBlockOn())
            continue;
        writer.itemNumber += kItemStep;
        // The block receives the item number and the item to follow, and returns the new last
        // item, which has to be kept or the next table would be linked to the wrong place.
        writer.last = source->WriteSummaryBlock(report, model, writer.itemNumber, isotherms, writer.last);
        writer.wroteAny = true;
    }

    // Nanoparticle size.
    if (betOk) {
        const CSampleBase* sample = isotherm->GetSample();
        const CSampleInformationBase* info = sample != nullptr ? sample->GetSampleInformation() : nullptr;
        // A sample without its information gives a density of 0, which ComputeNanoparticleSize
        // turns into a size of 0. The row is then still written when its flag is on.
        const double density = info != nullptr ? info->m_mass.m_density.GetValue() : 0.0;
        const DNanoparticleSize size = ComputeNanoparticleSize(bet->GetSurfaceArea(), density);
        judge(P::NanoparticleSize, size.GetValue());
        if (showNanoparticleSize != 0) {
            CReportParamTable table = writer.Table(kNanoTitle);
            AddValueLine(table, CStr(kNanoLine), size);
            table.AddBlankRow();
        }
    }

    // HK.
    const bool hkWanted = showHKPoreVolume != 0 || showHKPoreWidth != 0 || judges(P::HKPoreVolume) ||
                          judges(P::HKPoreWidth);
    // HK is run just when a row or a test asks for it. Once it has run, both numbers go to the
    // tests, even if a single one was asked for.
    if (ISummaryResults* hk = hkWanted ? initialised(kHKNumber) : nullptr) {
        judge(P::HKPoreVolume, hk->GetHKPoreVolume());
        judge(P::HKPoreWidth, hk->GetHKMedianWidth());
        // A run made for a test alone stops here, so no table with a bare title is left on the
        // page.
        if (showHKPoreVolume != 0 || showHKPoreWidth != 0) {
            CReportParamTable table = writer.Table(kHKTitle);
            if (showHKPoreVolume != 0) {
                table.AddRow(FilledFormat(kHKVolumeRow, relativeUnit, RelativePressureText(hk->GetHKPressure())),
                             Quantity<DPoreVolume>(hk->GetHKPoreVolume()).FormatWithUnits());
                table.AddBlankRow();
            }
            if (showHKPoreWidth != 0) {
                AddValueLine(table, CStr(kHKWidthLine), Quantity<DPoreWidth3>(hk->GetHKMedianWidth()));
                table.AddBlankRow();
            }
        }
    }

    // Dubinin: initialised whenever it is there, whatever the flags hold. Each of its two
    // analyses gives an area and a value, judged and shown under its own flags.
    if (ISummaryResults* dubinin = initialised(kDubininNumber)) {
        using A = ISummaryResults;
        const auto analysis = [&](A::EDubininAnalysis which, P::EPassFailType areaItem, P::EPassFailType valueItem, std::uint16_t showArea,
                                  std::uint16_t showValue, unsigned int title, unsigned int valueLine) {
            // An analysis that is off is neither judged nor shown, and its two items keep their 0.
            if (!dubinin->IsDubininAnalysisOn(which))
                return;
            judge(areaItem, dubinin->GetDubininArea(which));
            judge(valueItem, dubinin->GetDubininValue(which));
            // This comes after the two judge calls on purpose: hidden rows must not keep the
            // values from the tests.
            if (showArea == 0 && showValue == 0)
                return;
            CReportParamTable table = writer.Table(title);
            if (showArea != 0) {
                AddValueLine(table, CStr(kDubininAreaLine), Quantity<DSurfaceArea>(dubinin->GetDubininArea(which)));
                table.AddBlankRow();
            }
            if (showValue != 0) {
                AddValueLine(table, CStr(valueLine), Quantity<DPoreVolume>(dubinin->GetDubininValue(which)));
                table.AddBlankRow();
            }
        };
        // The second analysis is written before the first. The pairing is crossed: the second one
        // fills the items and reads the flags ending in 1, the first one those ending in 2, so
        // swapping a single argument would show or judge the wrong analysis.
        analysis(A::SecondFlagAnalysis, P::DubininArea1, P::DubininValue1, showDubininArea1, showDubininValue1,
                 kDubininSecondTitle, kDubininValueLine);
        analysis(A::FirstFlagAnalysis, P::DubininArea2, P::DubininVolume2, showDubininArea2, showDubininVolume2,
                 kDubininFirstTitle, kDubininVolumeLine);
    }

    // MP.
    const bool mpShown = showMPArea != 0 || showMPVolume != 0 || showMPLength != 0;
    // Kept apart from mpShown: a test can require the run without a table being written.
    const bool mpWanted = mpShown || judges(P::MPArea) || judges(P::MPVolume) || judges(P::MPLength);
    if (ISummaryResults* mp = mpWanted ? initialised(kMPNumber) : nullptr) {
        judge(P::MPArea, mp->GetMPArea());
        judge(P::MPVolume, mp->GetMPVolume());
        judge(P::MPLength, mp->GetMPLength());
        if (mpShown) {
            CReportParamTable table = writer.Table(kMPTitle);
            // The first and last width of the analysis, as one text used for both the area and the
            // volume row. The length row has its own line and does without it.
            const CStr range = FilledFormat(kMPRangeRow, Quantity<DLength>(mp->GetMPFirstWidth()).FormatWithUnits(),
                                    Quantity<DLength>(mp->GetMPLastWidth()).FormatWithUnits());
            if (showMPArea != 0) {
                table.AddRow(kMPAreaRow, NSummaryTables::kBlank);
                table.AddRow(range, Quantity<DSurfaceArea>(mp->GetMPArea()).FormatWithUnits());
                table.AddBlankRow();
            }
            if (showMPVolume != 0) {
                table.AddRow(kMPVolumeRow, NSummaryTables::kBlank);
                table.AddRow(range, Quantity<DPoreVolume>(mp->GetMPVolume()).FormatWithUnits());
                table.AddBlankRow();
            }
            if (showMPLength != 0) {
                AddValueLine(table, CStr(kMPLengthLine), Quantity<DLength>(mp->GetMPLength()));
                table.AddBlankRow();
            }
        }
    }

    // Pass/fail, judged only on what this run found.
    if (std::any_of(std::begin(passFail), std::end(passFail), [](const CSummaryPassFail& t) { return t.testOn != 0; })) {
        // Has to come after the last judge call, because the verdicts are made from the values
        // collected up to here. The tests are passed with their full array, and those that are off
        // are skipped inside. The table moves last itself through the pointer, and the returned
        // item is that same one.
        writer.last = WritePassFailTable(SReportTablePlace{model, *report, &writer.last}, passFail, values);
        writer.wroteAny = true;
    }

    // Reached with the title alone when no flag and no test produced anything, so last still
    // stands at the title and the text can go right below it.
    if (!writer.wroteAny)
        sayAlone(kNothingShown);
    return writer.last;
}
