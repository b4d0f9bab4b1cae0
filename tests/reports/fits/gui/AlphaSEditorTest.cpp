// The alpha-s options page on its real forms (offscreen): the reference grid keeps the
// table rising (insert takes midpoints, append extends the last step, edits stay between
// their neighbours), loading a "*.ALS" file replaces table, area and name and marks the
// editor modified, saving writes every digit and marks nothing, a failed save is reported
// and sets no name, the plot fields follow their switches, and Cancel puts the options back.
#include "reports/fits/gui/AlphaSEditor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/Logger.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "platform/gui/grid/GridControlClass.h"
#include "platform/gui/grid/GridCtrl.h"
#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/gui/AlphaSTable.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/isotherm/gui/PsatGridSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/storage/gui/filedialog/FileDialogAnswers.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"
#include "ui/fields/VXField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

using Points = std::vector<std::pair<double, double>>;

// The options editor counting its results-changed calls.
class CCountingEditor : public CAlphaSEditor {
public:
    using CAlphaSEditor::CAlphaSEditor;
    // Counts the call and does not pass it on to the base class.
    void OnResultsChanged() override { ++resultsChanged; }
    int resultsChanged = 0;
};

// Binary mode keeps the "\r\n" of saved files as it is. A file that cannot be opened gives an
// empty string.
std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AlphaSEditorTest : public ::testing::Test {
protected:
    // The present logger is kept at the moment a new one takes its place, before anything can be
    // shown, so that the destructor can put it back.
    AlphaSEditorTest() : m_savedLogger(CLogger::Replace())
    {
        // Messages go into the shared record instead of a window, which is where Shown() reads
        // them.
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder.Path() / "test.LOG", kDefaultLogLimit, record));
        testgui::EnsureDialogFonts();
        platform::RegisterGridControlClass();
        GetBaseUnits().RestoreDefaults();
    }
    ~AlphaSEditorTest() override
    {
        // The window goes first and takes the editor, its child, with it. The report that the
        // editor works on is a member and is destroyed after this body.
        delete frame;
        GetBaseUnits().RestoreDefaults();
        CLogger::Replace(m_savedLogger);
    }

    // Can be called again within a test: the old window is deleted before its report is replaced,
    // because the editor in it holds a reference to that report.
    void Open(const Points& points, unsigned int templateId = CAlphaSReportType::kEditorTemplate)
    {
        delete frame;
        frame = nullptr;
        report = std::make_unique<CAlphaSReportType>(nullptr, 0);
        // Drops the points that a new report starts with, so the table holds the given ones and no
        // others.
        report->GetReferenceTable().SetSize(0);
        for (const auto& [x, y] : points)
            report->AppendReferencePoint(CVXPoint(x, y));
        frame = new CVXViewFrame;
        frame->resize(760, 640);
        editor = new CCountingEditor(templateId, *report, frame);
        editor->resize(740, 620);
        ASSERT_TRUE(testgui::ShowActive(frame));
        // Building and showing the form may count as changes. The counter, the mark and the
        // messages start from nothing here, so a test sees just what it causes itself.
        editor->resultsChanged = 0;
        editor->SetModified(false);
        record->shown.clear();
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const ShownMessage& message : record->shown)
            texts.push_back(message.text);
        return texts;
    }
    // Reads the points from the report, not from the grid, so it shows what was really stored.
    Points Table() const
    {
        Points points;
        const auto& table = report->GetReferenceTable();
        for (std::uint16_t i = 0; i < table.GetCount(); ++i)
            points.emplace_back(table[i].X(), table[i].Y());
        return points;
    }
    platform::GridCtrl* Grid() const { return editor->GetTable()->GetGrid(); }
    QWidget* Control(int id) const { return editor->GetDlgItem(id); }
    void Click(int id) const
    {
        auto* button = qobject_cast<QAbstractButton*>(Control(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    std::filesystem::path Path(const char* name) const { return folder.Path() / name; }
    CStr PathText(const char* name) const { return CStr::FromUtf8(Path(name).string()); }
    void WriteFile(const char* name, const std::string& text) const
    {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    // A missing label gives a text that no test expects, so the comparison fails instead of
    // following a null pointer.
    std::string ShownName() const
    {
        auto* label = qobject_cast<QLabel*>(Control(105));
        return label != nullptr ? label->text().toStdString() : std::string("(no label)");
    }

    TempFolder folder;
    std::shared_ptr<CLogger> m_savedLogger;
    std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();
    std::unique_ptr<CAlphaSReportType> report;  // outlives the window
    CVXViewFrame* frame = nullptr;
    CCountingEditor* editor = nullptr;
};

// The sizes must agree before the loop, as it indexes both lists. The tolerances allow for the
// rounding of computed midpoints and steps, where for example (0.1 + 0.2) / 2 is not exactly 0.15.
void ExpectPoints(const Points& actual, const Points& expected, const char* name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-15) << name << " row " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-12) << name << " row " << i;
    }
}

