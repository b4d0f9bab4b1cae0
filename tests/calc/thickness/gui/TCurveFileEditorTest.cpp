// The user thickness-curve editor on its real form: the grid over the equation's points,
// new rows that continue the curve, edits kept rising, and "*.THK" files read and written
// in stored units whatever the user shows, with a failure reported and nothing half-written.
#include "calc/thickness/gui/TCurveFileEditor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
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

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "calc/thickness/gui/ParameterEditors.h"
#include "calc/thickness/gui/TCurveTable.h"
#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "platform/gui/grid/GridControlClass.h"
#include "platform/gui/grid/GridCtrl.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/isotherm/gui/PsatGridSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/storage/gui/filedialog/FileDialogAnswers.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

using Points = std::vector<std::pair<double, double>>;

// Keeps the texts the message log shows.
class CShownMessages : public CLogUIInterface {
public:
    // The logger takes ownership of this object, so the list is shared: the test keeps reading it
    // through its own pointer.
    explicit CShownMessages(std::shared_ptr<std::vector<std::string>> shown) : m_shown(std::move(shown)) {}
    CFileSpec GetLogFileSpec() const override
    {
        // Keeps the test's log in the temporary folder.
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-tcurve-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    // Records the text and returns at once, so a reported failure opens no window that would wait
    // for a user.
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        m_shown->push_back(text.ToUtf8());
        return 0;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_shown;
};

// An owner editor that counts the results-changed calls it hears.
class CCountingOwner : public HalseyEditor {
public:
    using HalseyEditor::HalseyEditor;
    // Counts the call and passes nothing on; tests compare the number around an action.
    void OnResultsChanged() override { ++resultsChanged; }
    int resultsChanged = 0;
};

// Pairs each pressure with the thickness at the same index, so a test can compare the whole curve,
// order included, in one step.
Points PointsOf(const UserDefinedEquation& equation)
{
    Points points;
    for (unsigned i = 0; i < equation.GetPressures().GetCount(); ++i)
        points.emplace_back(equation.GetPressures()[i], equation.GetThicknesses()[i]);
    return points;
}

// Binary mode keeps the carriage returns, which the saving test checks. A file that cannot be
// opened gives an empty string.
std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the curve editor on a form with a logger of its own, so that messages can be read back, and
// with a counting owner in a second frame.
class TCurveFileEditorTest : public ::testing::Test {
protected:
    // Replace installs a fresh logger and hands back the old one, which the destructor puts back.
    // The message list is ready by then, because member initializers run before the constructor's
    // body.
    TCurveFileEditorTest() : m_savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<CShownMessages>(shown));
        testgui::EnsureDialogFonts();
        // The grid's window class is registered before a test opens the form that holds the grid.
        platform::RegisterGridControlClass();
        GetBaseUnits().RestoreDefaults();
        ownerFrame = new CVXViewFrame;
        owner = new CCountingOwner(ownerHalsey, ownerFrame, nullptr, CFileSpec());
    }
    // The editor's frame goes before the owner's, and the logger is exchanged last, so anything
    // logged while the windows close still goes to the test's logger.
    ~TCurveFileEditorTest() override
    {
        delete frame;
        delete ownerFrame;
        GetBaseUnits().RestoreDefaults();
        CLogger::Replace(m_savedLogger);
    }

    void Open(const Points& points)
    {
        // The old editor works on the equation member, so its window must be gone before the
        // equation is replaced.
        delete frame;
        equation = UserDefinedEquation();
        for (const auto& [p, t] : points)
            equation.AppendPoint(p, t);
        frame = new CVXViewFrame;
        frame->resize(520, 480);
        editor = new CTCurveFileEditor(equation, frame, CStr(u"Sample"), nullptr, CFileSpec(), owner);
        editor->resize(500, 460);
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(testgui::ShowActive(frame));
        grid = editor->GetTable()->GetGrid();
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        // Opening may itself report results, so the count starts from zero once the form is ready.
        owner->resultsChanged = 0;
    }
    // Clicks the button with the mouse and fails the test if the form has no push button of that
    // number.
    void Click(int id) const
    {
        auto* button = qobject_cast<QPushButton*>(editor->GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Gives the value as text in the units now shown, as a user would type it. Column 0 is the
    // pressure; other columns, even one that does not exist, use the thickness format.
    CStr Typed(int col, double value) const
    {
        return (col == 0 ? DPressureRel::StaticFormatter() : DThickness::StaticFormatter()).Format(value);
    }
    std::filesystem::path Path(const char* name) const { return folder.Path() / name; }
    // The same path in the text type that the table's load and save functions take.
    CStr PathText(const char* name) const { return CStr::FromUtf8(Path(name).string()); }

    std::shared_ptr<CLogger> m_savedLogger;
    std::shared_ptr<std::vector<std::string>> shown = std::make_shared<std::vector<std::string>>();
    TempFolder folder;
    HalseyEquation ownerHalsey;
    CVXViewFrame* ownerFrame = nullptr;
    CCountingOwner* owner = nullptr;
    UserDefinedEquation equation;  // outlives the window
    CVXViewFrame* frame = nullptr;
    CTCurveFileEditor* editor = nullptr;
    platform::GridCtrl* grid = nullptr;
};

TEST_F(TCurveFileEditorTest, AnEmptyCurveShowsAndStoresTheDefaultPoint)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open({});
    // The default point is stored in the equation as well as shown, yet the editor does not count
    // as modified.
    EXPECT_EQ(PointsOf(equation), (Points{{1e-9, 0.001}}));
    // The heading is a grid row too, so the count is the number of points plus one.
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetItemText(1, 0), QString("    1"));
    EXPECT_FALSE(editor->IsModified());
    // The row buttons and the name field of the form.
    for (int id : {2162, 2164, 2163, 2160, 101, 102})
        EXPECT_NE(qobject_cast<QPushButton*>(editor->GetDlgItem(id)), nullptr) << id;
    auto* name = qobject_cast<QLineEdit*>(editor->GetDlgItem(103));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->maxLength(), 200);
}

