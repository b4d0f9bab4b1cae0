// The volume editor and its range dialog on their templates, offscreen: a cancelled edit
// leaves the list, an out-of-order cell refuses OK with 1713, "*.QNT" lists load and save
// through the file question, a range fills the list, and the range dialog refuses a minimum
// above its maximum.
#include "sample/hoa/gui/HOAVolumeEditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "core/quantities/QuantityTypes.h"
#include "sample/hoa/gui/HOAEditorIds.h"
#include "sample/hoa/gui/HOAFileChoice.h"
#include "sample/hoa/gui/HOAVolumeGrid.h"
#include "sample/hoa/gui/HOAVolumeRangeEditor.h"
#include "tests/sample/hoa/gui/HOAEditorTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "core/text/Format.h"
#include "ui/fields/grid/NumericGridColumns.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace hoa_editor;
using namespace hoa_test;
using Volumes = std::vector<double>;

// Fixture for tests that drive the real dialogs. What a dialog shows is checked from inside its
// modal loop, and what it hands back is checked after the loop has ended.
class HOAVolumeEditorTest : public CMessagesTest {
protected:
    // The chooser is set through a free function and outlives the test body, while the load and
    // save test installs a lambda that refers to its own locals. Resetting it here also covers a
    // test that stops early, so no later test can call into a dead stack frame.
    ~HOAVolumeEditorTest() override { SetHOAFileChooser(nullptr); }

    // Runs the editor with the steps, then closes it with OK or Cancel.
    bool Run(CHOAVolumeEditor& editor, const std::function<void()>& steps, bool ok)
    {
        // The steps run while the dialog is open and must leave it open, because the click that
        // follows them, 1 for OK or 2 for Cancel, is what ends the loop.
        return testgui::RunWhileModal([&] { return editor.RunModal(); },
                                      [&](QWidget*) {
                                          steps();
                                          Click(editor, ok ? 1 : 2);
                                      });
    }

    static std::vector<std::string> Cells(const CHOAVolumeEditor& editor)
    {
        std::vector<std::string> cells;
        // Reads column 0 from the top row down and trims padding, so expected lists hold just the
        // number with four decimals.
        for (int row = 0; row < editor.GetGrid()->GetDataRowCount(); ++row)
            cells.push_back(CStr(editor.GetGrid()->GetCellText(row, 0)).Trim().ToUtf8());
        return cells;
    }
};

TEST_F(HOAVolumeEditorTest, CancelLeavesTheListAsItWasAndOKHandsTheEditBack)
{
    // The same edit is made twice, first cancelled and then accepted, so the closing button is the
    // sole difference between the two outcomes.
    for (const bool ok : {false, true}) {
        Volumes volumes{1.0, 3.0};
        CHOAVolumeEditor editor(nullptr, volumes);
        EXPECT_EQ(Run(
                      editor,
                      [&] {
                          Click(editor, AppendButton);
                          // The appended 5 carries on the step between the last two rows: 3 - 1 =
                          // 2, and 3 + 2 = 5.
                          EXPECT_EQ(Cells(editor), (std::vector<std::string>{"1.0000", "3.0000", "5.0000"}));
                      },
                      ok),
                  ok);
        EXPECT_EQ(volumes, ok ? (Volumes{1.0, 3.0, 5.0}) : (Volumes{1.0, 3.0})) << ok;
    }
}

TEST_F(HOAVolumeEditorTest, AMiddleVolumeEqualToItsNeighbourRefusesOK)
{
    Volumes volumes{1.0, 2.0, 3.0};
    CHOAVolumeEditor editor(nullptr, volumes);
    EXPECT_FALSE(Run(
        editor,
        [&] {
            CHOAVolumeGrid* grid = editor.GetGrid();
            // Row 1 now equals row 0, giving 1, 1, 3. Volumes have to rise strictly, so equality
            // is already refused.
            SetNumericGridCell<double>(1, 0, grid->GetGridField(), 1.0);
            EXPECT_FALSE(grid->ValidateCellAt(1, 0));
            Click(editor, CVXFormDialog::IDOK);
            // Counted after both the direct check and the OK click, which together may account for
            // one message.
            EXPECT_EQ(Showed(CStr(InvalidEntry)), 1);
            // Run ends with Cancel and would return false anyway, so this visibility check is what
            // proves that OK did not close the dialog.
            EXPECT_TRUE(editor.GetWnd() != nullptr && editor.GetWnd()->isVisible()) << "OK was refused";
        },
        false));
    EXPECT_EQ(volumes, (Volumes{1.0, 2.0, 3.0}));
}

