// The heat-of-adsorption report editor on its template, offscreen: the state file (written
// when the fields are built, after Generate and on OK, never on Cancel; damaged ones), the
// sample list as the user fills it through the file question, the volume editor run from it,
// settings files saved and loaded, the destination's wildcard name, and Generate through the
// report starter.
#include "sample/hoa/gui/HOAReportEditor.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <cstdio>
#include <fstream>
#include <map>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/grid/GridCtrl.h"
#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "sample/hoa/HOASettings.h"
#include "sample/hoa/HOASettingsFile.h"
#include "sample/hoa/gui/HOAEditorIds.h"
#include "sample/hoa/gui/HOAFileChoice.h"
#include "sample/hoa/gui/HOAGrid.h"
#include "tests/sample/hoa/gui/HOAEditorTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace hoa_editor;
using namespace hoa_test;

// Opens the real editor modally and works it by clicks on its controls, then compares the grid,
// the getters the report reads from, the messages and the files. Bath temperatures come from a
// map, the file question is answered by a function each test sets, and messages go to the recorder
// of the base class, so the sample files need not exist. The state file in the program folder
// links one editor to the next: constructing an editor reads it, and building the fields writes
// it. A test that prepares this file must therefore do so before it constructs the editor.
const std::string kLongName = std::string(41, 'n') + ".SMP";

class HOAReportEditorTest : public CMessagesTest {
protected:
    // A state file left by an earlier run would be read by the next editor and change the lists it
    // starts with.
    HOAReportEditorTest() { std::filesystem::remove(StateFile()); }
    ~HOAReportEditorTest() override
    {
        // The chooser stays set beyond the test's body, and some choosers refer to local variables
        // of that body.
        SetHOAFileChooser(nullptr);
        std::filesystem::remove(StateFile());
    }

    static std::filesystem::path StateFile() { return InProgramFolder("hoastate"); }

    // Looks the path up when the editor asks, so a test can add temperatures before it clicks. A
    // path not in the map reads 0 K, which the tests of the list's limit rely on. The function
    // refers to the fixture and must not outlive it.
    CHOAReportEditor::BathTemperatureReader Temperatures()
    {
        return [this](const CFileSpec& file) {
            const auto found = temperatures.find(file.GetFullPath().ToUtf8());
            return found != temperatures.end() ? found->second : 0.0;
        };
    }

    // Returns what the modal run returned: true after OK, false after Cancel. With closeWith 0 the
    // steps have to end the editor themselves, as Generate does when the report is produced.
    bool Run(CHOAReportEditor& editor, const std::function<void()>& steps, int closeWith)
    {
        return testgui::RunWhileModal([&] { return editor.RunModal(); },
                                      [&](QWidget*) {
                                          // A failed ASSERT inside the steps leaves only their
                                          // function. The closing click still follows, so the
                                          // modal loop ends and the test does not hang.
                                          steps();
                                          if (closeWith != 0)
                                              Click(editor, closeWith);
                                      });
    }

    // The name and temperature (fixed columns), then a check mark per volume.
    static std::vector<std::string> Row(const CHOAReportEditor& editor, int row)
    {
        std::vector<std::string> cells;
        const CHOAGrid* grid = editor.GetGrid();
        const platform::GridCtrl* ctrl = grid->GetGrid();
        // Two ways of counting meet here. GridCtrl counts the whole grid, so the fixed rows are
        // added to the sample's row; the check functions of CHOAGrid below count from the first
        // row and column that are not fixed.
        for (int col : {CHOAGrid::kNameColumn, CHOAGrid::kTemperatureColumn})
            cells.push_back(CStr(FromQString(ctrl->GetItemText(row + ctrl->GetFixedRowCount(), col))).Trim().ToUtf8());
        for (int k = 0; k < grid->GetVolumeCount(); ++k)
            cells.push_back(grid->GetCheck(row, CHOAGrid::kFirstVolumeColumn + k) ? "x" : "-");
        return cells;
    }

    // Two paths share 77.35 K, so their order shows that equal temperatures keep the order of
    // adding. The long name has 45 characters with its extension, more than the 40 shown whole.
    std::map<std::string, double> temperatures{{"/x/b.SMP", 87.3}, {"/x/a.SMP", 77.35}, {"/x/" + kLongName, 77.35}};
};

