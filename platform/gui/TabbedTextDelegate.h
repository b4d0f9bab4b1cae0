#pragma once
// Draws a list item whose text holds tabs as a list box with tab stops does: each part after
// a tab starts at the first stop right of the text before it, so the parts of every item
// line up in columns. Past the last stop a tab is a blank.

#include <QStyledItemDelegate>
#include <vector>

namespace platform {

class TabbedTextDelegate : public QStyledItemDelegate {
public:
    // Stops in pixels from the text's left edge, rising.
    TabbedTextDelegate(std::vector<int> stops, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where each part of the text starts, with the font's metrics.
    std::vector<int> PartOffsets(const QStringList& parts, const QFontMetrics& metrics) const;

private:
    std::vector<int> m_stops;
};

}  // namespace platform