TEST_F(TCurveFileEditorTest, AppendExtendsTheCurveByItsLastStep)
{
    Open({{0.1, 4.0}});
    gridtest::Select(grid, 0, 0);
    Click(2160);
    // A single point has no step before it, so the step is taken from zero: 0.1 and 4.0 are
    // doubled to 0.2 and 8.0.
    EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}, {0.2, 8.0}}));
    Open({{0.1, 4.0}, {0.2, 5.0}});
    gridtest::Select(grid, 1, 0);
    Click(2160);
    ASSERT_EQ(PointsOf(equation).size(), 3u);
    // With two points the last difference is repeated: 0.2 + 0.1 = 0.3 and 5.0 + 1.0 = 6.0. The
    // comparison allows for rounding, as these sums need not be exact in binary.
    EXPECT_DOUBLE_EQ(PointsOf(equation)[2].first, 0.3);
    EXPECT_DOUBLE_EQ(PointsOf(equation)[2].second, 6.0);
    EXPECT_EQ(grid->GetRowCount(), 4);
    EXPECT_GE(owner->resultsChanged, 1);
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(TCurveFileEditorTest, InsertTakesTheMidpointAndDeleteKeepsOneRow)
{
    Open({{0.1, 4.0}});
    gridtest::Select(grid, 0, 0);
    Click(2162);
    // Before the first row the lower neighbour is the minimum point, so the midpoint is (1e-9 +
    // 0.1) / 2 = 0.05 + 5e-10 and (0.001 + 4.0) / 2 = 2.0005.
    EXPECT_EQ(PointsOf(equation), (Points{{0.05 + 5e-10, 2.0005}, {0.1, 4.0}}));
    EXPECT_EQ(grid->GetRowCount(), 3);
    gridtest::Select(grid, 0, 0);
    Click(2164);
    EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}}));
    Click(2164);  // the last row stays
    EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}}));
    EXPECT_EQ(grid->GetRowCount(), 2);
    // A row at the minimum takes nothing before it.
    Open({});
    // The only row is already at the minimum, which leaves no room for a smaller pressure; the
    // call returns false.
    EXPECT_FALSE(editor->GetTable()->InsertRow(0));
}

TEST_F(TCurveFileEditorTest, ClearLeavesTheDefaultPoint)
{
    Open({{0.1, 4.0}, {0.2, 5.0}, {0.4, 7.0}});
    Click(2163);  // the question is answered yes
    // Clearing cannot leave the table empty: it ends in the same default point that an empty curve
    // opens with.
    EXPECT_EQ(PointsOf(equation), (Points{{1e-9, 0.001}}));
    EXPECT_EQ(grid->GetRowCount(), 2);
}

