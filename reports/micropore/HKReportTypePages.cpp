// The pages of the Horvath-Kawazoe report: the error page first when some calculation
// failed, then the tabular page and the plot pages whose switches are set, their titles,
// and the tabular page with its summary rows and six columns.
#include <algorithm>

#include <boost/format.hpp>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/HKTextIds.h"
#include "reports/micropore/HKUnits.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

using NFitPages::CDisplay;
using NFitPages::Quantity;
using NHKTextIds::kCumulativeTitle;
using NHKTextIds::kDensityUnit;
using NHKTextIds::kDerivativeTitle;
using NHKTextIds::kEnteredUnit;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

constexpr unsigned int kTabularTitle = 5870;
constexpr unsigned int kErrorSuffix = 3070;
constexpr unsigned int kRangeRow = 5875;
constexpr unsigned int kMonolayerRow = 5896;
constexpr unsigned int kAdsorptiveDiameterRow = 5876;
constexpr unsigned int kAdsorptiveZeroEnergyRow = 5880;
constexpr unsigned int kAdsorbentDiameterRow = 5882;
constexpr unsigned int kAdsorbentZeroEnergyRow = 5884;
constexpr int kAdsorptiveDensityRow = 5892;
constexpr int kAdsorptiveTermRow = 5893;
constexpr int kAdsorbentDensityRow = 5894;
constexpr int kAdsorbentTermRow = 5895;
constexpr unsigned int kEnteredIPRow = 5900;
constexpr int kDensityFactorRow = 5901;
// Indexed by the pore geometry; GetSubtitle checks the range before it reads an entry.
constexpr unsigned int kGeometrySubtitles[] = {5886, 5887, 5890};
constexpr unsigned int kChenYangSubtitle = 5891;
constexpr unsigned int kWidthDecreaseNote = 5937;
// Indexed by the column kind, like kColumnDecimals below, so both lists must keep the order of the
// kind values and the same length of seven. The 0 is a filler for a kind that has no title.
constexpr unsigned int kColumnTitles[] = {0, 5903, 5904, 5905, 5906, 5910, 5911};
constexpr unsigned int kSmoothedDerivativeTitle = 5926;
// Read for an empty column as well, unlike the titles, so that kind needs its entry here.
constexpr int kColumnDecimals[] = {6, 9, 5, 5, 3, 4, 4};

// A sample with 65534 points still gets its table; with 65535 the tabular page ends after its
// heading.
constexpr int kMaxTableRows = 65534;

CStr Formatted(const wchar_t* format, double value, const CStr& unit)
{
    return CStr(boost::wformat(format) % value % unit.ToWide());
}

// A separate overload is needed because boost::format throws when it is fed more arguments than
// the format has places: the unit cannot simply be passed along to a format that does not print
// it.
CStr Formatted(const wchar_t* format, double value)
{
    return CStr(boost::wformat(format) % value);
}

}  // namespace

// Counts the same switches that GetPageKind walks, from the tabular page up to but not including
// HKSummarySwitch. The two ranges must change together, or pages would be counted that have no
// kind. A failed calculation adds one page: with the tabular page and one plot switched on, the
// count is 3.
int CHKReportType::GetPageCount() const
{
    int count = m_anyFailed ? 1 : 0;
    for (int index = HKTabularPage; index < HKSummarySwitch; ++index)
        count += m_reportSelection[static_cast<std::size_t>(index)] != 0 ? 1 : 0;
    return count;
}

// Turns a running page number into a kind by counting down over the switches that are set. Suppose
// a calculation failed, the tabular page is off and both plots are on: page 2 becomes 1 behind the
// error page, the first plot uses that up, and the second plot is returned. A page beyond the end
// yields the error kind, the same value as the real error page.
int CHKReportType::GetPageKind(int page) const
{
    if (m_anyFailed) {
        if (page == 0)
            return kErrorKind;
        --page;
    }
    if (page < 0)
        return kErrorKind;
    for (int kind = HKTabularPage; kind < HKSummarySwitch; ++kind) {
        // The order of the two tests matters: page is decremented for a switch that is set and
        // left alone for one that is not.
        if (m_reportSelection[static_cast<std::size_t>(kind)] != 0 && page-- == 0)
            return kind;
    }
    return kErrorKind;
}

