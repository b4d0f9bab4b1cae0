// The MP run: the input of every data set (the sample first, then its overlays), the
// calculation over each, and the results the pages, the summary report and the SPC read.
#include <algorithm>
#include <cmath>
#include <new>

#include "core/text/Format.h"
#include "isotherm/numeric/Akima.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/MPTextIds.h"
#include "reports/micropore/MPUnits.h"
#include "reports/micropore/MicroporePageConstants.h"

namespace {

using namespace NMPTextIds;
using NFitPages::Quantity;
using NMPUnits::AreaDistributionToDisplay;
using NMPUnits::LengthToDisplay;
using NMPUnits::VolumeDistributionToDisplay;
using NMicroporePages::kCompactPathChars;
using NMicroporePages::kMaxDataCount;

constexpr std::uint16_t kRelativePressureColumn = 1;
// m²/g of surface per cm³/g liquid per Å of thickness: 1e4 (cm³ / Å = 1e-6 m³ / 1e-10 m).
constexpr double kAreaPerVolume = 10000.0;
// The inverse of kAreaPerVolume: 100 m²/g times a radius of 5 Å times 0.0001 is 0.05 cm³/g.
constexpr double kVolumePerArea = 0.0001;

// Passed to ResultColumn for the columns that are shown in the unit they are stored in.
double Unchanged(double value)
{
    return value;
}

// One point of the t-plot.
struct SThicknessPoint {
    double thickness;
    double quantity;
};

// The steepest-slope envelope from the origin: from each envelope point the later point
// of the largest positive slope, the lower index winning a tie. A later point of the
// same thickness has no slope and is passed over.
std::vector<SThicknessPoint> Envelope(const std::vector<SThicknessPoint>& tplot)
{
    // The origin itself is not part of the result. For (0,0), (3,30), (4,36), (5,50) the slopes
    // from the origin are 10, 9 and 10, so the first (3,30) wins the tie; from there 6 and 10 lead
    // to (5,50). The points are taken in the order given and are not sorted.
    std::vector<SThicknessPoint> envelope;
    std::size_t current = 0;
    while (current + 1 < tplot.size()) {
        double best = -1.0;
        std::size_t winner = current;
        for (std::size_t j = current + 1; j < tplot.size(); ++j) {
            const double width = tplot[j].thickness - tplot[current].thickness;
            if (width == 0.0)
                continue;
            const double slope = (tplot[j].quantity - tplot[current].quantity) / width;
            if (slope > best) {
                best = slope;
                winner = j;
            }
        }
        // Ends the walk when none of the later points rises. Otherwise current moves to a higher
        // index, so the loop cannot run forever.
        if (winner == current || best <= 0.0)
            break;
        current = winner;
        envelope.push_back(tplot[current]);
    }
    return envelope;
}

}  // namespace

// Every vector gets two entries more than there are intervals: 5 boundaries make 6 entries and 4
// intervals, so readers must go by intervalCount and not by the vector's size. A failed allocation
// is noted in a flag, which has to be tested before the vectors are used.
SMPResult::SMPResult(std::uint16_t boundaries) : boundaryCount(boundaries)
{
    const std::size_t entries = std::size_t{boundaries} + 1;
    try {
        for (std::vector<double>* values : {&incrementalArea, &cumulativeArea, &areaDistribution, &incrementalVolume,
                                            &cumulativeVolume, &volumeDistribution, &upperBoundary, &hydraulicRadius})
            values->assign(entries, 0.0);
    } catch (const std::bad_alloc&) {
        allocationFailed = 1;
    }
    // Zero boundaries mark a result without data; the test keeps the subtraction from wrapping.
    intervalCount = boundaries > 0 ? static_cast<std::uint16_t>(boundaries - 1) : 0;
}

