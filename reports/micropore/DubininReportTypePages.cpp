// The Dubinin report's run and pages: the fits over every data set, the page model, the
// two tables with their columns and the values the summary reads.
#include <algorithm>

#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/DubininResultRows.h"
#include "reports/micropore/DubininTextIds.h"
#include "reports/micropore/DubininUnits.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

using NDubininTextIds::kAstakhovRangeRow;
using NDubininTextIds::kRadushkevichRangeRow;
using NDubininUnits::ToDisplay;
using NFitPages::Quantity;
using NFitPages::UnitLabel;
using NMicroporePages::kCompactPathChars;
using NMicroporePages::kCompletedText;
using NMicroporePages::kMaxDataCount;
using NMicroporePages::kOverlayHeaderText;
using NMicroporePages::kOverlayLeadText;
using NMicroporePages::kSampleHeaderText;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

// Page titles of kinds 0 to 5 (kind 4 a format with the exponent).
constexpr unsigned int kKindTitles[] = {5706, 5705, 5744, 5745, 5750, 5628};
// Column titles of kinds 1 to 7.
constexpr unsigned int kDubininColumnTitles[] = {0, 5735, 5736, 5737, 5740, 5741, 5742, 5743};

constexpr int kCoefficientRow = 5717;
constexpr int kOptimizedRow = 5720;
constexpr int kDubininDensityRow = 5723;
constexpr int kCrossSectionRow = 5724;
constexpr int kExponentResultRow = 5730;
constexpr int kDistributionRow = 5731;
constexpr unsigned int kCrossSectionUnit = 1043;

const char16_t* const kTooFewForColumns =
    u"1018-  INTERNAL: Cannot make Radushkevich tab rept cols: lessthan 2 points.";
const char16_t* const kColumnsFailed =
    u"1019-  INTERNAL: Cannot make Radushkevich tab rept: One or more column generators failed.";

CStr LengthLabel() { return UnitLabel(SmallLength_T::Instance()); }

void AddCrossSectionRow(CReportParamTable& table, const SDubininInput& input)
{
    const CStr unit(kCrossSectionUnit);
    table.AddNumberRow(kCrossSectionRow, 3, input.crossSectionalArea, &unit);
}

CStr SevenDigits(double value)
{
    return CStr(MakeFormat(CStr(u"%0.7g")) % value);
}

}  // namespace

bool CDubininReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count > kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    m_anyFailed = 0;
    m_itemFailed.fill(0);
    count = std::min({count, static_cast<unsigned int>(isotherms.GetCount()), static_cast<unsigned int>(kMaxDataSets)});
    if (!PrepareInputs(isotherms, count))
        return false;
    for (unsigned int i = 0; i < count; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        if (i == 0) {
            const CStr heading(kSampleHeaderText);
            if (heading != m_sampleHeading) {
                AddError(heading);
                m_sampleHeading = heading;
            }
        } else {
            const CStr heading = CStr(kOverlayHeaderText) + isotherm->GetFileSpec().GetCompactPath(kCompactPathChars);
            if (std::find(m_overlayHeadings.begin(), m_overlayHeadings.end(), heading) == m_overlayHeadings.end()) {
                AddError(kOverlayLeadText);
                AddError(heading);
                const auto empty = std::find_if(m_overlayHeadings.begin(), m_overlayHeadings.end(),
                                                [](const CStr& text) { return text.IsEmpty(); });
                if (empty != m_overlayHeadings.end())
                    *empty = heading;
            }
        }
        const SDubininInput* input = m_fitInputs[i].get();
        SDubininResult* result = m_fitResults[i].get();
        if (input != nullptr && result != nullptr && CalculateDataSet(*isotherm, *input, *result)) {
            const CStr completed(kCompletedText);
            if (completed != m_successHeading) {
                AddError(completed);
                m_successHeading = completed;
            }
            continue;
        }
        m_anyFailed = 1;
        if (i == 0)
            return false;
        m_itemFailed[i] = 1;
    }
    return true;
}

