#include "calc/numeric/NumNNLS.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "isotherm/numeric/LeastSquaresHfti.h"

namespace {
const char kUnconstrainedText[] = "Solving without constraint.";
const char kIterationText[] = "%d. Iteration for non-negative constraint";
}  // namespace

namespace {
// The updated factorisation solves a subproblem only where HFTI would surely find
// full rank: every column farther from the others' span than twice the pseudorank
// limit (a pivoted triangularisation's last diagonal is at least that distance).
// Closer than that, HFTI itself decides the rank.
constexpr double kRankMargin = 2.0;
// Distances within rounding of 0 are never taken as full rank.
constexpr double kRoundingDistance = 1e-13;
}  // namespace

CNumNNLS::~CNumNNLS()
{
    m_history.Clear();
}

unsigned CNumNNLS::Rows() const
{
    return m_a ? m_a->GetRows() : 0;
}

unsigned CNumNNLS::Columns() const
{
    return m_a ? m_a->GetColumns() : 0;
}

void CNumNNLS::Trace(int level, const char* format, ...) const
{
    if (!m_traceSink || m_traceLevel < level)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(m_traceText.data(), m_traceText.size(), format, args);
    va_end(args);
    m_traceSink->Trace(m_traceText.data(), m_traceChannel);
}

void CNumNNLS::SetProblem(const CNumMatrix<double>& a, const CNumVector<double>& b)
{
    Reset();
    m_a = &a;
    m_b = &b;
    if (m_historySize > 0)
        m_history.Resize(m_historySize, a.GetColumns(), false);
}

void CNumNNLS::SetTolerance(double tolerance)
{
    Reset();
    m_tolerance = tolerance;
}

void CNumNNLS::SetMaxIterations(unsigned maxIterations)
{
    Reset();
    m_maxIterations = maxIterations;
}

void CNumNNLS::SetUnconstrainedFirst(bool on)
{
    Reset();
    m_unconstrainedFirst = on ? 1 : 0;
}

void CNumNNLS::SetGradientTolerance(double tolerance)
{
    Reset();
    m_gradientTolerance = tolerance;
}

void CNumNNLS::SetSelectionMode(std::int32_t mode)
{
    Reset();
    m_selection = mode;
}

void CNumNNLS::SetWeights(const double* weights)
{
    Reset();
    m_weights = weights;
}

void CNumNNLS::SetHistorySize(std::uint16_t size)
{
    Reset();
    m_historySize = size;
}

void CNumNNLS::SetTrace(ITraceSink* sink, std::uint16_t channel, std::int32_t level)
{
    Reset();
    m_traceSink = sink;
    m_traceChannel = channel;
    m_traceLevel = level;
}

void CNumNNLS::Start()
{
    const unsigned n = Columns();
    m_x.Resize(n);
    m_z.SetSize(n);
    std::fill(m_z.begin(), m_z.end(), 0.0);
    m_zeroSet.assign(n, 1);
    m_positiveSet.assign(n, 0);
    m_iterations = 0;
    m_solved = false;
}

void CNumNNLS::Finish()
{
    m_factor = CPassiveSetQR();
    m_z.SetSize(0);
    m_zeroSet.clear();
    m_positiveSet.clear();
}

bool CNumNNLS::IsFiniteProblem() const
{
    for (unsigned i = 0; i < Rows(); ++i) {
        if (!std::isfinite((*m_b)[i]))
            return false;
        for (unsigned j = 0; j < Columns(); ++j)
            if (!std::isfinite((*m_a)[i][j]))
                return false;
    }
    return true;
}