std::string DefaultStateFile()
{
    // Differs from a bare settings object in two places: the logo has its full path in the program
    // folder, and the destination line is "0 0" instead of "1 0".
    return "1\n0.0001\n0\n1\nHeat of Adsorption Report\n1 2 0.25\n" + InProgramFolder("orxlogo.emf").string() +
           "\n1 1 1\n0 0\n0 0 0\n";
}

TEST_F(HOAReportEditorTest, TheStateFileIsWrittenWhenTheFieldsAreBuiltAndOnOKButNeverOnCancel)
{
    {
        CHOAReportEditor editor(nullptr, Temperatures());
        EXPECT_FALSE(Run(
            editor,
            [&] {
                EXPECT_EQ(ReadBytes(StateFile()), DefaultStateFile());
                // Removed after the check, so that a file found once the editor has closed could
                // only come from Cancel.
                std::filesystem::remove(StateFile());
            },
            CVXFormDialog::IDCANCEL));
        EXPECT_FALSE(std::filesystem::exists(StateFile()));
    }
    CHOAReportEditor editor(nullptr, Temperatures());
    // The file written when the fields were built is removed here too; what is compared below was
    // written by OK.
    EXPECT_TRUE(Run(editor, [&] { std::filesystem::remove(StateFile()); }, CVXFormDialog::IDOK));
    EXPECT_EQ(ReadBytes(StateFile()), DefaultStateFile());
    // The first editor found no state file at all, and that gives no message. An empty one does,
    // as a later test shows.
    EXPECT_TRUE(shown->texts.empty());
}

TEST_F(HOAReportEditorTest, SamplesAreAddedInTemperatureOrderOnceEachWithEveryVolumeTicked)
{
    SetHOAFileChooser([](EHOAFileChoice choice) {
        EXPECT_EQ(choice, EHOAFileChoice::AddSamples);
        // The warmer file comes first and again at the end: it has to move behind the two at 77.35
        // K and appear once.
        return std::vector<CStr>{CStr(u"/x/b.SMP"), CStr(u"/x/a.SMP"), CStr::FromUtf8("/x/" + kLongName),
                                 CStr(u"/x/b.SMP")};
    });
    CHOAReportEditor editor(nullptr, Temperatures());
    Run(
        editor,
        [&] {
            Click(editor, AddSamplesButton);
            ASSERT_EQ(editor.GetGrid()->GetDataRowCount(), 3);
            EXPECT_EQ(Row(editor, 0), (std::vector<std::string>{"a.SMP", "77.350", "x"}));
            EXPECT_EQ(Row(editor, 1), (std::vector<std::string>{std::string(30, 'n') + "...", "77.350", "x"}));
            EXPECT_EQ(Row(editor, 2), (std::vector<std::string>{"b.SMP", "87.300", "x"}));
            EXPECT_EQ(editor.GetSampleCount(), 3);
            EXPECT_EQ(editor.GetSampleFile(2).GetFullPath().ToUtf8(), "/x/b.SMP");
            EXPECT_EQ(editor.GetSampleTemperature(0), 77.35);
            EXPECT_EQ(editor.GetQuantityCount(), 1);
            EXPECT_EQ(editor.GetQuantity(0), 0.0001);
            // One ticked sample is not enough for an isostere; two are.
            editor.GetGrid()->SetCheck(0, CHOAGrid::kFirstVolumeColumn, false);
            editor.GetGrid()->SetCheck(1, CHOAGrid::kFirstVolumeColumn, false);
            EXPECT_FALSE(editor.IsQuantityUsed(0));
            editor.GetGrid()->SetCheck(1, CHOAGrid::kFirstVolumeColumn, true);
            EXPECT_TRUE(editor.IsQuantityUsed(0));
            EXPECT_FALSE(editor.IsTicked(0, 0));
            EXPECT_TRUE(editor.IsTicked(1, 0));
            // Past the ends: the tables' defaults.
            EXPECT_TRUE(editor.GetSampleFile(3).GetFullPath().IsEmpty());
            // An index outside the list gives 77.3 K, and a volume index past the end gives
            // 0.0001.
            EXPECT_EQ(editor.GetSampleTemperature(-1), 77.3);
            EXPECT_EQ(editor.GetQuantity(1), 0.0001);
            Click(editor, RemoveSampleButton);
            EXPECT_EQ(editor.GetGrid()->GetDataRowCount(), 2);
        },
        CVXFormDialog::IDCANCEL);
}

