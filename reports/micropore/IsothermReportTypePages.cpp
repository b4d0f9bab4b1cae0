// The pages of the isotherm report: which pages there are, their titles, the message
// page and the table page.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/points/PressureData.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/models/PoAndT.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/IsothermTableRows.h"
#include "reports/micropore/IsothermTextIds.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/base/SampleBase.h"

namespace {

using NFitPages::CDisplay;
using NFitPages::UnitLabel;
using NFitPages::WithLabel;
using NIsothermTextIds::kPlotTitles;

constexpr int kMessagePage = -1;
constexpr int kNoPage = -2;
constexpr unsigned int kMessageTitle = 3070;
constexpr unsigned int kIsothermTableTitle = 5489;

constexpr std::int32_t kLeft = 75;
constexpr std::int32_t kRight = 775;
constexpr unsigned int kRelativeHeader = 5490;
constexpr unsigned int kAbsoluteHeader = 7610;
constexpr unsigned int kQuantityHeader = 7611;
constexpr unsigned int kElapsedHeader = 7612;
constexpr unsigned int kIncrementHeader = 7613;
constexpr unsigned int kSaturationHeader = 7614;
constexpr unsigned int kWeightPercentHeader = 8126;
constexpr int kWeightPercentDecimals = 3;
constexpr std::uint32_t kMillisecondsPerMinute = 60000;

enum EColumn : std::uint16_t { A, B, C, D, E, F, G, kColumnCount };

CStr QuantitySuffix(std::uint16_t basis) { return basis != PerGram ? CStr(u"/(m\u00B2/g)") : CStr(); }

// The p° the run's Po model gives at an elapsed time (ms), as the reduction divides by it;
// none (NaN) where it gives no pressure.
double PoOfItsMoment(const CPoAndT& model, std::uint32_t elapsedMs)
{
    const double po = model.GetPoAtTime(elapsedMs);
    return std::isfinite(po) && po > 0.0 ? po : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

int CIsothermReportType::GetPageKind(int page) const
{
    std::vector<int> kinds;
    if (m_hasMessages != 0)
        kinds.push_back(kMessagePage);
    if (m_reportItems[Tabular] != 0)
        kinds.push_back(Tabular);
    for (int item = LinearPlot; item < IsothermReportCount; ++item)
        if (m_reportItems[static_cast<std::size_t>(item)] != 0 && m_canPlot != 0)
            kinds.push_back(item);
    return page >= 0 && page < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(page)] : kNoPage;
}

int CIsothermReportType::GetPageCount() const
{
    int count = (m_hasMessages != 0 ? 1 : 0) + (m_reportItems[Tabular] != 0 ? 1 : 0);
    for (int item = LinearPlot; item < IsothermReportCount; ++item)
        count += m_reportItems[static_cast<std::size_t>(item)] != 0 && m_canPlot != 0 ? 1 : 0;
    return count;
}

CStr CIsothermReportType::GetPageTitle(int page) const
{
    const int kind = GetPageKind(page);
    if (kind == kMessagePage)
        return GetReportName() + CStr(kMessageTitle);
    if (kind == Tabular)
        return CStr(kIsothermTableTitle);
    if (kind >= LinearPlot && kind < IsothermReportCount)
        return CStr(kPlotTitles[kind - 1]);
    return GetReportName() + L" Unknown";
}

CReportDataItemBase* CIsothermReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                    GADList& isotherms, CReportDataItemBase* after)
{
    const int kind = GetPageKind(page);
    if (kind == kMessagePage) {
        CReportDataItemBase* table = DoError(report, model, after);
        return table != nullptr ? table : after;
    }
    if (kind == Tabular)
        return WriteTablePage(model, report, isotherms, after);
    if (kind >= LinearPlot && kind < IsothermReportCount)
        return WritePlotPage(model, report, isotherms, after, kind);
    return after;
}