bool CNumNNLS::Solve()
{
    const unsigned n = Columns();
    switch (m_phase) {
    case Initial: {
        // No problem, a right-hand side that does not match the matrix, or one that
        // is not made of numbers: nothing to fit, x = 0.
        if (!m_a || !m_b || m_b->GetCount() != Rows() || !IsFiniteProblem()) {
            std::fill(m_x.begin(), m_x.end(), 0.0);
            m_phase = Done;
            return false;
        }
        m_solved = true;
        m_factor.Reset(*m_a, *m_b);
        m_squaredNorms.assign(n, 0.0);
        if (m_selection != LargestGradient) {
            for (unsigned i = 0; i < Rows(); ++i) {
                const double* row = (*m_a)[i].GetData();
                for (unsigned j = 0; j < n; ++j)
                    m_squaredNorms[j] += row[j] * row[j];
            }
        }
        if (m_unconstrainedFirst) {
            Trace(1, "%s", kUnconstrainedText);
            std::fill(m_zeroSet.begin(), m_zeroSet.end(), 1);
            for (unsigned j = 0; j < n; ++j)
                MoveToPositiveSet(j);
            m_phase = Unconstrained;
        } else {
            std::fill(m_zeroSet.begin(), m_zeroSet.end(), 1);
            std::fill(m_positiveSet.begin(), m_positiveSet.end(), 0);
            std::fill(m_x.begin(), m_x.end(), 0.0);
            m_phase = Constrained;
        }
        return true;
    }
    case Unconstrained:
        SolveSubproblem();
        if (!DropSmallComponents()) {
            m_x = m_z;
            m_phase = Constrained;
        }
        return true;
    case Constrained:
        return ConstrainedStep();
    case Done:
        break;
    }
    return false;
}

void CNumNNLS::MoveToZeroSet(unsigned j)
{
    m_zeroSet[j] = 1;
    m_positiveSet[j] = 0;
    m_factor.Remove(j);
}

void CNumNNLS::MoveToPositiveSet(unsigned j)
{
    m_zeroSet[j] = 0;
    m_positiveSet[j] = 1;
    m_factor.Add(j);
}

void CNumNNLS::SolveSubproblem()
{
    if (m_factor.SolveWellConditioned(kRankMargin * m_tolerance + kRoundingDistance, m_z.GetData()))
        Trace(3, "hfti: rank = %d\n", static_cast<int>(m_factor.GetSize()));
    else
        Hfti();
}

bool CNumNNLS::DropSmallComponents()
{
    const unsigned n = Columns();
    double sum = 0.0;
    for (unsigned j = 0; j < n; ++j)
        if (m_positiveSet[j])
            sum += m_z[j];
    bool moved = false;
    for (unsigned j = 0; j < n; ++j) {
        if (m_positiveSet[j] && m_z[j] < m_tolerance * sum) {
            MoveToZeroSet(j);
            m_z[j] = 0.0;
            moved = true;
        }
    }
    return moved;
}

bool CNumNNLS::MatchesHistory() const
{
    const unsigned kept = std::min<unsigned>(m_iterations, m_historySize);
    for (unsigned h = 0; h < kept; ++h) {
        const CNumVector<unsigned char>& earlier = m_history[h];
        if (earlier.GetCount() == 0)
            return true;
        if (earlier.GetCount() == m_zeroSet.size() &&
            std::equal(m_zeroSet.begin(), m_zeroSet.end(), earlier.begin()))
            return true;
    }
    return false;
}

bool CNumNNLS::ConstrainedStep()
{
    const unsigned n = Columns();
    if (m_historySize > 0 && m_history.GetRows() == m_historySize) {
        if (MatchesHistory())
            m_phase = Done;  // the step still runs to its end
        CNumVector<unsigned char>& slot = m_history[m_iterations % m_historySize];
        slot.SetSize(static_cast<unsigned>(m_zeroSet.size()));
        std::copy(m_zeroSet.begin(), m_zeroSet.end(), slot.begin());
    }

    const int entering = SelectEnteringIndex();
    if (entering < 0) {
        m_phase = Done;
        return false;
    }
    if (++m_iterations > m_maxIterations) {
        m_phase = Done;
        return false;
    }
    Trace(1, kIterationText, static_cast<int>(m_iterations));
    MoveToPositiveSet(static_cast<unsigned>(entering));
    Trace(2, "add %d", entering);

    for (;;) {
        SolveSubproblem();
        for (unsigned j = 0; j < n; ++j)
            if (m_zeroSet[j])
                m_z[j] = 0.0;
        double s = 0.0;
        for (unsigned j = 0; j < n; ++j)
            s += m_z[j];
        if (s <= 0 || n == 0)
            s = 1e-20;
        for (unsigned j = 0; j < n; ++j)
            if (m_positiveSet[j])
                Trace(2, "%d:\t%f\n", static_cast<int>(j), m_z[j]);
        const double floor = m_tolerance * s;

        bool allAbove = true;
        for (unsigned j = 0; j < n && allAbove; ++j)
            if (m_positiveSet[j] && !(m_z[j] > floor))
                allAbove = false;
        if (allAbove) {
            m_x = m_z;
            return m_phase != Done;
        }

        // The variable that limits the step leaves the positive set with the value 0
        // whatever rounding makes of x + alpha (z - x): otherwise a value left just
        // above tolerance x s would remove nothing and the loop would never end. A
        // trial value equal to the current one is a step of 0. Numbers that are not
        // finite give no ratio; the first candidate then limits the step.
        double alpha = std::numeric_limits<double>::max();
        int limiting = -1;
        for (unsigned j = 0; j < n; ++j) {
            if (!m_positiveSet[j] || m_z[j] > floor)
                continue;
            const double difference = m_x[j] - m_z[j];
            const double ratio = difference != 0 ? m_x[j] / difference : 0.0;
            if (limiting < 0 || ratio < alpha) {
                limiting = static_cast<int>(j);
                if (ratio < alpha)
                    alpha = ratio;
            }
        }
        for (unsigned j = 0; j < n; ++j)
            m_x[j] += alpha * (m_z[j] - m_x[j]);
        if (limiting >= 0)
            m_x[static_cast<unsigned>(limiting)] = 0.0;
        for (unsigned j = 0; j < n; ++j) {
            if (m_positiveSet[j] && !(m_x[j] > floor)) {
                m_x[j] = 0.0;
                MoveToZeroSet(j);
                Trace(2, "remove %d  ", static_cast<int>(j));
            }
        }
    }
}