const SDubininInput* CDubininReportType::GetInput(int index) const
{
    return index >= 0 && index < kMaxDataSets ? m_fitInputs[static_cast<std::size_t>(index)].get() : nullptr;
}

const SDubininResult* CDubininReportType::GetResult(int index) const
{
    return index >= 0 && index < kMaxDataSets ? m_fitResults[static_cast<std::size_t>(index)].get() : nullptr;
}

bool CDubininReportType::ItemFailed(int index) const
{
    return index >= 0 && index < kMaxDataSets && m_itemFailed[static_cast<std::size_t>(index)] != 0;
}

int CDubininReportType::GetPageCount() const
{
    const int tables = On(DUBTabular) ? 1 : 0;
    const int plots = On(DUBPlots) ? 1 : 0;
    const int distribution = On(DUBDistribution) ? 1 : 0;
    return (On(DUBAstakhov) ? tables + plots + distribution : 0) + (On(DUBRadushkevich) ? tables + plots : 0) +
           (m_anyFailed != 0 ? 1 : 0);
}

int CDubininReportType::GetPageKind(int page) const
{
    if (m_anyFailed != 0) {
        if (page == 0)
            return ErrorPage;
        --page;
    }
    const bool astakhov = On(DUBAstakhov);
    const int perGroup = astakhov && On(DUBRadushkevich) ? 2 : 1;
    const bool groups[] = {On(DUBTabular), On(DUBPlots), On(DUBDistribution)};
    int first = 0;
    for (int group = 0; group < 3; ++group) {
        if (!groups[group])
            continue;
        const int j = page - first;
        if (j >= 0 && j < perGroup) {
            if (group == 2)
                return DistributionPlot;
            return j == 1 || (perGroup == 1 && astakhov) ? 2 * group + 1 : 2 * group;
        }
        first += perGroup;
    }
    return ErrorPage;
}

CStr CDubininReportType::PageKindTitle(int kind) const
{
    if (kind < RadushkevichTable || kind > ErrorPage)
        return {};
    if (kind == DistributionPlot) {
        const SDubininResult* sample = SampleResult();
        return CStr(LoadFormat(kKindTitles[kind]) % (sample != nullptr ? sample->daExponent : m_workingExponent));
    }
    return CStr(kKindTitles[kind]);
}

CStr CDubininReportType::GetPageTitle(int page) const
{
    return PageKindTitle(GetPageKind(page));
}

CReportDataItemBase* CDubininReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                   GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    after = AddValidationNotice(isotherms, report, after);
    const int kind = GetPageKind(page);
    if (kind == ErrorPage) {
        CReportDataItemBase* table = DoError(report, model, after);
        return table != nullptr ? table : after;
    }
    if (isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return after;
    }
    switch (kind) {
    case RadushkevichTable: return WriteRadushkevichTable(model, report, after);
    case AstakhovTable: return WriteAstakhovTable(model, report, after);
    default: return WritePlot(kind, model, report, isotherms, after);
    }
}

const std::vector<double>& CDubininReportType::GetColumnValues(int position, bool forRadushkevich) const
{
    const auto& values = forRadushkevich ? m_drColumnValues : m_columnValues;
    return values[static_cast<std::size_t>(std::clamp(position, 0, CColumnArray::kColumnCount - 1))];
}

