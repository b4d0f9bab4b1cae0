// The grid control's in-place editing, driven with keys and the mouse: what starts and ends an
// edit, where the focus cell goes, what the listener hears and what the cells then show.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <memory>

#include "platform/gui/ButtonAdapter.h"
#include "platform/gui/VirtualKeys.h"
#include "platform/gui/grid/GridAdapter.h"
#include "tests/platform/gui/grid/GridTestForm.h"

namespace VESTRA_TEST_FILE {

namespace {

using gridtest::GridForm;
using platform::GridCellId;

// Follows one edit from the first key to the end. The typed text lives in the editor alone until
// Enter; then the listener is asked to accept it, hears that the edit ended, and only after that
// does the focus cell move from (1,2) to (2,2).
TEST(GridEditTest, TypingEditsTheFocusCellAndEnterKeepsTheTextAndMovesDown) {
    GridForm form;
    form.grid->SetItemText(1, 2, QStringLiteral("old"));
    ASSERT_TRUE(form.Show());
    form.FocusCell(1, 2);

    GridForm::Type(QStringLiteral("12"));
    ASSERT_TRUE(form.grid->IsEditing());
    EXPECT_EQ(form.EditorText(), "12") << "the first character replaces the text";
    EXPECT_EQ(form.grid->GetItemText(1, 2), "old") << "nothing is kept while typing";

    GridForm::Key(Qt::Key_Return);
    EXPECT_FALSE(form.grid->IsEditing());
    // The whole log is compared, so an extra or reordered notification fails as well.
    EXPECT_EQ(form.log, (QStringList{"accept 1,2 12 shown 12", "end 1,2 12", "sel 2,2"}));
    EXPECT_EQ(form.grid->GetItemText(1, 2), "12");
    // Only a text kept from an edit marks the cell; the refused one in a later test leaves the
    // flag clear.
    EXPECT_TRUE(form.grid->GetItemState(1, 2) & platform::GVIS_MODIFIED);
    EXPECT_EQ(form.grid->GetFocusCell(), (GridCellId{2, 2}));
    EXPECT_EQ(GridForm::Focus(), form.grid) << "the grid takes the focus back from its editor";
}

TEST(GridEditTest, KeysMoveTheFocusCellWithinTheDataCells) {
    struct Case {
        const char* name;
        GridCellId from;
        Qt::Key key;
        GridCellId to;
    };
    // The data cells run from 1 to 3 in both directions. Home therefore stops at column 1, and a
    // key that would leave this range keeps the focus cell where it is.
    const Case cases[] = {
        {"up", {2, 2}, Qt::Key_Up, {1, 2}},          {"down", {2, 2}, Qt::Key_Down, {3, 2}},
        {"left", {2, 2}, Qt::Key_Left, {2, 1}},      {"right", {2, 2}, Qt::Key_Right, {2, 3}},
        {"home", {2, 2}, Qt::Key_Home, {2, 1}},      {"end", {2, 2}, Qt::Key_End, {2, 3}},
        {"up at the top", {1, 1}, Qt::Key_Up, {1, 1}}, {"left at the edge", {3, 1}, Qt::Key_Left, {3, 1}},
        {"down at the bottom", {3, 3}, Qt::Key_Down, {3, 3}},
    };
    GridForm form;
    ASSERT_TRUE(form.Show());
    for (const Case& c : cases) {
        form.FocusCell(c.from.row, c.from.col);
        GridForm::Key(c.key);
        EXPECT_EQ(form.grid->GetFocusCell(), c.to) << c.name;
        // A key that moves nothing must be silent, so the expected log is empty when from and to
        // are the same. The exact comparison in each round needs a log without entries from the
        // rounds before.
        const QStringList expected =
            c.to == c.from ? QStringList{} : QStringList{QStringLiteral("sel %1,%2").arg(c.to.row).arg(c.to.col)};
        EXPECT_EQ(form.log, expected) << c.name;
    }
}

TEST(GridEditTest, ArrowsEndAnEditBegunByTypingButMoveTheCaretInOneBegunWithF2) {
    GridForm form;
    form.grid->SetItemText(2, 2, QStringLiteral("ab"));
    ASSERT_TRUE(form.Show());

    form.FocusCell(2, 2);
    GridForm::Type(QStringLiteral("7"));
    // In an edit begun by typing, Right ends it and moves on in one stroke: the 7 is kept in (2,2)
    // and the focus cell becomes (2,3).
    GridForm::Key(Qt::Key_Right);
    EXPECT_FALSE(form.grid->IsEditing());
    EXPECT_EQ(form.grid->GetItemText(2, 2), "7");
    EXPECT_EQ(form.grid->GetFocusCell(), (GridCellId{2, 3}));

    form.FocusCell(2, 2);
    GridForm::Key(Qt::Key_F2);
    ASSERT_TRUE(form.grid->IsEditing());
    EXPECT_EQ(form.EditorText(), "7") << "F2 keeps the text";
    // After F2 the same kind of key belongs to the editor. Left puts the caret in front of the 7,
    // so the typed 5 gives "57" and not "75".
    GridForm::Key(Qt::Key_Left);
    GridForm::Type(QStringLiteral("5"));
    EXPECT_TRUE(form.grid->IsEditing());
    EXPECT_EQ(form.EditorText(), "57") << "the caret moved over the text";
    // Up still ends an F2 edit, keeps "57" and goes to the cell above.
    GridForm::Key(Qt::Key_Up);
    EXPECT_FALSE(form.grid->IsEditing());
    EXPECT_EQ(form.grid->GetItemText(2, 2), "57");
    EXPECT_EQ(form.grid->GetFocusCell(), (GridCellId{1, 2}));
}

TEST(GridEditTest, EscapeDropsTheEditAndEnterOrADoubleClickOpenIt) {
    GridForm form;
    form.grid->SetItemText(1, 1, QStringLiteral("kept"));
    ASSERT_TRUE(form.Show());
    form.FocusCell(1, 1);

    GridForm::Type(QStringLiteral("x"));
    GridForm::Key(Qt::Key_Escape);
    EXPECT_FALSE(form.grid->IsEditing());
    EXPECT_TRUE(form.window.isVisible()) << "Escape ends the edit, not the dialog";
    EXPECT_EQ(form.grid->GetItemText(1, 1), "kept");
    // A dropped edit reports its end with the cell's old text and asks for no acceptance.
    EXPECT_EQ(form.log, (QStringList{"end 1,1 kept"}));

    // With no edit open, Enter starts one on the existing text instead of moving down.
    GridForm::Key(Qt::Key_Return);
    EXPECT_EQ(form.EditorText(), "kept");
    GridForm::Key(Qt::Key_Escape);

    // The double click works on a cell that did not have the focus before, without a first click
    // to select it.
    QTest::mouseDClick(form.grid->viewport(), Qt::LeftButton, Qt::NoModifier, form.CellCentre(2, 3));
    EXPECT_EQ(form.grid->GetEditCell(), (GridCellId{2, 3}));
}

TEST(GridEditTest, AClickMovesTheFocusCellAndASecondClickEditsIt) {
    GridForm form;
    ASSERT_TRUE(form.Show());
    form.FocusCell(1, 1);
    QTest::mouseClick(form.grid->viewport(), Qt::LeftButton, Qt::NoModifier, form.CellCentre(3, 2));
    EXPECT_EQ(form.grid->GetFocusCell(), (GridCellId{3, 2}));
    EXPECT_FALSE(form.grid->IsEditing());
    EXPECT_EQ(form.log, (QStringList{"sel 3,2"}));

    // The cell already has the focus now, so the same click that only selected it before opens the
    // editor.
    QTest::mouseClick(form.grid->viewport(), Qt::LeftButton, Qt::NoModifier, form.CellCentre(3, 2));
    EXPECT_EQ(form.grid->GetEditCell(), (GridCellId{3, 2}));

    QTest::mouseClick(form.grid->viewport(), Qt::RightButton, Qt::NoModifier, form.CellCentre(1, 1));
    // The right click arrives while (3,2) is being edited, so just the last entry is checked and
    // not what the edit may have logged before it.
    EXPECT_EQ(form.log.back(), "rbutton");
}

TEST(GridEditTest, CharactersTheCellRefusesAreDropped) {
    GridForm form;
    form.grid->ReplaceCell(1, 1, std::make_unique<gridtest::DigitCell>());
    ASSERT_TRUE(form.Show());
    form.FocusCell(1, 1);

    GridForm::Type(QStringLiteral("a"));
    EXPECT_FALSE(form.grid->IsEditing()) << "a refused first character opens no editor";
    // Each character is judged by itself: x and - fall out of "1x2-3" and the digits around them
    // stay, giving "123".
    GridForm::Type(QStringLiteral("1x2-3"));
    EXPECT_EQ(form.EditorText(), "123");
    GridForm::Key(Qt::Key_Backspace);
    EXPECT_EQ(form.EditorText(), "12") << "editing keys are no characters to refuse";
}

TEST(GridEditTest, ARefusedTextGivesTheOldTextBackAndTheEndStillCarriesTheTypedOne) {
    GridForm form;
    form.grid->SetItemText(1, 1, QStringLiteral("good"));
    form.listener.refused.insert(QStringLiteral("bad"));
    ASSERT_TRUE(form.Show());
    form.FocusCell(1, 1);

    // The refusal comes from the listener once the edit is finished, so all three letters reach
    // the editor first.
    GridForm::Type(QStringLiteral("bad"));
    GridForm::Key(Qt::Key_Return);
    EXPECT_EQ(form.grid->GetItemText(1, 1), "good");
    EXPECT_FALSE(form.grid->GetItemState(1, 1) & platform::GVIS_MODIFIED);
    // The accept entry has "bad" as the shown text too, although the cell holds "good" in the end.
    // Only the first two entries are compared, which leaves out whatever the focus move after
    // Enter logs.
    EXPECT_EQ(form.log.mid(0, 2), (QStringList{"accept 1,1 bad shown bad", "end 1,1 bad"}));
}

TEST(GridEditTest, ReadOnlyAndFixedCellsAndAGridWithEditingOffAreNotEdited) {
    GridForm form;
    form.grid->SetItemState(1, 1, platform::GVIS_READONLY);
    ASSERT_TRUE(form.Show());

    form.FocusCell(1, 1);
    // Both ways of starting an edit from the keyboard, a character and F2, have to respect the
    // read-only state.
    GridForm::Type(QStringLiteral("5"));
    GridForm::Key(Qt::Key_F2);
    EXPECT_FALSE(form.grid->IsEditing());
    EXPECT_FALSE(form.grid->EditCell(0, 1)) << "a header cell";

    form.grid->SetEditable(false);
    // This cell is an ordinary one, so only the switch for the whole grid can be what stops the
    // edit.
    form.FocusCell(2, 2);
    GridForm::Type(QStringLiteral("5"));
    EXPECT_FALSE(form.grid->IsEditing());
    EXPECT_TRUE(form.log.isEmpty());
}

TEST(GridEditTest, PasteFillsTheCellsFromTheFocusCellEachThroughTheAcceptance) {
    GridForm form;
    form.grid->SetItemState(2, 3, platform::GVIS_READONLY);
    form.grid->SetItemText(2, 3, QStringLiteral("locked"));
    form.listener.refused.insert(QStringLiteral("no"));
    ASSERT_TRUE(form.Show());
    form.FocusCell(2, 2);

    // Pasting starts at (2,2). The first line aims a at (2,2), b at the read-only (2,3) and c
    // beyond the last column; the second aims "no" at (3,2) and d at (3,3). The empty line still
    // counts as a row, and both it and "beyond" fall below the grid. CRLF and LF both end a line.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\tc\r\nno\td\n\nbeyond\n"));
    GridForm::Key(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(form.grid->GetItemText(2, 2), "a");
    EXPECT_EQ(form.grid->GetItemText(2, 3), "locked") << "a read-only cell is left alone";
    EXPECT_EQ(form.grid->GetItemText(3, 2), "") << "refused";
    EXPECT_EQ(form.grid->GetItemText(3, 3), "d");
    // Each cell gets its own accept and end pair, and a refusal at (3,2) does not stop the paste
    // from reaching (3,3).
    EXPECT_EQ(form.log, (QStringList{"accept 2,2 a shown a", "end 2,2 a", "accept 3,2 no shown no", "end 3,2 no",
                                     "accept 3,3 d shown d", "end 3,3 d"}))
        << "the text beyond the last column and row is dropped";
    // Unlike Enter, a paste leaves the focus cell where it was.
    EXPECT_EQ(form.grid->GetFocusCell(), (GridCellId{2, 2}));
}

// A listener that takes the paste whole gets every cell it aims at, the rows past the last
// included, and every part no cell takes as not fitting (with its line and part), so that it
// can name them; no cell changes by itself.
TEST(GridEditTest, APasteIsOfferedWholeToTheListenerWithTheRowsPastTheLast) {
    GridForm form;
    form.grid->SetItemState(2, 3, platform::GVIS_READONLY);
    form.listener.takesPastes = true;
    ASSERT_TRUE(form.Show());
    form.FocusCell(2, 2);

    // With the paste starting at (2,2), the empty third line aims an empty text at row 4 and f
    // lands at row 5, although the last row is 3. The numbers in brackets count line and part from
    // zero, so c is [0:2], and its column is -1 because no column exists for it.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\tc\r\nd\te\n\nf\n"));
    GridForm::Key(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(form.log, (QStringList{"paste 2,2 a", "left 2,3 b [0:1]", "left 2,-1 c [0:2]", "paste 3,2 d",
                                     "paste 3,3 e", "paste 4,2 ", "paste 5,2 f"}))
        << "the read-only cell and the text beyond the last column do not fit; rows 4 and 5 are past the last";
    EXPECT_EQ(form.grid->GetItemText(2, 2), "");
    // The listener is told about rows 4 and 5, but the grid does not grow to hold them.
    EXPECT_EQ(form.grid->GetRowCount(), 4);
}

TEST(GridEditTest, CheckCellsToggleWithAClickOrSpace) {
    GridForm form;
    form.grid->ReplaceCell(1, 3, std::make_unique<platform::GridCellCheck>());
    ASSERT_TRUE(form.Show());
    form.FocusCell(1, 1);

    QTest::mouseClick(form.grid->viewport(), Qt::LeftButton, Qt::NoModifier, form.CellCentre(1, 3));
    EXPECT_TRUE(form.grid->GetCheck(1, 3));
    GridForm::Key(Qt::Key_Space);
    EXPECT_FALSE(form.grid->GetCheck(1, 3));
    // The click moves the focus cell and toggles the box in one go, in that order; Space then only
    // toggles. Neither way goes through accept and end, as there is no text to judge.
    EXPECT_EQ(form.log, (QStringList{"sel 1,3", "check 1,3", "check 1,3"}));
    EXPECT_FALSE(form.grid->EditCell(1, 3)) << "a check box has no text editor";
}

TEST(GridEditTest, TabKeepsTheTextAndLeavesTheGrid) {
    GridForm form;
    ASSERT_TRUE(form.Show());
    form.FocusCell(3, 3);
    GridForm::Type(QStringLiteral("t"));
    // Tab does not go on to another cell: it ends the edit and hands the focus to the next widget
    // of the form.
    GridForm::Key(Qt::Key_Tab);
    EXPECT_EQ(form.grid->GetItemText(3, 3), "t");
    EXPECT_EQ(GridForm::Focus(), form.other);
}

TEST(GridEditTest, AListCellIsChosenFromItsOptions) {
    GridForm form;
    auto list = std::make_unique<platform::GridCellCombo>();
    list->SetOptions({QStringLiteral("alpha"), QStringLiteral("beta")});
    list->SetText(QStringLiteral("alpha"));
    form.grid->ReplaceCell(2, 1, std::move(list));
    ASSERT_TRUE(form.Show());
    form.FocusCell(2, 1);

    // The choice is complete with the one key: no editor stays open, yet the listener gets the
    // same accept and end pair as for a typed text.
    GridForm::Type(QStringLiteral("b"));  // the list's keyboard search picks the item
    EXPECT_FALSE(form.grid->IsEditing());
    EXPECT_EQ(form.grid->GetItemText(2, 1), "beta");
    EXPECT_EQ(form.log, (QStringList{"accept 2,1 beta shown beta", "end 2,1 beta"}));
    EXPECT_EQ(GridForm::Focus(), form.grid);
}

// The field's view of the grid: focus changes between the grid and its editor are within the
// control; the focus leaving from the editor ends the edit first and then reaches the field.
TEST(GridEditTest, TheFocusLeavingTheEditorKeepsTheTextBeforeTheFieldHearsOfIt) {
    GridForm form;
    testgui::RecordingListener field(QStringLiteral("grid"), form.log);
    // The field's listener and the grid's own listener write into the same log, which is what
    // makes their order relative to each other visible.
    platform::GridAdapter adapter(form.grid, &field, &form.listener);
    ASSERT_TRUE(form.Show());
    // Taking the focus away and back starts the grid off from a real focus change. The entries
    // this causes are cleared, so that what follows shows the edit alone.
    form.other->setFocus();
    form.grid->setFocus();
    form.grid->SetFocusCell(1, 1);
    form.log.clear();

    GridForm::Type(QStringLiteral("9"));
    ASSERT_TRUE(form.grid->IsEditing());
    EXPECT_TRUE(form.log.isEmpty()) << "the editor is part of the grid";

    form.other->setFocus();
    // The field may read the cell when it loses the focus, so the text must be in the grid by
    // then; the killfocus entry has to come last.
    EXPECT_EQ(form.log, (QStringList{"accept 1,1 9 shown 9", "end 1,1 9", "grid:killfocus>other"}));
    EXPECT_FALSE(form.grid->IsEditing());
}

TEST(GridEditTest, AButtonClickedWhileACellIsEditedRunsAfterTheTextWasKept) {
    GridForm form;
    testgui::RecordingListener clicks(QStringLiteral("apply"), form.log);
    form.button->setFocusPolicy(Qt::NoFocus);  // the editor keeps the focus through the click
    platform::ButtonAdapter adapter(form.button, &clicks);
    ASSERT_TRUE(form.Show());
    form.FocusCell(2, 1);

    GridForm::Type(QStringLiteral("4"));
    // As the button takes no focus, no focus change can end the edit. The click itself has to
    // finish it before the handler runs, or the handler would still see the old text.
    QTest::mouseClick(form.button, Qt::LeftButton);
    EXPECT_EQ(form.log, (QStringList{"accept 2,1 4 shown 4", "end 2,1 4", "apply:click"}));
    EXPECT_EQ(form.grid->GetItemText(2, 1), "4");
    EXPECT_EQ(GridForm::Focus(), form.grid) << "the grid keeps the focus";
}

}  // namespace

namespace {

// A cell that takes digits and refuses a number above 100.
class PercentCell : public gridtest::DigitCell {
public:
    // Judges the text as a whole, apart from the check on single characters: 100 passes and 101
    // does not, and an empty text is valid. It does not stop the typing, so a text above 100 can
    // stand in the editor.
    bool IsTextValid(const QString& text) const override { return text.isEmpty() || text.toInt() <= 100; }
};

QColor EditorBackground(QWidget* editor) {
    const QImage image = editor->grab().toImage();
    // Three pixels in from the right edge at half height, which is clear of the frame and of a
    // short text that starts at the left.
    return image.pixelColor(image.width() - 3, image.height() / 2);
}

// The form shown with a percent cell at (1, 1) holding the text, the focus on it.
bool ShowWithPercentCell(GridForm& form, const QString& text) {
    // The cell is exchanged first, because a text set before that would go with the old cell.
    form.grid->ReplaceCell(1, 1, std::make_unique<PercentCell>());
    form.grid->SetItemText(1, 1, text);
    // Reports failure instead of asserting, so that the calling test can stop with its own ASSERT.
    if (!form.Show()) return false;
    form.FocusCell(1, 1);
    return true;
}

TEST(GridInPlaceEditTest, ALetterARefusingCellDropsLeavesTheText) {
    GridForm form;
    ASSERT_TRUE(ShowWithPercentCell(form, QStringLiteral("42")));
    GridForm::Key(Qt::Key_F2);
    ASSERT_TRUE(form.grid->IsEditing());
    // Puts the caret behind the 42, so that an accepted 7 is appended to it.
    GridForm::Key(Qt::Key_End);
    GridForm::Type(QStringLiteral("x"));
    EXPECT_EQ(form.EditorText(), "42");
    GridForm::Type(QStringLiteral("7"));
    // 427 is above the cell's limit of 100 and still appears, since only the character is checked
    // while typing.
    EXPECT_EQ(form.EditorText(), "427");
}

TEST(GridInPlaceEditTest, EscapeGivesBackTheTextAndEndsWithTheExitKeyEscape) {
    GridForm form;
    ASSERT_TRUE(ShowWithPercentCell(form, QStringLiteral("42")));
    GridForm::Type(QStringLiteral("9"));
    auto* edit = qobject_cast<QLineEdit*>(form.grid->GetEditor());
    ASSERT_TRUE(edit);
    // Set up after the 9 was typed, so the changes it records come from Escape alone.
    QSignalSpy restored(edit, &QLineEdit::textChanged);
    GridForm::Key(Qt::Key_Escape);
    ASSERT_FALSE(restored.isEmpty());
    EXPECT_EQ(restored.last().at(0).toString(), "42") << "the edit shows the first text again";
    EXPECT_FALSE(form.grid->IsEditing());
    // The key that closed the edit can still be asked for afterwards, which lets a caller tell a
    // dropped edit from a kept one.
    EXPECT_EQ(form.grid->GetLastExitKey(), platform::VK_ESCAPE);
    EXPECT_EQ(form.grid->GetItemText(1, 1), "42");

    // Enter is the exit key of the next edit.
    form.FocusCell(1, 1);
    GridForm::Type(QStringLiteral("7"));
    GridForm::Key(Qt::Key_Return);
    EXPECT_EQ(form.grid->GetLastExitKey(), platform::VK_RETURN);
    EXPECT_EQ(form.grid->GetItemText(1, 1), "7");
}

TEST(GridInPlaceEditTest, TheEditIsRedWhileTheCellRefusesItsText) {
    GridForm form;
    // Starts from an empty cell, so the editor holds exactly what is typed.
    ASSERT_TRUE(ShowWithPercentCell(form, QString()));
    GridForm::Type(QStringLiteral("10"));
    auto* edit = qobject_cast<QLineEdit*>(form.grid->GetEditor());
    ASSERT_TRUE(edit);
    EXPECT_EQ(EditorBackground(edit), QColor(Qt::white));
    GridForm::Type(QStringLiteral("1"));  // 101
    // 101 exceeds the limit, so the colour changes during the edit, without waiting for Enter.
    // Deleting the last digit makes the text valid again and must turn the edit white.
    EXPECT_EQ(EditorBackground(edit), QColor(255, 0, 0));
    GridForm::Key(Qt::Key_Backspace);  // 10
    EXPECT_EQ(EditorBackground(edit), QColor(Qt::white));
}

TEST(GridInPlaceEditTest, ALongTextWidensTheEditUpToTheGridsEdge) {
    GridForm form;
    ASSERT_TRUE(form.Show());
    form.FocusCell(1, 1);
    GridForm::Type(QStringLiteral("1"));
    QWidget* edit = form.grid->GetEditor();
    ASSERT_TRUE(edit);
    // Measured with a single character in the editor, as the width before any growth.
    const int cellWidth = edit->width();
    GridForm::Type(QStringLiteral("2345678901234"));
    EXPECT_GT(edit->width(), cellWidth);
    EXPECT_LE(edit->geometry().right(), form.grid->viewport()->width());
    GridForm::Type(QStringLiteral("23456789012345678901234567890123456789012345678901234567890"));
    // Once the text is longer than the room left, the edit ends exactly at the viewport's right
    // edge and grows no further.
    EXPECT_EQ(edit->x() + edit->width(), form.grid->viewport()->width());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
