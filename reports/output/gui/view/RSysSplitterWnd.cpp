#include "reports/output/gui/view/RSysSplitterWnd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "platform/gui/ControlInfo.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/pages/PixelRect.h"
#include "resources/StyleFlags.h"

namespace {

constexpr double kDefaultFraction = 0.2;
constexpr int kFractionTextSize = 65;  // at most 64 characters
// The header pane grows to show the whole header, up to half the view: the page below
// keeps room for its tables and graphs.
constexpr int kMostForHeader = 50;
constexpr int kHeaderPadding = 6;

// "rptsys.ini" beside the program's settings file.
CIniFile ReportSettings()
{
    CFileSpec file = GetProgramSettingsFile();
    file.SetFileName(CStr(u"rptsys.ini"));
    return CIniFile(file);
}

// The stored fraction; the default for a missing file or key and for a value that is not
// a number.
double ReadFraction()
{
    CStr text;
    ReportSettings().GetString(CStr(u"Settings"), CStr(u"SplitLoc"), text, kFractionTextSize, CStr(u"0.2"));
    const std::string narrow = text.Trim().ToUtf8();
    double value = kDefaultFraction;
    const char* end = narrow.data() + narrow.size();
    const auto [stop, error] = std::from_chars(narrow.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop == narrow.data() || !std::isfinite(value))
        return kDefaultFraction;
    return value;
}

void WriteFraction(double fraction)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", fraction);
    ReportSettings().WriteString(CStr(u"Settings"), CStr(u"SplitLoc"), CStr::FromUtf8(text));
}

}  // namespace

CRSysSplitterWnd::CRSysSplitterWnd(QWidget* parent) : QWidget(parent), m_fraction(ReadFraction())
{
    setWindowTitle(QStringLiteral("CReportTypeWinFrame"));
    platform::SetControlInfo(this, kControlId, platform::ControlClass::None,
                             res::style::WS_CHILD | res::style::WS_VISIBLE);
    setCursor(Qt::SizeVerCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CRSysSplitterWnd::~CRSysSplitterWnd()
{
    delete m_top;
    m_top = nullptr;
    delete m_bottom;
    m_bottom = nullptr;
}

void CRSysSplitterWnd::SetReport(CReportTypeData* report)
{
    delete m_top;
    delete m_bottom;
    m_top = new CReportTypeWin(CReportTypeWin::kHeaderOnly);
    m_bottom = new CReportTypeWin(CReportTypeWin::kBodyOnly);
    if (report) {
        m_top->AttachReport(report);
        m_top->Create(report->GetName(), SPixelRect{}, this);
        m_bottom->AttachReport(report);
        m_bottom->Create(report->GetName(), SPixelRect{}, this);
        // The header fits itself to the page's width: the panes follow its height.
        if (CReportDataItemViewBase* header = m_top->GetHeaderView(); header && header->GetItemWindow())
            header->GetItemWindow()->installEventFilter(this);
        // The pages finish fitting their items once shown.
        QTimer::singleShot(0, this, [this] { Layout(); });
    } else {
        m_top->Create(CStr(u"EmptyTop"), SPixelRect{}, this);
        m_bottom->Create(CStr(u"EmprtBottom"), SPixelRect{}, this);
    }
    Layout();
}

int CRSysSplitterWnd::BarTop() const
{
    const int chosen = static_cast<int>((m_height - kBarHeight) * m_fraction);
    return std::max(chosen, std::min(HeaderHeight(), (m_height - kBarHeight) * kMostForHeader / 100));
}

// The header pane's height that shows the whole header, with the scroll bar under it when
// the header is wider than the pane; 0 without a header.
int CRSysSplitterWnd::HeaderHeight() const
{
    const CReportDataItemViewBase* header = m_top != nullptr ? m_top->GetHeaderView() : nullptr;
    if (header == nullptr)
        return 0;
    const SPixelRect r = header->GetScreenRect();
    int height = r.bottom + kHeaderPadding;
    const QScrollBar* bar = m_top->horizontalScrollBar();
    if (r.right > m_width || bar->maximum() > bar->minimum())
        height += bar->sizeHint().height();
    return height;
}

void CRSysSplitterWnd::Layout()
{
    const int y = BarTop();
    if (m_top) {
        m_top->setGeometry(0, 0, m_width, y);
        if (m_bottom)
            m_bottom->setGeometry(0, y + 4, m_width, m_height - y - 4);
    } else if (m_bottom) {
        m_bottom->setGeometry(0, 0, m_width, m_height);
    }
}

bool CRSysSplitterWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && m_top != nullptr && m_top->GetHeaderView() != nullptr &&
        watched == m_top->GetHeaderView()->GetItemWindow()) {
        Layout();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void CRSysSplitterWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(0, BarTop(), m_width, kBarHeight), m_top ? QColor(192, 192, 192) : QColor(Qt::white));
}

void CRSysSplitterWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_width = width() > 0 ? width() : 1;
    m_height = std::max(height(), kBarHeight);
    Layout();
}

void CRSysSplitterWnd::mousePressEvent(QMouseEvent* event)
{
    const int y = event->position().toPoint().y();
    const int bar = BarTop();
    if (event->button() == Qt::LeftButton && !m_dragging && y >= bar && y <= bar + kBarHeight) {
        m_dragging = true;
        m_dragStart = event->position().toPoint();
        grabMouse();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CRSysSplitterWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    releaseMouse();
    if (m_height > kBarHeight) {
        const int moved = event->position().toPoint().y() - m_dragStart.y();
        m_fraction = std::clamp(m_fraction + static_cast<double>(moved) / (m_height - kBarHeight), 0.0, 1.0);
        update();
        Layout();
        WriteFraction(m_fraction);
    }
    event->accept();
}

void CRSysSplitterWnd::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void CRSysSplitterWnd::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_top)
        m_top->setFocus(event->reason());
    if (m_bottom)
        m_bottom->setFocus(event->reason());
}
