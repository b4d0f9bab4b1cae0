/*
 * Minimises the residual of Ax = b subject to x >= 0 by an active-set method. The setters come
 * before the run; Start then sizes the state, Solve does one step per call and returns false when
 * the run is over, and Finish empties the work storage but leaves x and the iteration count
 * readable. A constrained step frees one variable chosen from the gradient, solves for the free
 * columns into the trial m_z, and sends variables back to zero until the trial can become m_x. The
 * matrix and right-hand side are held by pointer, so they must outlive the run.
 */
#pragma once
// The solver as it was before its subproblems were solved by updating one
// factorisation: every least-squares subproblem refactorised from scratch by HFTI.
// Kept for the tests, which check that the updating solver takes the same steps
// to the same results, and for the benchmark, which times both. Not product code.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "calc/numeric/NumNNLS.h"
#include "isotherm/numeric/LeastSquaresHfti.h"

namespace reference_nnls {
const char kUnconstrainedText[] = "Solving without constraint.";
const char kIterationText[] = "%d. Iteration for non-negative constraint";
}  // namespace reference_nnls

class CReferenceNNLS : public CNumLongFunction {
public:
    using ITraceSink = CNumNNLS::ITraceSink;

    enum ESelection : std::int32_t {
        LargestGradient = 0,   // the largest component of the negative gradient
        WeightedGradient = 1,  // the gradient component over the column's squared norm and weight
        LargestDecrease = 2,   // the squared gradient component over the column's squared norm
    };

    CReferenceNNLS() = default;
    CReferenceNNLS(const CNumMatrix<double>& a, const CNumVector<double>& b) { SetProblem(a, b); }
    ~CReferenceNNLS() override;

    // Every setter resets the run. A history size takes effect only when set
    // before the problem.
    void SetProblem(const CNumMatrix<double>& a, const CNumVector<double>& b);
    void SetTolerance(double tolerance);
    void SetMaxIterations(unsigned maxIterations);
    void SetUnconstrainedFirst(bool on);
    void SetGradientTolerance(double tolerance);
    void SetSelectionMode(std::int32_t mode);
    // n weights, not owned (selection rule 1).
    void SetWeights(const double* weights);
    void SetHistorySize(std::uint16_t size);
    void SetTrace(ITraceSink* sink, std::uint16_t channel, std::int32_t level);

    void Start() override;
    bool Solve() override;
    void Finish() override;

    // The solution, valid after Run.
    const CNumVector<double>& GetSolution() const { return m_x; }
    unsigned GetIterationCount() const { return m_iterations; }

private:
    // Initial leads to Unconstrained or straight to Constrained. Unconstrained repeats until a
    // solve drops nothing, and Done makes Solve return false.
    enum EPhase : std::int32_t { Initial = 0, Unconstrained = 1, Constrained = 2, Done = 3 };

    unsigned Rows() const;
    unsigned Columns() const;
    void Trace(int level, const char* format, ...) const;

    bool ConstrainedStep();
    bool MatchesHistory() const;
    int SelectEnteringIndex();
    bool DropSmallComponents();
    void MoveToZeroSet(unsigned j);
    void CopyColumnToWork(unsigned j);
    int Hfti();

    EPhase m_phase = Initial;
    // Trace texts are formatted here, so solvers on different threads do not share a buffer.
    mutable std::array<char, 256> m_traceText{};
    ITraceSink* m_traceSink = nullptr;
    std::uint16_t m_traceChannel = 0;
    std::int32_t m_traceLevel = 0;
    // Relative to the sum of the trial values, this is the floor a variable must exceed to stay
    // free in a constrained step. The same number is passed on to the HFTI solve.
    double m_tolerance = 1e-6;
    unsigned m_maxIterations = 500;
    std::int32_t m_unconstrainedFirst = 0;
    double m_gradientTolerance = 1e-6;
    std::int32_t m_selection = LargestGradient;
    const double* m_weights = nullptr;
    std::uint16_t m_historySize = 0;
    const CNumMatrix<double>* m_a = nullptr;
    const CNumVector<double>* m_b = nullptr;