// Sorts pages by what their title says, not by their kind. Two plot pages that both show the
// cumulative volume therefore share a title kind, and the second one gets the number 2, while a
// cumulative and a derivative page stay without numbers.
CStr CHKReportType::GetPageTitle(int page) const
{
    // Pages of the same title kind are numbered from the second on.
    const auto titleKind = [this](int p) {
        const int kind = GetPageKind(p);
        // The plot kinds follow the tabular kind directly, so subtracting 1 gives the index into
        // m_plots. That holds while the first plot kind is 1 and the second is 2.
        if (kind == kFirstPlotKind || kind == kSecondPlotKind)
            return m_plots[static_cast<std::size_t>(kind - 1)].IsDerivative() ? 2 : 1;
        return kind == kTabularKind ? 0 : 3;
    };
    const int kind = titleKind(page);
    CStr title;
    switch (kind) {
    case 0: title = CStr(kTabularTitle); break;
    case 1: title = CStr(kCumulativeTitle); break;
    case 2: title = CStr(kDerivativeTitle); break;
    default: title = CStr(kNameText) + CStr(kErrorSuffix); break;
    }
    // Walks the earlier pages again on each call, so no numbering has to be stored or kept in step
    // with the switches.
    unsigned int earlier = 0;
    for (int before = 0; before < page; ++before)
        earlier += titleKind(before) == kind ? 1 : 0;
    if (earlier == 0)
        return title;
    return CStr(boost::wformat(L"%s %u") % title.ToWide() % (earlier + 1));
}

// Writes one page below the given item and returns the item that the next content should follow.
// The validation notice comes first on pages of every kind, and its result becomes the new
// position.
CReportDataItemBase* CHKReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                              GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    after = AddValidationNotice(isotherms, report, after);
    // The error page is handled before the test for samples, so it appears even when the list is
    // empty.
    const int kind = GetPageKind(page);
    if (kind == kErrorKind)
        return DoError(report, model, after);
    // WritePlotPage reads the first isotherm without a test of its own and relies on this one.
    if (isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return after;
    }
    if (kind == kTabularKind)
        return WriteTablePage(model, report, after);
    return WritePlotPage(kind, model, report, isotherms, after);
}

// Builds the geometry text from the option, but takes the Chen-Yang part from the calculation, so
// the subtitle tells whether the correction was used in that run. The note about decreasing widths
// goes on a second line and depends on the correction being in use.
CStr CHKReportType::GetSubtitle(const CHKCalc& calculation) const
{
    const bool known = m_poreGeometry >= 0 && m_poreGeometry < 3;
    CStr subtitle(known ? kGeometrySubtitles[m_poreGeometry] : NHKTextIds::kUnknown);
    if (calculation.UseChengYang()) {
        subtitle += CStr(kChenYangSubtitle);
        if (calculation.HasWidthDecrease())
            subtitle += CStr(u"\n") + CStr(LoadFormat(kWidthDecreaseNote) % DPressureRel().GetUnitText().ToWide());
    }
    return subtitle;
}

// Fetches a column's values by kind. Widths and derivatives are scaled to the shown width unit
// here, while pressures and adsorbed quantities stay as they are and are converted when
// WriteTablePage prints them. An empty column is a valid choice and clears the values; an unknown
// kind returns false and leaves them untouched.
bool CHKReportType::FillColumn(std::vector<double>& values, int kind, int position) const
{
    const CHKCalc& calculation = GetCalculation(position);
    const auto copy = [&values](const CNumVector<double>& from, double scale) {
        values.resize(from.GetCount());
        for (unsigned int i = 0; i < from.GetCount(); ++i)
            values[i] = from[i] * scale;
    };
    switch (kind) {
    case HKNoColumn: values.clear(); return true;
    case HKRelativePressureColumn: copy(calculation.GetRelativePressures(), 1.0); return true;
    case HKAbsolutePressureColumn: values = m_absolutePressures; return true;
    case HKQuantityColumn: copy(calculation.GetQuantities(), 1.0); return true;
    case HKPoreWidthColumn: copy(calculation.PoreWidths(), NHKUnits::WidthScale()); return true;
    case HKCumulativeVolumeColumn: copy(calculation.CumulativeVolumes(), 1.0); return true;
    case HKDerivativeColumn: copy(calculation.Derivatives(), NHKUnits::PerWidthScale()); return true;
    default: return false;
    }
}