bool CDubininReportType::FillColumn(std::uint16_t choice, bool forRadushkevich, std::vector<double>& values) const
{
    const SDubininInput* input = GetInput(0);
    const SDubininResult* result = SampleResult();
    if (input == nullptr || result == nullptr)
        return false;
    const std::size_t n = std::min<std::size_t>(result->count, input->points.GetCount());
    const auto take = [&](auto value) {
        values.resize(n);
        for (std::size_t k = 0; k < n; ++k)
            values[k] = value(k);
    };
    const auto point = [&](std::size_t k) { return input->points[static_cast<std::uint16_t>(k)]; };
    switch (forRadushkevich && choice >= DUBDifferentialVolume ? int{DUBNoColumn} : int{choice}) {
    case DUBRelativePressure: take([&](std::size_t k) { return point(k).X(); }); break;
    case DUBAbsolutePressure:
        take([&](std::size_t k) { return input->pressurePoints[static_cast<std::uint16_t>(k)].X(); });
        break;
    case DUBQuantityAdsorbed: take([&](std::size_t k) { return point(k).Y(); }); break;
    case DUBLogQuantity: take([&](std::size_t k) { return result->logQuantity[k]; }); break;
    case DUBTransformedPressure:
        take([&](std::size_t k) { return forRadushkevich ? result->drX[k] : result->daX[k]; });
        break;
    case DUBDifferentialVolume:
        take([&](std::size_t k) { return ToDisplay(result->daDifferential[k], SmallLength_Inv_T::Instance()); });
        break;
    case DUBPoreWidth:
        take([&](std::size_t k) { return ToDisplay(result->daWidth[k], SmallLength_T::Instance()); });
        break;
    default: values.assign(1, 0.0); break;
    }
    return true;
}

bool CDubininReportType::GenerateColumns()
{
    const SDubininResult* sample = SampleResult();
    if (sample == nullptr || sample->count < 2) {
        AddError(CStr(kTooFewForColumns));
        return false;
    }
    bool ok = true;
    if (On(DUBAstakhov)) {
        for (int p = 0; p < CColumnArray::kColumnCount; ++p)
            ok = FillColumn(columns.GetColumn(p), false, m_columnValues[static_cast<std::size_t>(p)]) && ok;
    }
    if (On(DUBRadushkevich)) {
        int next = 0;
        for (int p = 0; p < CColumnArray::kColumnCount; ++p) {
            const std::uint16_t choice = columns.GetColumn(p);
            if (choice < DUBDifferentialVolume)
                m_drColumns.SetColumn(next++, choice);
        }
        while (next < CColumnArray::kColumnCount)
            m_drColumns.SetColumn(next++, DUBNoColumn);
        for (int p = 0; p < CColumnArray::kColumnCount; ++p)
            ok = FillColumn(m_drColumns.GetColumn(p), true, m_drColumnValues[static_cast<std::size_t>(p)]) && ok;
    }
    if (!ok) {
        AddError(CStr(kColumnsFailed));
        return false;
    }
    return true;
}

CStr CDubininReportType::GetColumnTitle(int kind, bool forRadushkevich) const
{
    if (kind < DUBRelativePressure || kind > DUBPoreWidth)
        return {};
    const unsigned int id = kDubininColumnTitles[kind];
    switch (kind) {
    case DUBRelativePressure: return CStr(LoadFormat(id) % UnitLabel(GasRelativePressure_T::Instance()).ToWide());
    case DUBAbsolutePressure: return CStr(LoadFormat(id) % DPressureAbs().GetUnitText().ToWide());
    case DUBQuantityAdsorbed: return CStr(LoadFormat(id) % DVolumeAds().GetUnitText().ToWide());
    case DUBLogQuantity: return CStr(id);
    case DUBTransformedPressure: {
        const SDubininResult* sample = SampleResult();
        const double exponent = forRadushkevich || sample == nullptr ? 2.0 : sample->daExponent;
        return CStr(LoadFormat(id) % UnitLabel(GasInvRelativePressure_T::Instance()).ToWide() % exponent);
    }
    default: return CStr(LoadFormat(id) % LengthLabel().ToWide());
    }
}

