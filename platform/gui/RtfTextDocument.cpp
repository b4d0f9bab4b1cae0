/*
 * Converts both ways between the paragraphs and runs of the RTF subset and the blocks and
 * fragments of a QTextDocument. Filling writes through one cursor, paragraph by paragraph; reading
 * walks the blocks and joins neighbouring fragments whose formats agree. Sizes are half points on
 * the RTF side and points on the Qt side, and colours are packed with red in the lowest byte. A
 * face or size that a fragment lacks is read from the document's default font, so a run written
 * without a face comes back with one.
 */
#include "platform/gui/RtfTextDocument.h"

#include <QBrush>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace platform {

namespace {

Qt::Alignment ToQtAlignment(RtfAlignment alignment)
{
    switch (alignment) {
    case RtfAlignment::Center: return Qt::AlignHCenter;
    case RtfAlignment::Right: return Qt::AlignRight;
    case RtfAlignment::Justify: return Qt::AlignJustify;
    case RtfAlignment::Left: break;
    }
    return Qt::AlignLeft;
}

RtfAlignment FromQtAlignment(Qt::Alignment alignment)
{
    // The flags are tested bit by bit because the value may also carry vertical alignment; with
    // none of the three set the paragraph counts as left aligned.
    if (alignment & Qt::AlignHCenter)
        return RtfAlignment::Center;
    if (alignment & Qt::AlignRight)
        return RtfAlignment::Right;
    if (alignment & Qt::AlignJustify)
        return RtfAlignment::Justify;
    return RtfAlignment::Left;
}

}  // namespace

QTextCharFormat ToTextCharFormat(const RtfCharFormat& format)
{
    QTextCharFormat qt;
    qt.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    qt.setFontItalic(format.italic);
    qt.setFontUnderline(format.underline);
    qt.setFontStrikeOut(format.strikeOut);
    if (!format.face.empty())
        qt.setFontFamilies({QString::fromStdU16String(format.face)});
    // Dividing by 2.0 keeps odd sizes: 17 half points become 8.5 points.
    qt.setFontPointSize(format.halfPoints / 2.0);
    // An automatic colour leaves the foreground unset, which FromTextCharFormat reads back as
    // automatic. Otherwise the low byte is red: 0x0000FF gives (255, 0, 0).
    if (!format.autoColor)
        qt.setForeground(QColor(static_cast<int>(format.color & 0xFF), static_cast<int>((format.color >> 8) & 0xFF),
                                static_cast<int>((format.color >> 16) & 0xFF)));
    return qt;
}

RtfCharFormat FromTextCharFormat(const QTextCharFormat& qt, const QTextDocument& document)
{
    RtfCharFormat format;
    // Qt has weights between normal and bold; those below Bold read as not bold.
    format.bold = qt.fontWeight() >= QFont::Bold;
    format.italic = qt.fontItalic();
    format.underline = qt.fontUnderline();
    format.strikeOut = qt.fontStrikeOut();
    const QStringList families = qt.fontFamilies().toStringList();
    format.face = (families.isEmpty() ? document.defaultFont().family() : families.first()).toStdU16String();
    const double points = qt.fontPointSize() > 0 ? qt.fontPointSize() : document.defaultFont().pointSizeF();
    // Rounds to the nearest half point: 8.5 points give 17, and 9.3 points (18.6) give 19.
    format.halfPoints = static_cast<int>(std::lround(points * 2));
    if (qt.hasProperty(QTextFormat::ForegroundBrush) && qt.foreground().style() != Qt::NoBrush) {
        const QColor color = qt.foreground().color();
        format.autoColor = false;
        format.color = static_cast<std::uint32_t>(color.red()) + 256u * static_cast<std::uint32_t>(color.green()) +
                       65536u * static_cast<std::uint32_t>(color.blue());
    }
    return format;
}

void SetDocumentContent(QTextDocument& document, const RtfDocument& content)
{
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const RtfParagraph& paragraph : content.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(ToQtAlignment(paragraph.alignment));
        // A cleared document still holds one empty block, so the first paragraph formats that
        // block; inserting one would leave a blank line on top. Content without paragraphs
        // therefore reads back as one empty paragraph.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const RtfRun& run : paragraph.runs)
            cursor.insertText(QString::fromStdU16String(run.text), ToTextCharFormat(run.format));
    }
}

RtfDocument DocumentContent(const QTextDocument& document)
{
    RtfDocument content;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        RtfParagraph paragraph;
        paragraph.alignment = FromQtAlignment(block.blockFormat().alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.text().isEmpty())
                continue;
            RtfRun run{fragment.text().toStdU16String(), FromTextCharFormat(fragment.charFormat(), document)};
            // Qt can split text over properties the RTF subset does not carry; fragments that look
            // the same after conversion are joined into one run.
            if (!paragraph.runs.empty() && paragraph.runs.back().format == run.format)
                paragraph.runs.back().text += run.text;
            else
                paragraph.runs.push_back(std::move(run));
        }
        content.paragraphs.push_back(std::move(paragraph));
    }
    return content;
}

}  // namespace platform
