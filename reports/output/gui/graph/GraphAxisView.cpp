#include "reports/output/gui/graph/GraphAxisView.h"

#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/gui/QtText.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/output/graph/TickLabel.h"
#include "reports/output/gui/graph/GraphAxisDlg.h"
#include "reports/output/gui/graph/GraphDialogRun.h"
#include "reports/output/gui/graph/ModalDlgManager.h"
#include "ui/frames/ColorRef.h"

namespace {

constexpr int kMeasureTickCount = 25;
constexpr int kEvenTitleShift = 20;
constexpr double kInchesPerMetre = 0.0254;
const QColor kCursorBoxColor(255, 255, 128);

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The top-left corner of a label box of that size placed at x, y by an axis kind.
QPoint LabelCorner(const QSize& size, std::int32_t x, std::int32_t y, int alignment)
{
    switch (alignment) {
    case kAxisBottomX:
        return {x - size.width() / 2, y};
    case kAxisTopX:
        return {x - size.width() / 2, y - size.height()};
    case kAxisRightY:
    case kAxisDepth2:
        return {x, y - size.height() / 2};
    default:
        return {x - size.width(), y - size.height() / 2};
    }
}

// The title as drawn: one longer than the room along its axis breaks at the space that
// leaves the shorter longest line, so that it shows whole on two lines.
QString FittedTitle(const QFontMetrics& metrics, const QString& title, int room)
{
    if (room <= 0 || metrics.horizontalAdvance(title) <= room)
        return title;
    int best = -1;
    int bestWidth = 0;
    for (qsizetype i = title.indexOf(QLatin1Char(' ')); i > 0; i = title.indexOf(QLatin1Char(' '), i + 1)) {
        const int width =
            std::max(metrics.horizontalAdvance(title.left(i)), metrics.horizontalAdvance(title.mid(i + 1)));
        if (best < 0 || width < bestWidth) {
            best = static_cast<int>(i);
            bestWidth = width;
        }
    }
    return best < 0 ? title : title.left(best) + QLatin1Char('\n') + title.mid(best + 1);
}

}  // namespace

CRSGraphAxisView::CRSGraphAxisView(CRSGraphAxisData* axis) : CGraphAxisScale(axis) {}

CRSGraphAxisView::~CRSGraphAxisView() = default;

std::int32_t CRSGraphAxisView::TickPixel(double value) const
{
    return ValueToPixel(IsLinear() ? value : std::log10(value));
}

void CRSGraphAxisView::Measure(QPainter& dc, std::int32_t plotWidth, std::int32_t plotHeight,
                               bool& perpendicularChanged, bool& alongChanged)
{
    const std::int32_t oldTitle = m_titleHeight;
    const std::int32_t oldThickness = m_labelThickness;
    const std::int32_t oldTick = m_tickLength;
    const std::int32_t oldBefore = m_overhangBefore;
    const std::int32_t oldAfter = m_overhangAfter;
    const std::int32_t oldDx = m_dx;
    const std::int32_t oldDy = m_dy;

    m_tickLength = dc.fontMetrics().horizontalAdvance(QLatin1Char('A'));
    m_titleHeight = 0;
    m_titleText = ToQString(m_axis->title);
    if (!m_titleText.isEmpty()) {
        m_axis->titleFont.Select(dc);
        // Only a title that runs along its axis can take the axis's length.
        const int turn = ((m_axis->titleFont.rotation % 1800) + 1800) % 1800;
        const bool along = IsVertical() ? turn == 900 : IsHorizontal() && turn == 0;
        m_titleText = FittedTitle(dc.fontMetrics(), m_titleText, along ? (IsVertical() ? plotHeight : plotWidth) : 0);
        m_titleHeight = dc.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, m_titleText).height();
        m_axis->titleFont.Unselect(dc);
    }
    MeasureLabels(dc);
    m_dx = IsDepth() ? plotWidth / 4 : 0;
    m_dy = IsDepth() ? plotHeight / 4 : 0;

    perpendicularChanged = oldTitle != m_titleHeight || oldThickness != m_labelThickness || oldTick != m_tickLength;
    alongChanged = oldBefore != m_overhangBefore || oldAfter != m_overhangAfter || oldDx != m_dx || oldDy != m_dy;
}