    CNumVector<double> m_x;
    CNumMatrix<double> m_w;
    // Trial solution of the current subproblem. It may hold negative values and replaces m_x once
    // no component has to leave.
    CNumVector<double> m_z;
    // The two flag vectors are complements and must change together: Hfti and the residual read
    // m_zeroSet, while the tests for leaving variables read m_positiveSet.
    std::vector<unsigned char> m_zeroSet;
    std::vector<unsigned char> m_positiveSet;
    unsigned m_iterations = 0;
    // Ring of earlier zero sets, one row per remembered step, used to detect that the iteration
    // has come back to a set it already had.
    CNumMatrix<unsigned char> m_history;

    // HFTI work storage, kept between iterations to spare allocations.
    std::vector<unsigned> m_free;
    CNumMatrix<double> m_sub;  // the positive set's columns of the working matrix
    CNumVector<double> m_y;    // their solution
};

inline CReferenceNNLS::~CReferenceNNLS()
{
    m_w.Clear();
    m_history.Clear();
}

inline unsigned CReferenceNNLS::Rows() const
{
    return m_a ? m_a->GetRows() : 0;
}

inline unsigned CReferenceNNLS::Columns() const
{
    return m_a ? m_a->GetColumns() : 0;
}

inline void CReferenceNNLS::Trace(int level, const char* format, ...) const
{
    // Level 1 reports phases and iterations, 2 the entering and leaving variables with their trial
    // values, 3 the selection and the rank. Text beyond the buffer is cut off by vsnprintf.
    if (!m_traceSink || m_traceLevel < level)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(m_traceText.data(), m_traceText.size(), format, args);
    va_end(args);
    m_traceSink->Trace(m_traceText.data(), m_traceChannel);
}

inline void CReferenceNNLS::SetProblem(const CNumMatrix<double>& a, const CNumVector<double>& b)
{
    Reset();
    m_a = &a;
    m_b = &b;
    // The rows are allocated here, which is why the history size has to be set before the problem.
    if (m_historySize > 0)
        m_history.Resize(m_historySize, a.GetColumns(), false);
}

inline void CReferenceNNLS::SetTolerance(double tolerance)
{
    Reset();
    m_tolerance = tolerance;
}

inline void CReferenceNNLS::SetMaxIterations(unsigned maxIterations)
{
    Reset();
    m_maxIterations = maxIterations;
}

inline void CReferenceNNLS::SetUnconstrainedFirst(bool on)
{
    Reset();
    m_unconstrainedFirst = on ? 1 : 0;
}

inline void CReferenceNNLS::SetGradientTolerance(double tolerance)
{
    Reset();
    m_gradientTolerance = tolerance;
}

inline void CReferenceNNLS::SetSelectionMode(std::int32_t mode)
{
    Reset();
    m_selection = mode;
}

inline void CReferenceNNLS::SetWeights(const double* weights)
{
    Reset();
    m_weights = weights;
}

inline void CReferenceNNLS::SetHistorySize(std::uint16_t size)
{
    Reset();
    m_historySize = size;
}

inline void CReferenceNNLS::SetTrace(ITraceSink* sink, std::uint16_t channel, std::int32_t level)
{
    Reset();
    m_traceSink = sink;
    m_traceChannel = channel;
    m_traceLevel = level;
}

inline void CReferenceNNLS::Start()
{
    const unsigned m = Rows();
    const unsigned n = Columns();
    m_x.Resize(n);
    m_w.Resize(m, n, false);
    m_z.SetSize(n);
    std::fill(m_z.begin(), m_z.end(), 0.0);
    m_zeroSet.assign(n, 1);
    m_positiveSet.assign(n, 0);
    m_iterations = 0;
}

inline void CReferenceNNLS::Finish()
{
    m_w.Clear();
    m_z.SetSize(0);
    m_zeroSet.clear();
    m_positiveSet.clear();
}