// A volume's title and a sample's name are shown whole: a column narrower than its text
// showed the middle of a number (100.0000 read "00.000") and the start of a name.
TEST_F(HOAReportEditorTest, EveryVolumeTitleAndSampleNameFitsItsColumn)
{
    {
        std::ofstream state(StateFile(), std::ios::binary);
        // The default text with its first two lines, the count and the volume, exchanged for a
        // volume of 100. The enclosing block closes the stream, so the bytes are in the file
        // before the editor reads it.
        state << "1\n100\n" << DefaultStateFile().substr(std::string("1\n0.0001\n").size());
    }
    temperatures["/x/G3 silica A.SMP"] = 77.3;
    SetHOAFileChooser([](EHOAFileChoice) {
        return std::vector<CStr>{CStr(u"/x/G3 silica A.SMP"), CStr::FromUtf8("/x/" + kLongName)};
    });
    CHOAReportEditor editor(nullptr, Temperatures());
    Run(
        editor,
        [&] {
            Click(editor, AddSamplesButton);
            ASSERT_EQ(editor.GetQuantity(0), 100.0);
            const platform::GridCtrl& grid = *editor.GetGrid()->GetGrid();
            const int volumeColumn = CHOAGrid::kFixedColumns + CHOAGrid::kFirstVolumeColumn;
            const QString title = grid.GetItemText(0, volumeColumn);
            EXPECT_EQ(CStr(FromQString(title)).Trim().ToUtf8(), "100.0000");
            // Titles and names are drawn in different fonts, so each text is measured in the font
            // of its own part. The text is measured with the blanks around it, as the grid holds
            // it, and the column must be wider than that.
            EXPECT_GT(grid.GetColumnWidth(volumeColumn), QFontMetrics(grid.horizontalHeader()->font()).horizontalAdvance(title));
            for (int row = 0; row < editor.GetGrid()->GetDataRowCount(); ++row) {
                const QString name = grid.GetItemText(row + grid.GetFixedRowCount(), CHOAGrid::kNameColumn);
                EXPECT_GT(grid.GetColumnWidth(CHOAGrid::kNameColumn), QFontMetrics(grid.font()).horizontalAdvance(name))
                    << name.toStdString();
            }
        },
        CVXFormDialog::IDCANCEL);
}

TEST_F(HOAReportEditorTest, GrownVolumesAreTickedForEverySampleAndACancelledEditChangesNothing)
{
    SetHOAFileChooser([](EHOAFileChoice) { return std::vector<CStr>{CStr(u"/x/a.SMP"), CStr(u"/x/b.SMP")}; });
    CHOAReportEditor editor(nullptr, Temperatures());
    Run(
        editor,
        [&] {
            Click(editor, AddSamplesButton);
            // With one check off, the row shows both things at once: the old choice must survive
            // the growth of the list, and the new volume must come ticked.
            editor.GetGrid()->SetCheck(0, CHOAGrid::kFirstVolumeColumn, false);
            // The same results are expected in both rounds. OK takes over the appended volume in
            // the first; in the second another one is appended and cancelled, so the count stays
            // 2.
            for (const bool ok : {true, false}) {
                // Set up before the click, because the click opens a nested modal window and
                // returns only after that window has closed.
                testgui::ModalSteps volumes([&](QWidget* window) {
                    ClickIn(window, AppendButton);
                    ClickIn(window, ok ? 1 : 2);
                });
                Click(editor, EditVolumesButton);
                // Appending after the single default doubles it.
                EXPECT_EQ(editor.GetQuantityCount(), 2) << ok;
                EXPECT_EQ(editor.GetQuantity(1), 0.0002) << ok;
                EXPECT_EQ(Row(editor, 0), (std::vector<std::string>{"a.SMP", "77.350", "-", "x"})) << ok;
                EXPECT_EQ(Row(editor, 1), (std::vector<std::string>{"b.SMP", "87.300", "x", "x"})) << ok;
            }
        },
        CVXFormDialog::IDCANCEL);
}