// ---- The grid ---------------------------------------------------------------------------

TEST_F(AlphaSEditorTest, AnEmptyTableShowsAndStoresTheFloorPoint)
{
    // The cell texts are compared with a decimal point, so the locale is fixed for this test.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open({});
    // An empty table is filled with one point at the lowest allowed values as soon as the editor
    // opens, and this does not count as a change by the user.
    EXPECT_EQ(Table(), (Points{{1e-9, 0.0001}}));
    // The grid counts its heading as a row, so one point makes two rows.
    EXPECT_EQ(Grid()->GetRowCount(), 2);
    EXPECT_EQ(gridtest::Text(Grid(), 0, 0), QString("0.000000001"));
    EXPECT_EQ(gridtest::Text(Grid(), 0, 1), QString("0.0001"));
    EXPECT_FALSE(editor->IsModified());
}

// An insert before the first row takes the midpoint to zero: 0.1 and 0.5 become 0.05 and 0.25. An
// append repeats the last step, 0.2 + 0.1 and 0.8 + 0.3, and after a single row the step is
// counted from zero, which doubles it. At the floor there is no room for a midpoint, so the insert
// is refused.
TEST_F(AlphaSEditorTest, RowOperationsKeepBothColumnsRising)
{
    enum EOp { Insert, Append, Clear, Delete };
    struct SCase {
        const char* name;
        Points before;
        EOp op;
        int row;
        bool done;
        Points after;
    };
    const SCase cases[] = {
        {"insert before the first row", {{0.1, 0.5}}, Insert, 0, true, {{0.05, 0.25}, {0.1, 0.5}}},
        {"insert between two rows", {{0.1, 0.5}, {0.2, 0.8}}, Insert, 1, true, {{0.1, 0.5}, {0.15, 0.65}, {0.2, 0.8}}},
        {"insert before a row at the floor", {{1e-9, 0.0001}, {0.2, 0.8}}, Insert, 0, false, {{1e-9, 0.0001}, {0.2, 0.8}}},
        {"insert before a row whose alpha-s is at the floor", {{0.1, 0.0001}}, Insert, 0, false, {{0.1, 0.0001}}},
        {"append after one row", {{0.1, 0.5}}, Append, 0, true, {{0.1, 0.5}, {0.2, 1.0}}},
        {"append after two rows", {{0.1, 0.5}, {0.2, 0.8}}, Append, 0, true, {{0.1, 0.5}, {0.2, 0.8}, {0.3, 1.1}}},
        {"clear", {{0.1, 0.5}, {0.2, 0.8}}, Clear, 0, true, {{1e-9, 0.0001}}},
        {"delete a row", {{0.1, 0.5}, {0.2, 0.8}}, Delete, 0, true, {{0.2, 0.8}}},
        {"the last row stays", {{0.1, 0.5}}, Delete, 0, false, {{0.1, 0.5}}},
    };
    for (const SCase& c : cases) {
        Open(c.before);
        CAlphaSTable* table = editor->GetTable();
        // Stays true for Clear, whose call gives no result to check.
        bool done = true;
        switch (c.op) {
        case Insert: done = table->InsertRow(c.row); break;
        case Append: done = table->AppendRow(); break;
        case Clear: table->ClearAll(); break;
        case Delete: done = table->DeleteRow(c.row); break;
        }
        EXPECT_EQ(done, c.done) << c.name;
        ExpectPoints(Table(), c.after, c.name);
        EXPECT_EQ(Grid()->GetRowCount(), static_cast<int>(c.after.size()) + 1) << c.name;
        // A refused operation must neither mark the editor nor announce new results, while one
        // that is done announces them exactly once.
        EXPECT_EQ(editor->IsModified(), c.done) << c.name;
        EXPECT_EQ(editor->resultsChanged, c.done ? 1 : 0) << c.name;
    }
}

