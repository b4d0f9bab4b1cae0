#include "calc/numeric/PassiveSetQR.h"

#include <algorithm>
#include <cmath>

#include "calc/numeric/ColumnProducts.h"
#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"

void CPassiveSetQR::Reset(const CNumMatrix<double>& a, const CNumVector<double>& b)
{
    m_a = &a;
    m_b = &b;
    m_m = a.GetRows();
    m_n = a.GetColumns();
    m_norms.assign(m_n, 0.0);
    for (unsigned i = 0; i < m_m; ++i) {
        const double* row = a[i].GetData();
        for (unsigned j = 0; j < m_n; ++j)
            m_norms[j] += row[j] * row[j];
    }
    for (double& norm : m_norms)
        norm = std::sqrt(norm);
    m_member.assign(m_n, 0);
    m_setSize = 0;
    Rebuild();
}

void CPassiveSetQR::Rebuild()
{
    m_qr.resize(std::size_t{m_m} * m_n);
    for (unsigned i = 0; i < m_m; ++i) {
        const double* row = (*m_a)[i].GetData();
        for (unsigned j = 0; j < m_n; ++j)
            m_qr[std::size_t{j} * m_m + i] = row[j];
    }
    m_qtb.assign(m_b->GetData(), m_b->GetData() + m_m);
    m_order.clear();
    m_position.assign(m_n, -1);
    m_stale = false;
    m_inverseColumns = 0;
    for (unsigned j = 0; j < m_n; ++j)
        if (m_member[j])
            Factorise(j);
}

void CPassiveSetQR::Add(unsigned j)
{
    m_member[j] = 1;
    ++m_setSize;
    if (m_stale)
        return;
    if (m_order.size() >= m_m) {
        m_stale = true;
        return;
    }
    Factorise(j);
}

void CPassiveSetQR::Factorise(unsigned j)
{
    const unsigned k = static_cast<unsigned>(m_order.size());
    double* v = Column(j);
    if (k + 1 < m_m) {
        // The reflection that clears rows k+1 .. m-1 of column j, applied to every
        // column outside the factor and to Q' b.
        double sum = v[k] * v[k];
        for (unsigned i = k + 1; i < m_m; ++i)
            sum += v[i] * v[i];
        const double s = std::sqrt(sum);
        const double sigma = v[k] >= 0 ? -s : s;
        const double up = v[k] - sigma;
        v[k] = sigma;
        const double beta = sigma * up;
        if (beta != 0) {
            m_targets.clear();
            for (unsigned c = 0; c < m_n; ++c)
                if (m_position[c] < 0 && c != j)
                    m_targets.push_back(Column(c));
            m_targets.push_back(m_qtb.data());
            const auto count = static_cast<unsigned>(m_targets.size());
            m_factors.resize(count);
            for (unsigned t = 0; t < count; ++t)
                m_factors[t] = m_targets[t][k] * up;
            AddColumnDots(m_targets.data(), count, v, k + 1, m_m, m_factors.data());
            for (unsigned t = 0; t < count; ++t) {
                const double g = m_factors[t] / beta;
                m_targets[t][k] += g * up;
                m_factors[t] = g;
            }
            AddScaledVector(m_targets.data(), count, m_factors.data(), v, k + 1, m_m);
        }
        std::fill(v + k + 1, v + m_m, 0.0);
    }
    m_position[j] = static_cast<int>(k);
    m_order.push_back(j);
}

void CPassiveSetQR::Remove(unsigned j)
{
    m_member[j] = 0;
    --m_setSize;
    if (m_stale)
        return;
    const auto p = static_cast<unsigned>(m_position[j]);
    m_order.erase(m_order.begin() + p);
    m_position[j] = -1;
    for (unsigned i = p; i < m_order.size(); ++i)
        m_position[m_order[i]] = static_cast<int>(i);
    // Columns of R^-1 before the leaving one depend on R's leading block only.
    m_inverseColumns = std::min(m_inverseColumns, p);
    // The columns after the leaving one now reach one row below the diagonal; a
    // rotation of rows i and i+1 brings each back. Every column takes the rotations
    // in the order they are found; a column of the factor takes those found before
    // its position, then gives its own.
    m_rotations.clear();
    for (unsigned i = p; i < m_order.size(); ++i) {
        double* r = Column(m_order[i]);
        ApplyRotations(r);
        const double a = r[i];
        const double b = r[i + 1];
        if (b == 0)
            continue;
        const double h = std::hypot(a, b);
        m_rotations.push_back({i, a / h, b / h});
        r[i] = h;
        r[i + 1] = 0.0;
    }
    if (m_rotations.empty())
        return;
    for (unsigned c = 0; c < m_n; ++c)
        if (m_position[c] < 0)
            ApplyRotations(Column(c));
    ApplyRotations(m_qtb.data());
}

void CPassiveSetQR::ApplyRotations(double* x) const
{
    for (const SRotation& g : m_rotations) {
        const double u = x[g.row];
        const double w = x[g.row + 1];
        x[g.row] = g.c * u + g.s * w;
        x[g.row + 1] = g.c * w - g.s * u;
    }
}

bool CPassiveSetQR::InverseRowNorms()
{
    // Row c of R^-1 has the norm 1 / (distance of column c from the span of the
    // others). Column t of R^-1 depends on R's leading t+1 columns only: the columns
    // still valid are kept, the others found by back substitution.
    const unsigned k = static_cast<unsigned>(m_order.size());
    m_inverse.resize(std::size_t{k} * (k + 1) / 2);
    for (unsigned j = m_inverseColumns; j < k; ++j) {
        double* x = InverseColumn(j);
        std::fill(x, x + j, 0.0);
        x[j] = 1.0;
        for (unsigned t = j + 1; t-- > 0;) {
            const double* r = Column(m_order[t]);
            if (r[t] == 0)
                return false;
            const double y = x[t] / r[t];
            x[t] = y;
            for (unsigned i = 0; i < t; ++i)
                x[i] -= r[i] * y;
        }
        m_inverseColumns = j + 1;
    }
    m_rowNorms.assign(k, 0.0);
    for (unsigned j = 0; j < k; ++j) {
        const double* x = InverseColumn(j);
        for (unsigned t = 0; t <= j; ++t)
            m_rowNorms[t] += x[t] * x[t];
    }
    return true;
}

bool CPassiveSetQR::SolveWellConditioned(double limit, double* z)
{
    if (m_stale) {
        if (m_setSize > m_m)
            return false;
        Rebuild();
    }
    const unsigned k = static_cast<unsigned>(m_order.size());
    if (k == 0)
        return true;
    double largestNorm = 0.0;
    for (unsigned j : m_order)
        largestNorm = std::max(largestNorm, m_norms[j]);
    if (!InverseRowNorms())
        return false;
    const double largestRow = *std::max_element(m_rowNorms.begin(), m_rowNorms.end());
    const double distance = 1.0 / std::sqrt(largestRow);
    if (!(distance > limit * largestNorm))
        return false;

    m_work.assign(m_qtb.begin(), m_qtb.begin() + k);
    for (unsigned t = k; t-- > 0;) {
        const double* r = Column(m_order[t]);
        const double y = m_work[t] / r[t];
        m_work[t] = y;
        for (unsigned i = 0; i < t; ++i)
            m_work[i] -= r[i] * y;
    }
    for (unsigned t = 0; t < k; ++t)
        z[m_order[t]] = m_work[t];
    return true;
}
