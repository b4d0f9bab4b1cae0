// The free-space page on its three real layouts: the type buttons each layout has, the
// fields each type enables, the lock mask from the hub, and the cold offset of the
// offset models.
#include "conditions/gui/GasAdsFreespaceEditor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <vector>

#include "conditions/freespace/GasAdsFreespace.h"
#include "core/gui/QtText.h"
#include "tests/conditions/gui/ConditionPageSupport.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "ui/fields/choice/VXRadioField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;

class FreespaceEditorTest : public CPageTest {
protected:
    // The page edits the block: the frame that owns the page goes before the block does.
    ~FreespaceEditorTest() override
    {
        delete frame;
        frame = nullptr;
    }

    CGasAdsFreespaceEditor* Open(const CSubsetOptions& flags, bool withHub = false)
    {
        NewFrame();
        page = new CGasAdsFreespaceEditor(block, flags, frame, withHub ? &hub : nullptr, withHub ? file : CFileSpec());
        currentWhenMade = page->GetCurrentField();
        EXPECT_TRUE(testgui::ShowActive(frame));
        return page;
    }

    CGasAdsFreespace block;
    CGasAdsFreespaceEditor* page = nullptr;
    CVXField* currentWhenMade = nullptr;
};

TEST_F(FreespaceEditorTest, TheLayoutDecidesTheTypeButtons)
{
    const struct {
        std::vector<int> flags;
        int templateId;
        std::size_t buttons;
    } cases[] = {{{1031, 1043}, 5279, 8}, {{1043}, 5491, 8}, {{}, 5294, 5}};
    for (const auto& c : cases) {
        CSubsetOptions flags;
        for (int id : c.flags)
            flags.SetFlag(id, true);
        block.FreeSpaceType = EnumFreeSpaceType::MeasuredAlternate;
        Open(flags);
        EXPECT_EQ(page->GetTemplateId(), c.templateId);
        EXPECT_EQ(page->GetTypeGroup()->GetButtons().size(), c.buttons) << c.templateId;
        // A type the layout has no button for starts as measured.
        EXPECT_EQ(block.FreeSpaceType, c.buttons == 8 ? EnumFreeSpaceType::MeasuredAlternate
                                                      : EnumFreeSpaceType::Measured);
        EXPECT_EQ(currentWhenMade, page->GetTypeGroup());
    }
}

TEST_F(FreespaceEditorTest, EachTypeEnablesItsFields)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open(Flags({1043}));
    const std::vector<int> measuring{11536, 11540, 11541}, entered{11531, 11534}, preset{12517, 12520, 12523};
    const auto expectOnly = [&](const std::vector<int>& on, const char* what) {
        for (const auto* group : {&measuring, &entered, &preset})
            for (int id : *group)
                EXPECT_EQ(Enabled(*page, id), group == &on) << what << " " << id;
    };
    expectOnly(measuring, "measured");
    Click(*page, 11523);
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Entered);
    expectOnly(entered, "entered");
    Click(*page, 11522);
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::MeasuredPreset);
    expectOnly(preset, "preset");
    Enter(*page, 12520, "18.5", 12523);
    EXPECT_EQ(block.PresetWarmFreeSpace.GetValue(), 18.5);
    EXPECT_EQ(block.GetWarmFreeSpace().GetValue(), 18.5);
    Click(*page, 11528);
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::NoFreeSpace);
    expectOnly({}, "none");
}

// The tester's steps on this program's own layout: Entered, 20 and 50 typed, then "Measured with
// preset values". A run of that type is handed the preset pair (GetWarmFreeSpace and
// GetColdFreeSpace), so the page shows that pair, beside its type and editable, and greys the
// entered one; what is typed there is what a run takes.
TEST_F(FreespaceEditorTest, ThePlainLayoutShowsThePresetPairARunTakes)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open(CSubsetOptions());
    ASSERT_EQ(page->GetTemplateId(), CGasAdsFreespaceEditor::kPlainTemplate);
    Click(*page, 11523);
    Enter(*page, 11531, "20", 11534);
    Enter(*page, 11534, "50", 11531);
    Click(*page, 11522);
    ASSERT_EQ(block.FreeSpaceType, EnumFreeSpaceType::MeasuredPreset);

    const struct {
        int control;
        bool enabled;
        const char* shown;
    } fields[] = {{12520, true, "16.0000"}, {12523, true, "45.0000"}, {11531, false, "20.0000"},
                  {11534, false, "50.0000"}};
    for (const auto& f : fields) {
        EXPECT_EQ(Enabled(*page, f.control), f.enabled) << f.control;
        EXPECT_EQ(Text(*page, f.control), f.shown) << f.control;
    }
    EXPECT_EQ(block.GetWarmFreeSpace().GetValue(), 16.0);
    EXPECT_EQ(block.GetColdFreeSpace().GetValue(), 45.0);

    Enter(*page, 12520, "18.5", 12523);
    Enter(*page, 12523, "52.25", 12520);
    EXPECT_EQ(block.GetWarmFreeSpace().GetValue(), 18.5);
    EXPECT_EQ(block.GetColdFreeSpace().GetValue(), 52.25);
    EXPECT_EQ(block.WarmFreeSpace.GetValue(), 20.0);
    EXPECT_EQ(block.ColdFreeSpace.GetValue(), 50.0);
    // This layout has no preset evacuation time: a run of preset values measures nothing.
    EXPECT_EQ(Control(*page, 12517), nullptr);

    // Back to Entered: the entered pair is the run's again, and the preset one is greyed.
    Click(*page, 11523);
    EXPECT_TRUE(Enabled(*page, 11531));
    EXPECT_FALSE(Enabled(*page, 12520));
    EXPECT_FALSE(Enabled(*page, 12523));
    EXPECT_EQ(block.GetWarmFreeSpace().GetValue(), 20.0);
}

