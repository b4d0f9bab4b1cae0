// The coloured list inside its sub-editor, with real widgets: colours that follow their
// items and are drawn as the user sees them, entries moved with Ctrl+Up and Ctrl+Down
// through the control's message window, and the plain arrows moving the selection.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "platform/gui/ListBoxAdapter.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/fields/lists/ListForm.h"
#include "ui/fields/lists/VXFancyListCtrl.h"
#include "ui/fields/lists/VXFancyListField.h"

namespace VESTRA_TEST_FILE {

namespace {

using listtest::FormView;
using listtest::Recorder;
using namespace res::style;

// Drives a coloured list control through a real list widget with simulated keys and reads back
// texts, colours, selection and raised events. The form queues three coloured entries in the
// field, and initialising the view moves them into the widget. An arrow key with Ctrl travels from
// the widget through the event queue to the control, which deletes and reinserts the entry, so the
// tests run processEvents before they look at the result. A plain arrow takes effect at once and
// is reported through the recorder instead.
constexpr int kListId = 1450;
constexpr int kSecondListId = 1451;
constexpr std::uint32_t kStyle = LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

CStr S(const char* text) { return CStr::FromUtf8(text); }

// A control that moves the entry as the script editors do: the moved entry keeps its text,
// data and colour and stays selected.
class MovingListCtrl : public CVXFancyListCtrl {
public:
    using CVXFancyListCtrl::CVXFancyListCtrl;
    // Holds the key code and row of each move as they arrived, so a test can tell a move that was
    // received from what it did to the list.
    std::vector<std::pair<int, int>> moves;

protected:
    // Carries a move out as a delete followed by an insert. Text, data and colour are read first,
    // because after DeleteItem the same row number stands for another entry or for none.
    void OnMoveEntry(WPARAM keyCode, LPARAM index) override {
        moves.emplace_back(static_cast<int>(keyCode), static_cast<int>(index));
        CVXFancyListField* list = GetListField();
        const int row = static_cast<int>(index);
        const CStr text = list->GetItemText(row);
        const std::uint32_t data = list->GetItemData(row);
        const QColor color = list->GetItemColor(row);
        DeleteItem(row);
        // The index counts in the list that is already one shorter: moving row 1 of "abc" down
        // leaves "ac" and inserts at 2, which gives "acb". The range is not checked here, as a
        // move past either end is expected never to arrive.
        InsertItem(keyCode == 38 ? row - 1 : row + 1, text, data, true, color);
    }
};

// A shown view with one moving coloured list of "a" (red), "b" (green), "c" (blue).
struct FancyForm {
    explicit FancyForm(std::uint32_t style = kStyle) {
        list = view.AddList(kListId, style);
        ctrl = new MovingListCtrl(&view, kListId);  // the view owns its sub-editors
        field = ctrl->GetListField();
        recorder.Watch(*field, kListId);
        // These go in before the field is attached, so they wait there until InitFields. An index
        // of -1 appends, which gives rows 0 to 2 with data 10 to 12.
        ctrl->InsertItem(-1, S("a"), 10, false, Qt::red);
        ctrl->InsertItem(-1, S("b"), 11, false, Qt::green);
        ctrl->InsertItem(-1, S("c"), 12, false, Qt::blue);
    }
    // InitFields must come first, since it moves the waiting entries into the widget. Tests assert
    // on the result, because without a filled and active list their keys would prove nothing.
    bool Show() {
        if (!view.InitFields() || !testgui::ShowActive(&view.dialog)) return false;
        list->setFocus();
        return true;
    }
    // Reads the widget, not the field, and joins the texts without a separator, so one comparison
    // such as "bac" checks both content and order.
    std::string Texts() const {
        std::string texts;
        for (int i = 0; i < list->count(); ++i) texts += list->item(i)->text().toStdString();
        return texts;
    }
    // Gives the colour stored on the widget's item; what is really painted is checked by
    // ItemShows.
    QColor ShownColor(int row) const { return list->item(row)->data(Qt::ForegroundRole).value<QColor>(); }