void CRSGraphAxisView::MeasureLabels(QPainter& dc)
{
    if (!m_ticksComputed)
        ComputeTicks(kMeasureTickCount);
    m_axis->tickFont.Select(dc);
    int thickness = 0;
    int along = 0;
    ForEachTick(m_firstMajor, m_maximum, m_majorStep, [&](double value) {
        const STickLabel label = FormatTickLabel(value, m_majorStep, IsLinear(), IsScientific(), ShowsMantissa());
        const QSize size = MeasureTickLabel(dc, label.main, label.exponent);
        thickness = std::max(thickness, IsVertical() ? size.width() : size.height());
        along = std::max(along, IsVertical() ? size.height() : size.width());
    });
    m_axis->tickFont.Unselect(dc);
    m_labelThickness = thickness;
    m_overhangBefore = along / 2 + 1;
    m_overhangAfter = along / 2 + 1;
}

QSize CRSGraphAxisView::MeasureTickLabel(QPainter& dc, const std::string& main, const std::string& exponent) const
{
    const QFontMetrics metrics = dc.fontMetrics();
    const int mainWidth = metrics.horizontalAdvance(Text(main));
    const int mainHeight = metrics.height();
    const int exponentWidth = exponent.empty() ? 0 : metrics.horizontalAdvance(Text(exponent));
    const int exponentHeight = exponent.empty() ? 0 : metrics.height();
    return {mainWidth + exponentWidth, std::max(exponentHeight / 2 + mainHeight, exponentHeight)};
}

void CRSGraphAxisView::DrawTickLabel(QPainter& dc, const std::string& main, const std::string& exponent,
                                     std::int32_t x, std::int32_t y, int alignment) const
{
    const QFontMetrics metrics = dc.fontMetrics();
    const QSize size = MeasureTickLabel(dc, main, exponent);
    const QPoint corner = LabelCorner(size, x, y, alignment);
    const int mainWidth = metrics.horizontalAdvance(Text(main));
    const int exponentHeight = exponent.empty() ? 0 : metrics.height();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    dc.drawText(QRect(corner.x(), corner.y() + exponentHeight / 2, mainWidth, metrics.height()), flags, Text(main));
    if (!exponent.empty())
        dc.drawText(QRect(corner.x() + mainWidth, corner.y(), size.width() - mainWidth, exponentHeight), flags,
                    Text(exponent));
}

void CRSGraphAxisView::DrawTicks(QPainter& dc, std::int32_t y0, std::int32_t y1, double start, double step,
                                 std::int32_t length, bool labels)
{
    const QPen linePen(ToQColor(m_axis->color), 1, Qt::SolidLine);
    const QPen textPen = dc.pen();  // the label font's colour
    ForEachTick(start, m_maximum, step, [&](double value) {
        const std::int32_t p = TickPixel(value);
        QPoint from;
        QPoint to;
        switch (Kind()) {
        case kAxisBottomX:
            from = {p, y0 + m_offset};
            to = {p, from.y() + length};
            break;
        case kAxisTopX:
            from = {p, y1 - m_offset};
            to = {p, from.y() - length};
            break;
        case kAxisLeftY:
            from = {m_x0 - m_offset, p};
            to = {from.x() - length, p};
            break;
        case kAxisRightY:
            from = {m_x1 + m_offset, p};
            to = {from.x() + length, p};
            break;
        default: {
            const double v = IsLinear() ? value : std::log10(value);
            from = {m_x1 + DepthX(v), m_y0 + DepthY(v)};
            to = {from.x() + length, from.y()};
            break;
        }
        }
        dc.setPen(linePen);
        dc.drawLine(from, to);
        if (labels) {
            const STickLabel label = FormatTickLabel(value, m_majorStep, IsLinear(), IsScientific(), ShowsMantissa());
            dc.setPen(textPen);
            DrawTickLabel(dc, label.main, label.exponent, to.x(), to.y(), Kind());
        }
    });
    dc.setPen(textPen);
}

