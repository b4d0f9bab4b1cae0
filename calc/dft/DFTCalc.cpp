/*
 * Fits a pore distribution to one or two isotherms by non-negative least squares. Calculate checks
 * the models, maps the isotherms onto kernel rows and stacks smoothing rows under them; the
 * solver's answer then goes to Distribute, which spreads it over the reported pore sizes, and to
 * ComputeRoughness. Two index spaces run through the code: the kernel's full grid, and the compact
 * one of solved columns and used rows. The getters work only on the stored results, which stay
 * empty when Calculate stops early.
 */
#include "calc/dft/DFTCalc.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/dft/DFTDualModel.h"
#include "calc/dft/DFTModel.h"
#include "calc/numeric/DotProduct.h"
#include "calc/numeric/NumNNLS.h"

namespace {

// log10 of a ratio; a ratio that is not positive gives a tiny step instead of no number.
double LogRatio(double ratio)
{
    // NaN also takes the fallback, because its comparison with 0 is false.
    return ratio > 0 ? std::log10(ratio) : 1e-9;
}

// Pore volume of a pore-wall area: slits have two walls, cylinders are 4/d.
double GeometryFactor(std::int32_t geometry)
{
    // Volume is area times size over this factor, so at equal area and size a cylinder holds half
    // of what a slit does.
    return geometry == DFTGeometryCylinder ? 4.0 : 2.0;
}

// The second difference of a distribution over log pore size at entry i (1 .. n-2),
// with the spacing of the sizes w taken into account; h is their mean log step.
struct SWeightedDifference {
    double left, middle, right;
};

SWeightedDifference WeightedDifference(const CNumVector<double>& w, unsigned i, double h)
{
    // Every step is divided by h, so evenly spaced sizes make them all 1 and the weights become 1,
    // -2, 1, the same as in the unweighted case.
    const double dl = LogRatio(w[i] / w[i - 1]) / h;
    const double dr = LogRatio(w[i + 1] / w[i]) / h;
    const double mean = (dl + dr) * 0.5;
    const double sl = DFTLogStep(w, i - 1) / h;
    const double sm = DFTLogStep(w, i) / h;
    const double sr = DFTLogStep(w, i + 1) / h;
    return {1.0 / (sl * mean * dl), -2.0 / (sm * dr * dl), 1.0 / (sr * mean * dr)};
}

// Mean logarithmic step of sizes w up to entry n - 2.
double MeanLogStep(const CNumVector<double>& w)
{
    const unsigned n = w.GetCount();
    // The last step is left out: five sizes give the log of w[3] / w[0] over 3 steps. Below three
    // sizes the result is 1, so dividing by it changes nothing.
    return n >= 3 ? LogRatio(w[n - 2] / w[0]) / (n - 2) : 1.0;
}

void Append(CNumVector<double>& target, const CNumVector<double>& source)
{
    // The old count is taken before growing, as it marks where the new entries start; Resize has
    // to keep the entries already there.
    const unsigned start = target.GetCount();
    target.Resize(start + source.GetCount());
    std::copy(source.begin(), source.end(), target.begin() + start);
}

}  // namespace

// The two ends use their single neighbour, inner entries half the log distance between both
// neighbours. For 1, 10, 1000 the steps are 1, 1.5 and 2.
double DFTLogStep(const CNumVector<double>& v, unsigned i)
{
    const unsigned n = v.GetCount();
    if (n < 2 || i >= n)
        return 1.0;
    if (i == 0)
        return LogRatio(v[1] / v[0]);
    if (i == n - 1)
        return LogRatio(v[n - 1] / v[n - 2]);
    const double ratio = v[i + 1] / v[i - 1];
    // Half of LogRatio's fallback, in line with the halved logarithm.
    return ratio > 0 ? std::log10(ratio) * 0.5 : 5e-10;
}

CDFTCalc::CDFTCalc(const SDFTCalcInput& input)
{
    Calculate(input);
}