inline bool CReferenceNNLS::Solve()
{
    const unsigned n = Columns();
    switch (m_phase) {
    case Initial:
        // No problem, or a right-hand side that does not match the matrix: nothing to fit, x = 0.
        if (!m_a || !m_b || m_b->GetCount() != Rows()) {
            std::fill(m_x.begin(), m_x.end(), 0.0);
            m_phase = Done;
            return false;
        }
        // With every column free at the start, the run begins from the plain least-squares
        // solution and drops what is too small, instead of building the free set up from nothing.
        if (m_unconstrainedFirst) {
            Trace(1, "%s", reference_nnls::kUnconstrainedText);
            std::fill(m_zeroSet.begin(), m_zeroSet.end(), 0);
            std::fill(m_positiveSet.begin(), m_positiveSet.end(), 1);
            for (unsigned j = 0; j < n; ++j)
                CopyColumnToWork(j);
            m_phase = Unconstrained;
        } else {
            std::fill(m_zeroSet.begin(), m_zeroSet.end(), 1);
            std::fill(m_positiveSet.begin(), m_positiveSet.end(), 0);
            std::fill(m_x.begin(), m_x.end(), 0.0);
            m_phase = Constrained;
        }
        return true;
    case Unconstrained:
        Hfti();
        // A drop changes the subproblem, so the phase stays and the next call solves again with
        // fewer columns. This ends because the positive set shrinks with each repeat.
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

inline void CReferenceNNLS::MoveToZeroSet(unsigned j)
{
    m_zeroSet[j] = 1;
    m_positiveSet[j] = 0;
    for (unsigned i = 0; i < Rows(); ++i)
        m_w[i][j] = 0.0;
}

inline void CReferenceNNLS::CopyColumnToWork(unsigned j)
{
    for (unsigned i = 0; i < Rows(); ++i)
        m_w[i][j] = (*m_a)[i][j];
}

// Sends the positive-set components below tolerance times their sum to the zero set and tells
// whether there were any. The sum is taken before the first removal, so one threshold serves the
// whole pass. With tolerance 0.1 and z = (5, 4, -1, 0.5) the sum is 8.5 and the threshold 0.85, so
// the last two leave.
inline bool CReferenceNNLS::DropSmallComponents()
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

inline bool CReferenceNNLS::MatchesHistory() const
{
    // Rows beyond the number of steps done in this run are not compared; they may still hold sets
    // from an earlier run.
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

inline bool CReferenceNNLS::ConstrainedStep()
{
    const unsigned n = Columns();
    // If the size was changed after SetProblem, the row count no longer agrees and the history is
    // skipped rather than indexed out of range.
    if (m_historySize > 0 && m_history.GetRows() == m_historySize) {
        // The comparison must come before the current set is stored, or the set would match
        // itself.
        if (MatchesHistory())
            m_phase = Done;  // the step still runs to its end
        // The oldest row is overwritten: with size 3, steps 0, 1, 2, 3 write rows 0, 1, 2, 0.
        CNumVector<unsigned char>& slot = m_history[m_iterations % m_historySize];
        slot.SetSize(static_cast<unsigned>(m_zeroSet.size()));
        std::copy(m_zeroSet.begin(), m_zeroSet.end(), slot.begin());
    }

    const int entering = SelectEnteringIndex();
    if (entering < 0) {
        m_phase = Done;
        return false;
    }
    // The step is counted before the limit is tested, so a run stopped by a limit of 500 leaves
    // the count at 501.
    if (++m_iterations > m_maxIterations) {
        m_phase = Done;
        return false;
    }
    Trace(1, reference_nnls::kIterationText, static_cast<int>(m_iterations));
    const unsigned e = static_cast<unsigned>(entering);
    m_zeroSet[e] = 0;
    m_positiveSet[e] = 1;
    // The column must be restored before the solve, because MoveToZeroSet clears it in the working
    // matrix.
    CopyColumnToWork(e);
    Trace(2, "add %d", entering);

    // Each pass that does not return removes at least the limiting variable, so the loop ends at
    // the latest when the positive set is empty and the trial is 0.
    for (;;) {
        Hfti();
        // Hfti writes just the free entries, so the others could still hold values from an earlier
        // trial.
        for (unsigned j = 0; j < n; ++j)
            if (m_zeroSet[j])
                m_z[j] = 0.0;
        double s = 0.0;
        for (unsigned j = 0; j < n; ++j)
            s += m_z[j];
        // Keeps the floor positive for a positive tolerance when the trial sums to zero or less.
        if (s <= 0 || n == 0)
            s = 1e-20;
        for (unsigned j = 0; j < n; ++j)
            if (m_positiveSet[j])
                Trace(2, "%d:\t%f\n", static_cast<int>(j), m_z[j]);
        const double floor = m_tolerance * s;

        bool allAbove = true;
        // Written as a negated comparison so that a NaN counts as not above the floor.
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
            // The ratio is the fraction of the way from x to z at which this variable reaches 0.
            // With tolerance 0.5, x = (10, 0) and z = (10, 1), the floor is 5.5; the second
            // variable is the candidate, its ratio is 0, and x stays put while that variable
            // leaves again.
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
            // Others that end at or below the floor leave in the same pass as the limiting one.
            // Their x is set to exactly 0, which the next interpolation starts from.
            if (m_positiveSet[j] && !(m_x[j] > floor)) {
                m_x[j] = 0.0;
                MoveToZeroSet(j);
                Trace(2, "remove %d  ", static_cast<int>(j));
            }
        }
    }
}

// Returns the zero-set variable with the largest selection value, or -1 when none is worth
// freeing, which ends the run. The residual is formed from m_x, the last accepted solution, so it
// must be up to date before the call.
inline int CReferenceNNLS::SelectEnteringIndex()
{
    const unsigned m = Rows();
    const unsigned n = Columns();
    const CNumMatrix<double>& a = *m_a;
    const CNumVector<double>& b = *m_b;

    std::vector<double> r(m);
    for (unsigned i = 0; i < m; ++i) {
        double ax = 0.0;
        for (unsigned j = 0; j < n; ++j)
            if (!m_zeroSet[j])
                ax += a[i][j] * m_x[j];
        r[i] = b[i] - ax;
    }

    int best = -1;
    double largest = 0.0;
    for (unsigned j = 0; j < n; ++j) {
        if (!m_zeroSet[j])
            continue;
        // The product of the column with b - Ax is the negative gradient of half the squared
        // residual; a positive value means that raising x[j] from 0 improves the fit.
        double dot = 0.0;
        double norm2 = 0.0;
        for (unsigned i = 0; i < m; ++i) {
            dot += a[i][j] * r[i];
            norm2 += a[i][j] * a[i][j];
        }
        double value = dot;
        if (m_selection == WeightedGradient || m_selection == LargestDecrease) {
            if (norm2 == 0)
                continue;  // an empty column cannot reduce the residual
            // With a product of 6, a squared norm of 4 and a weight of 2 the value is 6 / (4 / 2)
            // = 3. Without weights it is 6 / 4 = 1.5.
            if (m_selection == WeightedGradient)
                value = dot / (norm2 / (m_weights ? m_weights[j] : 1.0));
            else
                value = dot * dot / norm2;
        }
        // The strict comparison gives ties to the lowest index, and a value of 0 or less selects
        // nothing.
        if (value > largest) {
            largest = value;
            best = static_cast<int>(j);
        }
    }
    Trace(3, "jmax = %d wmax = %e / %e\n", best, largest, m_gradientTolerance);
    // A value equal to the tolerance still enters. With a tolerance of 0, best is still -1 if no
    // value was positive.
    if (m_gradientTolerance > largest)
        return -1;
    return best;
}

// Gathers the free columns into a dense m by k matrix, solves it against b, and scatters the k
// results back to their places in m_z. With free columns 1 and 4, y[0] goes to z[1] and y[1] to
// z[4].
inline int CReferenceNNLS::Hfti()
{
    const unsigned m = Rows();
    const unsigned n = Columns();
    m_free.clear();
    for (unsigned j = 0; j < n; ++j)
        if (!m_zeroSet[j])
            m_free.push_back(j);
    const auto k = static_cast<unsigned>(m_free.size());
    m_sub.Resize(m, k);
    for (unsigned i = 0; i < m; ++i)
        for (unsigned t = 0; t < k; ++t)
            m_sub.At(i, t) = m_w[i][m_free[t]];
    const int rank = SolveLeastSquaresHfti(m_sub, *m_b, m_y, m_tolerance, 0.0).rank;
    Trace(3, "hfti: rank = %d\n", rank);
    for (unsigned t = 0; t < k; ++t)
        m_z[m_free[t]] = m_y[t];
    return rank;
}
