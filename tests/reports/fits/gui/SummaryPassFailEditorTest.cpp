// The pass/fail test editor on its own template, offscreen: the item choice and what it
// does to the limits, the fields that follow their check boxes and the chosen item, OK
// and Cancel.
#include "reports/fits/gui/SummaryPassFailEditor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <functional>

#include "core/quantities/QuantityTypes.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using Editor = CSummaryPassFailEditor;

bool Enabled(const Editor& editor, int id)
{
    // A missing control counts as disabled, so an EXPECT_FALSE on this also passes for an id that
    // is not there; only an EXPECT_TRUE proves the control exists.
    const QWidget* control = editor.GetDlgItem(id);
    return control != nullptr && control->isEnabled();
}

bool Checked(const Editor& editor, int id)
{
    // The cast gives null both for a missing control and for one that is no button; either then
    // reads as unchecked.
    const auto* button = qobject_cast<const QAbstractButton*>(editor.GetDlgItem(id));
    return button != nullptr && button->isChecked();
}

void Click(const Editor& editor, int id)
{
    QWidget* control = editor.GetDlgItem(id);
    // A failed ASSERT leaves only this helper, not the calling test, which goes on without the
    // click.
    ASSERT_NE(control, nullptr) << id;
    // On the mark: a radio button or check box takes clicks on its mark and text only.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
}

// Runs the editor with the steps, then closes it with OK or Cancel.
bool RunEditor(Editor& editor, const std::function<void()>& steps, bool ok)
{
    return testgui::RunWhileModal([&] { return editor.RunModal(); },
                                  [&](QWidget*) {
                                      steps();
                                      // This click is made even when an ASSERT inside the steps
                                      // fails, because that returns from the steps alone. Without
                                      // it nothing here would end the modal run.
                                      Click(editor, ok ? 1 : 2);
                                  });
}

CSummaryPassFail AreaTest()
{
    CSummaryPassFail test;
    test.testOn = 1;
    test.item = CSummaryPassFail::BETSurfaceArea;
    // The item has to be set before this call, which fits the limits to it; the Cancel test relies
    // on the upper limit having the DSurfaceArea formatter.
    test.SetLimitFormatters();
    test.lowerLimit.SetRawValue(123.0);
    test.upperLimit.SetRawValue(456.0);
    return test;
}

TEST(SummaryPassFailEditor, ChoosingAVolumeResetsTheLimitsToItsQuantity)
{
    CSummaryPassFail test = AreaTest();
    Editor editor(nullptr, test);
    const TFormattedNumeric<double> volume(DPoreVolume::StaticFormatter());
    EXPECT_TRUE(RunEditor(
        editor,
        [&] {
            // Initialising keeps the stored limits.
            EXPECT_EQ(test.lowerLimit.GetValue(), 123.0);
            EXPECT_EQ(test.upperLimit.GetValue(), 456.0);
            EXPECT_TRUE(Checked(editor, 11502));
            EXPECT_FALSE(Enabled(editor, Editor::kAdsorptionPressure));
            // The editor works on the caller's record itself, so the click shows in test while the
            // dialog is still open.
            Click(editor, 11508);
            EXPECT_EQ(test.item, CSummaryPassFail::SinglePointAdsorptionVolume);
            // Addresses are compared: the limits must refer to the one static formatter of the
            // quantity, and an equal copy would fail.
            EXPECT_EQ(&test.lowerLimit.GetFormatter(), &DPoreVolume::StaticFormatter());
            EXPECT_EQ(&test.upperLimit.GetFormatter(), &DPoreVolume::StaticFormatter());
            // The old 123 is neither kept nor converted, since an area means nothing as a volume.
            EXPECT_EQ(test.lowerLimit.GetValue(), DPoreVolume::StaticFormatter().GetDefault());
            EXPECT_EQ(test.upperLimit.GetValue(), DPoreVolume::StaticFormatter().GetDefault());
            EXPECT_TRUE(Enabled(editor, Editor::kAdsorptionPressure));
            EXPECT_FALSE(Enabled(editor, Editor::kDesorptionPressure));
            const auto* units = qobject_cast<const QLabel*>(editor.GetDlgItem(11563));
            ASSERT_NE(units, nullptr);
            EXPECT_EQ(units->text().toStdString(), volume.GetUnitText().ToUtf8());
        },
        true));
    EXPECT_EQ(test.item, CSummaryPassFail::SinglePointAdsorptionVolume);
}

