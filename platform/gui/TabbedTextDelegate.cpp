/*
 * Draws and measures list items whose text is split at tabs into columns. PartOffsets gives the
 * left edge of each part; paint lets the style draw the item without text and then places the
 * parts itself, while sizeHint uses the same offsets to find the width. The stops are set once in
 * the constructor and serve each item, which is what lines the columns up.
 */
#include "platform/gui/TabbedTextDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QStyle>

namespace platform {

TabbedTextDelegate::TabbedTextDelegate(std::vector<int> stops, QObject* parent)
    : QStyledItemDelegate(parent), m_stops(std::move(stops))
{
}

// Gives one offset per part. With stops 50 and 100, a blank of 4 and parts 30, 60 and 20 wide, the
// offsets are 0, 50 and 114: the second part ends at 110, past the last stop, so the third follows
// after a blank.
std::vector<int> TabbedTextDelegate::PartOffsets(const QStringList& parts, const QFontMetrics& metrics) const
{
    std::vector<int> offsets;
    int end = 0;
    for (const QString& part : parts) {
        int start = 0;
        if (!offsets.empty()) {
            start = end + metrics.horizontalAdvance(QLatin1Char(' '));
            for (int stop : m_stops) {
                // The stop must lie strictly to the right: text ending exactly at 50 moves on to
                // 100. Taking the first match is right only because the stops rise.
                if (stop > end) {
                    start = stop;
                    break;
                }
            }
        }
        offsets.push_back(start);
        end = start + metrics.horizontalAdvance(part);
    }
    return offsets;
}

void TabbedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QStringList parts = item.text.split(QLatin1Char('\t'));
    // Without this the style would draw the whole text as well, under the parts.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Background, selection and focus as the style draws them; the text by parts.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QFontMetrics metrics(item.font);
    const std::vector<int> offsets = PartOffsets(parts, metrics);
    const bool selected = item.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(area);
    // The style's own text inset (the same for every part).
    const int inset = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &item, widget) + 1;
    for (int i = 0; i < parts.size(); ++i) {
        // Each rectangle keeps the full width although it starts further right, so it can reach
        // beyond the item; the clip set above cuts the text off at the edge.
        const QRect place(area.left() + inset + offsets[static_cast<std::size_t>(i)], area.top(),
                          area.width(), area.height());
        painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
    }
    painter->restore();
}

QSize TabbedTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QStringList parts = item.text.split(QLatin1Char('\t'));
    const QFontMetrics metrics(item.font);
    const std::vector<int> offsets = PartOffsets(parts, metrics);
    item.text = parts.join(QLatin1Char(' '));
    QSize size = QStyledItemDelegate::sizeHint(item, index);
    // Splitting gives at least one part even for an empty text, so back() is valid on both lists.
    const int tabbed = offsets.back() + metrics.horizontalAdvance(parts.back());
    // Leaves a blank after the last part: offset 50, width 20 and a blank of 4 need 74 pixels,
    // unless the base hint is wider.
    size.setWidth(std::max(size.width(), tabbed + metrics.horizontalAdvance(QLatin1Char(' '))));
    return size;
}

}  // namespace platform
