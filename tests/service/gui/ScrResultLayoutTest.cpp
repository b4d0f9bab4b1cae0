// The run view's geometry: the setting "BodyPos" read and written, the panes laid out by the
// upper pane's share, and the divider found and dropped.
#include <gtest/gtest.h>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Str.h"
#include "service/gui/ScrResultLayout.h"

namespace VESTRA_TEST_FILE {

namespace {

const CStr kKey(u"BodyPos");

void SetBodyPos(const char16_t* text) { GetProgramSettings().WriteString(CIniFile::Private, kKey, CStr(text)); }

CStr StoredBodyPos()
{
    CStr text;
    GetProgramSettings().GetString(CIniFile::Private, kKey, text, 32, CStr());
    return text;
}

struct ScrResultLayoutTest : ::testing::Test {
    ~ScrResultLayoutTest() override { SetBodyPos(u"0.5"); }
};

TEST_F(ScrResultLayoutTest, BodyPosIsReadClampedAndNeverNaN)
{
    struct Case {
        const char16_t* text;
        double share;
    };
    const Case cases[] = {
        {u"0.5", 0.5},   {u"0.3", 0.3},   {u" 0.7", 0.7}, {u"0.95", 0.9}, {u"0.05", 0.1},
        {u"0", 0.1},     {u"1", 0.9},     {u"-2", 0.1},   {u"text", 0.1}, {u"0.25xyz", 0.25},
        {u"nan", 0.5},   {u"NAN", 0.5},   {u"inf", 0.5},  {u"-inf", 0.5}, {u"infinity", 0.5},
    };
    for (const Case& c : cases) {
        SetBodyPos(c.text);
        EXPECT_DOUBLE_EQ(ReadBodyPos(), c.share) << CStr(c.text).ToUtf8();
    }
}

TEST_F(ScrResultLayoutTest, BodyPosIsWrittenAsPrintfFixed)
{
    WriteBodyPos(0.9);
    EXPECT_EQ(StoredBodyPos(), CStr(u"0.900000"));
    WriteBodyPos(0.1234567);
    EXPECT_EQ(StoredBodyPos(), CStr(u"0.123457"));
    EXPECT_DOUBLE_EQ(ReadBodyPos(), 0.123457);
}

TEST_F(ScrResultLayoutTest, PanesFollowTheShare)
{
    // One part: the upper frame takes the whole height, the lower one is hidden.
    SScrPaneLayout one = LayoutScrPanes(600, 400, 1, 0.3);
    EXPECT_EQ(one.upper.left, 15);
    EXPECT_EQ(one.upper.top, 35);
    EXPECT_EQ(one.upper.width, 570);
    EXPECT_EQ(one.upper.height, 400);
    EXPECT_FALSE(one.lowerShown);

    // Two parts: 0.5 x (400 - 14) = 193 above, the lower frame at 193 + 50.
    SScrPaneLayout half = LayoutScrPanes(600, 400, 2, 0.5);
    EXPECT_TRUE(half.lowerShown);
    EXPECT_EQ(half.upper.height, 193);
    EXPECT_EQ(half.lower.top, 243);
    EXPECT_EQ(half.lower.height, 193);
    EXPECT_EQ(half.lower.left, 15);
    EXPECT_EQ(half.lower.width, 570);

    // 0.3 x 386 = 115.8 and 0.7 x 386 = 270.2, both cut.
    SScrPaneLayout third = LayoutScrPanes(600, 400, 3, 0.3);
    EXPECT_EQ(third.upper.height, 115);
    EXPECT_EQ(third.lower.top, 165);
    EXPECT_EQ(third.lower.height, 270);
}

TEST_F(ScrResultLayoutTest, TheDividerIsTenPixelsBelowTheUpperPane)
{
    // (460 - 70) x 0.5 = 195: the divider takes y from 230 to 239.
    EXPECT_FALSE(IsOverScrDivider(229, 460, 0.5));
    EXPECT_TRUE(IsOverScrDivider(230, 460, 0.5));
    EXPECT_TRUE(IsOverScrDivider(239, 460, 0.5));
    EXPECT_FALSE(IsOverScrDivider(240, 460, 0.5));
}

TEST_F(ScrResultLayoutTest, ADropSetsTheShareWithinItsBounds)
{
    struct Case {
        int y;
        int clientHeight;
        double share;
        double after;
    };
    // Client height 460: H = 386, span = 193 + 193 + 14 = 400.
    const Case cases[] = {
        {235, 460, 0.5, 0.5},  {155, 460, 0.5, 0.3}, {315, 460, 0.5, 0.7},
        {35, 460, 0.5, 0.1},   {455, 460, 0.5, 0.9}, {0, 460, 0.5, 0.1},
        // No height for the panes: a span of 0 (client 60: -7 - 7 + 14) or below (client 0:
        // -29 - 44 + 14) leaves the share.
        {100, 60, 0.5, 0.5},   {0, 60, 0.5, 0.5},    {100, 0, 0.4, 0.4},  {0, 0, 0.7, 0.7},  {-500, 10, 0.3, 0.3},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DragScrDivider(c.y, c.clientHeight, c.share), c.after) << c.y << " " << c.clientHeight;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