TEST_F(HOAReportEditorTest, NumberNameAndTemperatureStayInViewAndAClickOnOneSelectsItsSample)
{
    // Three samples over 30 volumes: more check columns than the grid shows at once.
    const auto settings = InProgramFolder("wide.HOA");
    // The volume count and the volumes 1 to 30, then the sample count. Each sample is a path line
    // and a line with its temperature and 30 ticks.
    std::string bytes = "30\n";
    for (int k = 1; k <= 30; ++k)
        bytes += std::to_string(k) + "\n";
    bytes += "3\n";
    for (const char* sample : {"/x/a.SMP\n77.35", "/x/b.SMP\n87.3", "/x/c.SMP\n90"}) {
        bytes += sample;
        for (int k = 1; k <= 30; ++k)
            bytes += " 1";
        bytes += "\n";
    }
    bytes += "1\nHeat of Adsorption Report\n1 2 0.25\norxlogo.emf\n1 1 1\n0 0\n0 0 0\n";
    WriteBytes(settings, bytes);
    SetHOAFileChooser([&](EHOAFileChoice) { return std::vector<CStr>{PathText(settings)}; });
    CHOAReportEditor editor(nullptr, Temperatures());
    Run(
        editor,
        [&] {
            Click(editor, LoadSettingsButton);
            CHOAGrid& table = *editor.GetGrid();
            platform::GridCtrl& grid = *table.GetGrid();
            ASSERT_EQ(table.GetDataRowCount(), 3);
            EXPECT_EQ(grid.GetFixedColumnCount(), 3);
            EXPECT_EQ(editor.GetQuantityCount(), 30) << "grid columns minus 3";
            QHeaderView* rowHeader = grid.verticalHeader();
            // The row header carries all three fixed columns, so it must be as wide as they are
            // together.
            EXPECT_EQ(rowHeader->width(), grid.GetColumnWidth(0) + grid.GetColumnWidth(1) + grid.GetColumnWidth(2));
            const QPoint headerPlace = rowHeader->mapTo(&grid, QPoint(0, 0));

            // Scrolled to the last volumes, the three columns are where they were.
            QScrollBar* sideways = grid.horizontalScrollBar();
            // Without room to scroll, the checks below would pass and prove nothing.
            ASSERT_GT(sideways->maximum(), 0);
            sideways->setValue(sideways->maximum());
            // Columns are counted over the whole grid here, so more than ten volumes have moved
            // out of view behind the three fixed columns.
            EXPECT_GT(grid.GetTopLeftNonFixedCell().col, 3 + 10);
            EXPECT_EQ(rowHeader->mapTo(&grid, QPoint(0, 0)), headerPlace);
            EXPECT_TRUE(rowHeader->isVisible());

            // A click on a sample's name (or temperature) selects its row; a click on a check
            // in view toggles it as before.
            const auto pressFixed = [&](int row, int col) {
                // The fixed columns belong to the row header and not to the grid's viewport, so
                // the click has to go there. Its x is the sum of the widths before the column plus
                // 5; its y is the middle of the row's section.
                int x = 0;
                for (int c = 0; c < col; ++c)
                    x += grid.GetColumnWidth(c);
                const int y = rowHeader->sectionViewportPosition(row) + rowHeader->sectionSize(row) / 2;
                QTest::mouseClick(rowHeader->viewport(), Qt::LeftButton, {}, QPoint(x + 5, y));
            };
            pressFixed(1, CHOAGrid::kNameColumn);
            EXPECT_EQ(table.GetFocusRow(), 1);
            const int lastVolume = grid.GetColumnCount() - 1;
            // Row 1 of the whole grid is sample 0, as row 0 holds the titles. The click turns off
            // the last of the 30 checks, index 29, and takes the focus away from sample 1, so the
            // click on the temperature has to bring it back.
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.GetCellRect(1, lastVolume).center());
            EXPECT_FALSE(editor.IsTicked(0, 29));
            EXPECT_TRUE(editor.IsTicked(0, 28));
            pressFixed(1, CHOAGrid::kTemperatureColumn);
            EXPECT_EQ(table.GetFocusRow(), 1);
            EXPECT_EQ(grid.GetFocusCell().col, lastVolume) << "the focus column stays";

            // Removes the sample in the focus row, which the last click set to "/x/b.SMP".
            Click(editor, RemoveSampleButton);
            ASSERT_EQ(table.GetDataRowCount(), 2);
            EXPECT_EQ(Row(editor, 0)[0], "a.SMP");
            EXPECT_EQ(Row(editor, 1)[0], "c.SMP");
        },
        CVXFormDialog::IDCANCEL);
    std::filesystem::remove(settings);
}

