#pragma once
// The QR factorisation of a changing set of columns of one matrix, kept up to date
// as columns join (one Householder reflection) and leave (Givens rotations), the
// way Lawson and Hanson's own NNLS code does: the whole matrix and the right-hand
// side are kept multiplied by Q', so a joining column is already transformed and
// a leaving one stays usable. This spares the active-set solver a fresh
// factorisation of every subproblem.

#include <cstddef>
#include <vector>

template <class T>
class CNumMatrix;
template <class T>
class CNumVector;

class CPassiveSetQR {
public:
    // a: m x n; b: m values. Neither is owned: both must outlive the factorisation,
    // unchanged. No column is in the set yet.
    void Reset(const CNumMatrix<double>& a, const CNumVector<double>& b);

    // Column j joins the set (it must not be in it) or leaves it (it must be in it).
    void Add(unsigned j);
    void Remove(unsigned j);

    unsigned GetSize() const { return m_setSize; }

    // Solves min |A_S y - b| over the set S and writes y into z at the positions of
    // S, when every column of S lies farther than limit x (the largest column norm
    // of S) from the span of the others. Otherwise false and z is untouched: a
    // nearly dependent set, or more columns than rows, is left to a rank-revealing
    // solver.
    bool SolveWellConditioned(double limit, double* z);

private:
    double* Column(unsigned j) { return m_qr.data() + static_cast<std::size_t>(j) * m_m; }
    void Rebuild();
    void Factorise(unsigned j);
    void ApplyRotations(double* x) const;
    // Column t of R^-1 (t + 1 values), packed after the columns before it.
    double* InverseColumn(unsigned t) { return m_inverse.data() + static_cast<std::size_t>(t) * (t + 1) / 2; }
    bool InverseRowNorms();

    // A rotation of rows row and row + 1.
    struct SRotation {
        unsigned row;
        double c, s;
    };

    unsigned m_m = 0;
    unsigned m_n = 0;
    const CNumMatrix<double>* m_a = nullptr;
    const CNumVector<double>* m_b = nullptr;
    std::vector<double> m_norms;    // column norms of the given matrix
    std::vector<double> m_qr;       // Q' A; the set's columns in order form R
    std::vector<double> m_qtb;      // Q' b
    std::vector<int> m_position;    // of each column in the factor, -1 outside it
    std::vector<unsigned> m_order;  // the factor's columns, in order
    std::vector<unsigned char> m_member;
    unsigned m_setSize = 0;
    bool m_stale = false;  // the set changed while it had more columns than rows
    std::vector<double> m_work;
    std::vector<double> m_rowNorms;
    std::vector<double> m_inverse;       // R^-1, upper triangle by columns
    unsigned m_inverseColumns = 0;       // its leading columns that are still those of R^-1
    std::vector<SRotation> m_rotations;  // of the last removal
    std::vector<double*> m_targets;      // columns a reflection applies to
    std::vector<double> m_factors;       // the reflection's multiple of each
};
