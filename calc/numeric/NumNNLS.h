#pragma once
// Non-negative least squares: x >= 0 minimising |A x - b|, by the active-set
// method of Lawson and Hanson. Its inner unconstrained problems are solved from one
// QR factorisation of the positive set, updated as variables enter and leave; where
// a column of that set is nearly dependent on the others, by Householder
// triangularisation with column pivoting and a pseudo-rank (HFTI), whose rank
// decision the updated factorisation cannot make.
// Tolerances are relative to the sum of the trial solution. Optional: an
// unconstrained first pass, three rules for the entering variable, a check for
// cycles of the zero set, an iteration limit and a trace. One object solves one
// problem; the matrix and right-hand side are not owned and must outlive the run.
// A problem with an entry that is not a finite number is not solved: x is 0.

#include <array>
#include <cstdint>
#include <vector>

#include "calc/numeric/NumLongFunction.h"
#include "calc/numeric/PassiveSetQR.h"
#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"

class CNumNNLS : public CNumLongFunction {
public:
    class ITraceSink {
    public:
        virtual ~ITraceSink() = default;
        virtual void Trace(const char* text, std::uint16_t channel) = 0;
    };

    enum ESelection : std::int32_t {
        LargestGradient = 0,   // the largest component of the negative gradient
        WeightedGradient = 1,  // the gradient component over the column's squared norm and weight
        LargestDecrease = 2,   // the squared gradient component over the column's squared norm
    };

    CNumNNLS() = default;
    CNumNNLS(const CNumMatrix<double>& a, const CNumVector<double>& b) { SetProblem(a, b); }
    ~CNumNNLS() override;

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
    // Entering steps the last run made (the step that found the limit passed made none).
    unsigned GetIterationCount() const { return m_iterations < m_maxIterations ? m_iterations : m_maxIterations; }
    // The last run solved a problem: false when there was none, the right-hand side
    // did not match the matrix or an entry was not a finite number (x is then 0).
    bool IsSolved() const { return m_solved; }

private:
    enum EPhase : std::int32_t { Initial = 0, Unconstrained = 1, Constrained = 2, Done = 3 };

    unsigned Rows() const;
    unsigned Columns() const;
    void Trace(int level, const char* format, ...) const;

    bool ConstrainedStep();
    bool MatchesHistory() const;
    int SelectEnteringIndex();
    bool DropSmallComponents();
    bool IsFiniteProblem() const;
    void MoveToZeroSet(unsigned j);
    void MoveToPositiveSet(unsigned j);
    void SolveSubproblem();
    int Hfti();

    EPhase m_phase = Initial;
    // Trace texts are formatted here, so solvers on different threads do not share a buffer.
    mutable std::array<char, 256> m_traceText{};
    ITraceSink* m_traceSink = nullptr;
    std::uint16_t m_traceChannel = 0;
    std::int32_t m_traceLevel = 0;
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
    std::vector<double> m_squaredNorms;  // of A's columns, for the rules that use them
    CPassiveSetQR m_factor;              // of the positive set's columns
    CNumVector<double> m_z;
    std::vector<unsigned char> m_zeroSet;
    std::vector<unsigned char> m_positiveSet;
    unsigned m_iterations = 0;
    bool m_solved = false;
    CNumMatrix<unsigned char> m_history;

    // Work storage of the choice of the entering variable.
    std::vector<double> m_residual;      // m
    std::vector<unsigned> m_positive;    // the positive set
    std::vector<unsigned> m_candidates;  // the zero set
    std::vector<double> m_gradient;      // over the zero set

    // Work storage of the subproblems of nearly dependent columns, kept between
    // iterations to spare allocations.
    std::vector<unsigned> m_free;  // the positive set's columns
    CNumMatrix<double> m_sub;      // those columns of A
    CNumVector<double> m_y;        // their solution
};
