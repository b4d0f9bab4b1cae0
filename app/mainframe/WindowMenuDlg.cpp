#include "app/mainframe/WindowMenuDlg.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/mainframe/WindowListMenu.h"
#include "platform/gui/ResourceText.h"
#include "resources/ResourceModule.h"

namespace {

constexpr unsigned kCaptionText = 3741;
constexpr unsigned kActivateText = 3742;
constexpr unsigned kCloseWindowText = 3743;
constexpr unsigned kOkText = 3744;

QString Text(unsigned id)
{
    return platform::FromResourceText(res::LoadString(id));
}

}  // namespace

CWindowMenuDlg::CWindowMenuDlg(QWidget* parent, QMdiArea* area, const CWindowListMenu& order)
    : QDialog(parent), m_area(area), m_order(order)
{
    setWindowTitle(Text(kCaptionText));
    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_activate = new QPushButton(Text(kActivateText), this);
    m_close = new QPushButton(Text(kCloseWindowText), this);
    auto* ok = new QPushButton(Text(kOkText), this);
    ok->setDefault(true);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_activate);
    buttons->addWidget(m_close);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_activate, &QPushButton::clicked, this, [this] { OnActivate(); });
    connect(m_close, &QPushButton::clicked, this, [this] { OnCloseWindows(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // Enter on the list (and a double click) activates the chosen window, as Activate does:
    // closing the dialog through OK would leave the user where he was.
    connect(m_list, &QListWidget::itemActivated, this, [this] { OnActivate(); });
    Refill();
}

void CWindowMenuDlg::Refill()
{
    m_list->clear();
    m_windows.clear();
    for (std::size_t index = 0; index < m_order.GetCount(); ++index) {
        QMdiSubWindow* window = m_order.GetWindow(index);
        if (!window)
            continue;
        m_windows.emplace_back(window);
        m_list->addItem(WindowCaption(window));
    }
    FitListToNames();
    // The active window starts selected.
    const QMdiSubWindow* current = m_area ? m_area->currentSubWindow() : nullptr;
    for (std::size_t row = 0; row < m_windows.size(); ++row) {
        if (m_windows[row] == current)
            m_list->setCurrentRow(static_cast<int>(row));
    }
    UpdateButtons();
}

void CWindowMenuDlg::FitListToNames()
{
    const QFontMetrics metrics(m_list->font());
    int widest = 0;
    for (int row = 0; row < m_list->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(m_list->item(row)->text()));
    // The item's own margins, the list's frame and a scroll bar beside the names.
    const int extra = 4 * m_list->spacing() + 2 * m_list->frameWidth() +
                      m_list->verticalScrollBar()->sizeHint().width() + metrics.averageCharWidth() * 2;
    // No wider than the screen leaves beside the buttons; beyond that the list scrolls.
    const QScreen* screen = this->screen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 4 : widest + extra;
    m_list->setMinimumWidth(std::min(widest + extra, room));
}

void CWindowMenuDlg::UpdateButtons()
{
    const int selected = static_cast<int>(m_list->selectedItems().size());
    m_activate->setEnabled(selected == 1);
    m_close->setEnabled(selected > 0);
}

void CWindowMenuDlg::OnActivate()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_windows.size()) || !m_windows[row] || !m_area)
        return;
    ActivateWindow(m_area, m_windows[row]);
    accept();
}

void CWindowMenuDlg::OnCloseWindows()
{
    std::vector<QPointer<QMdiSubWindow>> chosen;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isSelected() && row < static_cast<int>(m_windows.size()))
            chosen.push_back(m_windows[row]);
    }
    // A window may refuse (its document asks first) or take another one with it.
    QPointer<QMdiSubWindow> kept;
    for (const QPointer<QMdiSubWindow>& window : chosen) {
        if (window)
            window->close();
        if (window && !window->isHidden() && !kept)
            kept = window;
    }
    // A window still open asks its question now or once this dialog is gone (a running
    // analysis asks whether to cancel it): the dialog makes way, the window comes to the
    // front, and its question takes the keyboard, which this dialog would keep.
    if (kept && m_area) {
        ActivateWindow(m_area, kept);
        accept();
        return;
    }
    // Closed windows stay in the frame's order until the next menu opening; list only
    // those still open.
    std::vector<QPointer<QMdiSubWindow>> open;
    m_list->clear();
    for (const QPointer<QMdiSubWindow>& window : m_windows) {
        if (window && !window->isHidden()) {
            open.push_back(window);
            m_list->addItem(WindowCaption(window));
        }
    }
    m_windows = std::move(open);
    UpdateButtons();
}