void CDubininReportType::WriteAnalysisRows(CReportParamTable& table, bool astakhov) const
{
    const NDubininRows::SLineValues line = NDubininRows::LineValues(*SampleResult(), astakhov);
    NDubininRows::AddLineRows(table, line);
    const std::array<double, 2>& range = astakhov ? astakhovRange : radushkevichRange;
    FormatRangeText(table, CStr(astakhov ? kAstakhovRangeRow : kRadushkevichRangeRow),
                    Quantity<DPressureRel>(range[0]), Quantity<DPressureRel>(range[1]));
    table.AddBlankRow();
    NDubininRows::AddMicroporeRows(table, line);
    table.AddBlankRow();
    table.AddNumberRow(kCoefficientRow, 5, GetInput(0)->affinityCoefficient);
    if (!astakhov)
        table.AddBlankRow();
}

CReportDataItemBase* CDubininReportType::WriteTableHeading(int kind, CReportModel& model, CReportTypeData* report,
                                                           CReportDataItemBase*& last)
{
    { CReportParamTable heading(report, &last, PageKindTitle(kind), kTableLeft, kTableRight, model); }
    const SDubininResult* sample = SampleResult();
    if (sample == nullptr || sample->count < 2 || !GenerateColumns())
        return nullptr;
    return last;
}

CReportDataItemBase* CDubininReportType::WriteRadushkevichTable(CReportModel& model, CReportTypeData* report,
                                                                CReportDataItemBase* after)
{
    CReportDataItemBase* last = after;
    if (WriteTableHeading(RadushkevichTable, model, report, last) == nullptr)
        return last;
    const SDubininResult& r = *SampleResult();
    {
        CReportParamTable table(report, &last, CStr(), kTableLeft, kTableRight, model);
        WriteAnalysisRows(table, false);
        table.AddBlankRow();
        table.AddNumberRow(kDubininDensityRow, 7, GetInput(0)->densityConversion);
        AddCrossSectionRow(table, *GetInput(0));
    }
    int shown = 0;
    for (int p = 0; p < 5; ++p)
        shown += m_drColumns.GetColumn(p) != DUBNoColumn ? 1 : 0;
    CReportColumnTable cells(report, &last, CStr(), static_cast<std::uint16_t>(shown), kTableLeft, kTableRight, model);
    std::uint16_t column = 0;
    for (int p = 0; p < 5; ++p) {
        const std::uint16_t choice = m_drColumns.GetColumn(p);
        if (choice == DUBNoColumn)
            continue;
        cells.SetColumnTitle(column, GetColumnTitle(choice, true));
        if (STableColumnInfo* info = cells.GetColumnInfo(column))
            info->SetAlignment(kColumnAlignRight);
        const std::vector<double>& values = m_drColumnValues[static_cast<std::size_t>(p)];
        for (std::size_t k = 0; k < r.count && k < values.size(); ++k) {
            const double v = values[k];
            switch (choice) {
            case DUBRelativePressure: cells.AddText(column, Quantity<DPressureRel>(v).GetText()); break;
            case DUBAbsolutePressure: cells.AddText(column, Quantity<DPressureAbs>(v).GetText()); break;
            case DUBQuantityAdsorbed: cells.AddText(column, Quantity<DVolumeAds>(v).GetText()); break;
            case DUBLogQuantity: cells.AddText(column, Quantity<DLogVolumeAds>(v).GetText()); break;
            default: cells.AddText(column, SevenDigits(v)); break;
            }
        }
        ++column;
    }
    return last;
}

