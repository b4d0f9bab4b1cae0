// The run of the BET report: each isotherm of the list (sample first, then its overlays)
// becomes one BET calculation, with that isotherm's own sample's fit and report ranges
// and exclusions; what goes wrong is collected in the report's error list.
#include "reports/fits/BETReportType.h"

#include <algorithm>
#include <vector>

#include "calc/BETCalculation.h"
#include "conditions/points/PressureData.h"
#include "core/data/DynamicTable.h"
#include "isotherm/numeric/InterpolationTable.h"
#include "isotherm/range/PointBounds.h"
#include "isotherm/range/PressureRange.h"
#include "reports/fits/BETLangmuirRunParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"

namespace {

using NBETLangmuirRun::kCompactPathChars;
using NBETLangmuirRun::kMaxDataCount;
using NBETLangmuirRun::kOverlayHeaderText;
using NBETLangmuirRun::kOverlayLeadText;
using NBETLangmuirRun::kSampleHeaderText;
using NBETLangmuirRun::kUnusableTableText;

constexpr unsigned int kBETOverlayNoteText = 5420;
constexpr unsigned int kBETTooFewPointsText = 5211;
constexpr unsigned int kZeroInterceptText = 5212;
constexpr unsigned int kOtherFailureText = 5213;
constexpr unsigned int kNothingAdsorbedText = 38460;
constexpr unsigned int kSampleFailedText = 5071;
constexpr unsigned int kTableCoverageText = 5150;

// Fewer leading table rows than this cannot be fitted.
constexpr std::uint16_t kMinTableRows = 3;

// Bits of an entry's flag word, joined with or: 1 | 2 = 3 is a point that takes part, 7 one that
// is also fitted, and 15 the same for a row interpolated from the pressure table.
constexpr short kIsPoint = 1;
constexpr short kTakesPart = 2;
constexpr short kInFitRange = 4;
constexpr short kInterpolated = 8;

struct SPoint {
    double x;  // relative pressure
    double y;
    double absolute;  // corrected pressure, for a report range stored as absolute pressures
};

// The adsorption branch's points of the isotherm, in stored order.
std::vector<SPoint> AdsorptionPoints(const GAD& isotherm)
{
    TDynamicTableBase<CVXPoint, 0> all;
    TDynamicTableBase<CVXPoint, 0> absolute;
    isotherm.Points.GetIsothermPoints(all, NPressureData::relativePressure);
    isotherm.Points.GetIsothermPoints(absolute, NPressureData::correctedPressure);
    const std::uint16_t start = isotherm.GetBranchStart(true);
    // Rows of the two tables are paired by index, so the end is cut to the shorter one and both
    // reads stay in range. A start at or past the end gives an empty list.
    const std::uint16_t end = std::min({isotherm.GetBranchEnd(true), all.GetCount(), absolute.GetCount()});
    std::vector<SPoint> points;
    for (std::uint16_t row = start; row < end; ++row)
        points.push_back({all.GetAt(row).X(), all.GetAt(row).Y(), absolute.GetAt(row).X()});
    return points;
}

// The row must lie below the table's count; callers check this before they ask.
double RelativeTablePressure(const CPressureTable& table, std::uint16_t row)
{
    return *table.GetAt(row).GetColumn(NPressureData::relativePressure);
}

// The leading rows whose relative pressures do not decrease (equal neighbours count).
std::uint16_t LeadingAscendingRows(const CPressureTable& table)
{
    const std::uint16_t count = table.GetCount();
    // An empty table gives 0. Pressures 0.05, 0.10, 0.10, 0.08, 0.20 give 3: counting stops at the
    // first fall, and the later 0.20 is dropped with it.
    std::uint16_t n = count > 0 ? 1 : 0;
    while (n < count &&
           RelativeTablePressure(table, n) >= RelativeTablePressure(table, static_cast<std::uint16_t>(n - 1)))
        ++n;
    return n;
}

// The three arrays run in parallel, index i being one point in each, so they are only resized
// together.
void SetEntryCount(SBETCalcInput& input, unsigned int n)
{
    input.relativePressures.SetSize(n);
    input.quantities.SetSize(n);
    input.flags.SetSize(n);
}

bool IsGood(const CNumBETCalculation& calculation)
{
    // Only the low four bits decide: 0x13 gives 3 and is good, 0x12 gives 2 and is not.
    return (calculation.status & 0xF) >= 3;
}

}  // namespace

// An overlay flag counts only together with the page of its own plot; set for a hidden plot it has
// no effect here.
bool CBETReportType::UsesAllDataItems() const
{
    return (m_pageFlags[BETPlot] && m_graphFlags[Overlay]) || (m_pageFlags[IsothermPlot] && m_graphFlags[Overlay2]);
}