// Compares with the text written last time, so a repeated run does not write the same line again,
// while a changed text is written.
void CMPMethodReportType::AddOnce(unsigned int stringId, CStr& remembered)
{
    const CStr text(stringId);
    if (text == remembered)
        return;
    AddError(text);
    remembered = text;
}

// Prepares all inputs before calculating any. False means no data or a sample that could not be
// prepared; a failed overlay, or a sample whose calculation gives nothing, still returns true and
// shows through the error flag and the failure marks.
bool CMPMethodReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count > kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    // Cleared before the inputs are read, since both steps below set these marks and those of an
    // earlier run must not count.
    m_errorFlag = 0;
    m_failed.fill(0);
    if (!PrepareInputs(isotherms, count))
        return false;
    const unsigned int used =
        std::min({count, static_cast<unsigned int>(isotherms.GetCount()), static_cast<unsigned int>(kMaxDataSets)});
    for (unsigned int index = 0; index < used; ++index) {
        if (m_failed[index] != 0 || !m_inputs[index])
            continue;
        Calculate(*m_inputs[index], m_results[index]);
        // Calculate reports failure in two ways, by leaving the result null or by a result with no
        // boundaries, and both are caught here.
        if (!m_results[index] || m_results[index]->boundaryCount < 2) {
            AddError(kNoResult);
            m_failed[index] = 1;
            m_errorFlag = 1;
        }
    }
    return true;
}

// Fills the inputs and drops the old results. Only the sample's failure, at index 0, returns
// false; a failed overlay is marked and the loop goes on with the next.
bool CMPMethodReportType::PrepareInputs(const GADList& isotherms, unsigned int count)
{
    AddOnce(kSampleHeading, m_sampleText);
    const unsigned int used =
        std::min({count, static_cast<unsigned int>(isotherms.GetCount()), static_cast<unsigned int>(kMaxDataSets)});
    for (unsigned int index = 0; index < used; ++index) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
        if (index > 0 && isotherm != nullptr) {
            const CStr text = CStr(kOverlayHeading) + isotherm->GetFileSpec().GetCompactPath(kCompactPathChars);
            // An overlay is recognised by its heading text, so a file already announced is not
            // announced again. When all slots are taken, a new text is still written but not
            // remembered.
            const bool known = std::any_of(m_overlayTexts.begin(), m_overlayTexts.end(),
                                           [&](const CStr& seen) { return seen == text; });
            if (!known) {
                AddError(kOverlayLead);
                AddError(text);
                auto slot = std::find_if(m_overlayTexts.begin(), m_overlayTexts.end(),
                                         [](const CStr& seen) { return seen.IsEmpty(); });
                if (slot != m_overlayTexts.end())
                    *slot = text;
            }
        }

        auto input = std::make_unique<SMPInput>();
        // A null isotherm leaves the input without points, so it fails the count test below like a
        // data set with too little data.
        if (isotherm != nullptr) {
            input->densityConversion = isotherm->DensityFactor;
            isotherm->GetReportPoints(input->points, kRelativePressureColumn, *this);
        }
        input->valid = input->points.GetCount() >= 2 ? 1 : 0;
        const bool tooMany = input->points.GetCount() > kMaxPoints;
        m_inputs[index] = std::move(input);

        if (m_inputs[index]->valid != 0 && !tooMany) {
            AddOnce(kCompleted, m_completedText);
            // Drops the result of an earlier run, so no old figures can be read if the new
            // calculation fails.
            m_results[index].reset();
            continue;
        }
        m_failed[index] = 1;
        m_errorFlag = 1;
        m_results[index].reset();
        AddError(kNoResult);
        if (tooMany)
            AddError(CStr(LoadFormat(kTooManyPoints) % kMaxPoints));
        if (index == 0)
            return false;
    }
    return true;
}