TEST_F(HOAReportEditorTest, SettingsFilesSaveByteForByteAndLoadBack)
{
    const auto settings = InProgramFolder("two.HOA");
    // Saving and loading get the same path, so the file written by the one is read by the other.
    SetHOAFileChooser([&](EHOAFileChoice choice) {
        if (choice == EHOAFileChoice::AddSamples)
            return std::vector<CStr>{CStr(u"/x/b.SMP"), CStr(u"/x/a.SMP")};
        return std::vector<CStr>{PathText(settings)};
    });
    CHOAReportEditor editor(nullptr, Temperatures());
    Run(
        editor,
        [&] {
            Click(editor, AddSamplesButton);
            // Row 1 is "/x/b.SMP": it was chosen first but sorts second. Its line in the file must
            // end in 0.
            editor.GetGrid()->SetCheck(1, CHOAGrid::kFirstVolumeColumn, false);
            // Switches off the second of the three report parts, hence "1 0 1" in the file. The
            // flag read after loading shows that it came back.
            Click(editor, FirstPartCheck + 1);
            Click(editor, SaveSettingsButton);
            EXPECT_EQ(ReadBytes(settings), "1\n0.0001\n2\n/x/a.SMP\n77.35 1\n/x/b.SMP\n87.3 0\n1\nHeat of Adsorption "
                                           "Report\n1 2 0.25\n" +
                                               InProgramFolder("orxlogo.emf").string() + "\n1 0 1\n0 0\n0 0 0\n");
            shown->answers = {CLogMessage::Yes};
            Click(editor, RemoveAllButton);
            // The list must be empty before loading, or the two rows found afterwards could be the
            // old ones.
            EXPECT_EQ(editor.GetGrid()->GetDataRowCount(), 0);
            Click(editor, LoadSettingsButton);
            EXPECT_EQ(editor.GetTitle().ToUtf8(), settings.string());
            ASSERT_EQ(editor.GetGrid()->GetDataRowCount(), 2);
            EXPECT_EQ(Row(editor, 0), (std::vector<std::string>{"a.SMP", "77.350", "x"}));
            EXPECT_EQ(Row(editor, 1), (std::vector<std::string>{"b.SMP", "87.300", "-"}));
            EXPECT_EQ(editor.GetIsostereGraphFlag(), 0);
        },
        CVXFormDialog::IDCANCEL);
    EXPECT_EQ(Showed(CStr(RemoveAllQuestion)), 1);
    // Yes empties the list: Enter answers No.
    ASSERT_EQ(shown->texts.size(), shown->styles.size());
    for (std::size_t i = 0; i < shown->texts.size(); ++i)
        if (shown->texts[i] == CStr(RemoveAllQuestion).ToUtf8())
            EXPECT_EQ(shown->styles[i], CLogUIInterface::kNoDefault);
}

TEST_F(HOAReportEditorTest, AWildcardDestinationNameBecomesHOAReport)
{
    CHOAReportEditor editor(nullptr, Temperatures());
    Run(
        editor,
        [&] {
            // The quantity label names the active unit; the file note follows the File choice.
            const auto* label = qobject_cast<const QLabel*>(editor.GetDlgItem(QuantityLabel));
            ASSERT_NE(label, nullptr);
            // The expected text is made from the unit in force, so the check does not depend on
            // which unit that is.
            EXPECT_EQ(label->text().toStdString(),
                      CStr(LoadFormat(QuantityLabelFormat) % DVolumeAds::StaticFormatter().GetUnitsText().ToWide())
                          .ToUtf8());
            EXPECT_FALSE(Enabled(editor, DestinationFileNote));
            Click(editor, DestinationFileRadio);
            EXPECT_TRUE(Enabled(editor, DestinationFileNote));
            // The name is checked only after File is chosen; by then no wildcard may be left in
            // it.
            EXPECT_EQ(editor.GetReportDest()->GetFileSpec().GetName().ToUtf8(), "HOAReport");
            EXPECT_EQ(editor.GetReportDest()->GetFileSpec().GetExtension().ToUtf8(), ".rep");
        },
        CVXFormDialog::IDCANCEL);
}

