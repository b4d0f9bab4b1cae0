// The Psat table window on a real form: its grid keeps 2 to 10 rows in step with the
// table, new rows continue the table, and saturation pressures must rise from row to row.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "isotherm/gui/PSatVTTable.h"
#include "isotherm/gui/EditorChangeAnnouncement.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/grid/GridControlClass.h"
#include "platform/gui/grid/GridCtrl.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/isotherm/gui/PsatGridSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

using Pairs = std::vector<std::pair<double, double>>;

CPsatVsTDC TableOf(const Pairs& pairs)
{
    // Clear drops whatever rows a default-constructed table may hold, so the result has just the
    // given pairs.
    CPsatVsTDC table;
    table.Clear();
    for (const auto& [psat, t] : pairs)
        table.Add(psat, t);
    return table;
}

// A cell's text as the user's locale shows it, in base units.
double Read(const TFormatter<double>& format, const QString& text)
{
    // Parse's own result is not looked at. Starting from -1, which no table here contains, keeps
    // an unset value from passing for a real reading.
    double value = -1;
    format.Parse(FromQString(text), value);
    return value;
}

// Gives the table as pairs of pressure and temperature in row order, so whole tables can be
// compared exactly with one EXPECT_EQ.
Pairs PairsOf(const CPsatVsT& table)
{
    Pairs pairs;
    for (int i = 0; i < table.GetCount(); ++i)
        pairs.emplace_back(table.GetPsat(i), table.GetTemperature(i));
    return pairs;
}

// Holds the table and the window that edits it. The editor works on the fixture's own table, so a
// test acts through the grid or the buttons and then reads the table directly to see what was
// stored.
class PSatTableEditorTest : public ::testing::Test {
protected:
    PSatTableEditorTest()
    {
        // Fonts and the grid control class must be in place before a form is built. The base units
        // are shared by the process, so they are reset here and again in the destructor.
        testgui::EnsureDialogFonts();
        platform::RegisterGridControlClass();
        GetBaseUnits().RestoreDefaults();
    }
    ~PSatTableEditorTest() override
    {
        // The frame takes the editor and grid down with it. This happens in the destructor body,
        // before the table member they use is destroyed; a null frame is harmless.
        delete frame;
        GetBaseUnits().RestoreDefaults();
    }

