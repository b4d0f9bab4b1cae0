#pragma once
// CQuickLineCount: how many lines a cell's text takes in its slot with word wrap, found
// without laying the text out where that is sure: every character a printable one of the
// first 256 that the font itself has, the line breaks where the layout would break
// (Unicode's line-breaking rules; a text with a break elsewhere than after a blank is laid out), each line's width the sum of its characters' advances,
// and no line within a little of the slot's width, which kerning might tip. Laying out each
// cell is what measuring a table of a million rows spends its time on; a text that is not
// sure is still laid out.

#include <QFontMetricsF>
#include <QString>
#include <array>
#include <string_view>

class CQuickLineCount {
public:
    explicit CQuickLineCount(const QFont& font);

    // The lines, or 0 where not sure.
    int Lines(std::u16string_view text, int slotPixels);

private:
    // A character's advance; 0 not yet asked, negative: not one to add up.
    qreal Advance(char16_t unit);

    QFontMetricsF m_metrics;
    std::array<qreal, 256> m_advances{};
    QString m_text;
};