// Answers false when there is nothing to compute or the sample itself fails. A failed overlay only
// marks itself and the error page, and the run goes on to the next isotherm.
bool CBETReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    // Cleared before any refusal: a run without data must not leave the last run's
    // results for the checks and pages to judge.
    m_initialised = false;
    m_failed.fill(0);
    m_calculations.clear();
    if (count == 0 || count > kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    m_errorPage = false;

    const bool overlays = UsesAllDataItems();
    // Wider than the condition for the overlay headers: in interactive use failures are also
    // recorded when the overlays are switched on but no page draws them.
    const bool flagOverlays = overlays || (IsInteractive() && GetShowOverlays());
    // A count past the list (or past the failure flags) has no isotherm to compute.
    const unsigned int used = std::min({count, static_cast<unsigned int>(isotherms.GetCount()),
                                        static_cast<unsigned int>(kMaxDataItems)});
    for (unsigned int index = 0; index < used; ++index) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
        if (index == 0) {
            const CStr header(kSampleHeaderText);
            // The last header written is remembered, so repeating the run for the same sample does
            // not list it again.
            if (!(header == m_sampleHeader)) {
                AddError(header);
                m_sampleHeader = header;
            }
        } else if (overlays && isotherm != nullptr) {
            const CStr header = CStr(kOverlayHeaderText) + isotherm->GetFileSpec().GetCompactPath(kCompactPathChars);
            // All remembered headers are searched, not just the one at this index, so reordered
            // overlays are still recognised. A new header takes the first empty slot; with none
            // left it is written but not remembered.
            const bool known = std::any_of(m_overlayHeaders.begin(), m_overlayHeaders.end(),
                                           [&](const CStr& seen) { return seen == header; });
            if (!known) {
                AddError(kOverlayLeadText);
                AddError(header);
                auto slot = std::find_if(m_overlayHeaders.begin(), m_overlayHeaders.end(),
                                         [](const CStr& seen) { return seen.IsEmpty(); });
                if (slot != m_overlayHeaders.end())
                    *slot = header;
            }
        }

        // A null isotherm still yields a calculation, from the default input, so that a position
        // in m_calculations is also the isotherm's position in the list.
        SBETCalcInput input;
        if (isotherm != nullptr)
            BuildCalcInput(input, *isotherm);
        auto calculation = std::make_shared<CNumBETCalculation>(input);
        // Stored before it is judged, so GetCalculation can hand out a failed calculation too.
        m_calculations.push_back(calculation);

        bool good = IsGood(*calculation);
        if (!good) {
            const short status = calculation->status;
            // The whole status is compared here, not just its low four bits; a value that matches
            // none of the three named causes gets the general text.
            AddError(status == CNumBETCalculation::TooFewPoints     ? kBETTooFewPointsText
                     : status == CNumBETCalculation::ZeroIntercept  ? kZeroInterceptText
                     : status == CNumBETCalculation::NothingAdsorbed ? kNothingAdsorbedText
                                                                     : kOtherFailureText);
        }
        // Evaluated even after a failure: the check reports its own message.
        const bool covered = isotherm == nullptr || CheckTableCoverage(*isotherm);
        good = good && covered;

        // Without a good sample the run ends here: no overlay is computed and m_initialised stays
        // false.
        if (index == 0 && !good) {
            m_errorPage = true;
            AddError(kSampleFailedText);
            return false;
        }
        if (flagOverlays) {
            m_failed[index] = good ? 0 : 1;
            if (good) {
                // Added for the first good item, which may be the sample itself, and remembered so
                // that later items and runs do not repeat it.
                const CStr note(kBETOverlayNoteText);
                if (!(note == m_overlayNote)) {
                    AddError(note);
                    m_overlayNote = note;
                }
            } else {
                m_errorPage = true;
            }
        }
    }
    m_initialised = true;
    return true;
}

// An index outside the run gets a shared empty calculation instead of an error, so callers need no
// check of their own. A reference to a real result lasts only until DoInitReport clears the list.
const CNumBETCalculation& CBETReportType::GetCalculation(int index) const
{
    static const CNumBETCalculation empty;
    if (index >= 0 && static_cast<std::size_t>(index) < m_calculations.size() && m_calculations[index])
        return *m_calculations[index];
    return empty;
}