TEST_F(AlphaSEditorTest, TheRowButtonsActOnTheFocusRow)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open({{0.1, 0.5}, {0.2, 0.8}});
    // The insert button goes by the focus row. With row 1 selected, the new point lands between
    // rows 0 and 1.
    gridtest::Select(Grid(), 1, 0);
    Click(2162);
    ExpectPoints(Table(), {{0.1, 0.5}, {0.15, 0.65}, {0.2, 0.8}}, "insert");
    // The last step is now the one that the insert left, 0.05 and 0.15, so the new point is 0.25
    // and 0.95.
    Click(2160);
    ExpectPoints(Table(), {{0.1, 0.5}, {0.15, 0.65}, {0.2, 0.8}, {0.25, 0.95}}, "append");
    EXPECT_EQ(gridtest::Text(Grid(), 3, 1), QString("0.9500"));
    EXPECT_TRUE(editor->IsModified());
}

// An inner row must lie strictly between its neighbours, so a value equal to one of them is
// refused. The first row may pass the second and the last may fall below the one before it, as
// they are held only to the floor and the maximum.
TEST_F(AlphaSEditorTest, AnEditStaysBetweenItsNeighboursExceptAtTheEnds)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        int row;
        int col;
        const char* text;
        bool accepted;
    };
    const SCase cases[] = {
        {0, 0, "0.25", true},      // the first row only against the floor
        {0, 0, "0", false},        // below the floor
        {0, 1, "0.0001", true},
        {0, 1, "2", true},
        {1, 0, "0.15", true},
        {1, 0, "0.1", false},      // equal to a neighbour
        {1, 0, "0.3", false},
        {1, 1, "1.0", false},      // equal to the next
        {1, 1, "0.5", false},      // equal to the one before
        {1, 1, "0.7", true},
        {2, 0, "1", true},         // the last row only against the maximum
        {2, 0, "0.15", true},
        {2, 1, "1000", true},
        {2, 1, "1001", false},
        {1, 2, "0.15", false},     // no such column
    };
    // The table is opened once for all cases, as a check stores nothing. Were the 0.25 of the
    // first case kept in row 0, the later 0.15 in row 1 would be refused.
    Open({{0.1, 0.5}, {0.2, 0.8}, {0.3, 1.0}});
    for (const SCase& c : cases) {
        editor->SetModified(false);
        EXPECT_EQ(editor->GetTable()->ValidateCell(c.row, c.col, CStr::FromUtf8(c.text)), c.accepted)
            << c.row << "," << c.col << " " << c.text;
        // The check itself marks the editor when it accepts a new value, before anything is
        // stored. A refused text leaves the mark off.
        EXPECT_EQ(editor->IsModified(), c.accepted) << c.row << "," << c.col << " " << c.text;
    }
    // The value it holds checked again marks nothing.
    editor->SetModified(false);
    // Row 1 holds 0.2 already, so leaving a cell without changing it does not count as an edit.
    EXPECT_TRUE(editor->GetTable()->ValidateCell(1, 0, CStr(u"0.2")));
    EXPECT_FALSE(editor->IsModified());
}

TEST_F(AlphaSEditorTest, AStoredCellGoesToTheTableAndRecomputes)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open({{0.1, 0.5}, {0.2, 0.8}});
    // StoreCell() writes the value straight into the table and column. The comparison with the
    // neighbours is the work of ValidateCell().
    editor->GetTable()->StoreCell(1, 0, CStr(u"0.25"));
    editor->GetTable()->StoreCell(0, 1, CStr(u"0.45"));
    EXPECT_EQ(Table(), (Points{{0.1, 0.45}, {0.25, 0.8}}));
    // A row past the table's end starts as (0, 0); a text that does not read is 1.0.
    editor->GetTable()->StoreCell(2, 1, CStr(u"abc"));
    // The new row got its second column alone, so its first is still 0.0.
    EXPECT_EQ(Table(), (Points{{0.1, 0.45}, {0.25, 0.8}, {0.0, 1.0}}));
    // Three cells were stored, and each of them announced new results once.
    EXPECT_EQ(editor->resultsChanged, 3);
    // Typed into the grid.
    gridtest::Enter(Grid(), 0, 0, "0.05");
    // The same path through the real cell editor: the typed text is checked, stored and found in
    // the report.
    EXPECT_EQ(Table()[0].first, 0.05);
}

