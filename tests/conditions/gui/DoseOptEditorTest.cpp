// The dosing page on its table layout: rows stay strictly rising and then strictly falling
// with no neighbours at the same pressure, the last row cannot go, Add stops at ten rows,
// and in absolute mode the list shows 1000 times the stored pressure.
#include "conditions/gui/GasAdsDoseOptEditor.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <cstdlib>
#include <deque>
#include <vector>

#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "core/gui/QtText.h"
#include "platform/gui/DialogUnits.h"
#include "core/quantities/QuantityTypes.h"
#include "tests/conditions/gui/ConditionEditorsSupport.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "ui/fields/lists/VXListBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;
using Page = CGasAdsDoseOptEditor;

// The row dialog as the user would fill it: the next pressure, OK.
std::deque<double>& DialogPressures()
{
    // The runner is handed over as a plain function pointer and can carry no state of its own, so
    // the tests pass it their pressures through this one queue. It outlives each test, which is
    // why the fixture's destructor empties it.
    static std::deque<double> pressures;
    return pressures;
}

// Each call takes one pressure off the front and changes nothing else in the row. With an empty
// queue it returns false, as for a dialog left without OK, so a test must queue its pressure
// before it clicks Add or Edit.
bool AnswerRowDialog(CGasAdsDoseOptEntry& row, CGasAdsDoseOptEditor&, unsigned int, bool, bool)
{
    if (DialogPressures().empty())
        return false;
    row.Pressure.SetValue(DialogPressures().front());
    DialogPressures().pop_front();
    return true;
}

// A test fills the block with Rows, calls Open to put a page over it, acts through Select and
// Click, then reads the result from the block (Pressures) and from the list (Lines).
class DoseOptEditorTest : public condition_editors::CEditorTest {
protected:
    DoseOptEditorTest() { Page::SetRowDialogRunner(&AnswerRowDialog); }
    ~DoseOptEditorTest() override
    {
        // The block is a member of this class and is gone before the base destructors run, so the
        // frame with the page over it has to go first. Setting the pointer to null turns the base
        // classes' own deletes into no-ops.
        delete frame;
        frame = nullptr;
        Page::SetRowDialogRunner(nullptr);
        DialogPressures().clear();
    }