TEST_F(HOAReportEditorTest, GenerateKeepsTheEditorOpenWhenTheReportFailsAndEndsItWhenProduced)
{
    for (const bool produced : {false, true}) {
        int started = 0;
        // Stands in for the report: it counts its calls and returns whether a report was produced,
        // which decides whether the editor stays open.
        CHOAReportEditor editor(nullptr, Temperatures(), [&](IHOAReportEditor& source) {
            ++started;
            EXPECT_EQ(source.GetQuantityCount(), 1);
            return produced;
        });
        const bool ok = Run(
            editor,
            [&] {
                // Building the fields has written this file already. With it removed, finding it
                // after the click shows that Generate wrote the state, whatever became of the
                // report.
                std::filesystem::remove(StateFile());
                Click(editor, GenerateButton);
                EXPECT_TRUE(std::filesystem::exists(StateFile())) << produced;
                if (!produced) {
                    // After a failed report the controls must be usable again, and the editor is
                    // still open. The steps close it by Cancel, since Run was told not to.
                    EXPECT_TRUE(Enabled(editor, GenerateButton));
                    EXPECT_TRUE(Enabled(editor, AddSamplesButton));
                    EXPECT_TRUE(Enabled(editor, CVXFormDialog::IDCANCEL));
                    Click(editor, CVXFormDialog::IDCANCEL);
                }
            },
            0);
        // A produced report ends the modal run as OK does.
        EXPECT_EQ(ok, produced);
        EXPECT_EQ(started, 1);
    }
}

TEST_F(HOAReportEditorTest, ADestinationInErrorGeneratesNothing)
{
    int started = 0;
    // The starter would report success if it were called, so the count alone shows that Generate
    // stopped before it.
    CHOAReportEditor editor(nullptr, Temperatures(), [&](IHOAReportEditor&) { return ++started > 0; });
    editor.GetReportDest()->SetDestination(kDestinationFile);
    // The folder does not exist, so no report file could be created there. The destination is set
    // before the editor opens.
    editor.GetReportDest()->SetFileSpec(CFileSpec(PathText(InProgramFolder("no-such-folder/r.rep"))));
    Run(
        editor,
        [&] {
            Click(editor, GenerateButton);
            EXPECT_EQ(started, 0);
        },
        CVXFormDialog::IDCANCEL);
}

TEST_F(HOAReportEditorTest, DamagedStateFilesWarnAndKeepWhatWasRead)
{
    // The part of a settings file behind its samples. Added after an overlong path, it must not be
    // read as if nothing had happened.
    const std::string tail = "1\nH\n1 2 0.25\nl\n1 1 1\n1 0\n0 0 0\n";
    const struct {
        const char* name;
        std::string text;
        bool warned;
        bool unreadable;
        int samples;
    } cases[] = {
        {"whole", "1\n1\n1\n/a\n77.3 1\n" + tail, false, false, 1},
        {"empty", "", true, true, 0},
        {"cut", "1\n1\n2\n/a\n77.3 1\n/b\n", true, false, 1},
        {"overlong path", "1\n1\n2\n/a\n77.3 1\n/" + std::string(300, 'p') + "\n77.3 1\n" + tail, true, false, 1},
        {"overlong header", "1\n1\n0\n1\n" + std::string(2000, 'h') + "\n" + tail, true, false, 0},
    };
    for (const auto& c : cases) {
        shown->texts.clear();
        WriteBytes(StateFile(), c.text);
        CHOAReportEditor editor(nullptr, Temperatures());
        // The editor has not been run yet: the state file is read, and the warning given, while
        // the editor is constructed.
        EXPECT_EQ(Showed(CStr(DamagedSettings)), c.warned ? 1 : 0) << c.name;
        // Only a file that fails at its very start counts as unreadable. The cut one warns too,
        // but its first sample is kept.
        EXPECT_EQ(editor.IsSettingsUnreadable(), c.unreadable) << c.name;
        EXPECT_EQ(editor.GetSampleCount(), c.samples) << c.name;
        EXPECT_EQ(editor.GetQuantityCount(), 1) << c.name;
    }
    // Unreadable from its start: Generate does nothing until the editor is opened again.
    WriteBytes(StateFile(), "");
    int started = 0;
    CHOAReportEditor editor(nullptr, Temperatures(), [&](IHOAReportEditor&) { return ++started > 0; });
    EXPECT_EQ(editor.GetHeaderText().ToUtf8(), "Heat of Adsorption Report");
    // The bare name, without the program folder that the defaults have when there is no state
    // file.
    EXPECT_EQ(editor.GetLogoFile().ToUtf8(), "orxlogo.emf");
    Run(editor, [&] { Click(editor, GenerateButton); }, CVXFormDialog::IDCANCEL);
    EXPECT_EQ(started, 0);
}