// ---- The form's fields ---------------------------------------------------------------------

TEST_F(AlphaSEditorTest, EachTemplateGetsTheFieldsOfTheControlsItHas)
{
    // This form has the full set of controls, and a field must exist for each id listed.
    Open({{0.1, 0.5}});
    for (int id : {100, 2162, 2164, 2163, 2160, 104, 103, 101, 102, 107, 11020, 11016, 11014, 11046, 11032, 11034,
                   11035, 11033, 11036, 11037, 105})
        EXPECT_NE(editor->FindField(id), nullptr) << id;
    EXPECT_NE(editor->GetTable(), nullptr);

    // The interactive page's form has no grid: no save, no plot switches, but a load button.
    Open({{0.1, 0.5}}, CAlphaSReportType::kInteractiveTemplate);
    // Without a grid there is no table object, so code that uses GetTable() has to allow for null
    // here.
    EXPECT_EQ(editor->GetTable(), nullptr);
    for (int id : {100, 104, 11016, 11014, 11046, 11032, 11034, 11033, 11037})
        EXPECT_EQ(editor->FindField(id), nullptr) << id;
    for (int id : {103, 101, 102, 107, 11020, 105})
        EXPECT_NE(editor->FindField(id), nullptr) << id;
}

TEST_F(AlphaSEditorTest, ThePlotFieldsFollowTheirSwitches)
{
    Open({{0.1, 0.5}});
    // The plot is off and both axes are set by hand, so once the plot is switched on no axis
    // setting keeps a limit field disabled.
    report->SetGraphSwitch(0);
    report->GetPlotData().SetFlag(kPlotXAutomatic, false);
    report->GetPlotData().SetFlag(kPlotYAutomatic, false);
    // The report was changed behind the form's back, so its values must be loaded into the
    // controls before their state is tested.
    editor->LoadFields();
    const auto enabled = [&](int id) { return Control(id)->isEnabled(); };
    for (int id : {11046, 11032, 11034, 11035, 11033, 11036, 11037})
        EXPECT_FALSE(enabled(id)) << "plot off: " << id;
    // This control does not depend on the plot switch and stays usable when the plot is off.
    EXPECT_TRUE(enabled(11016));

    Click(11014);
    EXPECT_EQ(report->GetGraphSwitch(), 1);
    for (int id : {11046, 11032, 11034, 11035, 11033, 11036, 11037})
        EXPECT_TRUE(enabled(id)) << "plot on: " << id;

    // Automatic X limits disable the two X fields and leave the Y field 11036 alone. The switch
    // itself stays enabled, or the user could not turn it off again.
    Click(11032);
    EXPECT_TRUE(report->GetPlotData().IsXAutomatic());
    EXPECT_FALSE(enabled(11034));
    EXPECT_FALSE(enabled(11035));
    EXPECT_TRUE(enabled(11036));
    EXPECT_TRUE(enabled(11032));

    // Turning the plot off disables the whole group whatever the axis switches say, the automatic
    // X switch included.
    Click(11014);
    for (int id : {11046, 11032, 11034, 11035, 11033, 11036, 11037})
        EXPECT_FALSE(enabled(id)) << "plot off again: " << id;
}