void CBETReportType::BuildCalcInput(SBETCalcInput& input, const GAD& isotherm)
{
    // Set before the options are looked up: an isotherm without BET options leaves with its cross
    // section but no points.
    input.crossSection = isotherm.CrossSectionalArea;
    const auto* options = dynamic_cast<const CBETReportType*>(isotherm.GetReportType(kReportNumber));
    if (options == nullptr)
        return;
    const double fitLower = options->GetFitLower();
    const double fitUpper = options->GetFitUpper();
    // The report range is relative or absolute pressure, as the range itself says.
    const CPressureRange& range = *options->GetPressureRange();

    const std::vector<SPoint> points = AdsorptionPoints(isotherm);
    std::vector<std::uint16_t> excluded;
    isotherm.GetPointExclusions(true, kReportNumber, excluded);
    const auto n = static_cast<unsigned int>(points.size());
    SetEntryCount(input, n);
    for (unsigned int i = 0; i < n; ++i) {
        const double x = points[i].x;
        // The exclusion list may be shorter than the points; those beyond its end count as not
        // excluded.
        const bool out = i < excluded.size() && excluded[i] != 0;
        input.relativePressures[i] = x;
        input.quantities[i] = points[i].y;
        const double ranged = range.IsRelative() != 0 ? x : points[i].absolute;
        // The report range may be absolute, but the limit below 1.0 is on the relative pressure in
        // either case. With a relative range of 0.05 to 0.3, a point at 0.2 gets flag 3, or 1 if
        // it is excluded.
        const bool takesPart =
            IsWithinAtStoredPrecision(ranged, range.GetMin(), range.GetMax()) && x < 1.0 && !out;
        input.flags[i] = static_cast<short>(kIsPoint | (takesPart ? kTakesPart : 0));
    }

    // The table belongs to this report object, while the fit range comes from the isotherm's own
    // options. Interactive runs use the measured points instead.
    if (m_useTable && !IsInteractive()) {
        // Any stop leaves the points without fit bits: the engine then finds none to fit.
        const std::uint16_t rows = LeadingAscendingRows(m_table);
        if (rows < kMinTableRows) {
            AddError(kUnusableTableText);
            return;
        }
        // Coverage also requires the first row to lie above the first measured point; as the rows
        // used do not decrease, the spline is not evaluated below the measured data.
        if (!CheckTableCoverage(isotherm))
            return;
        // Built from the measured entries before the resize and the loop below replace them with
        // table rows. It receives no flags, so excluded points shape the curve too.
        const CInterpolationTable spline(input.relativePressures, input.quantities, CInterpolationTable::Spline);
        SetEntryCount(input, rows);
        for (std::uint16_t row = 0; row < rows; ++row) {
            const double x = RelativeTablePressure(m_table, row);
            input.relativePressures[row] = x;
            input.quantities[row] = spline.Evaluate(x);
            // Report range and exclusions play no part for table rows. With a fit range of 0.05 to
            // 0.3, a row at 0.2 gets 15, one at 0.4 gets 11 and one at 1.0 gets 9.
            input.flags[row] = x >= 1.0 ? static_cast<short>(kIsPoint | kInterpolated)
                               : IsWithinAtStoredPrecision(x, fitLower, fitUpper)
                                   ? static_cast<short>(kIsPoint | kTakesPart | kInFitRange | kInterpolated)
                                   : static_cast<short>(kIsPoint | kTakesPart | kInterpolated);
        }
        // The loop below counts measured points, but the arrays now have one entry per table row.
        return;
    }
    for (unsigned int i = 0; i < n; ++i) {
        const double x = input.relativePressures[i];
        // The fit bit is added whether or not the point takes part: a point at 0.2 inside the fit
        // range becomes 7, or 5 if it was excluded.
        if (IsWithinAtStoredPrecision(x, fitLower, fitUpper) && x < 1.0)
            input.flags[i] = static_cast<short>(input.flags[i] | kInFitRange);
    }
}

// Passes at once when no table is in use or it has two rows or fewer; otherwise a failure adds its
// own message to the error list.
bool CBETReportType::CheckTableCoverage(const GAD& isotherm)
{
    const std::uint16_t rows = m_table.GetCount();
    if (!m_useTable || rows <= 2)
        return true;
    const std::vector<SPoint> points = AdsorptionPoints(isotherm);
    // Some point after the first must lie above the last but one row, not the last. Rows 0.05,
    // 0.1, 0.2, 0.3 with points from 0.01 to 0.25 pass, since 0.25 > 0.2; points ending at 0.2 do
    // not.
    const double beyond = RelativeTablePressure(m_table, static_cast<std::uint16_t>(rows - 2));
    const bool startsAbove = !points.empty() && RelativeTablePressure(m_table, 0) > points.front().x;
    const bool reaches = points.size() > 1 && std::any_of(points.begin() + 1, points.end(),
                                                          [&](const SPoint& p) { return p.x > beyond; });
    if (startsAbove && reaches)
        return true;
    AddError(kTableCoverageText);
    return false;
}

// An index out of range answers false. So does a failed sample, because the run ends before its
// flag is set.
bool CBETReportType::IsDataItemFailed(int index) const
{
    return index >= 0 && index < kMaxDataItems && m_failed[index] != 0;
}
