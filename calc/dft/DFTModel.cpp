/*
 * Loads a kernel from its stream and fits a measured isotherm to it. Load reads and checks the
 * data once and records the outcome in the load state, which IsValid reports. MapIsotherm then
 * marks the kernel rows inside the isotherm's pressure range, fills Q there, and uses the filling
 * at the first and last of those rows to pick the reported pore sizes. SetColumnRange derives the
 * solved columns from that range, and the fit reads the resulting masks and counts.
 */
#include "calc/dft/DFTModel.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "calc/numeric/FitPointChecks.h"
#include "core/io/BinaryIO.h"
#include "isotherm/numeric/InterpolationTable.h"

CDFTModelBase::~CDFTModelBase() = default;

// Members are copied one by one, so a new kernel member has to be added here too. The load state,
// threshold and header of a CDFTModel are not part of this and keep the target's values.
CDFTModelBase& CDFTModelBase::operator=(const CDFTModelBase& other)
{
    if (this != &other) {
        m_p = other.m_p;
        m_q = other.m_q;
        m_w = other.m_w;
        m_k = other.m_k;
        m_firstUsedRow = other.m_firstUsedRow;
        m_lastUsedRow = other.m_lastUsedRow;
        m_usedRowCount = other.m_usedRowCount;
        m_rowMask = other.m_rowMask;
        m_firstReported = other.m_firstReported;
        m_lastReported = other.m_lastReported;
        m_solvedCount = other.m_solvedCount;
        m_columnMask = other.m_columnMask;
        m_firstModelRows = other.m_firstModelRows;
    }
    return *this;
}

// Columns below the reported range are solved as well. With 20 columns and last = 5, columns 0 to
// 7 and column 19 are marked, which makes 9. GetColumnCount must already be final, since the mask
// is sized from it.
void CDFTModelBase::SetColumnRange(std::int32_t first, std::int32_t last)
{
    m_firstReported = first;
    m_lastReported = last;
    const auto m = static_cast<std::int64_t>(GetColumnCount());
    m_columnMask.assign(static_cast<std::size_t>(m), 0);
    m_solvedCount = 0;
    for (std::int64_t j = 0; j < m; ++j) {
        if (j <= std::int64_t{last} + 2 || j == m - 1) {
            m_columnMask[static_cast<std::size_t>(j)] = 1;
            ++m_solvedCount;
        }
    }
}

CDFTModel::CDFTModel(const CStr& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    Load(in ? &in : nullptr);
    m_header.SetPath(path);
}

CDFTModel::CDFTModel(std::istream& in)
{
    Load(&in);
}

void CDFTModel::Load(std::istream* in)
{
    if (in == nullptr || !Read(*in) || !IsConsistent())
        m_loadState = Unreadable;
    // Q is sized to P even after a failed load, so that MapIsotherm can write any row it finds in
    // range.
    m_q.SetSize(m_p.GetCount());
    std::fill(m_q.begin(), m_q.end(), 0.0);
}

// The order of the reads is the file layout. A failed stream stays failed, so the single test at
// the end covers every read before it.
bool CDFTModel::Read(std::istream& in)
{
    std::uint8_t version = 0;
    ReadLE(in, version);
    m_header.SetValidHeader(m_header.ReadHeader(in, version));
    ReadLE(in, m_threshold);
    m_p.Read(in);
    m_w.Read(in);
    m_k.Read(in);
    return !in.fail();
}

bool CDFTModel::IsConsistent() const
{
    if (m_k.GetRows() != m_p.GetCount() || m_k.GetColumns() != m_w.GetCount())
        return false;
    // The filling divides by W and the weighted smoothing takes logarithms of ratios of
    // neighbouring sizes: sizes must be positive and increasing, and every number finite.
    if (!std::isfinite(m_threshold))
        return false;
    // The negated comparison also rejects two equal neighbours, whose size ratio would have a
    // logarithm of zero.
    for (unsigned j = 0; j < m_w.GetCount(); ++j)
        if (!std::isfinite(m_w[j]) || m_w[j] <= 0 || (j > 0 && !(m_w[j] > m_w[j - 1])))
            return false;
    for (double p : m_p)
        if (!std::isfinite(p))
            return false;
    for (unsigned i = 0; i < m_k.GetRows(); ++i)
        for (double v : m_k[i])
            if (!std::isfinite(v))
                return false;
    return true;
}