CReportDataItemBase* CIsothermReportType::WriteTablePage(CReportModel& model, CReportTypeData* report,
                                                         GADList& isotherms, CReportDataItemBase* after)
{
    CReportDataItemBase* last = AddValidationNotice(isotherms, report, after);
    CReportColumnTable table(report, &last, CStr(kIsothermTableTitle), kColumnCount, kLeft, kRight, model);

    const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    std::vector<SIsothermTablePoint> points;
    std::vector<SIsothermReading> readings;
    std::uint16_t dataMode = 0;
    // Points of a pressure table kept in absolute pressure only show that column whatever
    // the data mode; an adsorptive without a saturation pressure has no relative column.
    bool absoluteOnlyPoints = false;
    bool relativeShown = true;
    if (sample != nullptr) {
        const bool cycles = sample->HasCycles();
        const CPressureTable& rows = cycles ? sample->AllPoints : sample->Points;
        absoluteOnlyPoints = rows.AnswersOwnQuery();
        // An excluded point is passed on too: it takes the p° reading of its moment along.
        for (std::uint16_t row = 0; row < rows.GetCount(); ++row) {
            const CPressureData& data = rows.GetAt(row);
            SIsothermTablePoint point{*data.GetColumn(NPressureData::relativePressure),
                                      *data.GetColumn(NPressureData::correctedPressure),
                                      *data.GetColumn(NPressureData::volumeAdsorbed), data.GetElapsedTime()};
            point.excluded = !cycles && sample->IsExcluded(row, kReportNumber);
            points.push_back(point);
        }
        if (const CSampleBase* owner = sample->GetSample()) {
            dataMode = owner->GetDataMark();
            if (const auto* collected = dynamic_cast<const CGasAdsCollectedData*>(owner->GetCollectedData())) {
                const CAdsorptiveDataSubset* adsorptive = collected->GetAdsorptive();
                relativeShown = adsorptive == nullptr || !adsorptive->IsNonCondensing();
                std::vector<double> values;
                std::vector<std::uint32_t> times;
                collected->GetPoVersusTime(values, times);
                // A reading's row shows the p° of its moment, the one the points of that
                // moment are reduced with: the reading itself where p° is measured, the
                // adsorptive's p° where it is calculated from a Psat gas's reading.
                const std::shared_ptr<CPoAndT> poModel = collected->GetPoAndT().GetPoModel();
                for (std::size_t i = 0; i < values.size() && i < times.size(); ++i)
                    readings.push_back({poModel ? PoOfItsMoment(*poModel, times[i]) : values[i],
                                        times[i] / kMillisecondsPerMinute});
                // Every point shows the p° it was reduced with, at its stored minute as the
                // reduction takes it: an entered or calculated p° has no readings, and a
                // measured one has a reading only at some of the points' minutes.
                if (poModel)
                    for (SIsothermTablePoint& point : points)
                        point.po = PoOfItsMoment(*poModel, point.minute * kMillisecondsPerMinute);
            }
        }
    }
    double factor = 0.0;
    GetQuantityFactor(isotherms, 0, factor);
    const double molWeight = GetMolWeight(isotherms, 0);

    const CDisplay relative(DPressureRel::StaticFormatter());
    const CDisplay pressure(DPressureAbs::StaticFormatter());
    const CDisplay quantity(DVolumeAds::StaticFormatter());
    const auto shown = [](const CDisplay& display, double value) {
        return std::isnan(value) ? value : display(value);
    };
    for (const SIsothermTableRow& row : NIsothermTable::BuildRows(points, readings, dataMode, factor, molWeight)) {
        table.AddNumber(A, shown(relative, row.relativePressure));
        table.AddNumber(B, shown(pressure, row.pressure));
        table.AddNumber(C, shown(quantity, row.quantity));
        table.AddNumber(D, row.weightPercent);
        table.AddText(E, row.elapsed);
        table.AddText(F, row.increment);
        table.AddNumber(G, shown(pressure, row.saturation));
    }

    const auto column = [&](EColumn index, const CStr& title, const SNumberFormat* format) {
        table.SetColumnTitle(index, title);
        if (STableColumnInfo* info = table.GetColumnInfo(index)) {
            info->SetAlignment(kColumnAlignRight);
            if (format != nullptr)
                SetColumnNumberFormat(*info, *format);
        }
    };
    const SNumberFormat relativeFormat = DPressureRel::StaticFormatter().GetSecondFormat();
    const SNumberFormat pressureFormat = DPressureAbs::StaticFormatter().GetSecondFormat();
    const SNumberFormat quantityFormat = DVolumeAds::StaticFormatter().GetSecondFormat();
    const SNumberFormat percentFormat = FixedFormat(0, kWeightPercentDecimals);
    if (relativeShown)
        column(A, WithLabel(kRelativeHeader, UnitLabel(GasRelativePressure_T::Instance())), &relativeFormat);
    if (dataMode == 0 || absoluteOnlyPoints)
        column(B, WithLabel(kAbsoluteHeader, DPressureAbs().GetUnitText()), &pressureFormat);
    column(C, WithLabel(kQuantityHeader, DVolumeAds().GetUnitText() + QuantitySuffix(m_volAdsBasis)),
           &quantityFormat);
    if (dataMode == 0) {
        if (m_tabularOptions[WeightPercent] != 0) {
            DAdsorbateMolWeight mass;
            mass.SetRawValue(molWeight);
            column(D, CStr(LoadFormat(kWeightPercentHeader) % mass.GetSecondText().ToWide()), &percentFormat);
        }
        if (m_tabularOptions[ElapsedTime] != 0)
            column(E, CStr(kElapsedHeader), nullptr);
        if (m_tabularOptions[TimeIncrement] != 0)
            column(F, CStr(kIncrementHeader), nullptr);
    }
    if (relativeShown)
        column(G, WithLabel(kSaturationHeader, DPressureAbs().GetUnitText()), &pressureFormat);
    return last;
}