// With X from 0 to 100, a minimum of 500 warns and 50 does not. With Y from 0 to 200, a maximum of
// -5 warns and 300 does not. The field at the other end of the axis never gets the warning.
TEST_F(AlphaSEditorTest, AMinimumAboveItsMaximumWarnsTheFieldJustEdited)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open({{0.1, 0.5}});
    report->GetPlotData().SetFlag(kPlotXAutomatic, false);
    report->GetPlotData().SetFlag(kPlotYAutomatic, false);
    report->GetPlotData().SetMinimum(CVXPoint(0.0, 0.0));
    report->GetPlotData().SetMaximum(CVXPoint(100.0, 200.0));
    editor->LoadFields();
    struct SCase {
        int edited;
        int other;
        const char* typed;
        int code;
    };
    // Each pair runs in this order on the same field, so the second entry also shows that a good
    // value takes the warning away.
    const SCase cases[] = {
        {11034, 11035, "500", CVXField::kErrorWarning},
        {11034, 11035, "50", 0},
        {11037, 11036, "-5", CVXField::kErrorWarning},
        {11037, 11036, "300", 0},
    };
    for (const SCase& c : cases) {
        auto* edit = qobject_cast<QLineEdit*>(Control(c.edited));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        // Moving the focus away commits the typed text, and the comparison is made then. Without
        // this line the code would be read too early.
        Control(107)->setFocus();
        EXPECT_EQ(editor->FindField(c.edited)->GetErrorCode(), c.code) << c.edited << " " << c.typed;
        EXPECT_EQ(editor->FindField(c.other)->GetErrorCode(), 0) << c.edited << " " << c.typed;
    }
    // The last value typed into each field is the one that reached the report.
    EXPECT_EQ(report->GetPlotData().GetMinimum().X(), 50.0);
    EXPECT_EQ(report->GetPlotData().GetMaximum().Y(), 300.0);
}

TEST_F(AlphaSEditorTest, ACommittedAreaRecomputesAndCancelPutsTheOptionsBack)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open({{0.1, 0.5}});
    report->SetSurfaceArea(10.0);
    editor->LoadFields();
    // Taken after the area of 10 is set and loaded, as this is the state that RevertChanges() has
    // to bring back.
    editor->PushSnapshot();
    auto* area = qobject_cast<QLineEdit*>(Control(107));
    ASSERT_NE(area, nullptr);
    area->setFocus();
    area->selectAll();
    QTest::keyClicks(area, "12.5");
    // Leaving the field commits 12.5. The count is read before the append below, which would
    // announce results too.
    Control(101)->setFocus();
    EXPECT_EQ(report->GetSurfaceArea().GetValue(), 12.5);
    EXPECT_EQ(editor->resultsChanged, 1);
    editor->GetTable()->AppendRow();
    ASSERT_EQ(Table().size(), 2u);

    // One revert undoes both the area and the appended row, and it also writes the old area back
    // into its field, which the text check shows.
    editor->RevertChanges();
    EXPECT_EQ(report->GetSurfaceArea().GetValue(), 10.0);
    EXPECT_EQ(Table(), (Points{{0.1, 0.5}}));
    EXPECT_EQ(area->text(), QString("10.0000"));
}

// ---- Reference files ------------------------------------------------------------------------