double CDFTModel::GetFilling(unsigned row, unsigned column) const
{
    // A kernel that failed to load may hold fewer rows or columns than P and W.
    if (GetCategory() != DFTCategoryPorosity || row >= m_p.GetCount() || column >= m_w.GetCount() ||
        row >= m_k.GetRows() || column >= m_k.GetColumns())
        return 0.0;
    // Wall area over volume is 4/W for a cylinder of diameter W and 2/W for a slit of width W, so
    // the same kernel value gives a cylinder twice the filling.
    const double g = GetGeometry(column) == DFTGeometryCylinder ? 4.0 : 2.0;
    return m_k[row][column] / m_w[column] * 1e8 / 22414.0 / 10000.0 * g;
}

std::int32_t CDFTModel::MapIsotherm(const CNumVector<double>& pressures, const CNumVector<double>& quantities)
{
    const unsigned n = m_p.GetCount();
    const unsigned m = m_w.GetCount();
    auto fail = [this] {
        m_loadState = NotMapped;
        return m_loadState;
    };
    // A point that is not a number would pass the spline into every used row.
    if (pressures.GetCount() == 0 || pressures.GetCount() != quantities.GetCount() ||
        !AllFinite(pressures.GetData(), pressures.GetCount()) || !AllFinite(quantities.GetData(), quantities.GetCount()))
        return fail();

    const CInterpolationTable spline(pressures, quantities, 1);
    const double low = pressures[0];
    const double high = pressures[pressures.GetCount() - 1];
    m_usedRowCount = 0;
    m_firstUsedRow = n > 0 ? n - 1 : 0;
    for (unsigned i = 0; i < n; ++i) {
        const bool used = low <= m_p[i] && m_p[i] <= high;
        // The mask grows by appending, so a second mapping would leave 2n entries and fail the
        // size test after the loop.
        m_rowMask.push_back(used ? 1 : 0);
        if (used) {
            m_q[i] = spline.Evaluate(m_p[i]);
            ++m_usedRowCount;
            m_lastUsedRow = i;
            m_firstUsedRow = std::min(m_firstUsedRow, i);
        }
    }
    if (m_usedRowCount == 0 || m_rowMask.size() != n || m == 0)
        return fail();

    const auto last = static_cast<std::int32_t>(m) - 1;
    if (GetCategory() == DFTCategorySurfaceEnergy) {
        m_columnMask.assign(m, 1);
        m_firstReported = 0;
        m_lastReported = last;
        m_solvedCount = m;
        return m_loadState;
    }

    std::int32_t first = 0;
    std::int32_t lastReported = last;
    // A pore already filled at the first used row shows no filling step, so the range starts after
    // it; the first one still unfilled at the last used row ends it. With a threshold of 0.5, lo =
    // 0.9, 0.6, 0.2, 0, 0 and hi = 1, 1, 0.9, 0.7, 0.3 give first = 2 and lastReported = 3.
    for (std::int32_t j = 0; j <= last; ++j) {
        const double lo = GetFilling(m_firstUsedRow, static_cast<unsigned>(j));
        const double hi = GetFilling(m_lastUsedRow, static_cast<unsigned>(j));
        if (lo >= m_threshold)
            first = j + 1;
        if (hi < m_threshold) {
            lastReported = j - 1;
            break;
        }
    }
    if (lastReported < 0)
        lastReported = 0;
    // When the kernel's very first row is in use, no smaller pore is dropped for being filled
    // there.
    if (m_firstUsedRow == 0)
        first = 0;
    // A range of one column is widened to two, downwards if possible: 4 to 4 becomes 3 to 4, and 0
    // to 0 becomes 0 to 1.
    if (first == lastReported) {
        if (first > 0)
            --first;
        else if (lastReported < last)
            ++lastReported;
    }
    SetColumnRange(first, lastReported);
    // This needs the count that SetColumnRange has just set. If every one of 5 pores is already
    // filled at the first used row, first is 5 and lastReported 4, and the mapping fails.
    if (m_solvedCount < 2 || lastReported <= first || lastReported > static_cast<std::int32_t>(m_solvedCount) ||
        first < 0 || lastReported < 1)
        return fail();
    // Returning the stored state keeps a kernel that was Unreadable from being reported as Loaded.
    return m_loadState;
}
