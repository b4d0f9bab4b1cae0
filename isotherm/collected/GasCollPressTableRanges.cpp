// CGasCollPressTable: old files marked in each point the reports that use it; the
// reports now have a pressure range each and exclude single points inside it. This
// turns the first into the second, report by report.
#include <algorithm>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/collected/SelectionRange.h"
#include "isotherm/range/PressureRange.h"
#include "reports/model/options/ReportList.h"

namespace {

// Only the record of the first layout carried selections instead of exclusions.
constexpr std::uint8_t kSelectionVersion = 1;
// The summary report's chosen points: the adsorption and the desorption point.
constexpr int kAdsorptionChoice = 0;
constexpr int kDesorptionChoice = 1;
constexpr double kNoChoice = -1.0;

struct SBranch {
    std::uint16_t first = 0;
    std::uint16_t end = 0;  // one past the last row
    bool ascending = true;
};

double Value(const CPressureTable& points, std::uint16_t row, std::uint16_t column)
{
    return *points.GetRow(row).GetColumn(column);
}

void RewriteBit(CPressureTable& points, std::uint16_t bit, const std::vector<bool>& bits)
{
    for (std::uint16_t row = 0; row < points.GetCount(); ++row)
        points.GetRow(row).SetExcluded(bit, bits[row]);
}

}  // namespace

bool CGasCollPressTable::ConvertSelectionsToRanges(const CReportListBase& reportTypes, bool force)
{
    return ConvertSelectionsToRanges(
        [&reportTypes](ReportID number) { return dynamic_cast<CPointReportType*>(reportTypes.GetById(number)); },
        force);
}

// A table that was never read from a version-1 record holds exclusions, not
// selections (a new table has version 0, as a refused record leaves it): converting
// it would overwrite every report's range. Only a forced call or a version-1 table runs.
bool CGasCollPressTable::ConvertSelectionsToRanges(const ReportTypeFinder& findReportType, bool force)
{
    if (!force && GetVersionMember() != kSelectionVersion)
        return false;
    const std::uint16_t rows = m_points.GetCount();
    const std::uint16_t desorptionStart = std::min(GetFirstDesorptionIndex(), rows);
    const CTableReportList& reports = m_points.GetReportList();
    for (int index = 0; index < reports.GetCount() && index < CPressureData::kMaxReports; ++index) {
        const auto bit = static_cast<std::uint16_t>(index);
        const ReportID number = reports.GetReportNumber(index);
        CPointReportType* type = findReportType ? findReportType(number) : nullptr;
        if (type == nullptr)
            continue;
        std::vector<bool> bits(rows, false);
        if (m_selectionSource == 0) {
            for (std::uint16_t row = 0; row < rows; ++row)
                bits[row] = m_points.GetRow(row).HasExcludedFlag();
            RewriteBit(m_points, bit, bits);
            continue;
        }
        // A report type without a range of its own still loses the old selections
        // (they would read as exclusions); its values count as relative.
        CPressureRange* range = type->GetPressureRange();
        const bool relative = range == nullptr || range->IsRelative() != 0;
        const std::uint16_t relativeFlag = range != nullptr ? range->IsRelative() : 1;

        if (number == kSummaryReport) {
            double adsorptionChoice = kNoChoice;
            double desorptionChoice = kNoChoice;
            for (std::uint16_t row = 0; row < rows; ++row) {
                if (m_points.GetRow(row).IsExcluded(bit))
                    (row < desorptionStart ? adsorptionChoice : desorptionChoice) =
                        Value(m_points, row, NPressureData::relativePressure);
            }
            type->SetChosenPressure(kAdsorptionChoice, adsorptionChoice);
            type->SetChosenPressure(kDesorptionChoice, desorptionChoice);
            if (range != nullptr)
                range->Set(0.0, 1.0, relativeFlag);
            RewriteBit(m_points, bit, bits);
            continue;
        }

        const bool descending = number == kDesorptionReport || number == kDesorptionReportAlt;
        const SBranch branch = descending ? SBranch{desorptionStart, rows, false}
                                          : SBranch{0, std::min(m_adsorptionCount, rows), true};
        const std::uint16_t column = relative ? NPressureData::relativePressure : NPressureData::measuredPressure;
        const double defaultTop = relative ? 1.0 : DPressureAbs::StaticFormatter().GetMaximum();
        std::vector<double> values;
        std::vector<bool> selected;
        for (std::uint16_t row = branch.first; row < branch.end; ++row) {
            values.push_back(Value(m_points, row, column));
            selected.push_back(m_points.GetRow(row).IsExcluded(bit));
        }
        const SSelectionRange found = RangeOfSelection(values, selected, branch.ascending, defaultTop);
        if (range != nullptr)
            range->Set(found.lower, found.upper, relativeFlag);
        for (std::uint16_t row = branch.first; row < branch.end; ++row)
            bits[row] = found.excluded[row - branch.first];
        RewriteBit(m_points, bit, bits);
    }
    // The bits are exclusions now, as in a current record: a second call must not
    // take them for selections again.
    SetVersionMember(kVersion);
    return true;
}