TEST_F(AlphaSEditorTest, LoadingReplacesTableAreaAndNameAndMarksTheEditor)
{
    // The files differ in separators (blank, comma, tab) and in line ends, and have to give the
    // same points. Without an area line the area becomes 0 and does not stay at the 3.0 set
    // before.
    struct SCase {
        const char* name;
        std::string text;
        double area;
        Points points;
        unsigned int warning;  // 0: none
    };
    const SCase cases[] = {
        {"area and three points", "Area=12.5\n0.1 0.5\n0.2,0.8\n0.3\t1.0\n", 12.5,
         {{0.1, 0.5}, {0.2, 0.8}, {0.3, 1.0}}, 0},
        {"without the area line", "0.1 0.5\r\n0.2,0.8\r\n0.3\t1.0\r\n", 0.0, {{0.1, 0.5}, {0.2, 0.8}, {0.3, 1.0}}, 0},
        // A heading is skipped, as in every table.
        {"a heading", "P/Po Alpha-S\n0.1 0.5\n", 0.0, {{0.1, 0.5}}, 0},
        // A byte-order mark, as Windows editors save, is read as one.
        {"a byte-order mark", "\xEF\xBB\xBF" "Area=12.5\r\n0.050\t0.5\r\n", 12.5, {{0.05, 0.5}}, 0},
    };
    for (const SCase& c : cases) {
        // The point at 0.5 is in none of the files, so it would show if loading added to the table
        // instead of replacing it.
        Open({{0.5, 2.0}});
        report->SetSurfaceArea(3.0);
        WriteFile("reference.ALS", c.text);
        editor->LoadReference(PathText("reference.ALS"));
        EXPECT_EQ(report->GetSurfaceArea().GetValue(), c.area) << c.name;
        EXPECT_EQ(Table(), c.points) << c.name;
        EXPECT_EQ(Grid()->GetRowCount(), static_cast<int>(c.points.size()) + 1) << c.name;
        EXPECT_TRUE(editor->IsModified()) << c.name;
        EXPECT_EQ(editor->resultsChanged, 1) << c.name;
        // The report and the label carry the path shortened to 54 characters, while the editor's
        // title has it in full.
        const std::string compact = CFileSpec(PathText("reference.ALS")).GetCompactPath(54).ToUtf8();
        EXPECT_EQ(report->GetTableTitle().ToUtf8(), compact) << c.name;
        EXPECT_EQ(ShownName(), compact) << c.name;
        EXPECT_EQ(editor->GetTitle(), PathText("reference.ALS")) << c.name;
        if (c.warning == 0) {
            EXPECT_TRUE(Shown().empty()) << c.name;
        } else {
            ASSERT_EQ(Shown().size(), 1u) << c.name;
            EXPECT_NE(Shown().front().find(Path("reference.ALS").string()), std::string::npos) << c.name;
            EXPECT_EQ(CStr::FromUtf8(Shown().front()), CStr(LoadFormat(c.warning) % PathText("reference.ALS").ToWide()))
                << c.name;
        }
    }
}

// A file that could not be read still gave its path as the reference's name (and marked
// the editor), so the name told of a table the reference does not hold: a missing file or
// a folder is told naming it, and table, area, name and title are kept.
TEST_F(AlphaSEditorTest, AFileThatCannotBeReadIsToldAndChangesNothing)
{
    // A folder exists under its name but cannot be read as a file, so a test for existence alone
    // would not catch it.
    std::filesystem::create_directory(Path("folder.ALS"));
    for (const char* file : {"missing.ALS", "folder.ALS"}) {
        Open({{0.5, 2.0}});
        report->SetSurfaceArea(3.0);
        editor->ShowReferenceName(CStr(u"kept.ALS"));
        // Setting the name may itself mark the editor or announce results, so both are cleared
        // again before the load.
        editor->SetModified(false);
        editor->resultsChanged = 0;
        const CStr titleBefore = editor->GetTitle();
        editor->LoadReference(PathText(file));
        ASSERT_EQ(Shown().size(), 1u) << file;
        // The whole message is compared, with the full path filled into the text 5593.
        EXPECT_EQ(CStr::FromUtf8(Shown().front()), CStr(LoadFormat(5593) % PathText(file).ToWide())) << file;
        EXPECT_EQ(Table(), (Points{{0.5, 2.0}})) << file;
        EXPECT_EQ(Grid()->GetRowCount(), 2) << file;
        EXPECT_EQ(report->GetSurfaceArea().GetValue(), 3.0) << file;
        EXPECT_EQ(report->GetTableTitle(), CStr(u"kept.ALS")) << file;
        EXPECT_EQ(ShownName(), "kept.ALS") << file;
        EXPECT_EQ(editor->GetTitle(), titleBefore) << file;
        EXPECT_FALSE(editor->IsModified()) << file;
        EXPECT_EQ(editor->resultsChanged, 0) << file;
    }
}