    // The window over a table of the pairs, shown, with the focus on the grid.
    void Open(const Pairs& pairs, Hub* hub = nullptr, const CFileSpec& file = CFileSpec())
    {
        // Any earlier window goes first, because it still refers to the table that the next line
        // replaces. This lets a test call Open several times, as the loop over the row cases does.
        delete frame;
        table = TableOf(pairs);
        frame = new CVXViewFrame;
        frame->resize(500, 420);
        editor = new PSatTableEditor(table, frame, CStr(u"Nitrogen"), hub, file);
        editor->resize(480, 400);
        ASSERT_TRUE(testgui::ShowActive(frame));
        // The pointer belongs to the current window, so it has to be fetched again on each Open.
        grid = editor->GetTable()->GetGrid();
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
    }
    void Click(int id) const
    {
        // qobject_cast gives null both for a missing control and for one that is not a push
        // button. The assertion leaves only this helper, not the calling test.
        auto* button = qobject_cast<QPushButton*>(editor->GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    Pairs GridPairs() const
    {
        Pairs pairs;
        // GetRowCount includes the header, so a grid of 11 rows has data rows 0 to 9. The loop
        // stops one short because gridtest::Text adds the header offset itself.
        for (int row = 0; row + 1 < grid->GetRowCount(); ++row)
            pairs.emplace_back(Read(DPoPress::StaticFormatter(), gridtest::Text(grid, row, 0)),
                               Read(DPsatTemperature::StaticFormatter(), gridtest::Text(grid, row, 1)));
        return pairs;
    }

    CPsatVsTDC table;  // outlives the window
    CVXViewFrame* frame = nullptr;
    PSatTableEditor* editor = nullptr;
    platform::GridCtrl* grid = nullptr;
};

TEST_F(PSatTableEditorTest, AnEmptyTableOpensWithTwoRows)
{
    // The number formats follow the thread's locale, so it is fixed to one with a decimal point
    // before any text is shown or typed.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open({});
    // The two starting rows are written to the table itself and not just drawn in the grid.
    EXPECT_EQ(PairsOf(table), (Pairs{{0.1, 0.1}, {0.2, 0.2}}));
    EXPECT_EQ(GridPairs(), PairsOf(table));
    // These are raw grid coordinates: row 2 is the second data row and column 0 holds the row
    // numbers. The text is not trimmed, so the padding is part of the check.
    EXPECT_EQ(grid->GetItemText(2, 0), QString("    2"));
    EXPECT_EQ(editor->GetWindowText().ToUtf8(), "Psat Table - Nitrogen");
}

// New rows continue the table: before the first and after the last by the neighbours'
// step (a temperature below 0 K becomes half its neighbour), between two by their mean.
TEST_F(PSatTableEditorTest, NewRowsTakeTheValuesThatContinueTheTable)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        Pairs rows;
        int focusRow;  // -1: append
        Pairs expected;
    };
    // Appending after 600 and 700 gives 700 + 100 = 800 with 77 + 2 = 79; inserting before them
    // gives 500 and 73, and between them 650 and 76. Where the temperature step would give 1 - 4 =
    // -3, half the neighbour, 0.5, is used. In the last case 999999 + 999 and 998 + 8 pass the
    // upper limits and are held at 999999 and 999.
    const SCase cases[] = {
        {{{600, 75}, {700, 77}}, -1, {{600, 75}, {700, 77}, {800, 79}}},
        {{{600, 75}, {700, 77}}, 0, {{500, 73}, {600, 75}, {700, 77}}},
        {{{600, 75}, {700, 77}}, 1, {{600, 75}, {650, 76}, {700, 77}}},
        {{{600, 5}, {700, 1}}, -1, {{600, 5}, {700, 1}, {800, 0.5}}},
        {{{600, 1}, {700, 5}}, 0, {{500, 0.5}, {600, 1}, {700, 5}}},
        {{{999000, 990}, {999999, 998}}, -1, {{999000, 990}, {999999, 998}, {999999, 999}}},
    };
    for (const SCase& c : cases) {
        Open(c.rows);
        if (c.focusRow < 0) {
            Click(PSatTableEditor::kAppendButtonId);
        } else {
            // Insert places the new row before the focused one: focus row 0 puts it ahead of the
            // table, focus row 1 between the two rows.
            gridtest::Select(grid, c.focusRow, 0);
            Click(PSatTableEditor::kInsertButtonId);
        }
        EXPECT_EQ(PairsOf(table), c.expected) << "focus row " << c.focusRow;
        EXPECT_EQ(GridPairs().size(), c.expected.size());
    }
}

TEST_F(PSatTableEditorTest, TheRowButtonsKeepTwoToTenRows)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Pairs ten;
    for (int i = 0; i < 10; ++i)
        ten.emplace_back(100.0 * (i + 1), 70.0 + i);
    // Starts at the upper limit, so both Insert and Append must leave the table as it is. The
    // expected 11 grid rows are the ten data rows and the header.
    Open(ten);
    gridtest::Select(grid, 4, 0);
    Click(PSatTableEditor::kInsertButtonId);
    Click(PSatTableEditor::kAppendButtonId);
    EXPECT_EQ(PairsOf(table), ten);
    EXPECT_EQ(grid->GetRowCount(), 11);
    gridtest::Select(grid, 4, 0);
    Click(PSatTableEditor::kDeleteButtonId);
    EXPECT_EQ(table.GetCount(), 9);
    // Row 4 held 500, so after the deletion the 600 from row 5 has moved up into its place.
    EXPECT_EQ(table.GetPsat(4), 600.0);
    EXPECT_EQ(GridPairs(), PairsOf(table));

    // At the lower limit Delete changes nothing, and the grid keeps its header and two data rows.
    Open({{600, 75}, {700, 77}});
    gridtest::Select(grid, 1, 0);
    Click(PSatTableEditor::kDeleteButtonId);
    EXPECT_EQ(PairsOf(table), (Pairs{{600, 75}, {700, 77}}));
    EXPECT_EQ(grid->GetRowCount(), 3);
}