TEST_F(TCurveFileEditorTest, EditsKeepThePointsRising)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open({{0.1, 4.0}, {0.2, 5.0}});
    CTCurveTable* table = editor->GetTable();
    struct Case {
        int row, col;
        double value;
        bool accepted;
    };
    // Validation stores nothing, so each case is judged against the opened points (0.1, 4.0) and
    // (0.2, 5.0) and not against the cases before it. Rising is strict: 0.1 in the second row
    // equals the pressure above it and is refused.
    const Case cases[] = {
        {1, 0, 1.0, true},     // the last row's pressure may reach 1.0
        {1, 1, 100.0, false},  // no thickness reaches 100 Å
        {1, 1, 99.0, true},
        {1, 0, 0.1, false},    // not above the row before
        {0, 0, 1e-9, true},    // the first row down to its minimum
        {0, 0, 0.5, false},    // nor above the row after it
        {0, 1, 6.0, false},
        {0, 1, 0.001, true},
        {0, 2, 1.0, false},    // no such column
    };
    for (const Case& c : cases)
        EXPECT_EQ(table->ValidateCell(c.row, c.col, Typed(c.col, c.value)), c.accepted)
            << c.row << ',' << c.col << ' ' << c.value;

    // Typed into the grid, an accepted value reaches the equation.
    gridtest::Enter(grid, 1, 0, ToQString(Typed(0, 0.35)));
    EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}, {0.35, 5.0}}));
    EXPECT_GE(owner->resultsChanged, 1);
}

TEST_F(TCurveFileEditorTest, LoadingAFileReplacesThePointsAndNamesTheCurve)
{
    Open({{0.1, 4.0}});
    // A folder name of 60 characters makes the path longer than the 54 the curve's name may have,
    // so the name has to be shortened.
    const std::string dir(60, 'd');
    std::filesystem::create_directories(folder.Path() / dir);
    const std::filesystem::path path = folder.Path() / dir / "silica.THK";
    // Mixes what a file may contain: a heading line, a comma, a space or a tab between the
    // numbers, and both kinds of line end.
    std::ofstream(path, std::ios::binary) << "Silica\r\n0.1,4.0\r\n0.5 8.0\r\n0.2\t5.0\n";
    const CStr text = CStr::FromUtf8(path.string());
    EXPECT_TRUE(editor->GetTable()->LoadFromPath(text));
    // The points keep the order of the file, even where the pressure falls from 0.5 to 0.2;
    // loading does not sort them.
    EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}, {0.5, 8.0}, {0.2, 5.0}}));
    EXPECT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(equation.GetName(), CFileSpec(text).GetCompactPath(54));
    EXPECT_LE(equation.GetName().GetLength(), 54);
    // The curve's name and its field take the shortened path, while the title takes the full one.
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor->GetDlgItem(103))->text(), ToQString(equation.GetName()));
    EXPECT_EQ(editor->GetTitle(), text);
    EXPECT_GE(owner->resultsChanged, 1);
}