    // Writes straight to the block, past the page and its order rule, and keeps the pressures in
    // the order given. A page already open is not told, so call Open afterwards.
    void Rows(std::initializer_list<double> pressures)
    {
        block.ClearRows();
        std::uint16_t i = 0;
        for (double p : pressures) {
            auto* row = new CGasAdsDoseOptEntry;
            row->Pressure.SetValue(p);
            block.InsertRow(row, i++);
        }
    }
    std::vector<double> Pressures() const
    {
        std::vector<double> values;
        for (std::uint16_t i = 0; i < block.GetRowCount(); ++i)
            values.push_back(block.GetRow(i)->Pressure.GetValue());
        return values;
    }
    // Replaces any earlier frame, so pointers to the previous page or its controls are dead after
    // this call. A lock of 0 opens the page with no hub and an empty file.
    Page* Open(bool absolute = false, std::uint16_t lock = 0, std::initializer_list<int> flags = {1041})
    {
        NewFrame();
        // The document that answers the lock-mask request must be in the hub before the page is
        // constructed with that hub and file.
        if (lock != 0)
            LockWith(lock);
        page = new Page(Page::kTableTemplate, block, Flags(flags), frame, lock ? &hub : nullptr,
                        lock ? file : CFileSpec(), absolute);
        EXPECT_TRUE(testgui::ShowActive(frame));
        return page;
    }
    void Select(int index) { page->GetList()->SetCurSel(index); }
    // Holds one line more than there are rows, because the list ends with a closing line. It comes
    // back empty if the control is not a list.
    QStringList Lines() const
    {
        QStringList lines;
        auto* list = qobject_cast<QListWidget*>(Control(*page, Page::kList));
        for (int i = 0; list && i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    CGasAdsDoseOpt block{nullptr};
    Page* page = nullptr;
};

TEST_F(DoseOptEditorTest, AddEditAndDeleteKeepTheRisingThenFallingOrder)
{
    enum Action { Add, Edit, Delete };
    struct Case {
        const char* name;
        std::vector<double> rows;
        int selected;  // list index; the row count is the closing line
        Action action;
        double pressure;
        std::vector<double> expected;
        // After an Add this is the line below the new row: 0.2 goes in at index 1 and the
        // selection lands on 2. A refused duplicate selects the row that already has that
        // pressure, and a refused edit stays where it was.
        int selectedAfter;
    };
    // The selected line decides the leg. With the closing line (3) selected, 0.4 goes between 0.5
    // and 0.3, while 0.6 goes in after 0.5 and becomes the new peak. Deleting 0.5 from 0.1, 0.5,
    // 0.1 would leave two equal neighbours, so one of them goes too and a single 0.1 remains.
    const Case cases[] = {
        {"rising leg selected", {0.1, 0.5, 0.3}, 0, Add, 0.2, {0.1, 0.2, 0.5, 0.3}, 2},
        {"falling leg, between", {0.1, 0.5, 0.3}, 3, Add, 0.4, {0.1, 0.5, 0.4, 0.3}, 3},
        {"falling leg, below all", {0.1, 0.5, 0.3}, 3, Add, 0.05, {0.1, 0.5, 0.3, 0.05}, 4},
        {"above the peak becomes the peak", {0.1, 0.5, 0.3}, 3, Add, 0.6, {0.1, 0.5, 0.6, 0.3}, 3},
        {"same text a little above", {0.1, 0.5, 0.3}, 3, Add, 0.5000000001, {0.1, 0.5, 0.3}, 1},
        {"same text a little below", {0.1, 0.5, 0.3}, 0, Add, 0.0999999999, {0.1, 0.5, 0.3}, 0},
        {"edit breaking the order", {0.1, 0.5, 0.3}, 1, Edit, 0.05, {0.1, 0.5, 0.3}, 1},
        {"edit keeping the order", {0.1, 0.5, 0.3}, 1, Edit, 0.6, {0.1, 0.6, 0.3}, 1},
        {"edit to a neighbour's text", {0.1, 0.5, 0.3}, 1, Edit, 0.3, {0.1, 0.5, 0.3}, 1},
        {"delete leaving a repeat", {0.1, 0.5, 0.1}, 1, Delete, 0.0, {0.1}, 0},
        {"delete the last row of three", {0.1, 0.5, 0.3}, 2, Delete, 0.0, {0.1, 0.5}, 1},
    };
    for (const Case& c : cases) {
        block.ClearRows();
        std::uint16_t i = 0;
        for (double p : c.rows) {
            auto* row = new CGasAdsDoseOptEntry;
            row->Pressure.SetValue(p);
            block.InsertRow(row, i++);
        }
        Open();
        // Clears whatever opening the page may have set, so that the later check sees only the
        // effect of the click.
        page->SetModified(false);
        Select(c.selected);
        EXPECT_FALSE(page->IsModified()) << c.name << ": choosing a row changes nothing";
        // Assigned, not appended, so a pressure that one case leaves unused cannot reach the next.
        DialogPressures() = {c.pressure};
        const int id = c.action == Add ? Page::kAddButton : c.action == Edit ? Page::kEditButton : Page::kDeleteButton;
        Click(*page, id);
        EXPECT_EQ(Pressures(), c.expected) << c.name;
        EXPECT_EQ(page->IsModified(), c.expected != c.rows) << c.name << ": modified exactly when a row changed";
        EXPECT_EQ(page->GetSelection(), c.selectedAfter) << c.name;
        EXPECT_EQ(Lines().size(), static_cast<int>(c.expected.size()) + 1) << c.name;
    }
}

TEST_F(DoseOptEditorTest, ARefusedEditWarnsAndPutsTheRowBack)
{
    Rows({0.1, 0.5, 0.3});
    // A dose other than the pressure under test shows that putting the row back keeps its other
    // values too. The 0.05 is refused because it would lie below both 0.1 and 0.3.
    block.GetRow(1)->DosePercent = 12.0;
    Open();
    const QString before = Lines().at(1);
    Select(1);
    DialogPressures() = {0.05};
    Click(*page, Page::kEditButton);
    EXPECT_TRUE(Showed(Page::kOrderWarning));
    EXPECT_DOUBLE_EQ(block.GetRow(1)->Pressure.GetValue(), 0.5);
    EXPECT_DOUBLE_EQ(block.GetRow(1)->DosePercent, 12.0);
    EXPECT_EQ(Lines().at(1), before);
}

TEST_F(DoseOptEditorTest, TheLastRowCannotBeDeleted)
{
    Rows({0.2});
    Open();
    Select(0);
    // Called directly rather than by a click, so that the handler's result can be checked: 0 when
    // the deletion is refused.
    EXPECT_EQ(page->OnDelete(nullptr), 0);
    EXPECT_TRUE(Showed(Page::kLastRowWarning));
    EXPECT_EQ(block.GetRowCount(), 1);
}

TEST_F(DoseOptEditorTest, AddIsDisabledAtTenRowsAndAnEmptyTableGetsOneRow)
{
    // The row is added to the block itself, not just drawn in the list.
    Rows({});
    Open();
    EXPECT_EQ(block.GetRowCount(), 1) << "the page always shows at least one row";
    Rows({0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5});
    Open();
    EXPECT_FALSE(Enabled(*page, Page::kAddButton));
    // Index 9 is the last of the ten rows; deleting it leaves nine, and Add must come back without
    // the page being reopened.
    Select(9);
    Click(*page, Page::kDeleteButton);
    EXPECT_TRUE(Enabled(*page, Page::kAddButton));
}

TEST_F(DoseOptEditorTest, ClearingAsksAndLeavesOneDefaultRow)
{
    Rows({0.1, 0.5, 0.3});
    Open();
    // With No, the three rows must survive; the Yes below then has something to clear.
    shown->answers = {CLogMessage::No};
    Click(*page, Page::kClearButton);
    EXPECT_EQ(block.GetRowCount(), 3);
    // Yes deletes every row: Enter answers No.
    EXPECT_EQ(shown->styles, std::vector<int>{CLogUIInterface::kNoDefault});
    shown->answers = {CLogMessage::Yes};
    Click(*page, Page::kClearButton);
    ASSERT_EQ(block.GetRowCount(), 1);
    // The default row and the closing line.
    EXPECT_EQ(Lines().size(), 2);
    EXPECT_TRUE(page->IsModified());
}

TEST_F(DoseOptEditorTest, AbsoluteModeShowsAThousandTimesTheStoredPressure)
{
    // The expected texts use a decimal point, so the locale is fixed.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // Both dose types are tried, since the pressure must read the same whichever kind of dose
    // shares its line. A stored 0.76 shows as 760.0, and switching the open page back to relative
    // shows 0.76 again.
    for (auto type : {CGasAdsDoseOptEntry::FixedAmount, CGasAdsDoseOptEntry::Percentage}) {
        Rows({0.76});
        block.GetRow(0)->DoseType = type;
        Open(true);
        EXPECT_TRUE(Lines().at(0).startsWith("760.0")) << Lines().at(0).toStdString();
        page->SetAbsolutePressure(false);
        EXPECT_TRUE(Lines().at(0).startsWith("0.76")) << Lines().at(0).toStdString();
    }
}

TEST_F(DoseOptEditorTest, StateOneLocksTheWholePageAndStateTwoOnlyWithoutOption7178)
{
    struct Case {
        std::uint16_t state;
        std::initializer_list<int> flags;
        bool locked;
    };
    // State 1 locks with or without 7178, state 2 only without it, and state 8 leaves the page
    // open to editing.
    const Case cases[] = {
        {1, {1041}, true}, {1, {1041, 7178}, true}, {2, {1041}, true}, {2, {1041, 7178}, false}, {8, {1041}, false},
    };
    for (const Case& c : cases) {
        Rows({0.1, 0.5});
        Open(false, c.state, c.flags);
        Select(0);
        for (int id : {Page::kAddButton, Page::kEditButton, Page::kDeleteButton, Page::kClearButton})
            EXPECT_EQ(Enabled(*page, id), !c.locked) << c.state << " " << id;
        // A list field is disabled by taking its selections away.
        EXPECT_EQ(page->GetList()->AreListEventsEnabled(), !c.locked) << c.state;
        // Changing the pressure mode on an open page must not enable the controls again.
        page->SetAbsolutePressure(true);
        EXPECT_EQ(Enabled(*page, Page::kAddButton), !c.locked) << "a read-only page stays read-only";
        EXPECT_EQ(page->IsReadOnly(), c.locked) << c.state;
        // Drops this case's holder of the file, so its mask is gone before the next case makes
        // another.
        document.reset();
    }
}

// Every line of the list shows its pressure and its dose whole, each with its unit: the dose
// starts at its column, under its heading, and ends inside the list.
TEST_F(DoseOptEditorTest, EachLineShowsItsDoseWithItsUnitUnderItsHeading)
{
    for (const bool absolute : {false, true}) {
        SCOPED_TRACE(absolute ? "absolute pressures" : "relative pressures");
        Rows({0.05, 0.3, 0.99});
        block.GetRow(1)->DoseAmount.SetValue(50.0);
        Open(absolute);
        auto* list = qobject_cast<QListWidget*>(Control(*page, Page::kList));
        QWidget* heading = Control(*page, Page::kDoseHeading);
        ASSERT_TRUE(list && heading);
        const QFontMetrics metrics(list->font());
        // The column is given in dialog units, so its pixel position depends on the list's own
        // font.
        const int doseColumn = platform::DialogBaseUnits::OfFont(list->font()).ToPixelsX(74);
        const int room = list->viewport()->width();
        // Geometry is relative to the parent, so the list's offset and its viewport's offset are
        // added to bring the column into the same coordinates as the heading.
        const int columnInPage = list->geometry().left() + list->viewport()->geometry().left() + doseColumn;
        EXPECT_LE(std::abs(heading->geometry().left() - columnInPage), 6) << "the heading over the dose column";
        for (const QString& line : Lines()) {
            // A tab separates the pressure from the dose; the closing line has none and yields a
            // single part.
            const QStringList parts = line.split(QLatin1Char('\t'));
            if (parts.size() < 2)
                continue;  // the closing line
            // The pressure and a space after it must end before the dose column, or the two texts
            // would meet.
            EXPECT_LT(metrics.horizontalAdvance(parts[0] + QLatin1Char(' ')), doseColumn) << line.toStdString();
            // Leaves at least 4 pixels between the end of the dose and the edge of the viewport.
            EXPECT_LE(doseColumn + metrics.horizontalAdvance(parts[1]) + 4, room) << line.toStdString();
            EXPECT_TRUE(parts[1].endsWith(QString::fromUtf8("cm³/g STP"))) << line.toStdString();
        }
        // The list and heading pointers die with the frame. The null matters, because the next
        // Open and the destructors delete this pointer again.
        delete frame;
        frame = nullptr;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
