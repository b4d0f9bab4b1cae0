/*
 * Stacks two already mapped kernels into one system. The constructor settles the common pore-size
 * grid first, because the kernel matrix and the column range are sized from it, then AppendRows
 * copies the used rows of both through one running row index. An early return leaves the rows
 * empty, so the state has to be checked before the data is used.
 */
#include "calc/dft/DFTDualModel.h"

#include <algorithm>
#include <cmath>

CDFTDualModel::CDFTDualModel(const CDFTModelBase* first, const CDFTModelBase* second)
{
    if (first == nullptr || second == nullptr) {
        m_state = KernelMissing;
        return;
    }
    m_widthTolerance = 0.3;
    m_geometry = first->GetGeometry(0);

    const CNumVector<double>& w1 = first->GetPoreSizes();
    const CNumVector<double>& w2 = second->GetPoreSizes();
    const unsigned m = std::max(w1.GetCount(), w2.GetCount());
    m_w.SetSize(m);
    double sumSquares = 0.0;
    unsigned common = 0;
    bool farApart = false;
    for (unsigned j = 0; j < m; ++j) {
        const bool in1 = j < w1.GetCount();
        const bool in2 = j < w2.GetCount();
        if (in1 && in2) {
            m_w[j] = (w1[j] + w2[j]) * 0.5;
            const double d = std::abs(w1[j] - w2[j]);
            sumSquares += d * d;
            ++common;
            if (d > 2 * m_widthTolerance)
                farApart = true;
        } else {
            m_w[j] = in1 ? w1[j] : w2[j];
        }
    }
    // Two limits apply: no shared column may differ by more than 0.6, and the root mean square of
    // the differences may not exceed 0.3. One column of four off by 0.5 gives 0.25 and passes; all
    // four off by 0.5 fail.
    if (farApart || (common > 0 && std::sqrt(sumSquares / common) > m_widthTolerance)) {
        m_state = GridsDisagree;
        return;
    }

    const std::uint32_t g1 = first->GetUsedRowCount();
    const std::uint32_t g2 = second->GetUsedRowCount();
    m_firstModelRows = g1;
    m_p.SetSize(g1 + g2);
    m_q.SetSize(g1 + g2);
    m_k.Resize(g1 + g2, m, false);
    unsigned row = 0;
    AppendRows(*first, row);
    AppendRows(*second, row);

    m_firstUsedRow = 0;
    // With no rows at all, the unsigned subtraction would wrap around.
    m_lastUsedRow = g1 + g2 > 0 ? g1 + g2 - 1 : 0;
    m_usedRowCount = g1 + g2;
    m_rowMask.assign(g1 + g2, 1);

    const std::int32_t top = static_cast<std::int32_t>(m) - 1;
    const std::int32_t o1 = std::min(first->GetFirstReportedColumn(), top);
    const std::int32_t m1 = std::min(first->GetLastReportedColumn(), top);
    const std::int32_t o2 = std::min(second->GetFirstReportedColumn(), top);
    const std::int32_t m2 = std::min(second->GetLastReportedColumn(), top);
    SetColumnRange(std::min(o1, o2), std::max(m1, m2));
}

// An unmapped kernel has an empty row mask and adds nothing. Columns past the kernel's own grid
// get 0: with 80 of 100 merged columns, its rows hold 0 in columns 80 to 99.
void CDFTDualModel::AppendRows(const CDFTModelBase& kernel, unsigned& row)
{
    const unsigned m = m_w.GetCount();
    const unsigned own = kernel.GetColumnCount();
    const std::vector<unsigned char>& mask = kernel.GetRowMask();
    const CNumMatrix<double>& k = kernel.GetKernel();
    for (unsigned i = 0; i < mask.size() && i < kernel.GetRowCount() && i < k.GetRows(); ++i) {
        if (!mask[i] || row >= m_p.GetCount())
            continue;
        m_p[row] = kernel.GetPressures()[i];
        m_q[row] = kernel.GetIsotherm()[i];
        for (unsigned j = 0; j < m; ++j)
            m_k[row][j] = j < own && j < k.GetColumns() ? k[i][j] : 0.0;
        ++row;
    }
}