void CDFTCalc::Calculate(const SDFTCalcInput& input)
{
    m_lambda = input.lambda;
    m_category = input.model1.IsValidHeader() ? input.model1.GetCategory() : DFTCategoryPorosity;
    m_dual = input.model2.IsValidHeader();
    // Fitted stands for "no failure so far" until the end; the checks below overwrite it and the
    // later steps run only while it holds.
    m_status = Fitted;
    if (!input.model1.IsValidHeader()) {
        m_status = ModelMissing;
        return;
    }
    CDFTModel kernel(input.model1.GetPath());
    if (!kernel.IsValid()) {
        m_status = ModelMissing;
        return;
    }
    // Stored before the gas and temperature checks, so the measured data can still be shown when
    // one of those rejects the model.
    m_measuredPressures = input.pressures1;
    m_measuredQuantities = input.quantities1;
    if (m_dual) {
        Append(m_measuredPressures, input.pressures2);
        Append(m_measuredQuantities, input.quantities2);
    }
    // In a dual fit this count is also the index at which the second isotherm starts in the joined
    // vectors.
    m_points1 = static_cast<std::int32_t>(input.pressures1.GetCount());

    const CDFTModelSpecBase& header = kernel.GetHeader();
    if (!header.IsGas(input.adsorptive1))
        m_status = WrongGas1;
    else if (!header.IsNearTemperature(input.temperature1))
        m_status = WrongTemperature1;
    // Mapping runs even after a gas or temperature mismatch, and its failure replaces that status.
    // It also prepares the masks, rows and isotherm that the system below is built from.
    if (kernel.MapIsotherm(input.pressures1, input.quantities1) != CDFTModel::Loaded)
        m_status = NotMapped;
    if (m_status != Fitted)
        return;

    if (m_dual) {
        CDFTModel second(input.model2.GetPath());
        const CDFTModelSpecBase& header2 = second.GetHeader();
        if (!header2.IsGas(input.adsorptive2))
            m_status = WrongGas2;
        else if (!header2.IsNearTemperature(input.temperature2))
            m_status = WrongTemperature2;
        if (second.MapIsotherm(input.pressures2, input.quantities2) != CDFTModel::Loaded)
            m_status = NotMapped;
        if (m_status != Fitted)
            return;
        // Kernels whose pore-size grids disagree cannot be fitted together: that is a
        // kernel that cannot be prepared, not an empty success.
        const auto combined = std::make_unique<CDFTDualModel>(&kernel, &second);
        if (!combined->IsValid()) {
            m_status = NotMapped;
            return;
        }
        // From here a dual fit runs through the same code as a single one; only the count of
        // fitted points of the first isotherm still asks for the split.
        kernel = *combined;
    }

    const bool weighted = input.weighted && m_category != DFTCategorySurfaceEnergy;

    // The system: one row per used kernel row over the solved pore sizes, then with
    // smoothing one row per inner solved size penalising the second difference.
    const std::vector<unsigned char>& rowMask = kernel.GetRowMask();
    const std::vector<unsigned char>& columnMask = kernel.GetColumnMask();
    const unsigned c = kernel.GetSolvedColumnCount();
    const unsigned rowsUsed = kernel.GetUsedRowCount();
    // A second difference needs three neighbours, so two or fewer solved sizes get no smoothing.
    // With 10 used rows and 5 solved sizes there are 3 extra rows, and the matrix is 13 by 5.
    const unsigned regularisation = m_lambda != 0 && c > 2 ? c - 2 : 0;
    CNumMatrix<double> a(rowsUsed + regularisation, c);
    CNumVector<double> b(rowsUsed + regularisation);
    // The zeros are needed: a smoothing row sets only three of its entries, and the right-hand
    // side of those rows is never written, which makes 0 the target of each second difference.
    for (unsigned i = 0; i < a.GetRows(); ++i)
        std::fill(a[i].begin(), a[i].end(), 0.0);
    std::fill(b.begin(), b.end(), 0.0);

    // Translates a compact column t into its column on the kernel's full grid.
    std::vector<unsigned> solved;
    for (unsigned j = 0; j < columnMask.size(); ++j)
        if (columnMask[j])
            solved.push_back(j);
    CNumVector<double> sizes(c);
    for (unsigned t = 0; t < c; ++t)
        sizes[t] = kernel.GetPoreSizes()[solved[t]];

    std::vector<unsigned> usedRows;
    double sumSquares = 0.0;
    // The second condition keeps i inside the rows reserved for data, so the smoothing rows are
    // not overwritten.
    for (unsigned r = 0; r < rowMask.size() && usedRows.size() < rowsUsed; ++r) {
        if (!rowMask[r])
            continue;
        const unsigned i = static_cast<unsigned>(usedRows.size());
        for (unsigned t = 0; t < c; ++t) {
            a[i][t] = kernel.GetKernel()[r][solved[t]];
            sumSquares += a[i][t] * a[i][t];
        }
        b[i] = kernel.GetIsotherm()[r];
        usedRows.push_back(r);
    }
    if (regularisation > 0) {
        // An unweighted row has squares adding up to 6 f², so this scale makes all smoothing rows
        // together weigh lambda² times the kernel rows. With a sum of 600, 4 rows and lambda 0.5,
        // f is 2.5 and the rows add up to 150, a quarter of 600.
        const double f = std::sqrt(sumSquares / (regularisation * 6.0)) * m_lambda;
        const double h = MeanLogStep(sizes);
        for (unsigned j = 1; j + 1 < c; ++j) {
            // Inner size j = 1 takes the first row after the data rows.
            CNumVector<double>& row = a[rowsUsed + j - 1];
            if (weighted) {
                const SWeightedDifference d = WeightedDifference(sizes, j, h);
                row[j - 1] = f * d.left;
                row[j] = f * d.middle;
                row[j + 1] = f * d.right;
            } else {
                row[j - 1] = f;
                row[j] = -2 * f;
                row[j + 1] = f;
            }
        }
    }

    // Starting at 0 keeps the gradient tolerance from going negative; tying it to the largest
    // quantity makes it follow the scale of the data.
    double largest = 0.0;
    for (double v : b)
        largest = std::max(largest, v);
    CNumNNLS solver;
    solver.SetProblem(a, b);
    solver.SetTolerance(1e-7);
    solver.SetUnconstrainedFirst(true);
    solver.SetGradientTolerance(1e-5 * largest);
    solver.SetMaxIterations(100);
    solver.Run();
    // A system that is not made of numbers (a smoothing value or kernel that is not)
    // has no distribution.
    if (!solver.IsSolved()) {
        m_status = NotMapped;
        return;
    }
    const CNumVector<double> x = solver.GetSolution();

    // Only the data rows are evaluated, so the smoothing rows do not count in the fitted isotherm
    // or its deviation.
    const auto n = static_cast<unsigned>(usedRows.size());
    m_fitPressures.SetSize(n);
    m_fitMeasured.SetSize(n);
    m_fitValues.SetSize(n);
    for (unsigned i = 0; i < n; ++i) {
        m_fitPressures[i] = kernel.GetPressures()[usedRows[i]];
        m_fitMeasured[i] = b[i];
        m_fitValues[i] = DotProduct(a[i], x);
    }
    m_fittedPoints1 = static_cast<std::int32_t>(m_dual ? kernel.GetFirstModelRows() : n);

    Distribute(kernel, x);
    ComputeRoughness(x, weighted);
}

