/*
 * Converts a small RTF document model into a QTextDocument, checks the blocks and character
 * formats it produced, then reads the model back and expects it unchanged.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "platform/gui/RtfTextDocument.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace platform;

TEST(RtfTextDocument, ParagraphsAndRunsBecomeBlocksAndFragments)
{
    RtfCharFormat bold;
    bold.bold = true;
    bold.face = u"Arial";
    bold.halfPoints = 28;
    RtfCharFormat red;
    red.face = u"Arial";
    red.autoColor = false;
    // Red sits in the lowest byte, so 0x0000FF has to come out as QColor(255, 0, 0).
    red.color = 0x0000FF;
    RtfDocument content;
    content.paragraphs.push_back({RtfAlignment::Center, {{u"Bold", bold}, {u" red", red}}});
    content.paragraphs.push_back({RtfAlignment::Right, {}});

    QTextDocument document;
    SetDocumentContent(document, content);
    ASSERT_EQ(document.blockCount(), 2);
    const QTextBlock first = document.begin();
    EXPECT_EQ(first.text(), QStringLiteral("Bold red"));
    EXPECT_EQ(first.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat boldFormat = first.begin().fragment().charFormat();
    EXPECT_EQ(boldFormat.fontWeight(), QFont::Bold);
    // Sizes count in half points: 28 becomes 14 points.
    EXPECT_DOUBLE_EQ(boldFormat.fontPointSize(), 14.0);
    // An automatic colour sets no brush at all, which keeps it distinct from an explicit black.
    EXPECT_FALSE(boldFormat.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ((++first.begin()).fragment().charFormat().foreground().color(), QColor(255, 0, 0));

    // The equality also covers the second paragraph, which has an alignment but no runs.
    EXPECT_EQ(DocumentContent(document), content);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
