/*
 * Fills a list from a sample log and registers it as the log's view, so later entries arrive
 * through InsertLineAtTop.
 */
#include "sample/gui/SampleLogListView.h"

#include "core/gui/QtText.h"
#include "sample/log/SampleLog.h"

SampleLogListView::SampleLogListView(std::shared_ptr<CSampleLog> log, QWidget* parent)
    : QListWidget(parent), m_log(std::move(log))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    if (!m_log)
        return;
    const auto& entries = m_log->GetEntries();
    // Walked backwards so that the log's last entry lands in row 0.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        addItem(ToQString(SampleLogLine(entry->GetTime(), entry->GetText())));
    m_log->SetView(this);
}

SampleLogListView::~SampleLogListView()
{
    // Another list may have become the view meanwhile; its registration must stay.
    if (m_log && m_log->GetView() == this)
        m_log->SetView(nullptr);
}

void SampleLogListView::InsertLineAtTop(const CStr& line)
{
    insertItem(0, ToQString(line));
    scrollToTop();
}
