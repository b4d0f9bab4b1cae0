/*
 * Draws a strip of equally sized tabs and keeps it in step with the editors of a container window.
 * AddPage appends a tab and its editor together, so a tab index is also an index into m_pages, and
 * an event filter on the editor renews the label when its title changes. A tab chosen by the user
 * passes through currentChanged to OnCurrentChanged, which asks the frame to show the editor. In
 * the other direction the frame calls ShowCurrentPage, where m_quiet stops the signal from going
 * back to the frame. The error mark is stored as the tab's data and read again at each paint.
 */
#include "storage/gui/TabPanel.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QShortcut>
#include <QStyleOptionTab>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "storage/gui/container/Container.h"
#include "storage/gui/editors/Editor.h"
#include "ui/frames/DialogFonts.h"
#include "ui/frames/PageSwitchKeys.h"

namespace {

// The focus frame's distance from the current tab's edges.
constexpr int kTabFocusInset = 3;

}  // namespace

CTabPanel::CTabPanel(CContainer* frame, const QRect& rect) : QTabBar(frame), CVXFrameInterface(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("TabPanel%1").arg(kControlId));
    setFont(GetDialogFont());
    setExpanding(false);
    setUsesScrollButtons(false);
    setDrawBase(false);
    setElideMode(Qt::ElideNone);
    setFocusPolicy(Qt::StrongFocus);
    // A null rectangle leaves the geometry to whoever places the strip.
    if (!rect.isNull())
        setGeometry(rect);
    connect(this, &QTabBar::currentChanged, this, [this](int index) { OnCurrentChanged(index); });
    if (frame)
        m_pageKeys = InstallPageSwitchKeys(frame, false, [this](int step) { SwitchPage(step); });
}

CTabPanel::~CTabPanel()
{
    // The keys belong to the frame's window, which outlives the strip.
    for (const QPointer<QShortcut>& shortcut : m_pageKeys)
        delete shortcut.data();
}

QString CTabPanel::SplitLabel(const QString& label)
{
    if (label.contains(QLatin1Char('\n')))
        return label;
    const int blanks = static_cast<int>(label.count(QLatin1Char(' ')));
    QString split = label;
    if (blanks == 1) {
        split.replace(QLatin1Char(' '), QLatin1Char('\n'));
        return split;
    }
    // With several blanks only those after index half change. "Profit and Loss" has 15 characters,
    // so half is 7 and the scan starts at 8: the blank at 6 stays, the one at 10 becomes the
    // break, giving "Profit and" over "Loss".
    const int half = static_cast<int>(label.size()) / 2;
    for (int i = half + 1; i < split.size(); ++i) {
        if (split[i] == QLatin1Char(' '))
            split[i] = QLatin1Char('\n');
    }
    return split;
}

void CTabPanel::AddPage(Editor* editor)
{
    if (!editor)
        return;
    // The height is fixed by the font when the first tab is added. A text height of 16 gives a tab
    // height of 48 and a text offset of 16; paintEvent takes off half a line, so the text starts
    // at 8 and two lines reach to 40, centred in the tab.
    if (count() == 0) {
        const int textHeight = QFontMetrics(font()).height();
        m_tabHeight = 3 * textHeight;
        m_textOffset = (m_tabHeight - textHeight) / 2;
    }
    // QTabBar makes the first tab current by itself and emits currentChanged; m_quiet keeps that
    // from selecting an editor in the frame.
    m_quiet = true;
    const int index = addTab(QString());
    m_quiet = false;
    m_pages.emplace_back(editor);
    setTabData(index, editor->HasActiveError());
    SetLabel(index, editor->windowTitle());
    // Needed for titles set after the page was added; eventFilter finds the tab by the editor's
    // address.
    editor->installEventFilter(this);
}

void CTabPanel::SetLabel(int index, const QString& text)
{
    const QString label = SplitLabel(text);
    const QFontMetrics metrics(font());
    const QStringList lines = label.split(QLatin1Char('\n'));
    // Only the first two lines are measured. The shared width grows to the widest label and does
    // not shrink when a title gets shorter; only FitTabs can reduce it.
    for (int line = 0; line < 2; ++line) {
        const QString part = line < lines.size() ? lines[line] : QString();
        m_tabWidth = std::max(m_tabWidth, metrics.horizontalAdvance(part));
    }
    setTabText(index, label);
    updateGeometry();
    update();
}

bool CTabPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        for (std::size_t index = 0; index < m_pages.size(); ++index) {
            // An editor that has been destroyed leaves a null QPointer, which matches no watched
            // object.
            if (m_pages[index] == watched)
                SetLabel(static_cast<int>(index), m_pages[index]->windowTitle());
        }
    }
    return QTabBar::eventFilter(watched, event);
}