// "/x/s007.SMP": the sample files of the tests of the list's limit.
CStr NumberedSample(int i)
{
    // A three-digit number gives 8 characters and the ending zero, well within the 16.
    char name[16];
    std::snprintf(name, sizeof name, "s%03d.SMP", i);
    return CStr::FromUtf8(std::string("/x/") + name);
}

std::vector<CStr> NumberedSamples(int first, int count)
{
    std::vector<CStr> paths;
    // Counts up from first, so 0 and 103 give s000 to s102, and a count of 0 gives an empty list.
    for (int i = first; i < first + count; ++i)
        paths.push_back(NumberedSample(i));
    return paths;
}

// The report reads exactly the samples the list shows, each as the list shows it.
void ExpectTheReportReadsTheList(const CHOAReportEditor& editor, int rows, const char* label)
{
    // A failed ASSERT leaves just this function and the caller goes on. It does keep the loop
    // below from asking for rows that are not there.
    ASSERT_EQ(editor.GetGrid()->GetDataRowCount(), rows) << label;
    ASSERT_EQ(editor.GetSampleCount(), rows) << label;
    for (int i = 0; i < rows; ++i) {
        // The grid shows a shortened file name and the report gets the full path, so the path is
        // put through the same display function before the two are compared.
        EXPECT_EQ(HOASampleDisplayName(editor.GetSampleFile(i).GetFullPath()).ToUtf8(),
                  CStr(FromQString(editor.GetGrid()->GetGrid()->GetItemText(
                           i + editor.GetGrid()->GetGrid()->GetFixedRowCount(), CHOAGrid::kNameColumn)))
                      .Trim()
                      .ToUtf8())
            << label << " " << i;
        EXPECT_TRUE(editor.IsTicked(i, 0)) << label << " " << i;
    }
}

// The list shows at most 100 samples and the report reads what it shows: files chosen past
// the limit are not added, and one warning says how many and names the first of them.
TEST_F(HOAReportEditorTest, AddingPastTheLimitTakesSamplesUpToItAndNamesWhatWasNotAdded)
{
    const struct {
        const char* name;
        int held;                   // s000 onwards, in the list before
        std::vector<CStr> chosen;
        int rows;
        const char* warning;        // empty: none
    } cases[] = {
        {"103 into an empty list", 0, NumberedSamples(0, 103), 100,
         "The sample list holds at most 100 samples: 3 of the chosen files were not added, the first of them "
         "/x/s100.SMP."},
        // One chosen file is held already: two fit, two do not (the repeated s101 counts once).
        {"5 onto 98", 98,
         {NumberedSample(5), NumberedSample(98), NumberedSample(99), NumberedSample(100), NumberedSample(101),
          NumberedSample(101)},
         100,
         "The sample list holds at most 100 samples: 2 of the chosen files were not added, the first of them "
         "/x/s100.SMP."},
        {"up to the limit", 0, NumberedSamples(0, 100), 100, ""},
        {"onto a full list", 100, {NumberedSample(150)}, 100,
         "The sample list holds at most 100 samples: 1 of the chosen files were not added, the first of them "
         "/x/s150.SMP."},
    };
    for (const auto& c : cases) {
        shown->texts.clear();
        std::filesystem::remove(StateFile());
        // The chooser follows this pointer at each click, which lets one chooser answer twice with
        // different files. It has to be set before the first click.
        const std::vector<CStr>* chosen = nullptr;
        SetHOAFileChooser([&](EHOAFileChoice) { return *chosen; });
        CHOAReportEditor editor(nullptr, Temperatures());
        const std::vector<CStr> held = NumberedSamples(0, c.held);
        Run(
            editor,
            [&] {
                if (!held.empty()) {
                    chosen = &held;
                    Click(editor, AddSamplesButton);
                    // Filling the list up to its limit beforehand must not warn, or the message
                    // compared below would not be the one meant.
                    ASSERT_TRUE(shown->texts.empty()) << c.name;
                }
                chosen = &c.chosen;
                Click(editor, AddSamplesButton);
                ExpectTheReportReadsTheList(editor, c.rows, c.name);
                // Every sample here reads 0 K: the list keeps the order they were added in.
                EXPECT_EQ(Row(editor, c.rows - 1)[0], "s099.SMP") << c.name;
            },
            CVXFormDialog::IDCANCEL);
        if (*c.warning == '\0')
            EXPECT_TRUE(shown->texts.empty()) << c.name;
        else
            EXPECT_EQ(shown->texts, std::vector<std::string>{c.warning}) << c.name;
    }
}