int CNumNNLS::SelectEnteringIndex()
{
    const unsigned m = Rows();
    const unsigned n = Columns();
    const CNumMatrix<double>& a = *m_a;
    const CNumVector<double>& b = *m_b;

    // r = b - A x, each row's products summed in column order; then A' r, each
    // column's products summed in row order, the rows taken in turn so that the
    // zero set's sums proceed side by side.
    m_positive.clear();
    m_candidates.clear();
    for (unsigned j = 0; j < n; ++j)
        (m_zeroSet[j] ? m_candidates : m_positive).push_back(j);
    m_residual.resize(m);
    for (unsigned i = 0; i < m; ++i) {
        const double* row = a[i].GetData();
        double ax = 0.0;
        for (unsigned j : m_positive)
            ax += row[j] * m_x[j];
        m_residual[i] = b[i] - ax;
    }
    const auto count = static_cast<unsigned>(m_candidates.size());
    m_gradient.assign(count, 0.0);
    for (unsigned i = 0; i < m; ++i) {
        const double* row = a[i].GetData();
        const double ri = m_residual[i];
        for (unsigned c = 0; c < count; ++c)
            m_gradient[c] += row[m_candidates[c]] * ri;
    }

    int best = -1;
    double largest = 0.0;
    for (unsigned j = 0, c = 0; j < n; ++j) {
        if (!m_zeroSet[j])
            continue;
        const double dot = m_gradient[c++];
        double value = dot;
        if (m_selection == WeightedGradient || m_selection == LargestDecrease) {
            const double norm2 = m_squaredNorms[j];
            if (norm2 == 0)
                continue;  // an empty column cannot reduce the residual
            if (m_selection == WeightedGradient)
                value = dot / (norm2 / (m_weights ? m_weights[j] : 1.0));
            else
                value = dot * dot / norm2;
        }
        if (value > largest) {
            largest = value;
            best = static_cast<int>(j);
        }
    }
    Trace(3, "jmax = %d wmax = %e / %e\n", best, largest, m_gradientTolerance);
    if (m_gradientTolerance > largest)
        return -1;
    return best;
}

int CNumNNLS::Hfti()
{
    const unsigned m = Rows();
    const unsigned n = Columns();
    m_free.clear();
    for (unsigned j = 0; j < n; ++j)
        if (!m_zeroSet[j])
            m_free.push_back(j);
    const auto k = static_cast<unsigned>(m_free.size());

    // The positive set's columns of A; the rank limit is the solver's tolerance
    // relative to the largest column, and no first diagonal is too small in itself.
    m_sub.Resize(m, k);
    for (unsigned i = 0; i < m; ++i)
        for (unsigned t = 0; t < k; ++t)
            m_sub.At(i, t) = (*m_a)[i][m_free[t]];
    const int rank = SolveLeastSquaresHfti(m_sub, *m_b, m_y, m_tolerance, 0.0).rank;
    Trace(3, "hfti: rank = %d\n", rank);
    for (unsigned t = 0; t < k; ++t)
        m_z[m_free[t]] = m_y[t];
    return rank;
}