// An empty or header-only file emptied the table to its default point and a point out of
// range was left out, each without a word, and the Name became the file's path: each file
// is refused naming the file and the line, and the table, the Name and the title are kept.
TEST_F(TCurveFileEditorTest, AFileThatIsNoWholeCurveIsRefusedAndTheTableAndNameAreKept)
{
    struct SCase {
        const char* file;
        std::string bytes;
        std::string fault;
    };
    const std::string none = "No line holds two numbers: the file has no points.";
    const std::string range = " lies outside 0 to 1: a relative pressure in the table is above 0 and below 1.";
    // The files with a bad value have a good first line, so they show that one bad line refuses
    // the whole file. Lines are counted from 1.
    const SCase cases[] = {
        {"empty.THK", "", none},
        {"header.THK", "P/Po\tThickness (A)\r\n", none},
        {"low.THK", "0.05\t3.5\r\n-0.1\t3.6\r\n", "Line 2: The relative pressure -0.1" + range},
        {"high.THK", "0.05\t3.5\r\n1.05\t20\r\n", "Line 2: The relative pressure 1.05" + range},
    };
    for (const SCase& c : cases) {
        Open({{0.1, 4.0}, {0.2, 5.0}});
        equation.SetName(CStr(u"Kept curve"));
        // The name was set behind the form's back, so the field has to load it before its text can
        // be compared.
        editor->GetNameField()->Load();
        const CStr titleBefore = editor->GetTitle();
        std::ofstream(Path(c.file), std::ios::binary) << c.bytes;
        shown->clear();
        EXPECT_FALSE(editor->GetTable()->LoadFromPath(PathText(c.file))) << c.file;
        // Fatal, because front() on an empty list is undefined.
        ASSERT_EQ(shown->size(), 1u) << c.file;
        // The heading names the file without its folder, then come the fault and the assurance
        // that nothing changed.
        EXPECT_EQ(shown->front(), "The thickness curve could not be loaded from " + std::string(c.file) + ".\n\n" +
                                      c.fault + "\n\nNothing was loaded: the table keeps its points.");
        EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}, {0.2, 5.0}})) << c.file;
        EXPECT_EQ(grid->GetRowCount(), 3) << c.file;
        EXPECT_EQ(equation.GetName(), CStr(u"Kept curve")) << c.file;
        EXPECT_EQ(qobject_cast<QLineEdit*>(editor->GetDlgItem(103))->text(), QString("Kept curve")) << c.file;
        EXPECT_EQ(editor->GetTitle(), titleBefore) << c.file;
        // A refused file must not make the owner recalculate.
        EXPECT_EQ(owner->resultsChanged, 0) << c.file;
    }
}

// A file a Windows editor saved with a byte-order mark was refused as "'\u00ef\u00bb\u00bf0.050'
// is not a number": the mark is read as one.
TEST_F(TCurveFileEditorTest, AFileWithAByteOrderMarkLoads)
{
    Open({{0.1, 4.0}});
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the 0 of 0.050 would become part of it.
    std::ofstream(Path("marked.THK"), std::ios::binary) << "\xEF\xBB\xBF" "0.050\t3.5\r\n0.1\t4\r\n";
    shown->clear();
    EXPECT_TRUE(editor->GetTable()->LoadFromPath(PathText("marked.THK")));
    // The load must succeed without any message, and the first number must come out as 0.05.
    EXPECT_TRUE(shown->empty());
    EXPECT_EQ(PointsOf(equation), (Points{{0.05, 3.5}, {0.1, 4.0}}));
    EXPECT_EQ(equation.GetName(), CFileSpec(PathText("marked.THK")).GetCompactPath(54));
}

// A folder opens as a file, and its read threw out of the load: like a missing file it is
// told naming it, and the curve, its name and the title are kept.
TEST_F(TCurveFileEditorTest, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    std::filesystem::create_directory(Path("folder.THK"));
    // The folder is made once, outside the loop, while missing.THK does not exist at all; both
    // must end in the same message.
    for (const char* file : {"missing.THK", "folder.THK"}) {
        Open({{0.1, 4.0}});
        const CStr titleBefore = editor->GetTitle();
        const CStr nameBefore = equation.GetName();
        shown->clear();
        EXPECT_FALSE(editor->GetTable()->LoadFromPath(PathText(file))) << file;
        ASSERT_EQ(shown->size(), 1u) << file;
        // This message gives the full path, unlike the one for a file that was read but refused.
        EXPECT_EQ(shown->front(), "The file " + Path(file).string() + " could not be read or written.") << file;
        EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}})) << file;
        EXPECT_EQ(grid->GetRowCount(), 2) << file;
        EXPECT_EQ(equation.GetName(), nameBefore) << file;
        EXPECT_EQ(editor->GetTitle(), titleBefore) << file;
        EXPECT_EQ(owner->resultsChanged, 0) << file;
    }
}

// "0.1l0" was read as 0.1 and the curve loaded without a word: the file is refused,
// the user reads the file, the line and the token, and the editor keeps its curve.
TEST_F(TCurveFileEditorTest, AFileWithATokenThatIsNoNumberIsRefusedAndChangesNothing)
{
    Open({{0.1, 4.0}, {0.2, 5.0}});
    const CStr titleBefore = editor->GetTitle();
    const CStr nameBefore = equation.GetName();
    // The bad token stands between two good lines: neither the point before it nor the one after
    // it may reach the table.
    std::ofstream(Path("typo.THK"), std::ios::binary) << "0.05\t3\r\n0.1l0\t4\r\n0.3\t6\r\n";
    shown->clear();
    owner->resultsChanged = 0;
    EXPECT_FALSE(editor->GetTable()->LoadFromPath(PathText("typo.THK")));
    ASSERT_EQ(shown->size(), 1u);
    // The message repeats the token as it stands in the file, so the user can search for it.
    EXPECT_EQ(shown->front(), "The thickness curve could not be loaded from typo.THK.\n\nLine 2: '0.1l0' is not a "
                              "number.\n\nNothing was loaded: the table keeps its points.");
    EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}, {0.2, 5.0}}));
    EXPECT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(editor->GetTitle(), titleBefore);
    EXPECT_EQ(equation.GetName(), nameBefore);
    EXPECT_EQ(owner->resultsChanged, 0);
}