TEST_F(FreespaceEditorTest, TheOutgasDurationFollowsItsBox)
{
    Open(CSubsetOptions());
    EXPECT_FALSE(Enabled(*page, 11543));
    Click(*page, 11541);
    EXPECT_EQ(block.OutgasSwitch, 1);
    EXPECT_TRUE(Enabled(*page, 11543));
    // Another type disables the box and the duration with it.
    Click(*page, 11523);
    EXPECT_FALSE(Enabled(*page, 11541));
    EXPECT_FALSE(Enabled(*page, 11543));
}

// The document's answer disables the registered fields whose mask meets it; option 7178
// leaves bit 2 out of the mask. The outgas duration is not registered: it goes only with
// its box.
TEST_F(FreespaceEditorTest, TheHubAnswerDisablesFieldsByTheirMask)
{
    const struct {
        std::vector<int> flags;
        std::uint16_t answer;
        bool disabled;
    } cases[] = {{{}, 2, true}, {{}, 4, true}, {{7178}, 2, false}, {{7178}, 1, true}, {{7178}, 8, false}};
    block.OutgasSwitch = 1;
    for (const auto& c : cases) {
        LockWith(c.answer);
        CSubsetOptions flags;
        for (int id : c.flags)
            flags.SetFlag(id, true);
        Open(flags, true);
        EXPECT_EQ(page->GetUpdateMask(), c.flags.empty() ? 7 : 5);
        for (int id : {11536, 11540, 11541})
            EXPECT_EQ(Enabled(*page, id), !c.disabled) << c.answer << " " << id;
        EXPECT_EQ(Enabled(*page, 11543), !c.disabled);
        delete frame;
        frame = nullptr;
        document.reset();
    }
}

// Offset models: a cold value beyond 10 is from another model and is cleared when the page
// opens; the field takes -10 to 10 as a bare number.
TEST_F(FreespaceEditorTest, TheOffsetFieldOfFlag1031)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    block.FreeSpaceType = EnumFreeSpaceType::Entered;
    block.ColdFreeSpace.SetRawValue(12.5);
    Open(Flags({1031}));
    EXPECT_EQ(block.ColdFreeSpace.GetValue(), 0.0);
    EXPECT_EQ(Control(*page, 11531), nullptr);  // no warm value on this layout
    ASSERT_TRUE(Enabled(*page, 11534));
    Enter(*page, 11534, "-9.5", 11521);
    EXPECT_EQ(block.ColdFreeSpace.GetValue(), -9.5);
    Enter(*page, 11534, "10.5", 11521);
    EXPECT_EQ(block.ColdFreeSpace.GetValue(), -9.5);
    auto* units = qobject_cast<QLabel*>(Control(*page, 11535));
    ASSERT_NE(units, nullptr);
    EXPECT_TRUE(units->text().isEmpty());

    block.ColdFreeSpace.SetRawValue(-9.5);
    Open(Flags({1031}));
    EXPECT_EQ(block.ColdFreeSpace.GetValue(), -9.5);
    EXPECT_EQ(Text(*page, 11534), "-9.5000");
}

TEST_F(FreespaceEditorTest, Option7180NamesTheValuesAmbientAndAnalysis)
{
    Open(Flags({7180}));
    EXPECT_EQ(qobject_cast<QLabel*>(Control(*page, 11530))->text(), ToQString(CStr(8189u)));
    EXPECT_EQ(qobject_cast<QLabel*>(Control(*page, 11533))->text(), ToQString(CStr(8190u)));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
