#include "reports/output/gui/pages/QuickLineCount.h"

#include <QTextBoundaryFinder>

namespace {

// Kerning and rounding may make a laid-out line a little wider or narrower than the sum of
// its advances: a break decided within this much of the slot is not sure.
constexpr qreal kSpareShare = 0.03;
constexpr qreal kSparePixels = 2.0;

}  // namespace

CQuickLineCount::CQuickLineCount(const QFont& font) : m_metrics(font) {}

qreal CQuickLineCount::Advance(char16_t unit)
{
    if (unit >= m_advances.size())
        return -1.0;
    qreal& advance = m_advances[unit];
    if (advance == 0.0) {
        const QChar ch(unit);
        // Controls and the soft hyphen break or vanish; a missing glyph comes from another
        // font, whose line may be taller.
        const bool plain = ch.isPrint() && unit != 0xAD && m_metrics.inFont(ch);
        advance = plain ? m_metrics.horizontalAdvance(ch) : -1.0;
        if (plain && advance <= 0.0)
            advance = -1.0;
    }
    return advance;
}

int CQuickLineCount::Lines(std::u16string_view text, int slotPixels)
{
    // A line break at the text's end adds no line, as the table shows the text; blanks at
    // a line's end hang past the slot and start no line of their own.
    if (!text.empty() && text.back() == u'\n') {
        text.remove_suffix(1);
        if (!text.empty() && text.back() == u'\r')
            text.remove_suffix(1);
    }
    while (!text.empty() && text.back() == u' ')
        text.remove_suffix(1);
    if (text.empty())
        return 0;
    const qreal slot = static_cast<qreal>(slotPixels);
    const qreal sureBelow = slot / (1.0 + kSpareShare) - kSparePixels;
    const qreal sureAbove = slot * (1.0 + kSpareShare) + kSparePixels;
    qreal whole = 0.0;
    for (const char16_t unit : text) {
        const qreal advance = Advance(unit);
        if (advance < 0.0)
            return 0;
        whole += advance;
    }
    if (whole <= sureBelow)
        return 1;

    // The layout breaks at every blank and wherever Unicode's rules allow; a text that they
    // let break elsewhere than after a blank (a hyphen, a slash) is laid out.
    m_text = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, m_text);
    for (qsizetype end = breaks.toNextBoundary(); end > 0 && end < m_text.size(); end = breaks.toNextBoundary())
        if (text[static_cast<std::size_t>(end) - 1] != u' ')
            return 0;

    // Greedy: each word with the blanks before it goes on the line if the line's width up
    // to the word's end fits, else the word starts the next line.
    int lines = 1;
    qreal line = 0.0;    // the line's width up to its last word
    qreal blanks = 0.0;  // the blanks after it
    std::size_t i = 0;
    while (i < text.size()) {
        for (; i < text.size() && text[i] == u' '; ++i)
            blanks += m_advances[u' '];
        qreal word = 0.0;
        for (; i < text.size() && text[i] != u' '; ++i)
            word += m_advances[text[i]];
        // A word wider than a line on its own is broken otherwise.
        if (word > sureBelow)
            return 0;
        const qreal ink = line + blanks + word;
        if (line > 0.0 && ink > sureBelow && ink < sureAbove)
            return 0;
        if (line > 0.0 && ink >= sureAbove) {
            ++lines;
            line = word;
        } else {
            line = ink;
        }
        blanks = 0.0;
    }
    return lines;
}
