#include "logs/view/AuditTrailRowIndex.h"

#include "logs/view/AuditTrailRows.h"
#include "reports/model/items/DataSetTexts.h"

namespace {

// Rows read at a time: a screen's worth and more, a few kilobytes of the trail.
constexpr std::size_t kBlockRows = 64;

class CColumnTexts final : public IDataSetTexts {
public:
    CColumnTexts(std::shared_ptr<const CAuditTrailRowIndex> index, int column)
        : m_index(std::move(index)), m_column(column)
    {
    }
    std::size_t Count() const override { return m_index->Count(); }
    std::u16string_view At(std::size_t index) const override
    {
        // A copy of its own: the index's block may be read anew by another column's call.
        m_text = m_index->Cell(index, m_column).Text();
        return m_text;
    }

private:
    std::shared_ptr<const CAuditTrailRowIndex> m_index;
    int m_column;
    mutable std::u16string m_text;
};

}  // namespace

CAuditTrailRowIndex::CAuditTrailRowIndex(std::int64_t start, SAuditTrailFiles files)
    : m_start(start), m_files(std::move(files))
{
}

void CAuditTrailRowIndex::SetWatcher(std::function<bool(std::uint64_t, std::uint64_t)> watcher)
{
    m_watcher = std::move(watcher);
    if (!m_stopped)
        return;
    // The blocks read while stopped hold empty rows.
    m_stopped = false;
    for (SBlock& block : m_blocks) {
        block.first = SIZE_MAX;
        block.cells.clear();
    }
}

const CAuditTrailRowIndex::SBlock& CAuditTrailRowIndex::BlockOf(std::size_t row) const
{
    const std::size_t first = row - row % kBlockRows;
    for (std::size_t i = 0; i < 2; ++i) {
        if (m_blocks[i].first == first) {
            m_newer = i;
            return m_blocks[i];
        }
    }
    m_newer = 1 - m_newer;
    SBlock& block = m_blocks[m_newer];
    block.first = first;
    block.cells.clear();
    const std::size_t end = std::min(first + kBlockRows, m_places.size());
    if (m_watcher && !m_stopped)
        m_stopped = !m_watcher(first, m_places.size());
    if (!m_stopped) {
        const std::uint64_t to = end < m_places.size() ? m_places[end] : m_files.Total();
        CAuditTrailReader reader(m_start, [&](const SAuditTrailRow& each) {
            block.cells.push_back(each.date);
            block.cells.push_back(each.time);
            block.cells.push_back(each.text);
        });
        ReadAuditTrailRows(m_files, m_places[first], to, reader);
    }
    // Rows the files no longer give (or a stopped reading) are empty.
    block.cells.resize((end - first) * 3);
    return block;
}

const CStr& CAuditTrailRowIndex::Cell(std::size_t row, int column) const
{
    if (row >= m_places.size() || column < 0 || column > 2)
        return m_empty;
    const SBlock& block = BlockOf(row);
    return block.cells[(row - block.first) * 3 + static_cast<std::size_t>(column)];
}

std::shared_ptr<IDataSetTexts> AuditTrailColumnTexts(std::shared_ptr<const CAuditTrailRowIndex> index, int column)
{
    return std::make_shared<CColumnTexts>(std::move(index), column);
}