// "0.1l0" was read as 0.1 and the table loaded without a word: the file is refused, the
// user reads the file, the line and the token, and table, area and name stay as they were.
TEST_F(AlphaSEditorTest, AFileWithATokenThatIsNoNumberIsRefusedAndChangesNothing)
{
    // These values are the ones to be kept. They differ from those in the file, so a partial load
    // would show.
    Open({{0.5, 2.0}});
    report->SetSurfaceArea(3.0);
    editor->ShowReferenceName(CStr(u"kept.ALS"));
    editor->SetModified(false);
    editor->resultsChanged = 0;
    const CStr titleBefore = editor->GetTitle();
    // The area and the first point read well before the fault in the third line. They must be held
    // back until the whole file has been read, or the area would be 12.5 afterwards.
    WriteFile("typo.ALS", "Area=12.5\r\n0.1\t0.5\r\n0.1l0\t0.8\r\n");
    editor->LoadReference(PathText("typo.ALS"));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown().front(), "The alpha-s reference could not be loaded from typo.ALS.\n\nLine 3: '0.1l0' is not "
                               "a number.\n\nNothing was loaded: the table keeps its points.");
    EXPECT_EQ(Table(), (Points{{0.5, 2.0}}));
    EXPECT_EQ(Grid()->GetRowCount(), 2);
    EXPECT_EQ(report->GetSurfaceArea().GetValue(), 3.0);
    EXPECT_EQ(report->GetTableTitle(), CStr(u"kept.ALS"));
    EXPECT_EQ(ShownName(), "kept.ALS");
    EXPECT_EQ(editor->GetTitle(), titleBefore);
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(editor->resultsChanged, 0);
}

// An empty or header-only file emptied the table and a point out of range was left out
// (as the first line, it ended the reading), each taking the file's path as the name: each
// file is refused naming the file and the line, and table, area and name are kept.
TEST_F(AlphaSEditorTest, AFileThatIsNoWholeReferenceIsRefusedAndTheTableAndNameAreKept)
{
    struct SCase {
        const char* file;
        std::string text;
        std::string fault;
    };
    // The texts are spelled out, as the user has to learn from them what is wrong and in which
    // line.
    const std::string none = "No line holds two numbers: the file has no points.";
    const std::string range = " lies outside 0 to 1: a relative pressure in the table is above 0 and below 1.";
    const SCase cases[] = {
        {"empty.ALS", "", none},
        {"header.ALS", "Area=12.5\r\n", none},
        {"low.ALS", "Area=12.5\r\n-0.1\t0.5\r\n0.2\t0.8\r\n", "Line 2: The relative pressure -0.1" + range},
        {"high.ALS", "0.1\t0.5\r\n1.05\t2\r\n", "Line 2: The relative pressure 1.05" + range},
    };
    for (const SCase& c : cases) {
        Open({{0.5, 2.0}});
        report->SetSurfaceArea(3.0);
        editor->ShowReferenceName(CStr(u"kept.ALS"));
        editor->SetModified(false);
        editor->resultsChanged = 0;
        const CStr titleBefore = editor->GetTitle();
        WriteFile(c.file, c.text);
        editor->LoadReference(PathText(c.file));
        ASSERT_EQ(Shown().size(), 1u) << c.file;
        // The three parts, file, fault and the note that nothing was loaded, are separated by
        // blank lines, and the fault is the only part that changes with the cause.
        EXPECT_EQ(Shown().front(), "The alpha-s reference could not be loaded from " + std::string(c.file) +
                                       ".\n\n" + c.fault + "\n\nNothing was loaded: the table keeps its points.");
        EXPECT_EQ(Table(), (Points{{0.5, 2.0}})) << c.file;
        EXPECT_EQ(Grid()->GetRowCount(), 2) << c.file;
        EXPECT_EQ(report->GetSurfaceArea().GetValue(), 3.0) << c.file;
        EXPECT_EQ(report->GetTableTitle(), CStr(u"kept.ALS")) << c.file;
        EXPECT_EQ(ShownName(), "kept.ALS") << c.file;
        EXPECT_EQ(editor->GetTitle(), titleBefore) << c.file;
        EXPECT_FALSE(editor->IsModified()) << c.file;
        EXPECT_EQ(editor->resultsChanged, 0) << c.file;
    }
}

TEST_F(AlphaSEditorTest, WithoutTheGridLoadingStillReplacesTheReferenceAndNothingIsSaved)
{
    Open({{0.5, 2.0}}, CAlphaSReportType::kInteractiveTemplate);
    WriteFile("reference.ALS", "Area=7\n0.1 0.5\n0.2 0.8\n");
    editor->LoadReference(PathText("reference.ALS"));
    // Loading goes to the report directly, so it works on the form that has no grid to show the
    // points.
    EXPECT_EQ(Table(), (Points{{0.1, 0.5}, {0.2, 0.8}}));
    EXPECT_EQ(report->GetSurfaceArea().GetValue(), 7.0);
    EXPECT_EQ(report->GetTableTitle(), CFileSpec(PathText("reference.ALS")).GetCompactPath(54));
    EXPECT_TRUE(editor->IsModified());

    // Saving is refused on this form, and it must not leave an empty file behind.
    EXPECT_FALSE(editor->SaveReference(PathText("saved.ALS")));
    EXPECT_FALSE(std::filesystem::exists(Path("saved.ALS")));
}

