// The report view and its splitter on the offscreen platform: the empty page, the tab
// positions, the bar's place in "rptsys.ini", Save As and the report file export.
#include <QTest>
#include <fstream>
#include <sstream>

#include "core/files/FileSpec.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/view/RSysSplitterWnd.h"
#include "reports/output/gui/view/ReportSaveChooser.h"
#include "tests/support/ModalSteps.h"
#include "tests/reports/output/gui/frame/ReportFrameTestSupport.h"

namespace report_frame_test {
namespace VESTRA_TEST_FILE {

namespace {

namespace fs = std::filesystem;
using ReportView = ReportWindowTest;

// The bar's place is kept beside the program settings file, in the same folder. The tests delete,
// write and even block this path themselves, so it must name the very file the splitter reads and
// writes.
fs::path ReportSettingsFile()
{
    return platform::ProgramSettingsPath().parent_path() / "rptsys.ini";
}

// Reads the stored text rather than a number, so the tests can check the four decimals as written.
// The default "(none)" can't be mistaken for a stored fraction when the key is missing.
std::string StoredSplit()
{
    return QString::fromStdU16String(
               platform::GetPrivateProfileString(u"Settings", u"SplitLoc", u"(none)", 65, ReportSettingsFile()))
        .toStdString();
}

// Binary mode keeps line ends as they are, so the result can be compared byte for byte with what
// the model writes. A file that can't be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(ReportView, AnEmptyModelShowsOnlyTheEmptyTabAndTwoEmptyPages)
{
    CReportFrame* frame = Frame(ModelOf({}));
    ASSERT_TRUE(frame);
    CRSysView& view = *frame->GetView();
    EXPECT_EQ(view.windowTitle().toStdString(), "Report View");
    EXPECT_EQ(TabTexts(view), (std::vector<std::string>{"No Reports"}));
    EXPECT_EQ(view.GetTabControl().CurrentData(), 0u);
    EXPECT_EQ(view.GetTabsState(), 0);
    ASSERT_NE(view.GetSplitter(), nullptr);
    EXPECT_EQ(view.GetSplitter()->GetTopPage()->GetPageName().ToUtf8(), "EmptyTop");
    EXPECT_EQ(view.GetSplitter()->GetBottomPage()->GetPageName().ToUtf8(), "EmprtBottom");
    EXPECT_TRUE(view.IsShownInSplitter(nullptr));
}

// A tab goes where the number of reports before it in the model says, shown or not.
TEST_F(ReportView, TabPositionsFollowTheModel)
{
    CReportFrame* frame = Frame(ModelOf({u"R1", u"R2", u"R3"}));
    CRSysView& view = *frame->GetView();
    CReportModel& model = *frame->GetModel();
    // `before` holds the reports that already have a tab when R2 is added, and `inserted` is the
    // index R2 must get. In the second row only R3 is shown, yet R1 still counts as standing
    // before R2 in the model, so R2 goes to 1, behind R3.
    const struct {
        std::vector<std::size_t> before;
        std::vector<std::string> tabs;
        int inserted;
    } cases[] = {
        {{0, 2}, {"R1", "R2", "R3"}, 1},
        {{2}, {"R3", "R2"}, 1},
        {{}, {"R2"}, 0},
    };
    for (const auto& c : cases) {
        // Drops the tabs of the previous row; without this they would still be there and shift the
        // positions.
        view.ShowEmptyPage();
        for (std::size_t index : c.before)
            view.AddReportTab(model.GetReportTypeAt(index));
        view.AddReportTab(model.GetReportTypeAt(1));
        view.AddReportTab(model.GetReportTypeAt(1));  // once only
        EXPECT_EQ(TabTexts(view), c.tabs);
        // A tab carries its report's address as its number, and that is how it is found again. The
        // empty tab carries 0, which no report's address can equal.
        EXPECT_EQ(view.GetTabControl().FindTab(reinterpret_cast<std::uintptr_t>(model.GetReportTypeAt(1))),
                  c.inserted);
        EXPECT_EQ(view.GetTabsState(), 1);
    }
    // A report of another model gets no tab.
    CReportTypeData stranger(CStr(u"X"));
    // The tabs are still those of the last row above, so a tab for the stranger would show up as a
    // second entry.
    view.AddReportTab(&stranger);
    EXPECT_EQ(TabTexts(view), (std::vector<std::string>{"R2"}));
}

TEST_F(ReportView, SelectingATabShowsItsReportInBothPages)
{
    CReportFrame* frame = Frame(ModelOf({u"R1", u"R2"}));
    CRSysView& view = *frame->GetView();
    CReportTypeData* second = frame->GetModel()->GetReportTypeAt(1);
    // The selection is made on the tab control and not on the view, so the test also covers the
    // way from the control through the view to both pages.
    view.GetTabControl().SelectIndex(1);
    EXPECT_TRUE(view.IsShownInSplitter(second));
    EXPECT_EQ(view.GetSplitter()->GetTopPage()->GetReport(), second);
    EXPECT_EQ(view.GetSplitter()->GetBottomPage()->GetReport(), second);
    EXPECT_EQ(view.GetSplitter()->GetBottomPage()->GetPageName().ToUtf8(), "R2");

    std::vector<CReportTypeData*> reports;
    view.CollectReportTypes(reports);
    EXPECT_EQ(reports, (std::vector<CReportTypeData*>{frame->GetModel()->GetReportTypeAt(0), second}));
    // Index 0 is given twice on purpose: the later text replaces the earlier one, and the list
    // keeps a single entry for each index.
    view.SetSelectedReports({{0, CStr(u"R1")}, {1, CStr(u"R2")}, {0, CStr(u"R1 again")}});
    EXPECT_EQ(view.GetSelectedReports(), (CSelectedReportList{{0, CStr(u"R1 again")}, {1, CStr(u"R2")}}));
}

// The pages share the height less the bar by the fraction; the bar dragged past either end
// stores the fraction clamped.
TEST_F(ReportView, TheBarIsDraggedWithinTheHeightAndItsPlaceStored)
{
    // A place left by an earlier run would replace the default fraction expected below.
    fs::remove_all(ReportSettingsFile());
    QWidget parent;
    auto* splitter = new CRSysSplitterWnd(&parent);
    splitter->SetReport(nullptr);
    // A height of 405 leaves 400 pixels to share, so one pixel of drag is worth 1/400 of the
    // fraction.
    splitter->resize(300, 405);
    parent.show();
    EXPECT_DOUBLE_EQ(splitter->GetFraction(), 0.2);
    // y = int((405 - 5) * 0.2) = 80.
    EXPECT_EQ(splitter->GetTopPage()->geometry(), QRect(0, 0, 300, 80));
    // 84 + 321 = 405, so the bottom page reaches the lower edge, and the rows 80 to 83 between the
    // pages belong to the bar.
    EXPECT_EQ(splitter->GetBottomPage()->geometry(), QRect(0, 84, 300, 321));

    // The order of the rows matters, as each drag starts where the last one ended. From 82 a move
    // of 800 passes the lower end and gives 1; from 402 a move of -900 gives 0; from 2 a move of
    // 100 gives 100 / 400 = 0.25.
    const struct {
        int moved;
        const char* stored;
        double fraction;
    } cases[] = {{800, "1.0000", 1.0}, {-900, "0.0000", 0.0}, {100, "0.2500", 0.25}};
    for (const auto& c : cases) {
        // The top page's height plus 2 lies inside the four rows of the bar; at 0.2 this is 80 + 2
        // = 82.
        const int bar = static_cast<int>(400 * splitter->GetFraction()) + 2;
        QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(50, bar));
        // No move event is sent in between, so the release position alone has to settle the new
        // place.
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(50, bar + c.moved));
        EXPECT_DOUBLE_EQ(splitter->GetFraction(), c.fraction) << c.stored;
        EXPECT_EQ(StoredSplit(), c.stored);
        // A new splitter starts where the bar was left.
        CRSysSplitterWnd next(&parent);
        EXPECT_DOUBLE_EQ(next.GetFraction(), c.fraction);
    }
    // A press away from the bar starts no drag.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(50, 10));
    // The bar now stands at 100, so the press at 10 hits the top page. Had a drag begun, a release
    // at 300 would have changed the fraction.
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(50, 300));
    EXPECT_DOUBLE_EQ(splitter->GetFraction(), 0.25);
}