CReportDataItemBase* CDubininReportType::WriteAstakhovTable(CReportModel& model, CReportTypeData* report,
                                                            CReportDataItemBase* after)
{
    CReportDataItemBase* last = after;
    if (WriteTableHeading(AstakhovTable, model, report, last) == nullptr)
        return last;
    const SDubininResult& r = *SampleResult();
    {
        CReportParamTable table(report, &last, CStr(), kTableLeft, kTableRight, model);
        WriteAnalysisRows(table, true);
        table.AddYesNoRow(kOptimizedRow, On(DUBOptimizeExponent));
        table.AddNumberRow(kExponentResultRow, 4, r.daExponent);
        table.AddBlankRow();
        table.AddNumberRow(kDubininDensityRow, 7, GetInput(0)->densityConversion);
        AddCrossSectionRow(table, *GetInput(0));
        table.AddBlankRow();
        table.AddRow(kDistributionRow, CStr(u" "));
        NDubininRows::AddDistributionRows(table, r);
    }
    int shown = 0;
    for (int p = 0; p < CColumnArray::kColumnCount; ++p)
        shown += columns.GetColumn(p) != DUBNoColumn ? 1 : 0;
    CReportColumnTable cells(report, &last, CStr(), static_cast<std::uint16_t>(shown), kTableLeft, kTableRight, model);
    std::uint16_t column = 0;
    for (int p = 0; p < CColumnArray::kColumnCount; ++p) {
        const std::uint16_t choice = columns.GetColumn(p);
        if (choice == DUBNoColumn)
            continue;
        cells.SetColumnTitle(column, GetColumnTitle(choice, false));
        STableColumnInfo* info = cells.GetColumnInfo(column);
        const TFormatter<double>* formatter = nullptr;
        switch (choice) {
        case DUBRelativePressure: formatter = &DPressureRel::StaticFormatter(); break;
        case DUBAbsolutePressure: formatter = &DPressureAbs::StaticFormatter(); break;
        case DUBQuantityAdsorbed: formatter = &DVolumeAds::StaticFormatter(); break;
        case DUBLogQuantity: formatter = &DLogVolumeAds::StaticFormatter(); break;
        default: break;
        }
        if (info != nullptr) {
            info->SetAlignment(kColumnAlignRight);
            if (formatter != nullptr) {
                SetColumnNumberFormat(*info, formatter->GetFormat());
            } else if (choice != DUBTransformedPressure) {
                info->numberKind = kNumberGeneral;
                info->decimals = 6;
            }
        }
        const std::vector<double>& values = m_columnValues[static_cast<std::size_t>(p)];
        for (std::size_t k = 0; k < r.count && k < values.size(); ++k) {
            if (formatter != nullptr)
                cells.AddNumber(column, formatter->ToDisplay(values[k]));
            else if (choice == DUBTransformedPressure)
                cells.AddText(column, SevenDigits(values[k]));
            else
                cells.AddNumber(column, values[k]);
        }
        ++column;
    }
    return last;
}

DSurfaceArea CDubininReportType::GetAstakhovSurfaceArea() const
{
    const SDubininResult* sample = SampleResult();
    return Quantity<DSurfaceArea>(sample != nullptr ? sample->daSurfaceArea : 0.0);
}

DPoreVolume CDubininReportType::GetAstakhovPoreVolume() const
{
    const SDubininResult* sample = SampleResult();
    return Quantity<DPoreVolume>(sample != nullptr ? sample->daVolume : 0.0);
}

DPoreVolume CDubininReportType::GetRadushkevichPoreVolume() const
{
    const SDubininResult* sample = SampleResult();
    return Quantity<DPoreVolume>(sample != nullptr ? sample->drVolume : 0.0);
}

DSurfaceArea CDubininReportType::GetRadushkevichSurfaceArea() const
{
    const SDubininResult* sample = SampleResult();
    return Quantity<DSurfaceArea>(sample != nullptr ? sample->drSurfaceArea : 0.0);
}

bool CDubininReportType::IsDubininAnalysisOn(EDubininAnalysis analysis) const
{
    return On(analysis == FirstFlagAnalysis ? DUBAstakhov : DUBRadushkevich);
}

double CDubininReportType::GetDubininArea(EDubininAnalysis analysis) const
{
    return (analysis == FirstFlagAnalysis ? GetAstakhovSurfaceArea() : GetRadushkevichSurfaceArea()).GetValue();
}

double CDubininReportType::GetDubininValue(EDubininAnalysis analysis) const
{
    return (analysis == FirstFlagAnalysis ? GetAstakhovPoreVolume() : GetRadushkevichPoreVolume()).GetValue();
}
