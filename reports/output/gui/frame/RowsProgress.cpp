#include "reports/output/gui/frame/RowsProgress.h"

#include "core/text/Format.h"

namespace {

// The label names the row every so many rows (the rows come a few dozen at a time).
constexpr std::uint64_t kRowsLabelEvery = 4096;

}  // namespace

CRowsProgress::CRowsProgress(QWidget* owner, CReportModel& model) : m_owner(owner), m_watcher(model.GetRowsWatcher())
{
    m_progress.emplace(owner, model.GetTitle());
    m_rowsFormat = kLayingOutRows;
    if (m_watcher)
        m_watcher([this](std::uint64_t row, std::uint64_t rows) { return OnRows(row, rows); });
}

CRowsProgress::~CRowsProgress()
{
    if (!m_progress)
        return;
    const bool cancelled = m_progress->WasCancelled();
    if (m_watcher)
        m_watcher({});
    m_progress.reset();
    if (cancelled && m_owner) {
        m_owner->update();
        for (QWidget* child : m_owner->findChildren<QWidget*>())
            child->update();
    }
}

void CRowsProgress::SetRowsLabel(unsigned int format)
{
    m_rowsFormat = format;
    m_relabel = true;
}

bool CRowsProgress::OnRows(std::uint64_t row, std::uint64_t rows)
{
    if (m_relabel || row % kRowsLabelEvery == 0) {
        m_progress->SetLabel(CStr(LoadFormat(m_rowsFormat) % row % rows));
        m_relabel = false;
    }
    return m_progress->Step(row, rows);
}

bool CRowsProgress::Step(unsigned int format, std::uint64_t done, std::uint64_t total)
{
    if (!m_progress)
        return true;
    m_progress->SetLabel(CStr(LoadFormat(format) % done % total));
    m_relabel = true;
    return m_progress->Step(done, total);
}