TEST_F(ReportView, AMissingUnreadableOrWrongPlaceGivesTheDefault)
{
    const fs::path file = ReportSettingsFile();
    const struct {
        const char* name;
        const char* contents;  // null: a folder stands in the file's place
        double fraction;
    } cases[] = {
        {"missing", "", 0.2},       {"unreadable", nullptr, 0.2},
        {"not a number", "[Settings]\nSplitLoc=abc\n", 0.2},
        {"no key", "[Settings]\nOther=1\n", 0.2},
        {"stored", "[Settings]\nSplitLoc=0.3500\n", 0.35},
    };
    for (const auto& c : cases) {
        // Removes a folder as well as a file, since the "unreadable" row leaves a folder under
        // this name.
        fs::remove_all(file);
        if (!c.contents)
            fs::create_directories(file);
        else if (*c.contents)
            std::ofstream(file) << c.contents;
        // The place is read on construction, so each row needs a splitter of its own, made after
        // the file is ready. The temporary stream above is closed by the end of its statement, so
        // its text is already on disk.
        CRSysSplitterWnd splitter(nullptr);
        EXPECT_DOUBLE_EQ(splitter.GetFraction(), c.fraction) << c.name;
    }
    // Leaves no stored place behind for tests that expect the default.
    fs::remove_all(file);
}

