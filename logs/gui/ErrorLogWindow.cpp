/*
 * Keeps log lines in a list widget that fills the window, adding each at the end, trimming from
 * the top and selecting the newest.
 */
#include "logs/gui/ErrorLogWindow.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "core/gui/QtText.h"

namespace {
constexpr int kTitleId = 2560;
constexpr int kMaxLines = 100;
}  // namespace

CErrorLogWindow::CErrorLogWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_list(new QListWidget(this)) {
    setWindowTitle(ToQString(CStr(kTitleId)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    resize(600, 300);
}

void CErrorLogWindow::AddLine(const QString& line) {
    // The new line counts towards the limit: the 101st makes two go from the top, leaving 99 with
    // it. takeItem hands over ownership, hence the delete.
    m_list->addItem(line);
    // Past 100 lines the list is cut back to its 99 newest before the next one shows.
    if (m_list->count() > kMaxLines) {
        while (m_list->count() > kMaxLines - 1) delete m_list->takeItem(0);
    }
    m_list->setCurrentRow(m_list->count() - 1);
}

QStringList CErrorLogWindow::Lines() const {
    QStringList lines;
    for (int i = 0; i < m_list->count(); ++i) lines << m_list->item(i)->text();
    return lines;
}