TEST_F(HOAVolumeEditorTest, QuantityListsLoadSortedAfterTheDefaultAndSave)
{
    const auto list = InProgramFolder("two.QNT");
    const auto saved = InProgramFolder("saved.QNT");
    // Written in falling order and without a final line end, so the load has to sort and to accept
    // an unterminated last line.
    WriteBytes(list, "2\n1");
    std::vector<EHOAFileChoice> asked;
    // Answers by the kind of question and records each one, so a load that asked for a save path
    // would show up in the order checked below.
    SetHOAFileChooser([&](EHOAFileChoice choice) {
        asked.push_back(choice);
        return std::vector<CStr>{PathText(choice == EHOAFileChoice::LoadVolumes ? list : saved)};
    });
    Volumes volumes{5.0};
    CHOAVolumeEditor editor(nullptr, volumes);
    EXPECT_TRUE(Run(
        editor,
        [&] {
            Click(editor, LoadVolumesButton);
            // The old 5 is gone: the default 0.0001 comes first, then the file's values in rising
            // order.
            EXPECT_EQ(Cells(editor), (std::vector<std::string>{"0.0001", "1.0000", "2.0000"}));
            EXPECT_EQ(editor.GetTitle().ToUtf8(), list.string());
            Click(editor, SaveVolumesButton);
        },
        true));
    EXPECT_EQ(asked, (std::vector<EHOAFileChoice>{EHOAFileChoice::LoadVolumes, EHOAFileChoice::SaveVolumes}));
    EXPECT_EQ(volumes, (Volumes{0.0001, 1.0, 2.0}));
    // The file holds the numbers in short form, 1 and not 1.0000, one per line with a closing line
    // end, and the default entry is saved with the rest.
    EXPECT_EQ(ReadBytes(saved), "0.0001\n1\n2\n");
}

TEST_F(HOAVolumeEditorTest, AListThatCannotBeOpenedIsToldAndChangesNothing)
{
    SetHOAFileChooser([&](EHOAFileChoice) { return std::vector<CStr>{PathText(InProgramFolder("missing.QNT"))}; });
    Volumes volumes{5.0};
    CHOAVolumeEditor editor(nullptr, volumes);
    // Closed with OK on purpose: after Cancel the list would be unchanged whatever the failed load
    // had done to the grid.
    Run(editor, [&] { Click(editor, LoadVolumesButton); }, true);
    EXPECT_EQ(Showed(CStr(LoadFormat(CannotOpenFormat) % PathText(InProgramFolder("missing.QNT")).ToWide())), 1);
    EXPECT_EQ(volumes, Volumes{5.0});
}

TEST_F(HOAVolumeEditorTest, ARangeOfFivePointsReplacesTheDefaultOrFillsAroundAHeldVolume)
{
    // A lone default 0.0001 is dropped, while the held 3 coincides with a point of the range and
    // must appear once, so both cases end with five rows.
    const struct {
        Volumes before;
        Volumes after;
    } cases[] = {{{0.0001}, {1.0, 2.0, 3.0, 4.0, 5.0}}, {{3.0}, {1.0, 2.0, 3.0, 4.0, 5.0}}};
    for (const auto& c : cases) {
        Volumes volumes = c.before;
        CHOAVolumeEditor editor(nullptr, volumes);
        EXPECT_TRUE(Run(
            editor,
            [&] {
                // Has to exist before the Range button is clicked, since that click opens a second
                // modal dialog and these steps are what fill it in and close it. Five points from
                // 1 to 5 lie (5 - 1) / (5 - 1) = 1 apart.
                testgui::ModalSteps range([&](QWidget* window) {
                    TypeInto(window, RangeMinimum, "1");
                    TypeInto(window, RangeMaximum, "5");
                    TypeInto(window, RangePoints, "5");
                    ClickIn(window, 1);
                });
                Click(editor, RangeButton);
                EXPECT_EQ(Cells(editor),
                          (std::vector<std::string>{"1.0000", "2.0000", "3.0000", "4.0000", "5.0000"}));
            },
            true));
        EXPECT_EQ(volumes, c.after);
    }
}

TEST_F(HOAVolumeEditorTest, TheRangeDialogRefusesAMinimumAboveTheMaximum)
{
    DVolumeAds minimum;
    DVolumeAds maximum;
    UINVolumePoints points;
    minimum.SetValue(1.0);
    maximum.SetValue(5.0);
    CHOAVolumeRangeEditor range(nullptr, minimum, maximum, points);
    EXPECT_FALSE(testgui::RunWhileModal([&] { return range.RunModal(); },
                                        [&](QWidget* window) {
                                            // 6 is above the maximum of 5 set before the dialog
                                            // opened.
                                            TypeInto(window, RangeMinimum, "6");
                                            ClickIn(window, 1);
                                            EXPECT_TRUE(window->isVisible()) << "OK was refused";
                                            // After the refusal the OK button is disabled as well,
                                            // so the same input cannot simply be confirmed again.
                                            EXPECT_FALSE(Enabled(range, 1));
                                            // Cancel ends the loop and yields the false result, so
                                            // the refusal itself rests on the two checks above.
                                            ClickIn(window, 2);
                                        }));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