// Builds the t-plot, reduces it to its envelope, sets the interval boundaries, interpolates
// quantities there and turns the change of slope between neighbouring intervals into area and
// volume. The caller's result is filled at the very end, so a half-finished one is never seen.
void CMPMethodReportType::Calculate(const SMPInput& input, std::unique_ptr<SMPResult>& result)
{
    result.reset();
    if (input.points.GetCount() > kMaxPoints) {
        result = std::make_unique<SMPResult>(0);
        return;
    }
    // The t-plot from the origin.
    const CThicknessFunction& thickness = GetThicknessFunction();
    std::vector<SThicknessPoint> tplot;
    tplot.reserve(std::size_t{input.points.GetCount()} + 1);
    // Envelope starts its walk at index 0, so the origin must come before the measured points.
    tplot.push_back({0.0, 0.0});
    for (const CVXPoint& point : input.points)
        tplot.push_back({thickness.Evaluate(point.X()), point.Y()});

    const std::vector<SThicknessPoint> envelope = Envelope(tplot);
    if (envelope.empty()) {
        result = std::make_unique<SMPResult>(0);
        return;
    }

    // Boundaries: the origin, the first envelope thickness, then every multiple of the
    // bin width above it up to the last envelope thickness.
    const double first = envelope.front().thickness;
    const double last = envelope.back().thickness;
    std::vector<double> boundaries{0.0, first};
    // Lies strictly above first, even when first is itself a multiple: with a bin width of 1, 3.5
    // gives 4 and 4 gives 5. No interval of zero width can arise here.
    const double next = std::floor(first / kBinWidth + 1.0) * kBinWidth;
    if (next <= last) {
        // Truncated in double precision and compared before any conversion, so that a
        // span too long for an integer (or not a number) is refused too.
        const double needed = std::trunc((last - first) / kBinWidth + 3.0);
        if (!(needed <= kMaxPoints)) {
            AddError(CStr(u"1093-  INTERNAL: MP internal table overrun."));
            AddError(CStr(boost::wformat(L"      first intvl= %#g, last intvl=%#g") % first % last));
            AddError(CStr(boost::wformat(L"      (last-first)/%d = %ld entries needed.") % kBinWidth % needed));
            m_errorFlag = 1;
            return;
        }
        boundaries.push_back(next);
        const int count = static_cast<int>(needed);
        // Starts at 3 because the origin, the first thickness and next are already in. With a bin
        // width of 1, first 3.5 and last 6.6, needed is 6 and the loop adds 5, 6 and 7; the 7 is
        // then cut to 6.6.
        for (int k = 3; k < count; ++k)
            boundaries.push_back(boundaries.back() + kBinWidth);
        // The interpolation holds its end value past the envelope, so a boundary there
        // would show a slope that falls for no reason: the last boundary is the last
        // envelope thickness.
        for (std::size_t k = 2; k < boundaries.size(); ++k) {
            if (boundaries[k] <= last)
                continue;
            // When the boundary before already stands at the end, the one past it is dropped,
            // since moving it back would make an interval of zero width and a division by zero.
            // With a bin width of 1, first 4 and last 7, the 8 goes this way.
            if (boundaries[k - 1] >= last) {
                boundaries.resize(k);
            } else {
                boundaries[k] = last;
                boundaries.resize(k + 1);
            }
            break;
        }
    }
    const auto n = static_cast<std::uint16_t>(boundaries.size());

    auto made = std::make_unique<SMPResult>(n);
    if (made->allocationFailed != 0) {
        m_errorFlag = 1;
        ErrorMemoryExhausted();
        return;
    }
    SMPResult& r = *made;

    // Quantities at the boundaries, from the Akima curve through the envelope.
    std::vector<double> quantities(n, 0.0);
    // The first boundary is an envelope point, so its quantity is taken over directly; entry 0
    // stays 0 for the origin.
    quantities[1] = envelope.front().quantity;
    // More than two boundaries mean that last lies above first, so the envelope has at least two
    // points to interpolate between.
    if (n > 2) {
        TDynamicTableBase<CVXPoint, 0> nodes;
        for (const SThicknessPoint& point : envelope)
            nodes.Append(CVXPoint(point.thickness, point.quantity));
        CAkima akima;
        akima.Build(nodes, nodes.GetCount(), 0, CAkima::DefaultMaxNodes);
        for (std::uint16_t k = 2; k < n; ++k)
            quantities[k] = akima.Evaluate(boundaries[k]);
    }

    // The t-plot surface area of each interval's slope, and its fall from the one before.
    std::vector<double> slopes(n - 1u, 0.0);
    for (std::size_t j = 0; j + 1 < n; ++j) {
        // With a factor of 0.0015, a rise of 10 over 0.5 Å gives 10 * 0.0015 * 10000 / 0.5 = 300
        // m²/g.
        slopes[j] = (quantities[j + 1] - quantities[j]) * input.densityConversion * kAreaPerVolume /
                    (boundaries[j + 1] - boundaries[j]);
        // The area lost between two slopes belongs to the pores filled in this interval: slopes of
        // 300 and then 220 give 80 m²/g. The first interval has none before it and gets 0.
        r.incrementalArea[j] = j == 0 ? 0.0 : slopes[j - 1] - slopes[j];
        r.upperBoundary[j] = boundaries[j + 1];
        r.hydraulicRadius[j] = (boundaries[j + 1] + boundaries[j]) * 0.5;
    }
    r.firstSlopeArea = slopes[0];
    // Starts at 1 because it reads the entry before; the sums at index 0 stay zero. An area of 80
    // m²/g between 4 and 5 Å has a radius of 4.5 Å and gives 80 * 0.0001 * 4.5 = 0.036 cm³/g.
    for (std::size_t j = 1; j + 1 < n; ++j) {
        const double width = r.upperBoundary[j] - r.upperBoundary[j - 1];
        r.cumulativeArea[j] = r.incrementalArea[j] + r.cumulativeArea[j - 1];
        r.areaDistribution[j] = r.incrementalArea[j] / width;
        r.incrementalVolume[j] = r.incrementalArea[j] * kVolumePerArea * r.hydraulicRadius[j];
        r.cumulativeVolume[j] = r.incrementalVolume[j] + r.cumulativeVolume[j - 1];
        r.volumeDistribution[j] = r.incrementalVolume[j] / width;
    }
    // At least two boundaries exist at this point, so there is an interval and the subtraction
    // does not wrap.
    const std::size_t lastInterval = r.intervalCount - 1u;
    r.totalArea = r.cumulativeArea[lastInterval];
    r.totalVolume = r.cumulativeVolume[lastInterval];
    r.largestBoundary = r.upperBoundary[lastInterval];
    r.smallestBoundary = r.upperBoundary[0];
    // Volume over area, brought back to Å: 0.09 cm³/g and 200 m²/g give 4.5 Å. The test avoids a
    // division by zero when no area was found.
    r.averageHydraulicRadius = r.totalArea == 0.0 ? 0.0 : r.totalVolume * kAreaPerVolume / r.totalArea;
    r.valid = 1;
    result = std::move(made);
}