TEST(SummaryPassFailEditor, CancelPutsBackTheTestAsItWas)
{
    CSummaryPassFail test = AreaTest();
    Editor editor(nullptr, test);
    // By the time Cancel is pressed the click has replaced the item and reset both limits, so all
    // of that has to be undone.
    EXPECT_FALSE(RunEditor(editor, [&] { Click(editor, 11508); }, false));
    EXPECT_EQ(test.item, CSummaryPassFail::BETSurfaceArea);
    EXPECT_EQ(test.lowerLimit.GetValue(), 123.0);
    EXPECT_EQ(test.upperLimit.GetValue(), 456.0);
    EXPECT_EQ(&test.upperLimit.GetFormatter(), &DSurfaceArea::StaticFormatter());
}

TEST(SummaryPassFailEditor, StoredTypeOutsideTheButtonsBecomesTheFirst)
{
    // Item 0 has button 11501, so item 30 has 11501 + 30 = 11531, the last one; 31 is the first
    // value past the end and falls back to 0 just as 40 does.
    const struct {
        std::uint16_t stored;
        std::uint16_t kept;
        int checked;
    } cases[] = {{40, 0, 11501}, {30, 30, 11531}, {31, 0, 11501}};
    for (const auto& c : cases) {
        CSummaryPassFail test;
        test.item = static_cast<CSummaryPassFail::EPassFailType>(c.stored);
        Editor editor(nullptr, test);
        // Checked before the dialog runs: the constructor already corrects the stored type.
        EXPECT_EQ(test.item, c.kept) << c.stored;
        RunEditor(editor, [&] { EXPECT_TRUE(Checked(editor, c.checked)) << c.stored; }, false);
    }
}

TEST(SummaryPassFailEditor, LimitFieldsFollowTheirCheckBoxes)
{
    CSummaryPassFail test = AreaTest();
    // Only the lower limit starts on, so one click on each box swaps them: upper goes from 0 to 1,
    // lower from 1 to 0.
    test.lowerOn = 1;
    Editor editor(nullptr, test);
    RunEditor(
        editor,
        [&] {
            EXPECT_FALSE(Enabled(editor, Editor::kUpperLimit));
            EXPECT_FALSE(Enabled(editor, Editor::kUpperMessage));
            EXPECT_TRUE(Enabled(editor, Editor::kLowerLimit));
            EXPECT_TRUE(Enabled(editor, Editor::kLowerMessage));
            Click(editor, Editor::kUpperOn);
            Click(editor, Editor::kLowerOn);
            EXPECT_TRUE(Enabled(editor, Editor::kUpperLimit));
            EXPECT_TRUE(Enabled(editor, Editor::kUpperMessage));
            EXPECT_FALSE(Enabled(editor, Editor::kLowerLimit));
            EXPECT_FALSE(Enabled(editor, Editor::kLowerMessage));
        },
        true);
    EXPECT_EQ(test.upperOn, 1);
    EXPECT_EQ(test.lowerOn, 0);
}

TEST(SummaryPassFailEditor, OkWithAChangeMarksTheParentModified)
{
    for (const bool change : {false, true}) {
        CSummaryPassFail test = AreaTest();
        CMessageFormDlg parent(nullptr, Editor::kTemplate);
        Editor editor(&parent, test);
        EXPECT_TRUE(RunEditor(
            editor,
            [&] {
                if (change)
                    Click(editor, Editor::kUpperOn);
            },
            true));
        // OK is pressed in both passes, so OK by itself must leave the parent unmodified.
        EXPECT_EQ(parent.IsModified(), change);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