// The save dialog of a report window says what it saves.
TEST_F(ReportWindowTest, SaveAsOpensADialogTitledForReports)
{
    CReportFrame* frame = Frame(ModelOf({u"BET"}));
    frame->SetReportPath(CStr::FromUtf8((folder / "S123.REP").string()));
    QString title;
    // The step must be in place before Save As is called, because the modal dialog holds that call
    // until it is closed. The title is taken first, then the dialog is closed without a choice.
    testgui::ModalSteps steps([&title](QWidget* dialog) {
        title = dialog->windowTitle();
        dialog->close();
    });
    frame->GetView()->OnSaveAs();
    EXPECT_EQ(title.toStdString(), CStr(3886u).ToUtf8());
}

// Replaces the save dialog by a function that notes the starting path and the offered types and
// returns `answer`. A test sets `answer` before it calls Save As; left empty, it stands for a
// cancelled dialog.
class ReportSaveAs : public ReportWindowTest {
protected:
    ReportSaveAs()
    {
        SetReportSaveChooser([this](const CFileSpec& start, const std::vector<std::int32_t>& types) {
            starts.push_back(start.GetFullPath().ToUtf8());
            offered = types;
            return answer;
        });
    }
    // The chooser is set outside the fixture and holds `this`, so it has to be taken back before
    // the fixture is gone.
    ~ReportSaveAs() override { SetReportSaveChooser({}); }

    std::vector<std::string> starts;
    std::vector<std::int32_t> offered;
    CFileSpec answer;
};