TEST_F(PSatTableEditorTest, SaturationPressuresMustRiseFromRowToRow)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open({{600, 75}, {700, 77}, {800, 79}});
    struct SCase {
        const char* text;
        bool accepted;
    };
    // The edited row lies between 600 and 800. Equality with either neighbour is refused, so the
    // rise must be strict. The accepted 750 comes last, so each refused entry is tried while the
    // row still holds 700.
    for (const SCase& c : {SCase{"800", false}, SCase{"900", false}, SCase{"600", false}, SCase{"500", false},
                           SCase{"750", true}}) {
        gridtest::Enter(grid, 1, 0, c.text);
        const bool stored = table.GetPsat(1) == QString(c.text).toDouble();
        EXPECT_EQ(stored, c.accepted) << c.text;
        // Raw grid coordinates again: cell (2, 1) is data row 1, column 0. A refused entry leaves
        // an error on the cell, and the accepted one at the end clears it.
        EXPECT_EQ(grid->GetItemError(2, 1) == 0, c.accepted) << c.text;
    }
    // Temperatures are not compared.
    gridtest::Enter(grid, 1, 1, "90");
    // 90 lies above the next row's 79 and is stored all the same.
    EXPECT_EQ(table.GetTemperature(1), 90.0);
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(PSatTableEditorTest, ClearingKeepsTheFirstTwoRows)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Pairs seven;
    for (int i = 0; i < 7; ++i)
        seven.emplace_back(100.0 * (i + 1), 70.0 + i);
    Open(seven);
    editor->GetTable()->ClearAll();
    // The two rows left are the table's own first two, not the 0.1 and 0.2 rows that an empty
    // table is given.
    EXPECT_EQ(PairsOf(table), (Pairs{{100, 70}, {200, 71}}));
    EXPECT_EQ(GridPairs(), PairsOf(table));
}

// Another holder of the document's code: it writes down each kind-6 announcement it hears
// and whether the editor had marked itself modified by then.
class CDocumentHolder : public CBaseVXI {
public:
    explicit CDocumentHolder(Hub* hub) : CBaseVXI(hub) {}
    void OnItemChanged(const SHubCode&, CBaseRequest* argument) override
    {
        // Announcements of other kinds are ignored. With no editor set, an entry is still added,
        // as false.
        if (CodeRequest::Of(argument, kEditorDataChanged))
            heard.push_back(editor && editor->IsModified());
    }
    int AnswerRequest(const SHubCode&, CBaseRequest&) override { return kNoOpinion; }

    // Set by the test once the window is open, and cleared before the window is deleted, so that
    // an announcement made during closing does not query an editor being destroyed.
    const PSatTableEditor* editor = nullptr;
    std::vector<bool> heard;  // modified when heard
};

TEST_F(PSatTableEditorTest, EveryChangeIsAnnouncedBeforeTheEditorIsModified)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Hub hub;
    const CFileSpec file(CStr(u"/data/sample.SMP"));
    CDocumentHolder document(&hub);
    // The holder acquires its code for the same path on the same hub that the editor is given
    // below, which is what lets it hear the editor's announcements.
    ASSERT_FALSE(hub.AcquireCode(&document, 0, file.GetFullPath(), 1).IsNull());
    Open({{600, 75}, {700, 77}}, &hub, file);
    document.editor = editor;
    gridtest::Enter(grid, 1, 1, "78");
    ASSERT_EQ(table.GetTemperature(1), 78.0);
    // Checked first because front() on an empty vector is undefined.
    ASSERT_FALSE(document.heard.empty());
    // False means that the first announcement arrived before the editor marked itself modified.
    EXPECT_FALSE(document.heard.front());
    const std::size_t heardBeforeClosing = document.heard.size();
    document.editor = nullptr;
    // Closed here rather than by the fixture, because the hub and the holder are locals that would
    // be gone by the time the fixture's destructor runs.
    delete frame;
    // Keeps the fixture's destructor from deleting the frame a second time.
    frame = nullptr;
    // Closing the window makes exactly one more announcement.
    EXPECT_EQ(document.heard.size(), heardBeforeClosing + 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