    FormView view;
    QListWidget* list = nullptr;
    MovingListCtrl* ctrl = nullptr;
    CVXFancyListField* field = nullptr;
    Recorder recorder;
};

// Whether some pixel of the drawn item is within a small distance of the colour.
bool ItemShows(QListWidget* list, int row, const QColor& color) {
    QCoreApplication::processEvents();  // the list lays its items out later
    const QImage image = list->viewport()->grab().toImage();
    // The item's rectangle and the grabbed picture both start at the viewport's corner. Cutting
    // one to the other keeps pixelColor inside the image, and an item wholly out of sight gives
    // empty loops and false.
    const QRect rect = list->visualItemRect(list->item(row)) & image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may be off by up to 39. For the orange 255, 140, 0 a pixel of 230, 150,
            // 20 counts, while black does not, its red being 255 away.
            if (std::abs(pixel.red() - color.red()) < 40 && std::abs(pixel.green() - color.green()) < 40 &&
                std::abs(pixel.blue() - color.blue()) < 40)
                return true;
        }
    return false;
}

// The form is shown before the further entries are added, so the inserts and deletes here act on
// the live widget; the waiting items have a test of their own below.
TEST(FancyListCtrlTest, ColoursFollowTheirItemsAndTheSelectedTextIsWhiteOnTheHighlight) {
    FancyForm form;
    ASSERT_TRUE(form.Show());
    ASSERT_TRUE(form.list->itemDelegate() != nullptr);
    // Inserted in the middle, past the end, and an item added without a colour.
    form.ctrl->InsertItem(1, S("IIII dark"), 13, true, QColor(120, 0, 120));
    // The list holds four entries at this point, so index 40 is past the end and the entry lands
    // at row 4.
    form.ctrl->InsertItem(40, S("IIII orange"), 14, false, QColor(255, 140, 0));
    form.field->AddItem(S("IIII plain"));
    EXPECT_EQ(form.Texts(), "aIIII darkbcIIII orangeIIII plain");
    const QColor expected[] = {Qt::red, QColor(120, 0, 120), Qt::green, Qt::blue, QColor(255, 140, 0), Qt::black};
    for (int row = 0; row < 6; ++row) EXPECT_EQ(form.ShownColor(row), expected[row]) << row;
    // Only the entry put in at row 1 was inserted with the select flag; the two added below it
    // leave the selection alone.
    EXPECT_EQ(form.field->GetSelectedIndex(), 1);

    // Drawn: the unselected item in its colour, the plain one in black, the selected one white
    // on the highlight and not in its own colour.
    EXPECT_TRUE(ItemShows(form.list, 4, QColor(255, 140, 0)));
    EXPECT_TRUE(ItemShows(form.list, 5, Qt::black));
    // The counterpart of the check on row 4: it shows that the orange belongs to that row and is
    // not simply found anywhere in the picture.
    EXPECT_FALSE(ItemShows(form.list, 5, QColor(255, 140, 0)));
    EXPECT_TRUE(ItemShows(form.list, 1, form.list->palette().color(QPalette::Highlight)));
    EXPECT_TRUE(ItemShows(form.list, 1, Qt::white));
    EXPECT_FALSE(ItemShows(form.list, 1, QColor(120, 0, 120)));

    // Deleting takes the colour along; the selection follows its item.
    EXPECT_EQ(form.ctrl->DeleteItem(0), 5);
    // DeleteItem answers with the number of entries left, 5 of 6 above, and with -1 for a row the
    // list does not have.
    EXPECT_EQ(form.ctrl->DeleteItem(9), -1);
    EXPECT_EQ(form.ShownColor(0), QColor(120, 0, 120));
    EXPECT_EQ(form.ShownColor(1), QColor(Qt::green));
    // The selected entry slid from row 1 to row 0 when "a" went; its data, 13, shows that it is
    // still the same entry.
    EXPECT_EQ(form.field->GetSelectedIndex(), 0);
    EXPECT_EQ(form.field->GetItemData(0), 13u);

    form.ctrl->ResetContent();
    EXPECT_EQ(form.list->count(), 0);
    // The field counts its colours apart from the items, so an emptied list must be checked for
    // leftover colours too.
    EXPECT_EQ(form.field->GetColorCount(), 0);
    EXPECT_EQ(form.field->GetSelectedIndex(), -1);
}

// The insert at 0 makes first, a, b, c, so deleting row 2 takes "b". Its green must go as well: if
// the colours stayed behind, "c" would come out green instead of blue.
TEST(FancyListCtrlTest, PendingItemsAndDeletesKeepTheirColoursUntilAttach) {
    FancyForm form;
    form.ctrl->InsertItem(0, S("first"), 1, false, Qt::magenta);
    EXPECT_EQ(form.ctrl->DeleteItem(2), 3) << "b goes, before the list exists";
    ASSERT_TRUE(form.view.InitFields());
    EXPECT_EQ(form.Texts(), "firstac");
    EXPECT_EQ(form.ShownColor(0), QColor(Qt::magenta));
    EXPECT_EQ(form.ShownColor(1), QColor(Qt::red));
    EXPECT_EQ(form.ShownColor(2), QColor(Qt::blue));
}

// Ctrl+Up and Ctrl+Down post the move to the control; nothing goes where the entry cannot
// move, or when no entry is selected.
TEST(FancyListCtrlTest, CtrlArrowsPostTheMoveOnlyWhereTheEntryCanGo) {
    // The first three cases post nothing: up from the top, down from the bottom, and no selection
    // at all. In the others the pair is key code and starting row, so {40, 0} takes "a" down
    // behind "b" and gives "bac".
    const struct {
        int selected;
        Qt::Key key;
        std::vector<std::pair<int, int>> moves;
        const char* texts;
    } cases[] = {
        {0, Qt::Key_Up, {}, "abc"},           {2, Qt::Key_Down, {}, "abc"},
        {-1, Qt::Key_Down, {}, "abc"},        {0, Qt::Key_Down, {{40, 0}}, "bac"},
        {2, Qt::Key_Up, {{38, 2}}, "acb"},    {1, Qt::Key_Down, {{40, 1}}, "acb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + (c.key == Qt::Key_Up ? " up" : " down"));
        FancyForm form;
        ASSERT_TRUE(form.Show());
        form.field->SetCurSel(c.selected);
        // Drops whatever the setup logged, so that anything found later comes from the key.
        form.recorder.log.clear();
        QTest::keyClick(form.list, c.key, Qt::ControlModifier);
        EXPECT_TRUE(form.ctrl->moves.empty()) << "posted, not sent";
        // Delivers the queued message and with it the delete and insert; moves and order can only
        // be checked after this.
        QCoreApplication::processEvents();
        EXPECT_EQ(form.ctrl->moves, c.moves);
        EXPECT_EQ(form.Texts(), c.texts);
        EXPECT_TRUE(form.recorder.log.empty()) << "a move is not the user's selection";
        // Without an expected move there is no moves[0] to read below.
        if (c.moves.empty()) continue;
        const int moved = c.moves[0].first == 38 ? c.selected - 1 : c.selected + 1;
        EXPECT_EQ(form.field->GetSelectedIndex(), moved);
        EXPECT_TRUE(form.list->item(moved)->isSelected());
        // Indexed by the starting row: in the case {1, Down} the green of "b" must be found at row
        // 2.
        const QColor original[] = {Qt::red, Qt::green, Qt::blue};
        EXPECT_EQ(form.ShownColor(moved), original[c.selected]) << "the colour moves with its entry";
    }
}

TEST(FancyListCtrlTest, EachControlHearsOnlyItsOwnListAndAGoneControlNothing) {
    FancyForm form;
    form.view.AddList(kSecondListId, kStyle, 100);
    auto* second = new MovingListCtrl(&form.view, kSecondListId);
    for (const char* text : {"x", "y"}) second->InsertItem(-1, S(text), 0, false, Qt::black);
    ASSERT_TRUE(form.Show());

    // The class name is what a control's message window is found by, so two controls need
    // different names even though they are of one type.
    EXPECT_NE(form.ctrl->GetClassName(), second->GetClassName());
    EXPECT_EQ(form.ctrl->GetClassName().ToUtf8().rfind("CVXFancyListCtrl", 0), 0u);
    // The list must hold exactly its own control's name, or its moves would not reach that
    // control.
    EXPECT_EQ(form.field->GetNotifyClass(), form.ctrl->GetClassName());
    EXPECT_NE(CVXFancyListCtrl::FindMessageWindow(form.ctrl->GetClassName()), nullptr);

    second->GetListField()->SetCurSel(0);
    QTest::keyClick(second->GetListField()->GetWindow(), Qt::Key_Down, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(second->moves, (std::vector<std::pair<int, int>>{{40, 0}}));
    EXPECT_TRUE(form.ctrl->moves.empty());

    // A move still queued when its control goes is dropped; later keys post nowhere.
    form.field->SetCurSel(0);
    // No processEvents may come between this key and the delete, or the move would be carried out
    // instead of still waiting in the queue.
    QTest::keyClick(form.list, Qt::Key_Down, Qt::ControlModifier);
    const CStr className = form.ctrl->GetClassName();
    // From here form.ctrl dangles, so the rest uses only the name saved above and the list widget,
    // which belongs to the dialog side.
    delete form.ctrl;
    QCoreApplication::processEvents();
    EXPECT_EQ(CVXFancyListCtrl::FindMessageWindow(className), nullptr);
    QTest::keyClick(form.list, Qt::Key_Down, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Texts(), "abc");
}

TEST(FancyListCtrlTest, PlainArrowsMoveTheSelectionAsTheUsersOwn) {
    FancyForm form;
    ASSERT_TRUE(form.Show());
    form.field->SetCurSel(0);
    form.recorder.log.clear();
    form.view.SetModified(false);

    QTest::keyClick(form.list, Qt::Key_Down);
    EXPECT_EQ(form.field->GetSelectedIndex(), 1);
    EXPECT_TRUE(form.list->item(1)->isSelected());
    EXPECT_FALSE(form.view.IsModified()) << "a row chosen is no data of the view";
    QTest::keyClick(form.list, Qt::Key_Down);
    QTest::keyClick(form.list, Qt::Key_Down);  // on the last item: stays
    QTest::keyClick(form.list, Qt::Key_Up);
    EXPECT_EQ(form.field->GetSelectedIndex(), 1);
    // Each line is the event, the list's id and the index. Four keys give three lines, because
    // Down on the last row changes nothing and is not reported.
    EXPECT_EQ(form.recorder.log, (std::vector<std::string>{"3 1450 1", "3 1450 2", "3 1450 1"}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.ctrl->moves.empty());
}

TEST(FancyListCtrlTest, PlainArrowsInAMultipleSelectionListLeaveOneItemSelected) {
    FancyForm form(kStyle | LBS_EXTENDEDSEL);
    form.ctrl->InsertItem(-1, S("d"), 13, false, Qt::black);
    ASSERT_TRUE(form.Show());
    QTest::mouseClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, listtest::ItemCentre(form.list, 0));
    QTest::mouseClick(form.list->viewport(), Qt::LeftButton, Qt::ControlModifier, listtest::ItemCentre(form.list, 2));
    ASSERT_EQ(form.field->GetSelectedItems(), (std::vector<int>{0, 2}));
    form.recorder.log.clear();

    // The Ctrl+click left the caret on row 2, so Down goes to row 3 and drops both earlier
    // selections. Only the newly chosen row is logged, not the two that were deselected.
    QTest::keyClick(form.list, Qt::Key_Down);
    EXPECT_EQ(form.field->GetSelectedItems(), std::vector<int>{3});
    EXPECT_EQ(form.field->GetSelectedIndex(), 3);
    EXPECT_EQ(form.recorder.log, std::vector<std::string>{"3 1450 3"});

    // Ctrl+Up moves the caret's entry.
    QTest::keyClick(form.list, Qt::Key_Up, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.ctrl->moves, (std::vector<std::pair<int, int>>{{38, 3}}));
    // "d" stood at row 3 of "abcd" and moved up to row 2.
    EXPECT_EQ(form.Texts(), "abdc");
}

TEST(FancyListCtrlTest, ADisabledListMovesNoEntryAndRaisesNothing) {
    FancyForm form;
    ASSERT_TRUE(form.Show());
    form.field->SetCurSel(0);
    form.recorder.log.clear();
    form.field->Disable();

    QTest::keyClick(form.list, Qt::Key_Down, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.ctrl->moves.empty());
    EXPECT_EQ(form.Texts(), "abc");
    QTest::keyClick(form.list, Qt::Key_Down);
    EXPECT_TRUE(form.list->item(1)->isSelected()) << "the list stays usable for reading";
    // Widget and field are expected to differ here: the highlight moved to row 1, while the field
    // keeps the selection it had when it was disabled.
    EXPECT_EQ(form.field->GetSelectedIndex(), 0);
    EXPECT_TRUE(form.recorder.log.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