// Walks the full grid with j and the compact solution with k. Columns from lo to hi, both
// included, are reported; area above them and volume below them are summed separately.
void CDFTCalc::Distribute(const CDFTModel& kernel, const CNumVector<double>& x)
{
    const std::int32_t lo = kernel.GetFirstReportedColumn();
    const std::int32_t hi = kernel.GetLastReportedColumn();
    const CNumVector<double>& w = kernel.GetPoreSizes();
    const std::vector<unsigned char>& mask = kernel.GetColumnMask();
    const unsigned reported = hi >= lo ? static_cast<unsigned>(hi - lo + 1) : 0;
    m_poreSizes.SetSize(reported);
    m_areaIncrements.SetSize(reported);
    m_volumeIncrements.SetSize(reported);

    double areaAbove = 0.0;
    double volumeBelow = 0.0;
    unsigned k = 0;
    for (unsigned j = 0; j < x.GetCount() && j < w.GetCount() && k < x.GetCount(); ++j) {
        const double area = x[k];
        // An area of 10 at size 20 gives 0.01 for a slit and 0.005 for a cylinder.
        const double volume = area / GeometryFactor(kernel.GetGeometry(j)) * w[j] * 1e-4;
        const auto column = static_cast<std::int32_t>(j);
        if (column < lo && mask[j])
            volumeBelow += volume;
        else if (column >= lo && column <= hi) {
            m_poreSizes[j - lo] = w[j];
            m_areaIncrements[j - lo] = area;
            m_volumeIncrements[j - lo] = volume;
        } else if (column > hi)
            areaAbove += area;
        // The solution has entries for solved columns only, so k stands still on the others to
        // stay in step with the grid.
        if (mask[j])
            ++k;
    }

    m_cumulativeArea.SetSize(reported);
    m_cumulativeVolume.SetSize(reported);
    double area = 0.0;
    // For a porosity model the running volume starts with the pores below the reported range: 0.02
    // below and increments of 0.01 and 0.03 give 0.03 and 0.06. The running area starts at 0 for
    // every category.
    double volume = m_category == DFTCategoryPorosity ? volumeBelow : 0.0;
    for (unsigned i = 0; i < reported; ++i) {
        area += m_areaIncrements[i];
        volume += m_volumeIncrements[i];
        m_cumulativeArea[i] = area;
        m_cumulativeVolume[i] = volume;
    }
    m_aboveRange = hi < static_cast<std::int32_t>(w.GetCount()) - 1;
    m_belowRange = lo > 0;
    m_areaAbove = m_aboveRange ? areaAbove : 0.0;
    m_volumeBelow = m_belowRange ? volumeBelow : 0.0;
}

