// The pressure-dosing page on its real layouts: the two dosing switches never both on,
// fields that follow their boxes and the document flags, the limits as a minimum and
// maximum pair, and the high-pressure delay shown or hidden.
#include "conditions/gui/GasAdsPressureOptEditor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <vector>

#include "conditions/dosing/GasAdsPressureOpt.h"
#include "tests/conditions/gui/ConditionPageSupport.h"
#include "core/gui/QtText.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;
using Page = CGasAdsPressureOptEditor;

class PressureOptEditorTest : public CPageTest {
protected:
    // The page edits the block: the frame that owns the page goes before the block does.
    ~PressureOptEditorTest() override
    {
        delete frame;
        frame = nullptr;
    }

    Page* Open(const CSubsetOptions& flags, unsigned int templateId = Page::kTemplate, bool hideDelay = false,
               bool withHub = false)
    {
        NewFrame();
        page = new Page(templateId, block, flags, frame, withHub ? &hub : nullptr, withHub ? file : CFileSpec(),
                        hideDelay);
        EXPECT_TRUE(testgui::ShowActive(frame));
        return page;
    }

    CGasAdsPressureOpt block;
    Page* page = nullptr;
};

TEST_F(PressureOptEditorTest, CheckingOneDosingSwitchTurnsTheOtherOff)
{
    // Stored with both on (an older file): checking the low-pressure box again keeps it
    // and turns the second dose off; the other way round likewise.
    block.LowPressureDoseOn = 1;
    block.SecondDoseOn = 1;
    Open(CSubsetOptions());
    Click(*page, Page::kLowPressureSwitch);  // off: nothing else changes
    EXPECT_EQ(block.LowPressureDoseOn, 0);
    EXPECT_EQ(block.SecondDoseOn, 1);
    Click(*page, Page::kLowPressureSwitch);
    EXPECT_EQ(block.LowPressureDoseOn, 1);
    EXPECT_EQ(block.SecondDoseOn, 0);
    EXPECT_FALSE(Checked(*page, Page::kSecondDoseSwitch));
    Click(*page, Page::kSecondDoseSwitch);
    EXPECT_EQ(block.SecondDoseOn, 1);
    EXPECT_EQ(block.LowPressureDoseOn, 0);
    EXPECT_FALSE(Checked(*page, Page::kLowPressureSwitch));
}

TEST_F(PressureOptEditorTest, FieldsFollowTheirBoxes)
{
    Open(CSubsetOptions());
    const std::vector<int> lowDose{11622}, increment{11625}, secondDose{11636, 11641, 11644};
    const auto expect = [&](bool low, bool inc, bool second, const char* what) {
        for (int id : lowDose)
            EXPECT_EQ(Enabled(*page, id), low) << what << " " << id;
        for (int id : increment)
            EXPECT_EQ(Enabled(*page, id), inc) << what << " " << id;
        for (int id : secondDose)
            EXPECT_EQ(Enabled(*page, id), second) << what << " " << id;
        for (int id : {11627, 11632})
            EXPECT_TRUE(Enabled(*page, id)) << what << " " << id;
    };
    expect(false, false, false, "defaults");
    Click(*page, Page::kLowPressureSwitch);
    Click(*page, Page::kIncrementSwitch);
    expect(true, true, false, "low dose and increment");
    Click(*page, Page::kSecondDoseSwitch);
    expect(false, true, true, "second dose");
}

// Option 7178 turns the second dose's fields round: they apply while the box is clear.
// Capability 1052 shows the maximum decants.
TEST_F(PressureOptEditorTest, TheDocumentFlagsShapeTheSecondDose)
{
    Open(Flags({7178}));
    EXPECT_EQ(page->GetUpdateMask(), 5);
    EXPECT_TRUE(Enabled(*page, 11636));
    EXPECT_TRUE(Enabled(*page, 11641));
    EXPECT_FALSE(Control(*page, 11638)->isVisible());
    Click(*page, Page::kSecondDoseSwitch);
    EXPECT_FALSE(Enabled(*page, 11636));
    EXPECT_FALSE(Enabled(*page, 11644));

    block.SecondDoseOn = 0;
    Open(Flags({1052}));
    EXPECT_EQ(page->GetUpdateMask(), 7);
    EXPECT_TRUE(Control(*page, 11638)->isVisible());
    EXPECT_FALSE(Enabled(*page, 11638));
    Click(*page, Page::kSecondDoseSwitch);
    EXPECT_TRUE(Enabled(*page, 11638));
}

TEST_F(PressureOptEditorTest, TheLimitsAreAMinimumAndMaximumPair)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    block.SecondDoseOn = 1;
    Open(CSubsetOptions());
    Enter(*page, 11641, "12.5", 11644);
    EXPECT_EQ(block.SecondLowerLimit, 12.5);
    Enter(*page, 11644, "10", 11641);
    // The pair marks the field just edited and refuses the page's OK until it is mended.
    EXPECT_TRUE(page->HasActiveError());
    Enter(*page, 11644, "20", 11641);
    EXPECT_EQ(block.SecondUpperLimit, 20.0);
    EXPECT_FALSE(page->HasActiveError());
    Enter(*page, 11641, "1000", 11644);  // beyond the range
    EXPECT_EQ(block.SecondLowerLimit, 12.5);
}

TEST_F(PressureOptEditorTest, TheHighPressureDelayShowsAndHides)
{
    Open(CSubsetOptions(), Page::kHighPressureTemplate, true);
    EXPECT_EQ(Control(*page, 11621), nullptr);  // no low-pressure dose on this layout
    for (int id : {11604, 11605, 11606})
        EXPECT_FALSE(Control(*page, id)->isVisible()) << id;
    page->SetHighPressureHidden(false);
    for (int id : {11604, 11605, 11606})
        EXPECT_TRUE(Control(*page, id)->isVisible()) << id;
    EXPECT_EQ(qobject_cast<QLabel*>(Control(*page, 11605))->text(),
              ToQString(CStr(LoadFormat(6704) % DPressureRel().GetUnitText())));
}

// Under option 7178 a lock answer of 2 leaves the fields (mask 5) but locks the three
// dosing switches.
TEST_F(PressureOptEditorTest, TheLockAnswer)
{
    const struct {
        std::vector<int> flags;
        std::uint16_t answer;
        bool switchesLocked;
        bool fieldsLocked;
    } cases[] = {{{}, 2, true, true}, {{7178}, 2, true, false}, {{7178}, 4, true, true}, {{7178}, 8, false, false}};
    for (const auto& c : cases) {
        LockWith(c.answer);
        CSubsetOptions flags;
        for (int id : c.flags)
            flags.SetFlag(id, true);
        Open(flags, Page::kTemplate, false, true);
        for (int id : {Page::kLowPressureSwitch, Page::kIncrementSwitch, Page::kSecondDoseSwitch})
            EXPECT_EQ(Enabled(*page, id), !c.switchesLocked) << c.answer << " " << id;
        for (int id : {11627, 11632})
            EXPECT_EQ(Enabled(*page, id), !c.fieldsLocked) << c.answer << " " << id;
        delete frame;
        frame = nullptr;
        document.reset();
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