TEST_F(TCurveFileEditorTest, SavingWritesStoredValuesWithCrLfAndReportsAFailure)
{
    Open({{0.1, 4.0}, {0.5, 8.25}});
    EXPECT_TRUE(editor->GetTable()->SaveToPath(PathText("out.THK")));
    // The file has no heading: one point a line, a tab between the numbers, and only the digits
    // needed, so 4.0 is written as 4.
    EXPECT_EQ(Slurp(Path("out.THK")), "0.1\t4\r\n0.5\t8.25\r\n");

    shown->clear();
    // The folder does not exist, so the file cannot be created. The message must name the path,
    // and the save must not create the folder.
    const CStr nowhere = CStr::FromUtf8((folder.Path() / "no" / "out.THK").string());
    EXPECT_FALSE(editor->GetTable()->SaveToPath(nowhere));
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_NE(shown->front().find(nowhere.ToUtf8()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "no"));
}

TEST_F(TCurveFileEditorTest, ACurveSavedAndLoadedInNanometresKeepsItsThicknesses)
{
    for (std::uint16_t smallLength : {0, 1}) {  // nm, Å
        // The choice is made before the form opens, so the form works in that unit from the start.
        ASSERT_EQ(GetBaseUnits().SetActiveChoice(SmallLength_T::Instance(), smallLength), 1);
        Open({{0.1, 4.0}, {0.5, 8.0}});
        ASSERT_TRUE(editor->GetTable()->SaveToPath(PathText("units.THK")));
        ASSERT_TRUE(editor->GetTable()->LoadFromPath(PathText("units.THK")));
        // If only one direction converted units, 4.0 Å would come back ten times too large or too
        // small in the nanometre pass.
        EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}, {0.5, 8.0}})) << smallLength;
    }
}

TEST_F(TCurveFileEditorTest, CancelRestoresTheCurveAndTellsTheOwner)
{
    Open({{0.1, 4.0}});
    gridtest::Select(grid, 0, 0);
    Click(2160);
    ASSERT_EQ(PointsOf(equation).size(), 2u);
    // The append has already told the owner, so the count is taken after it and the revert must
    // add exactly one.
    const int heard = owner->resultsChanged;
    editor->RevertChanges();
    EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}}));
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(owner->resultsChanged, heard + 1);
}

// The file buttons ask for the file in the file dialog; a cancelled choice changes nothing.
TEST_F(TCurveFileEditorTest, TheFileButtonsChooseTheFileInTheFileDialog)
{
    Open({{0.1, 4.0}, {0.5, 8.0}});
    const std::string saved = Path("chosen.THK").string();
    {
        // Set up before the click, because the click does not return until the modal dialog is
        // closed. The braces end the steps before the next dialog gets its own.
        testgui::ModalSteps steps(testgui::ChooseInFileDialog(saved));
        Click(102);
    }
    EXPECT_EQ(Slurp(saved), "0.1\t4\r\n0.5\t8\r\n");

    // Opens a different curve, so that loading the saved file back makes a visible change.
    Open({{0.2, 5.0}});
    {
        // Rejecting the dialog stands for a user who cancels; the curve must stay as it was.
        testgui::ModalSteps steps([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        Click(101);
    }
    EXPECT_EQ(PointsOf(equation), (Points{{0.2, 5.0}}));
    {
        testgui::ModalSteps steps(testgui::ChooseInFileDialog(saved));
        Click(101);
    }
    // Both points are back from the file written by the save button, which shows that the two
    // buttons work on the same format.
    EXPECT_EQ(PointsOf(equation), (Points{{0.1, 4.0}, {0.5, 8.0}}));
    EXPECT_EQ(editor->GetTitle().ToUtf8(), saved);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