TEST_F(ReportSaveAs, TheNoticeComesFirstWhenTheModelAsksAndTheReportFileIsWritten)
{
    for (const bool warn : {false, true}) {
        // Messages pile up over the passes; cleared here, the count below belongs to this pass
        // alone.
        shown->shown.clear();
        auto model = ModelOf({u"BET"});
        model->SetWarnOnReportFile(warn);
        CReportFrame* frame = Frame(model);
        frame->SetReportPath(CStr::FromUtf8((folder / "S123.REP").string()));
        const fs::path target = folder / (warn ? "warned.REP" : "plain.REP");
        // The answer differs from the report's own path, which shows that the path only gives the
        // dialog its start while the chosen file is the one written.
        answer = CFileSpec(CStr::FromUtf8(target.string()));
        frame->GetView()->OnSaveAs();
        EXPECT_EQ(starts.back(), (folder / "S123.REP").string());
        EXPECT_EQ(offered, (std::vector<std::int32_t>{26, 27, 28, 25, 24}));
        EXPECT_EQ(ShownTexts().size(), warn ? 1u : 0u);
        std::ostringstream expected(std::ios::binary);
        // The model is written a second time for comparison, so its output must be the same on
        // every call.
        ASSERT_TRUE(model->Write(expected));
        EXPECT_EQ(ReadFile(target), expected.str());
    }
}

TEST_F(ReportSaveAs, AFileThatCannotBeWrittenIsReportedAndNothingIsWritten)
{
    CReportFrame* frame = Frame(ModelOf({u"BET"}));
    // The folder "missing" is never made, so the target can't be opened, and Save As must not
    // create the folder either.
    const fs::path target = folder / "missing" / "S123.REP";
    answer = CFileSpec(CStr::FromUtf8(target.string()));
    frame->GetView()->OnSaveAs();
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"The file " + target.string() +
                                                      " could not be opened for writing."}));
    EXPECT_FALSE(fs::exists(target));

    // A cancelled choice does nothing.
    shown->shown.clear();
    // The message of the failed save was cleared above; otherwise the check for silence would find
    // it.
    answer = CFileSpec();
    frame->GetView()->OnSaveAs();
    EXPECT_TRUE(ShownTexts().empty());
}

// The report file replaces an old one whole; where it cannot (a folder stands in its place)
// the user is told, the folder stays and no temporary file is left beside it.
TEST_F(ReportSaveAs, TheReportFileReplacesAnOldOneWholeOrTheUserIsTold)
{
    auto model = ModelOf({u"BET"});
    CReportFrame* frame = Frame(model);
    const fs::path target = folder / "old.REP";
    // The old file is long, so that writing over its start without cutting it would leave a tail
    // of x behind and fail the comparison.
    std::ofstream(target, std::ios::binary) << std::string(100000, 'x');
    EXPECT_TRUE(frame->GetView()->Export(CFileSpec(CStr::FromUtf8(target.string()))));
    std::ostringstream expected(std::ios::binary);
    ASSERT_TRUE(model->Write(expected));
    EXPECT_EQ(ReadFile(target), expected.str());
    EXPECT_TRUE(ShownTexts().empty());

    const fs::path blocked = folder / "blocked.REP";
    fs::create_directory(blocked);
    // Export is called directly here, without the chooser, so its result can be checked together
    // with the message.
    EXPECT_FALSE(frame->GetView()->Export(CFileSpec(CStr::FromUtf8(blocked.string()))));
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"The file " + blocked.string() +
                                                      " could not be opened for writing."}));
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_TRUE(fs::is_empty(blocked));
    // The search text begins with a dot, so the folder "blocked.REP" itself doesn't match, while a
    // temporary name with ".blocked.REP" in it does.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".blocked.REP"), std::string::npos)
            << "temporary file left: " << entry.path();
}

TEST_F(ReportSaveAs, TheFrameCommandsReachSaveAsOnceTheLoopRuns)
{
    CReportFrame* frame = Frame(ModelOf({u"BET"}));
    answer = CFileSpec();
    // The command is accepted at once but only queued: the chooser hasn't been asked until
    // Settle() runs the event loop, and then exactly once. The empty answer ends the save there.
    EXPECT_TRUE(frame->OnCommand(CReportFrame::kSaveCommand));
    EXPECT_TRUE(starts.empty());
    Settle();
    EXPECT_EQ(starts.size(), 1u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace report_frame_test