void CTabPanel::SetErrorFlag(int index, bool error)
{
    if (index < 0 || index >= count())
        return;
    setTabData(index, error);
    update(tabRect(index));
}

bool CTabPanel::GetErrorFlag(int index) const
{
    return index >= 0 && index < count() && tabData(index).toBool();
}

int CTabPanel::FitTabs()
{
    const int tabs = count();
    if (tabs == 0)
        return width();
    const int client = width();
    // Three tabs of 100 in a strip of 400 get a step of 33, so they become 133 wide and 1 pixel is
    // left. A step of at most 2 pixels is ignored, which leaves nearly fitting tabs alone.
    if (tabs * m_tabWidth != client) {
        const int step = (client - tabs * m_tabWidth) / tabs;
        if (std::abs(step) > 2)
            m_tabWidth += step;
    }
    // The division rounds toward zero, so tabs can still be too wide: three of 110 in 320 get a
    // step of -3 and take 321, and one more pixel off each leaves 2 spare. The width stops at 1,
    // so a very narrow strip can give a negative result.
    while (m_tabWidth > 1 && tabs * m_tabWidth > client)
        --m_tabWidth;
    updateGeometry();
    update();
    return client - tabs * m_tabWidth;
}

void CTabPanel::ShowCurrentPage(int index)
{
    m_currentPage = index;
    m_quiet = true;
    setCurrentIndex(index);
    m_quiet = false;
}

bool CTabPanel::ActivateView()
{
    if (count() == 0)
        return false;
    setFocus(Qt::OtherFocusReason);
    return true;
}

QWidget* CTabPanel::GetViewWindow() const
{
    return const_cast<CTabPanel*>(this);
}

QSize CTabPanel::tabSizeHint(int) const
{
    return QSize(m_tabWidth, m_tabHeight);
}

void CTabPanel::OnCurrentChanged(int index)
{
    // Ignores changes made by the program, the -1 of a strip without a current tab, and a page
    // that is already shown.
    if (m_quiet || index < 0 || index == m_currentPage)
        return;
    m_currentPage = index;
    if (m_frame)
        m_frame->SelectEditor(index, false);
}

// Tab and Shift+Tab leave the strip as they leave any control: on to the current page's
// first field, back to the button bar's last one. The pages are switched by the arrow keys
// on the strip (the tab bar's own) and by Ctrl+Tab and Ctrl+Shift+Tab (SwitchPage).
bool CTabPanel::event(QEvent* event)
{
    // Caught here because QWidget::event uses Tab to move the focus before keyPressEvent would see
    // it.
    if (event->type() == QEvent::KeyPress && m_frame) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            m_frame->SetActiveView(this);
            // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier, so both are
            // tested.
            if (key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier))
                m_frame->PreviousView();
            else
                m_frame->NextView();
            return true;
        }
    }
    return QTabBar::event(event);
}

void CTabPanel::SwitchPage(int step)
{
    if (count() < 2 || !m_frame)
        return;
    // The focus leaves the page before it is hidden: Qt would pass it on as by Tab.
    const bool onStrip = hasFocus();
    if (!onStrip)
        setFocus(Qt::OtherFocusReason);
    // Adding count keeps the remainder from going negative: with four tabs, step -1 from tab 0
    // gives 3, and step 1 from tab 3 gives 0. m_quiet is not set, so the signal makes the frame
    // show the page.
    setCurrentIndex((currentIndex() + step + count()) % count());
    if (onStrip)
        return;
    // The frame has switched by now, so this is the new page's editor.
    if (Editor* editor = m_frame->GetCurrentEditor())
        editor->FocusCurrentField();
}

void CTabPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    for (int index = 0; index < count(); ++index) {
        const QRect rect = tabRect(index);
        const bool error = tabData(index).toBool();
        QColor back = palette().color(QPalette::Button);
        // An error takes precedence over the current tab's colour, so a current tab with an error
        // is still painted as an error.
        if (error)
            back = m_highlight;
        else if (index == currentIndex())
            back = palette().color(QPalette::Dark);
        painter.fillRect(rect, back);
        painter.setPen(palette().color(QPalette::Mid));
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height;
        // the -1 keeps the line inside the tab.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect.adjusted(2, m_textOffset - QFontMetrics(font()).height() / 2, -2, 0),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, tabText(index));
        // The strip's keyboard focus: a dotted frame inside the current tab, as a focused
        // control shows it; without it the arrow keys would seem to do nothing.
        if (index == currentIndex() && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
            painter.drawRect(rect.adjusted(kTabFocusInset, kTabFocusInset, -kTabFocusInset - 1, -kTabFocusInset - 1));
        }
    }
}