// An index out of range answers false, so false alone does not prove that a result exists.
bool CMPMethodReportType::IsDataSetFailed(int index) const
{
    return index >= 0 && index < kMaxDataSets && m_failed[static_cast<std::size_t>(index)] != 0;
}

const SMPInput* CMPMethodReportType::GetInput(int index) const
{
    return index >= 0 && index < kMaxDataSets ? m_inputs[static_cast<std::size_t>(index)].get() : nullptr;
}

// Null for an index out of range or a data set without a result. The object stays owned by this
// class, and the next run replaces it, so the pointer must not be kept.
const SMPResult* CMPMethodReportType::GetResult(int index) const
{
    return index >= 0 && index < kMaxDataSets ? m_results[static_cast<std::size_t>(index)].get() : nullptr;
}

// This and the four getters after it read the sample, data set 0, and give 0 when it has no
// result.
DLength CMPMethodReportType::GetAverageHydraulicRadius() const
{
    const SMPResult* result = GetResult(0);
    return Quantity<DLength>(result != nullptr ? result->averageHydraulicRadius : 0.0);
}

DSurfaceArea CMPMethodReportType::GetTotalSurfaceArea() const
{
    const SMPResult* result = GetResult(0);
    return Quantity<DSurfaceArea>(result != nullptr ? result->totalArea : 0.0);
}