// A settings file of more samples than the list shows: the first 100 by bath temperature
// are taken (the file is not changed), and one warning says how many were left out and from
// which on. Loaded by the button or read as the state file, the same.
TEST_F(HOAReportEditorTest, SettingsOfMoreSamplesThanTheListShowsKeepTheFirstHundredAndSaySo)
{
    // 103 samples listed from the warmest down: s102 at 179 K first, s000 at 77 K last.
    std::string bytes = "1\n0.0001\n103\n";
    // The warmest sample comes first in the file, so taking the first hundred in file order would
    // keep the wrong ones.
    for (int i = 102; i >= 0; --i)
        bytes += NumberedSample(i).ToUtf8() + "\n" + std::to_string(77 + i) + " 1\n";
    bytes += "1\nHeat of Adsorption Report\n1 2 0.25\norxlogo.emf\n1 1 1\n0 0\n0 0 0\n";
    const auto settings = InProgramFolder("many.HOA");
    WriteBytes(settings, bytes);
    // Sorted by temperature, s099 at 176 K is the hundredth and s100 at 177 K the first left out,
    // although the file begins with s102. The text starts with a blank because the path is put in
    // front of it below.
    const std::string leftOut = " holds 103 samples, more than the 100 the sample list holds: the first 100 by bath "
                                "temperature were taken and 3 left out, the first of them /x/s100.SMP.";
    for (const bool stateFile : {false, true}) {
        shown->texts.clear();
        if (stateFile)
            WriteBytes(StateFile(), bytes);
        SetHOAFileChooser([&](EHOAFileChoice) { return std::vector<CStr>{PathText(settings)}; });
        CHOAReportEditor editor(nullptr, Temperatures());
        Run(
            editor,
            [&] {
                if (!stateFile)
                    Click(editor, LoadSettingsButton);
                ExpectTheReportReadsTheList(editor, 100, stateFile ? "state file" : "loaded");
                EXPECT_EQ(Row(editor, 0), (std::vector<std::string>{"s000.SMP", "77.000", "x"}));
                EXPECT_EQ(Row(editor, 99), (std::vector<std::string>{"s099.SMP", "176.000", "x"}));
                // Settings saved from here hold the 100 the list shows.
                const std::string written = "1\n0.0001\n100\n/x/s000.SMP\n77 1\n/x/s001.SMP\n78 1\n";
                // Only the beginning is compared: the count line of 100 and the two coolest
                // samples show that the list was trimmed and sorted before it was collected.
                EXPECT_EQ(FormatHOASettings(editor.CollectSettings(), u"H").substr(0, written.size()), written);
                // Taken off the list, a sample leaves it: none left out comes back into it.
                Click(editor, RemoveSampleButton);
                ExpectTheReportReadsTheList(editor, 99, stateFile ? "state file" : "loaded");
                // The last row is still s099: the place that became free is not filled with s100.
                EXPECT_EQ(Row(editor, 98)[0], "s099.SMP");
            },
            CVXFormDialog::IDCANCEL);
        const std::string path = (stateFile ? StateFile() : settings).string();
        EXPECT_EQ(shown->texts, std::vector<std::string>{"The settings file " + path + leftOut}) << stateFile;
        // Only the file behind the button is compared; the state file is written anew when the
        // fields are built.
        EXPECT_EQ(ReadBytes(settings), bytes) << "a loaded file stays as it was";
    }
    std::filesystem::remove(settings);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