TEST_F(AlphaSEditorTest, SavingWritesEveryDigitSetsTheNameAndMarksNothing)
{
    // The values have more digits than the grid shows, so saving the displayed texts would lose
    // some. The points are also out of order, and they must be written as they stand.
    Open({{0.9999999, 999.99995}, {0.123456789, 1.5}});
    report->SetSurfaceArea(12.5);
    ASSERT_TRUE(editor->SaveReference(PathText("saved.ALS")));
    // The format is the area line first, then one point a line with a tab between its numbers and
    // "\r\n" at the end.
    EXPECT_EQ(Slurp(Path("saved.ALS")), "Area=12.5\r\n0.9999999\t999.99995\r\n0.123456789\t1.5\r\n");
    // The name has changed, but saving alters none of the options' values, so the editor stays
    // unmarked.
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(report->GetTableTitle(), CFileSpec(PathText("saved.ALS")).GetCompactPath(54));
    EXPECT_TRUE(Shown().empty());

    // Loaded back, the table is the same.
    editor->LoadReference(PathText("saved.ALS"));
    // Compared without a tolerance: the written digits must be enough to give back the same
    // doubles.
    EXPECT_EQ(Table(), (Points{{0.9999999, 999.99995}, {0.123456789, 1.5}}));
    EXPECT_EQ(report->GetSurfaceArea().GetValue(), 12.5);
}

TEST_F(AlphaSEditorTest, AFailedSaveIsReportedAndSetsNoName)
{
    Open({{0.1, 0.5}});
    editor->ShowReferenceName(CStr(u"before"));
    // The folder "no" does not exist in the test folder and saving does not create it, so the file
    // cannot be opened.
    const CStr path = CStr::FromUtf8((Path("no") / "x.ALS").string());
    EXPECT_FALSE(editor->SaveReference(path));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(CStr::FromUtf8(Shown().front()), CStr(LoadFormat(5593) % path.ToWide()));
    // The name follows a successful save only. Otherwise it would point to a file that was never
    // written.
    EXPECT_EQ(report->GetTableTitle(), CStr(u"before"));
    EXPECT_EQ(ShownName(), "before");
}

TEST_F(AlphaSEditorTest, TheFileButtonsChooseTheFileInTheFileDialog)
{
    Open({{0.1, 0.5}, {0.2, 0.8}});
    report->SetSurfaceArea(2.5);
    const std::string saved = Path("chosen.ALS").string();
    {
        // The answer is set up before the click, as the click opens a modal dialog and does not
        // return until that is closed.
        testgui::ModalSteps steps(testgui::ChooseInFileDialog(saved));
        Click(104);
    }
    EXPECT_EQ(Slurp(saved), "Area=2.5\r\n0.1\t0.5\r\n0.2\t0.8\r\n");
    EXPECT_FALSE(editor->IsModified());

    // A new report with another point, so what the load brings back can have come from nowhere but
    // the file.
    Open({{0.3, 1.0}});
    {
        // Closing the dialog without a choice must leave the table and the mark as they are.
        testgui::ModalSteps steps([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        Click(103);
    }
    EXPECT_EQ(Table(), (Points{{0.3, 1.0}}));
    EXPECT_FALSE(editor->IsModified());
    {
        testgui::ModalSteps steps(testgui::ChooseInFileDialog(saved));
        Click(103);
    }
    EXPECT_EQ(Table(), (Points{{0.1, 0.5}, {0.2, 0.8}}));
    // The area of 2.5 was set on the report of the first window, so here it proves that the area
    // line was written and read.
    EXPECT_EQ(report->GetSurfaceArea().GetValue(), 2.5);
    EXPECT_TRUE(editor->IsModified());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
