#pragma once
// CSingleLineFit: whether a cell's text surely stands on one line of its slot, found
// without laying the text out: every character a printable one of the first 256 that the
// font itself has, and the sum of their advances inside the slot with room to spare for
// kerning. Laying out each cell with word wrap is what measuring a table of a million
// rows spends its time on; a text that may wrap, or needs another font, is still laid out.

#include <QFontMetricsF>
#include <array>
#include <string_view>

class CSingleLineFit {
public:
    explicit CSingleLineFit(const QFont& font);

    bool Fits(std::u16string_view text, int slotPixels);

private:
    QFontMetricsF m_metrics;
    // A character's advance; 0 not yet asked, negative: not one to add up.
    std::array<qreal, 256> m_advances{};
};