// Root mean square of the second differences. The weighted form reads the reported sizes and
// areas, so Distribute must have run; the plain form takes the raw solution, where 1, 3, 2 gives
// 3.
void CDFTCalc::ComputeRoughness(const CNumVector<double>& x, bool weighted)
{
    // Over two values there is no second difference: the roughness is 0.
    m_roughness = 0.0;
    double sum = 0.0;
    if (weighted) {
        const unsigned n = m_poreSizes.GetCount();
        if (n <= 2)
            return;
        const double h = MeanLogStep(m_poreSizes);
        const CNumVector<double>& a = m_areaIncrements;
        for (unsigned i = 1; i + 1 < n; ++i) {
            const SWeightedDifference d = WeightedDifference(m_poreSizes, i, h);
            const double e = a[i - 1] * d.left + a[i] * d.middle + a[i + 1] * d.right;
            sum += e * e;
        }
        m_roughness = std::sqrt(sum / (n - 2));
    } else {
        const unsigned c = x.GetCount();
        if (c <= 2)
            return;
        for (unsigned i = 2; i < c; ++i) {
            const double e = x[i - 2] - 2 * x[i - 1] + x[i];
            sum += e * e;
        }
        m_roughness = std::sqrt(sum / (c - 2));
    }
}

// Divides each increment by the width its size stands for. Sizes 10, 20, 40 have linear steps 10,
// 15 and 20, so an increment of 3 at the middle size becomes 0.2.
void CDFTCalc::PerStep(const CNumVector<double>& values, bool logarithmic, CNumVector<double>& out) const
{
    const unsigned n = m_poreSizes.GetCount();
    if (n < 2) {
        out.SetSize(0);
        return;
    }
    const CNumVector<double>& w = m_poreSizes;
    out.SetSize(n);
    for (unsigned i = 0; i < n; ++i) {
        double step;
        if (logarithmic)
            step = DFTLogStep(w, i);
        else if (i == 0)
            step = w[1] - w[0];
        else if (i == n - 1)
            step = w[i] - w[i - 1];
        else
            step = (w[i + 1] - w[i - 1]) / 2;
        out[i] = values[i] / step;
    }
}

void CDFTCalc::GetAreaDistribution(CNumVector<double>& out) const
{
    PerStep(m_areaIncrements, false, out);
}

void CDFTCalc::GetVolumeDistribution(CNumVector<double>& out) const
{
    PerStep(m_volumeIncrements, false, out);
}

void CDFTCalc::GetLogAreaDistribution(CNumVector<double>& out) const
{
    PerStep(m_areaIncrements, true, out);
}

void CDFTCalc::GetLogVolumeDistribution(CNumVector<double>& out) const
{
    PerStep(m_volumeIncrements, true, out);
}

// The last running value already holds the volume below the range for porosity models.
double CDFTCalc::GetTotalVolume() const
{
    const unsigned n = m_cumulativeVolume.GetCount();
    return n > 0 ? m_cumulativeVolume[n - 1] : 0.0;
}

double CDFTCalc::GetTotalArea() const
{
    const unsigned n = m_cumulativeArea.GetCount();
    if (n == 0)
        return 0.0;
    double total = m_cumulativeArea[n - 1];
    // Unlike the volume below, the area above the range is not part of the running sum, so it is
    // added here.
    if (m_aboveRange && m_category == DFTCategoryPorosity)
        total += m_areaAbove;
    return total;
}

double CDFTCalc::GetFitDeviation() const
{
    const unsigned n = m_fitValues.GetCount();
    double sum = 0.0;
    for (unsigned i = 0; i < n; ++i) {
        const double d = m_fitMeasured[i] - m_fitValues[i];
        sum += d * d;
    }
    // Also 0 when the sum is NaN, because the comparison with 0 then fails.
    return n > 0 && sum > 0 ? std::sqrt(sum / n) : 0.0;
}

double CDFTCalc::GetResidual(unsigned i) const
{
    // Positive where the fit lies below the measurement; an index past the fitted points gives 0.
    return i < m_fitValues.GetCount() ? m_fitMeasured[i] - m_fitValues[i] : 0.0;
}

double CDFTCalc::GetRelativeResidual(unsigned i) const
{
    if (i >= m_fitValues.GetCount() || m_fitMeasured[i] == 0)
        return 0.0;
    // A measured 0.001 against a fitted 0.5 would be -499 and is cut to -9.9999.
    return std::clamp((m_fitMeasured[i] - m_fitValues[i]) / m_fitMeasured[i], -9.9999, 9.9999);
}