DPoreVolume CMPMethodReportType::GetTotalPoreVolume() const
{
    const SMPResult* result = GetResult(0);
    return Quantity<DPoreVolume>(result != nullptr ? result->totalVolume : 0.0);
}

DLength CMPMethodReportType::GetLargestBoundary() const
{
    const SMPResult* result = GetResult(0);
    return Quantity<DLength>(result != nullptr ? result->largestBoundary : 0.0);
}

// The upper end of the first interval, which is the first envelope thickness and not the origin.
DLength CMPMethodReportType::GetSmallestBoundary() const
{
    const SMPResult* result = GetResult(0);
    return Quantity<DLength>(result != nullptr ? result->smallestBoundary : 0.0);
}

// The member pointer picks the column and convert brings it to the shown unit. The output is cut
// to intervalCount and is left untouched when false is returned.
bool CMPMethodReportType::ResultColumn(int index, CNumVector<double>& out,
                                       const std::vector<double> SMPResult::*values, double (*convert)(double)) const
{
    const SMPResult* result = GetResult(index);
    if (result == nullptr || result->valid == 0)
        return false;
    const std::vector<double>& column = result->*values;
    out.SetSize(result->intervalCount);
    for (unsigned int i = 0; i < result->intervalCount; ++i)
        out[i] = convert(column[i]);
    return true;
}

bool CMPMethodReportType::GetIncrementalPoreVolume(int index, CNumVector<double>& out) const
{
    return ResultColumn(index, out, &SMPResult::incrementalVolume, Unchanged);
}

bool CMPMethodReportType::GetCumulativePoreVolume(int index, CNumVector<double>& out) const
{
    return ResultColumn(index, out, &SMPResult::cumulativeVolume, Unchanged);
}

bool CMPMethodReportType::GetPoreVolumeDistribution(int index, CNumVector<double>& out) const
{
    return ResultColumn(index, out, &SMPResult::volumeDistribution, VolumeDistributionToDisplay);
}

bool CMPMethodReportType::GetIncrementalSurfaceArea(int index, CNumVector<double>& out) const
{
    return ResultColumn(index, out, &SMPResult::incrementalArea, Unchanged);
}

bool CMPMethodReportType::GetCumulativeSurfaceArea(int index, CNumVector<double>& out) const
{
    return ResultColumn(index, out, &SMPResult::cumulativeArea, Unchanged);
}

bool CMPMethodReportType::GetSurfaceAreaDistribution(int index, CNumVector<double>& out) const
{
    return ResultColumn(index, out, &SMPResult::areaDistribution, AreaDistributionToDisplay);
}

bool CMPMethodReportType::GetHydraulicRadius(int index, CNumVector<double>& out) const
{
    return ResultColumn(index, out, &SMPResult::hydraulicRadius, LengthToDisplay);
}

// Does not go through ResultColumn because it gives one value more than there are intervals: the
// origin first, then the upper boundaries, so value i and i + 1 enclose interval i.
bool CMPMethodReportType::GetBoundaries(int index, CNumVector<double>& out) const
{
    const SMPResult* result = GetResult(index);
    if (result == nullptr || result->valid == 0)
        return false;
    out.SetSize(result->intervalCount + 1u);
    out[0] = 0.0;
    for (unsigned int i = 0; i < result->intervalCount; ++i)
        out[i + 1] = LengthToDisplay(result->upperBoundary[i]);
    return true;
}