void CRSGraphAxisView::DrawAxisBetween(QPainter& dc, std::int32_t y0, std::int32_t y1)
{
    dc.save();
    m_axis->tickFont.Select(dc);
    // Select gave the pen the label font's colour: labels keep it, lines take the axis colour.
    const QPen textPen = dc.pen();
    dc.setPen(QPen(ToQColor(m_axis->color), 1, Qt::SolidLine));
    switch (Kind()) {
    case kAxisBottomX:
        dc.drawLine(m_x0, y0 + m_offset, m_x1, y0 + m_offset);
        break;
    case kAxisTopX:
        dc.drawLine(m_x0, y1 - m_offset, m_x1, y1 - m_offset);
        break;
    case kAxisLeftY:
        dc.drawLine(m_x0 - m_offset, y0, m_x0 - m_offset, y1);
        break;
    case kAxisRightY:
        dc.drawLine(m_x1 + m_offset, y0, m_x1 + m_offset, y1);
        break;
    default:
        break;  // depth axes have no line
    }
    dc.setPen(textPen);
    DrawTicks(dc, y0, y1, m_firstMajor, m_majorStep, m_tickLength, true);
    const double minorStart = IsLinear() ? CeilTo(m_minimum, m_minorStep) : LogCeil(m_minimum, m_minorStep);
    DrawTicks(dc, y0, y1, minorStart, m_minorStep, m_tickLength / 2, false);
    m_axis->tickFont.Unselect(dc);
    dc.restore();
    DrawCursorValues(dc);
}

void CRSGraphAxisView::DrawAxis(QPainter& dc)
{
    DrawAxisBetween(dc, m_y0, m_y1);
}

void CRSGraphAxisView::DrawAxisAt(QPainter& dc, std::int32_t yBottom, std::int32_t yTop)
{
    DrawAxisBetween(dc, yBottom, yTop);
}

void CRSGraphAxisView::DrawTitle(QPainter& dc, std::int32_t yBottom, std::int32_t yTop, int titleIndex)
{
    std::int32_t y0 = m_y0;
    std::int32_t y1 = m_y1;
    if (Kind() == kAxisBottomX && yBottom != kNoPosition)
        y0 = yBottom;
    if (Kind() == kAxisTopX && yTop != kNoPosition)
        y1 = yTop;
    const std::int32_t across = m_offset + m_tickLength + m_labelThickness;
    const std::int32_t titleGap = static_cast<std::int32_t>(1.5 * m_titleHeight);
    std::int32_t x = (m_x0 + m_x1 + m_overhangAfter - m_overhangBefore) / 2;
    std::int32_t y = (y0 + y1 + m_overhangBefore - m_overhangAfter) / 2;
    switch (Kind()) {
    case kAxisBottomX:
        y = y0 + across;
        break;
    case kAxisTopX:
        y = y1 - across - m_titleHeight;
        break;
    case kAxisLeftY:
        x = m_x0 - titleGap - across + 1;
        if (titleIndex >= 0 && titleIndex % 2 == 0)
            x -= kEvenTitleShift;
        break;
    case kAxisRightY:
        x = m_x1 + across + titleGap - 1;
        break;
    default:
        x = m_dx / 2 + 2 * m_titleHeight + m_offset + m_x1 + m_tickLength + m_labelThickness - 2;
        y = y0 - (m_dy + m_labelThickness) / 3;
        break;
    }
    const QString title = ToQString(m_axis->title);
    if (title.isEmpty())
        return;
    // The title as measured, while it is still this axis's title.
    const QString text =
        QString(m_titleText).replace(QLatin1Char('\n'), QLatin1Char(' ')) == title ? m_titleText : title;
    dc.save();
    m_axis->titleFont.Select(dc);
    // The reference point is the top centre of the (possibly turned) text.
    dc.translate(x, y);
    dc.rotate(-m_axis->titleFont.rotation / 10.0);
    const QRect box = dc.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, text);
    dc.drawText(QRect(-box.width() / 2, 0, box.width(), box.height()), Qt::AlignHCenter | Qt::AlignTop, text);
    m_axis->titleFont.Unselect(dc);
    dc.restore();
}

void CRSGraphAxisView::DrawTitleAt(QPainter& dc, std::int32_t yBottom, std::int32_t yTop)
{
    DrawTitle(dc, yBottom, yTop, -1);
}

void CRSGraphAxisView::DrawAxisAndTitle(QPainter& dc, std::int32_t yBottom, std::int32_t yTop, bool drawAxis,
                                        int titleIndex)
{
    if (!m_axis->visible)
        return;
    if (IsHorizontal() && yBottom != kNoPosition) {
        DrawTitleAt(dc, yBottom, yTop);
        DrawAxisAt(dc, yBottom, yTop);
        return;
    }
    if (Kind() != kAxisDepth1)
        DrawTitle(dc, yBottom, yTop, titleIndex);
    if (drawAxis)
        DrawAxis(dc);
}