// More than a test: it fills m_columnValues, which WriteTablePage and GetColumnValues read
// afterwards. With fewer than two points it returns before filling, and the earlier contents
// remain.
bool CHKReportType::CheckColumns()
{
    if (GetCalculation(0).GetRelativePressures().GetCount() < 2)
        return false;
    bool known = true;
    // FillColumn stands to the left of the && so that it still runs for the later columns once one
    // kind has proved unknown.
    for (int column = 0; column < CColumnArray::kColumnCount; ++column)
        known = FillColumn(m_columnValues[static_cast<std::size_t>(column)], m_columns.GetColumn(column), 0) && known;
    return known;
}

const std::vector<double>& CHKReportType::GetColumnValues(int column) const
{
    // The function returns a reference, so an index out of range needs an empty vector that
    // outlives the call.
    static const std::vector<double> none;
    return column >= 0 && column < CColumnArray::kColumnCount ? m_columnValues[static_cast<std::size_t>(column)]
                                                              : none;
}

// Puts down the heading, then the summary rows, then the column table, all chained through last.
// The heading comes before the checks, so a sample without usable points still gets a page that
// names its method.
CReportDataItemBase* CHKReportType::WriteTablePage(CReportModel& model, CReportTypeData* report,
                                                   CReportDataItemBase* after)
{
    const CHKCalc& sample = GetCalculation(0);
    CReportDataItemBase* last = after;
    {
        CReportParamTable heading(report, &last, CStr(kTabularTitle), kTableLeft, kTableRight, model);
        heading.narrowNames = true;
        heading.decimalAlignedValues = true;
        heading.AddRow(CStr(), GetSubtitle(sample));
    }
    const unsigned int k = sample.GetRelativePressures().GetCount();
    // CheckColumns comes last in the condition: it runs for an acceptable number of points and
    // fills the values that the table prints below.
    if (k < 2 || k > kMaxTableRows || !CheckColumns())
        return last;

    // Two choices decide the rows. The zero-energy diameters are shown for the slit alone, the
    // densities and interaction terms for a calculated parameter alone. A calculated slit thus has
    // four rows for each substance, while an entered value with a cylinder leaves one diameter for
    // each and the entered parameter.
    const bool slit = m_poreGeometry == CHKCalc::Slit;
    const bool calculated = m_ipSelection == HKCalculatedIP;
    {
        CReportParamTable rows(report, &last, CStr(), kTableLeft, kTableRight, model);
        const CStr volumeUnit(1462u);  // a liquid pore volume
        rows.AddNumberRow(5871, 6, sample.GetLargestVolume(), &volumeUnit);
        rows.AddNumberRow(5872, 9, sample.GetPressureAtLargestVolume());
        AddValueLine(rows, CStr(5873u), GetMedianPoreWidth());
        rows.AddRow(CStr(kRangeRow), CStr(boost::wformat(L"%s to %s") %
                                          Quantity<DPressureRel>(GetPressureRange()->GetMin()).GetText().ToWide() %
                                          Quantity<DPressureRel>(GetPressureRange()->GetMax()).GetText().ToWide()));
        if (sample.UseChengYang())
            AddValueLine(rows, CStr(kMonolayerRow), Quantity<DVolumeAds>(sample.GetMonolayerCapacity()));
        rows.AddBlankRow();
        const CStr densityUnit(kDensityUnit);
        const CPhysParameterBase& adsorptive = sample.GetAdsorptive();
        AddValueLine(rows, CStr(kAdsorptiveDiameterRow), Quantity<DMolecularDiameter>(adsorptive.diameter));
        if (slit)
            AddValueLine(rows, CStr(kAdsorptiveZeroEnergyRow),
                         Quantity<DMolecularDiameter>(adsorptive.diameterAtZeroEnergy));
        if (calculated) {
            rows.AddRow(kAdsorptiveDensityRow, Formatted(L"%0.3e %s", adsorptive.density, densityUnit));
            rows.AddRow(kAdsorptiveTermRow, Formatted(L"%0.3e", sample.GetAdsorptiveTerm()));
        }
        const CPhysParameterBase& adsorbent = sample.GetAdsorbent();
        AddValueLine(rows, CStr(kAdsorbentDiameterRow), Quantity<DMolecularDiameter>(adsorbent.diameter));
        if (slit)
            AddValueLine(rows, CStr(kAdsorbentZeroEnergyRow),
                         Quantity<DMolecularDiameter>(adsorbent.diameterAtZeroEnergy));
        if (calculated) {
            rows.AddRow(kAdsorbentDensityRow, Formatted(L"%0.3e %s", adsorbent.density, densityUnit));
            rows.AddRow(kAdsorbentTermRow, Formatted(L"%0.3e", sample.GetAdsorbentTerm()));
        }
        if (!calculated)
            rows.AddRow(CStr(kEnteredIPRow), Formatted(L"%0.2e %s", m_enteredIPValue, CStr(kEnteredUnit)));
        rows.AddBlankRow();
        rows.AddNumberRow(kDensityFactorRow, 7, sample.GetDensityConversion());
    }

    CReportColumnTable table(report, &last, CStr(), CColumnArray::kColumnCount, kTableLeft, kTableRight, model);
    // Conversions for the three kinds that FillColumn hands over unscaled. Widths and derivatives
    // must not pass through a second one, as they already carry their scale.
    const CDisplay relative(DPressureRel::StaticFormatter());
    const CDisplay absolute(DPressureAbs::StaticFormatter());
    const CDisplay quantity(DVolumeAds::StaticFormatter());
    for (int column = 0; column < CColumnArray::kColumnCount; ++column) {
        const auto index = static_cast<std::uint16_t>(column);
        const int kind = m_columns.GetColumn(column);
        CStr title;
        switch (kind) {
        case HKRelativePressureColumn:
            title = CStr(LoadFormat(kColumnTitles[kind]) % DPressureRel().GetUnitText().ToWide());
            break;
        case HKAbsolutePressureColumn:
            title = CStr(LoadFormat(kColumnTitles[kind]) % DPressureAbs().GetUnitText().ToWide());
            break;
        case HKQuantityColumn:
            title = CStr(LoadFormat(kColumnTitles[kind]) % DVolumeAds().GetUnitText().ToWide());
            break;
        case HKPoreWidthColumn:
            title = CStr(LoadFormat(kColumnTitles[kind]) % DPoreWidth3().GetUnitText().ToWide());
            break;
        case HKCumulativeVolumeColumn: title = CStr(kColumnTitles[kind]); break;
        case HKDerivativeColumn:
            title = NHKUnits::WithWidthLabel(m_smoothDerivative != 0 ? kSmoothedDerivativeTitle : kColumnTitles[kind]);
            break;
        default: break;
        }
        table.SetColumnTitle(index, title);
        if (STableColumnInfo* info = table.GetColumnInfo(index)) {
            // The kind is a valid index here, because an unknown one made CheckColumns return
            // false and the page ended above.
            info->numberKind = kNumberFixed;
            info->decimals = kColumnDecimals[kind];
        }
        const std::vector<double>& values = m_columnValues[static_cast<std::size_t>(column)];
        for (unsigned int row = 0; row < k; ++row) {
            // Each column receives k entries, so shorter data are padded with empty cells and the
            // rows stay level. With 20 pressures and 19 derivatives, the last derivative cell is
            // blank.
            if (kind == HKNoColumn || row >= values.size()) {
                table.AddText(index, CStr());
                continue;
            }
            double value = values[row];
            if (kind == HKRelativePressureColumn)
                value = relative(value);
            else if (kind == HKAbsolutePressureColumn)
                value = absolute(value);
            else if (kind == HKQuantityColumn)
                value = quantity(value);
            table.AddNumber(index, value);
        }
    }
    return table.GetTable();
}