void CRSGraphAxisView::DrawGrid(QPainter& dc, std::int32_t yBottom, std::int32_t yTop)
{
    if (!m_axis->visible || IsDepth())
        return;
    std::int32_t y0 = m_y0;
    std::int32_t y1 = m_y1;
    if (IsHorizontal()) {
        if (yBottom != kNoPosition)
            y0 = yBottom;
        if (yTop != kNoPosition)
            y1 = yTop;
    }
    dc.save();
    dc.setBackgroundMode(Qt::OpaqueMode);
    const std::pair<std::uint8_t, double> levels[] = {{m_axis->minorGridStyle, m_minorStep},
                                                      {m_axis->majorGridStyle, m_majorStep}};
    for (const auto& [style, step] : levels) {
        if (style != kGridSolid && style != kGridDotted)
            continue;
        dc.setPen(QPen(ToQColor(m_axis->color), 1, style == kGridDotted ? Qt::DotLine : Qt::SolidLine));
        ForEachTick(m_firstMajor, m_maximum, step, [&](double value) {
            const std::int32_t p = TickPixel(value);
            // No grid line over the plot's frame.
            if (IsHorizontal() && p != m_x0 && p != m_x1)
                dc.drawLine(p, y0, p, y1);
            else if (IsVertical() && p != m_y0 && p != m_y1)
                dc.drawLine(m_x0, p, m_x1, p);
        });
    }
    dc.restore();
}

QSize CRSGraphAxisView::MeasureOnWindow(QWidget* window, const std::string& main, const std::string& exponent)
{
    QImage image(1, 1, QImage::Format_RGB32);
    const int dpiX = window ? window->logicalDpiX() : 96;
    const int dpiY = window ? window->logicalDpiY() : 96;
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpiX / kInchesPerMetre)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpiY / kInchesPerMetre)));
    QPainter dc(&image);
    m_axis->tickFont.Select(dc);
    const QSize size = MeasureTickLabel(dc, main, exponent);
    m_axis->tickFont.Unselect(dc);
    return size;
}

void CRSGraphAxisView::SetCursorValue(QWidget* window, int slot, bool show, std::int32_t x, std::int32_t y)
{
    if (IsDepth() || slot < 0 || slot >= kCursorSlots)
        return;
    SCursorValue& cursor = m_cursor[static_cast<std::size_t>(slot)];
    if (!show) {
        if (cursor.drawn && window)
            window->update(cursor.rect);
        cursor.shown = false;
        cursor.drawn = false;
        return;
    }
    const double value = PixelToValue(IsHorizontal() ? x : y);
    const STickLabel label = FormatTickLabel(value, m_minorStep / 10, IsLinear(), IsScientific(), true);
    const QSize size = MeasureOnWindow(window, label.main, label.exponent) + QSize(2, 2);
    const std::int32_t gap = m_offset + m_tickLength;
    QRect box(QPoint(0, 0), size);
    switch (Kind()) {
    case kAxisBottomX:
        box.moveTo(x - size.width() / 2, m_y0 + gap);
        break;
    case kAxisTopX:
        box.moveTo(x - size.width() / 2, m_y1 - gap - size.height());
        break;
    case kAxisLeftY:
        box.moveTo(m_x0 - gap - size.width(), y - size.height() / 2);
        break;
    default:
        box.moveTo(m_x1 + gap, y - size.height() / 2);
        break;
    }
    if (window)
        window->update(cursor.rect);
    cursor.label = label.main;
    cursor.exponent = label.exponent;
    cursor.rect = box;
    cursor.shown = true;
    if (window)
        window->update(box);
}

void CRSGraphAxisView::DrawCursorValues(QPainter& dc)
{
    for (SCursorValue& cursor : m_cursor) {
        if (!cursor.shown)
            continue;
        dc.save();
        dc.setPen(QPen(Qt::black, 1));
        dc.setBrush(kCursorBoxColor);
        dc.drawRect(cursor.rect.adjusted(0, 0, -1, -1));
        m_axis->tickFont.Select(dc);
        dc.setPen(Qt::black);
        DrawTickLabel(dc, cursor.label, cursor.exponent, cursor.rect.left() + 1,
                      cursor.rect.top() + cursor.rect.height() / 2, kAxisRightY);
        m_axis->tickFont.Unselect(dc);
        dc.restore();
        cursor.drawn = true;
    }
}

int CRSGraphAxisView::EditAxis(CModalDlgManager& manager)
{
    return RunDialogAndStore(manager, new CRSGraphAxisDlg(*m_axis, m_minimum, m_maximum, manager.GetDialogOwner()),
                             *m_axis);
}
