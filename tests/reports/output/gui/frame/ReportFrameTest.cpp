// The report frame and the report output on the offscreen platform: where output files go,
// which frames are shown and when they close, the view ids, showing, hiding and deleting
// reports, and the wheel.
#include <QPointer>
#include <fstream>
#include <sstream>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "platform/gui/ControlInfo.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/output/gui/frame/OutputReport.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/view/RSysSplitterWnd.h"
#include "reports/output/gui/view/ReportPrinter.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/reports/output/gui/frame/ReportFrameTestSupport.h"

namespace report_frame_test {
namespace VESTRA_TEST_FILE {

namespace {

using ReportOutput = ReportWindowTest;
using ReportFrame = ReportWindowTest;

// Varies only the place, path, file type and copies; the remaining arguments stay at 1.
// CReportDest takes the copies before the file type, the reverse of this helper's order, and both
// are 16-bit numbers, so a swap would compile unnoticed.
CReportDest Destination(std::uint16_t where, const std::string& path, std::uint16_t fileType = kFileTypeReport,
                        std::uint16_t copies = 1)
{
    return CReportDest(where, CFileSpec(CStr::FromUtf8(path)), 1, copies, fileType, 1);
}

// The folder comes from the destination and the star's text from the source. The star also
// swallows what follows it up to the extension: "Run*x.txt" with S123.SMP gives "RunS123", without
// the x. A name without a star keeps its stem and changes only its extension.
TEST(ReportOutputFile, TheStarTakesTheSourceStemAndTheTypeTheExtension)
{
    const CFileSpec source(CStr(u"/data/S123.SMP"));
    // The expected paths are compared with case, which separates a type's own extension from the
    // one in the name: the text type turns ".txt" into ".TXT", while kFileTypeOwnExtension leaves
    // ".txt". Type 9 likewise keeps the name's ".dat".
    const struct {
        const char* name;
        std::uint16_t where;
        std::uint16_t fileType;
        const char* expected;
    } cases[] = {
        {"/out/*.rep", CReportFrame::kToFile, kFileTypeSpreadsheet, "/out/S123.XLS"},
        {"/out/*.rep", CReportFrame::kToFile, kFileTypeReport, "/out/S123.REP"},
        {"/out/Run*x.txt", CReportFrame::kToFile, kFileTypeText, "/out/RunS123.TXT"},
        {"/out/Run*x.txt", CReportFrame::kToFile, kFileTypeOwnExtension, "/out/RunS123.txt"},
        {"/out/*.dat", CReportFrame::kToFile, 9, "/out/S123.dat"},
        {"/out/plain.rep", CReportFrame::kToFile, kFileTypeXml, "/out/plain.XML"},
        {"/out/*.rep", CReportFrame::kToFile, kFileTypePdf, "/out/S123.PDF"},
        {"/out/*.rep", CReportFrame::kToFile, kFileTypeEcd, "/out/S123.ECD"},
        // Only a file destination takes the type's extension.
        {"/out/*.rep", CReportFrame::kToPrinter, kFileTypeSpreadsheet, "/out/S123.rep"},
    };
    for (const auto& c : cases) {
        const CFileSpec file = MakeReportOutputFile(Destination(c.where, c.name, c.fileType), source);
        EXPECT_EQ(file.GetFullPath().ToUtf8(), c.expected) << c.name << " type " << c.fileType;
    }
}

// A sample's name keeps its dots: only the sample file's last extension is replaced, for
// every file type.
TEST(ReportOutputFile, TheStarTakesAllButTheSourcesLastExtension)
{
    // Cutting at the first dot would turn both "A 1.5.SMP" and "A 1.6.SMP" into "A 1.TXT", and the
    // second sample's report would land on the first one's. Cutting at the last dot keeps them
    // apart, and a source with no dot, such as "List", gives its whole name.
    const struct {
        const char* source;
        const char* name;
        std::uint16_t fileType;
        const char* expected;
    } cases[] = {
        {"/data/A 1.5.SMP", "/out/*.rep", kFileTypeText, "/out/A 1.5.TXT"},
        {"/data/A 1.6.SMP", "/out/*.rep", kFileTypeText, "/out/A 1.6.TXT"},
        {"/data/A 1.5.SMP", "/out/*.rep", kFileTypeReport, "/out/A 1.5.REP"},
        {"/data/A 1.5.SMP", "/out/*.rep", kFileTypePdf, "/out/A 1.5.PDF"},
        {"/data/A 1.5.SMP", "/out/*.rep", kFileTypeSpreadsheet, "/out/A 1.5.XLS"},
        {"/data/A 1.5.SMP", "/out/*.rep", kFileTypeXml, "/out/A 1.5.XML"},
        {"/data/B77.3n.SMP", "/out/*.rep", kFileTypeText, "/out/B77.3n.TXT"},
        {"/data/B77.33.SMP", "/out/*.rep", kFileTypeText, "/out/B77.33.TXT"},
        {"/data/B77.3n.SMP", "/out/Run *x.txt", kFileTypeOwnExtension, "/out/Run B77.3n.txt"},
        {"/data/v1.2.SMP", "/out/*.dat", 9, "/out/v1.2.dat"},
        // A file of no extension of its own but ".3n": that is the last extension.
        {"/data/B77.3n", "/out/*.rep", kFileTypeText, "/out/B77.TXT"},
        {"/data/List", "/out/*.rep", kFileTypeText, "/out/List.TXT"},
    };
    for (const auto& c : cases) {
        const CFileSpec source(CStr::FromUtf8(c.source));
        const CFileSpec file = MakeReportOutputFile(Destination(CReportFrame::kToFile, c.name, c.fileType), source);
        EXPECT_EQ(file.GetFullPath().ToUtf8(), c.expected) << c.source << " to " << c.name << " type " << c.fileType;
    }
}

// The frame exists as soon as OutputReport returns, but its work and its closing wait for the
// event loop. The test therefore looks once before Settle, when the frame is hidden and listed,
// and once after it, when the frame is gone.
TEST_F(ReportOutput, PrinterAndFileFramesAreNeverShownAndCloseAfterTheWork)
{
    const std::string out = (folder / "*.rep").string();
    // The printer is a PDF file, so that no machine's printers (or their absence) show.
    PrinterSetUpSeam() = PrintToPdfFile(QString::fromStdString((folder / "printed.pdf").string()));
    const struct {
        CReportDest destination;
        const char* written;  // the file the work leaves, or none
    } cases[] = {
        {Destination(CReportFrame::kToPrinter, out, kFileTypeReport, 0), nullptr},
        {Destination(CReportFrame::kToPrinter, out, kFileTypeReport, 2), nullptr},
        {Destination(CReportFrame::kToFile, out, kFileTypeReport), "S123.REP"},
    };
    for (const auto& c : cases) {
        OutputReport(nullptr, ModelOf({u"BET"}), c.destination, CFileSpec(CStr(u"/data/S123.SMP")));
        ASSERT_EQ(GetReportFrames().size(), 1u);
        // A QPointer turns null when the frame is destroyed, so the check after Settle never
        // touches a deleted frame.
        QPointer<CReportFrame> frame = GetReportFrames().front();
        EXPECT_FALSE(frame->GetSubWindow()->isVisible());
        EXPECT_EQ(frame->windowTitle().toStdString(), "Reports");
        Settle();
        EXPECT_TRUE(frame.isNull());
        EXPECT_TRUE(GetReportFrames().empty());
        EXPECT_TRUE(area.subWindowList().isEmpty());
        if (c.written) {
            EXPECT_TRUE(std::filesystem::exists(folder / c.written));
            std::filesystem::remove(folder / c.written);
        }
    }
    // The seam is shared by the whole process, so it is emptied before another test could print
    // into this test's folder.
    PrinterSetUpSeam() = {};
    EXPECT_TRUE(ShownTexts().empty());
}

// An empty model is no error on screen: the frame stays open with a single placeholder tab, and no
// report is current.
TEST_F(ReportOutput, AnEmptyModelOnScreenShowsAFrameWithNoReportPage)
{
    auto model = std::make_shared<CReportModel>();
    model->SetTitle(CStr(u"S123 reports"));
    OutputReport(nullptr, model, Destination(CReportFrame::kToScreen, (folder / "*.rep").string()),
                 CFileSpec(CStr(u"/data/S123.SMP")));
    Settle();
    ASSERT_EQ(GetReportFrames().size(), 1u);
    CReportFrame* frame = GetReportFrames().front();
    EXPECT_TRUE(frame->GetSubWindow()->isVisible());
    EXPECT_EQ(area.activeSubWindow(), frame->GetSubWindow());
    EXPECT_EQ(frame->GetSubWindow()->windowTitle().toStdString(), "S123 reports");
    // The output path is worked out from the star and the file type for a screen destination too,
    // although nothing is written.
    EXPECT_EQ(frame->GetReportPath().ToUtf8(), (folder / "S123.REP").string());
    EXPECT_EQ(frame->GetModel(), model);
    EXPECT_EQ(TabTexts(*frame->GetView()), (std::vector<std::string>{"No Reports"}));
    EXPECT_EQ(CurrentReport(*frame->GetView()), nullptr);
}

// A frame whose making the caller did not see through (a Cancel while its window was laid
// out) closes unshown, and nothing is printed or written.
TEST_F(ReportOutput, AFrameNotMadeWholeClosesUnshownWithNoOutput)
{
    const std::string out = (folder / "*.rep").string();
    const CReportDest destinations[] = {
        Destination(CReportFrame::kToScreen, out),
        Destination(CReportFrame::kToFile, out, kFileTypeReport),
    };
    for (const CReportDest& destination : destinations) {
        int asked = 0;
        // The last argument is asked once whether the frame was made whole; false stands for the
        // user's Cancel.
        OutputReport(nullptr, ModelOf({u"BET"}), destination, CFileSpec(CStr(u"/data/S123.SMP")), [&] {
            ++asked;
            return false;
        });
        EXPECT_EQ(asked, 1);
        // The refused frame is still listed at this point and goes away only when Settle lets the
        // event loop run.
        ASSERT_EQ(GetReportFrames().size(), 1u);
        QPointer<CReportFrame> frame = GetReportFrames().front();
        EXPECT_FALSE(frame->GetSubWindow()->isVisible());
        Settle();
        EXPECT_TRUE(frame.isNull());
        EXPECT_TRUE(area.subWindowList().isEmpty());
        // S123.REP is the name the file destination would have written, so its absence shows that
        // the output was skipped and not just the window.
        EXPECT_FALSE(std::filesystem::exists(folder / "S123.REP"));
    }
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(ReportOutput, AReportFileFirstShowsTheNoticeWhenTheModelAsks)
{
    for (const bool warn : {false, true}) {
        // A file left by the first round would bring up the question about replacing it, and that
        // message would be counted with the notice.
        std::filesystem::remove(folder / "S123.REP");
        shown->shown.clear();
        auto model = ModelOf({u"BET"});
        model->SetWarnOnReportFile(warn);
        OutputReport(nullptr, model, Destination(CReportFrame::kToFile, (folder / "*.rep").string()),
                     CFileSpec(CStr(u"/data/S123.SMP")));
        Settle();
        EXPECT_TRUE(std::filesystem::exists(folder / "S123.REP"));
        // One message when the model asks for the notice and none otherwise; the file is written
        // either way.
        EXPECT_EQ(shown->shown.size(), warn ? 1u : 0u);
        if (warn) {
            EXPECT_NE(shown->shown[0].text.find("only by this program"), std::string::npos);
        }
    }
}

// A file output that cannot be written tells the user with the path and leaves an old file
// as it was (the writer goes through a temporary file, whose longer name cannot be made here).
TEST_F(ReportOutput, AFileThatCannotBeWrittenIsReportedAndAnOldOneStaysWhole)
{
    // 250 letters and ".REP" make 254 characters, just within the 255 that common file systems
    // allow for a name. The old file can therefore be made, while a temporary name a few
    // characters longer cannot.
    std::string longName(250, 'r');
    longName += ".REP";
    // The unnamed stream closes at the end of the statement, so the old text is on disk before the
    // output starts.
    std::ofstream(folder / longName) << "old report";
    const struct {
        std::string path;
        bool oldFile;
    } cases[] = {
        {(folder / longName).string(), true},
        {(folder / "missing" / "S123.REP").string(), false},
    };
    // The old file is replaced only after the user's Yes.
    shown->answer = CLogMessage::Yes;
    for (const auto& c : cases) {
        shown->shown.clear();
        OutputReport(nullptr, ModelOf({u"BET"}), Destination(CReportFrame::kToFile, c.path),
                     CFileSpec(CStr(u"/data/S123.SMP")));
        Settle();
        // With an old file there are two messages, the question about replacing it and then the
        // failure. In the missing folder there is nothing to replace, so the failure comes alone.
        ASSERT_EQ(shown->shown.size(), c.oldFile ? 2u : 1u) << c.path;
        // The failure is the last message in both cases, which is why back() finds it whether or
        // not a question came first.
        EXPECT_EQ(shown->shown.back().text, "The file " + c.path + " could not be opened for writing.");
        if (c.oldFile) {
            std::ifstream in(c.path);
            std::stringstream text;
            text << in.rdbuf();
            // The user has already said Yes here, so only the failed temporary file stands between
            // the old report and its loss.
            EXPECT_EQ(text.str(), "old report");
        }
    }
    EXPECT_TRUE(GetReportFrames().empty());
}

// A report bound for a file that is there already asks Save As's question first: Yes replaces
// the file, No keeps it byte for byte, Cancel keeps it and ends the caller's run; a kept file
// leaves no frame behind.
TEST_F(ReportOutput, AnExistingFileIsReplacedOnlyAfterYes)
{
    const std::filesystem::path target = folder / "S123.TXT";
    // Written and read in binary, so the line end is compared as the two bytes it is on every
    // platform.
    const std::string exported = "exported\r\n";
    const struct {
        int answer;
        bool replaced;
        EOutputRun run;
    } cases[] = {
        {CLogMessage::Yes, true, EOutputRun::GoOn},
        {CLogMessage::No, false, EOutputRun::GoOn},
        {CLogMessage::Cancel, false, EOutputRun::End},
    };
    for (const auto& c : cases) {
        // Written afresh for each answer, because the Yes case leaves a report in its place.
        std::ofstream(target, std::ios::binary | std::ios::trunc) << exported;
        shown->shown.clear();
        shown->answer = c.answer;
        // The result depends on the answer, so the question has to be put before OutputReport
        // returns, not later from the event loop. A caller with several reports uses it to decide
        // whether to go on: No skips this file, Cancel ends the run.
        const EOutputRun run =
            OutputReport(nullptr, ModelOf({u"BET"}), Destination(CReportFrame::kToFile, (folder / "*.rep").string(), kFileTypeText),
                         CFileSpec(CStr(u"/data/S123.SMP")));
        Settle();
        EXPECT_EQ(run, c.run) << c.answer;
        ASSERT_EQ(shown->shown.size(), 1u) << c.answer;
        EXPECT_EQ(shown->shown[0].text, "The file " + target.string() + " exists already. Do you want to replace it?");
        std::ifstream in(target, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // The file differs from the exported text exactly when it was replaced.
        EXPECT_EQ(bytes.str() != exported, c.replaced) << c.answer;
        EXPECT_TRUE(GetReportFrames().empty());
    }
    // A new file is written without a question.
    std::filesystem::remove(target);
    shown->shown.clear();
    // The scripted answer is still Cancel from the last case, so a question asked here would show
    // in the result as End as well as in the list of messages.
    EXPECT_EQ(OutputReport(nullptr, ModelOf({u"BET"}), Destination(CReportFrame::kToFile, (folder / "*.rep").string(), kFileTypeText),
                           CFileSpec(CStr(u"/data/S123.SMP"))),
              EOutputRun::GoOn);
    Settle();
    EXPECT_TRUE(shown->shown.empty());
    EXPECT_TRUE(std::filesystem::exists(target));
}

// Ids only go up: with a first id of n, the second frame's view gets n + 1, and the third gets n +
// 2 although n is free again by then.
TEST_F(ReportFrame, EveryViewTakesTheNextIdAlsoAfterAFrameClosed)
{
    QPointer<CReportFrame> first = Frame(ModelOf({}));
    ASSERT_TRUE(first);
    // The later ids are checked against this one and not against fixed numbers, since other tests
    // in the same process may have made views before.
    const int id = platform::ControlIdOf(first->GetView());
    EXPECT_GT(id, 11000);
    CReportFrame* second = Frame(ModelOf({}));
    EXPECT_EQ(platform::ControlIdOf(second->GetView()), id + 1);
    first->GetSubWindow()->close();
    // The close takes effect in the event loop; the third frame must be made after the first is
    // really gone, or the test would not show that its id stays unused.
    Settle();
    ASSERT_TRUE(first.isNull());
    CReportFrame* third = Frame(ModelOf({}));
    EXPECT_EQ(platform::ControlIdOf(third->GetView()), id + 2);
    // The list keeps the order of making, and a closed frame drops out of it.
    EXPECT_EQ(GetReportFrames(), (std::vector<CReportFrame*>{second, third}));
}

TEST_F(ReportFrame, AFrameWithoutModelOrAreaIsNotMade)
{
    auto* noModel = new CReportFrame;
    EXPECT_FALSE(noModel->Create(nullptr, nullptr, CReportFrame::kToScreen));
    // Create needs a model and an area to place its window in. The area is taken away for the
    // second attempt and given back right after, as other code finds it through the same setting.
    SetViewFrameMdiArea(nullptr);
    auto* noArea = new CReportFrame;
    EXPECT_FALSE(noArea->Create(nullptr, ModelOf({u"BET"}), CReportFrame::kToScreen));
    SetViewFrameMdiArea(&area);
    EXPECT_TRUE(GetReportFrames().empty());
}

TEST_F(ReportFrame, RepeatedNamesGetNumberedTabsAndTheFirstIsCurrent)
{
    CReportFrame* frame = Frame(ModelOf({u"BET", u"BET"}));
    ASSERT_TRUE(frame);
    EXPECT_EQ(TabTexts(*frame->GetView()), (std::vector<std::string>{"BET", "BET (2)"}));
    EXPECT_EQ(CurrentReport(*frame->GetView()), frame->GetModel()->GetReportTypeAt(0));
    // One flag for each report in the model's order, 1 while it is shown.
    EXPECT_EQ(frame->GetShownFlags(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_TRUE(frame->GetView()->IsShownInSplitter(frame->GetModel()->GetReportTypeAt(0)));
}

TEST_F(ReportFrame, HidingTheCurrentFirstOfTwoMakesTheSecondCurrent)
{
    CReportFrame* frame = Frame(ModelOf({u"A", u"B"}));
    CReportTypeData* a = frame->GetModel()->GetReportTypeAt(0);
    CReportTypeData* b = frame->GetModel()->GetReportTypeAt(1);
    // The hidden report is the current one, so the view has to pick another page.
    frame->HideReportType(a);
    // A hidden report keeps its place among the flags, so an index here still matches the model's;
    // only its tab goes away.
    EXPECT_EQ(frame->GetShownFlags(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(frame->IsReportTypeShown(a), 0);
    EXPECT_EQ(TabTexts(*frame->GetView()), (std::vector<std::string>{"B"}));
    EXPECT_EQ(CurrentReport(*frame->GetView()), b);
    EXPECT_TRUE(frame->GetView()->IsShownInSplitter(b));

    // Shown again, its tab takes its place in the model's order.
    frame->ShowReportType(a);
    EXPECT_EQ(frame->GetShownFlags(), (std::vector<std::int32_t>{1, 1}));
    // A is put back before B and not added at the end.
    EXPECT_EQ(TabTexts(*frame->GetView()), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ReportFrame, HidingAnotherReportKeepsTheCurrentPage)
{
    CReportFrame* frame = Frame(ModelOf({u"A", u"B", u"C"}));
    CReportTypeData* a = frame->GetModel()->GetReportTypeAt(0);
    CReportTypeData* b = frame->GetModel()->GetReportTypeAt(1);
    CReportTypeData* c = frame->GetModel()->GetReportTypeAt(2);
    // Makes the middle report current, so that a view which fell back to the first tab would be
    // noticed.
    frame->GetView()->SelectReportTab(b);
    frame->HideReportType(a);
    EXPECT_EQ(CurrentReport(*frame->GetView()), b);
    frame->ShowReportType(a);
    // Showing a report gives it a tab but does not select it, so the user's page stays in front.
    EXPECT_EQ(CurrentReport(*frame->GetView()), b);
    // Hiding the current last one makes the one before it current.
    frame->GetView()->SelectReportTab(c);
    frame->HideReportType(c);
    // With A, B and C all shown, the neighbour B is chosen and not the first tab A.
    EXPECT_EQ(CurrentReport(*frame->GetView()), b);
}

TEST_F(ReportFrame, DeletingAReportRemovesItsPageAndFlagAndTheFirstShownIsCurrent)
{
    CReportFrame* frame = Frame(ModelOf({u"A", u"B", u"C"}));
    CReportTypeData* a = frame->GetModel()->GetReportTypeAt(0);
    CReportTypeData* b = frame->GetModel()->GetReportTypeAt(1);
    CReportTypeData* c = frame->GetModel()->GetReportTypeAt(2);
    // With A hidden, the first report of the model and the first one shown are different, and the
    // check on the current page can tell which of them is taken.
    frame->HideReportType(a);
    frame->GetView()->SelectReportTab(c);
    frame->DeleteReportType(c);
    // Deleting takes the report out of the model itself, unlike hiding: A is hidden and still
    // counts among the two.
    EXPECT_EQ(frame->GetModel()->GetReportTypes().GetCount(), 2u);
    // The flags were 0, 1, 1 and lose the entry at C's index, so they stay in step with the model.
    EXPECT_EQ(frame->GetShownFlags(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(TabTexts(*frame->GetView()), (std::vector<std::string>{"B"}));
    EXPECT_EQ(CurrentReport(*frame->GetView()), b);
    // A report no longer in the model counts as not shown.
    EXPECT_EQ(frame->IsReportTypeShown(c), 0);
}

TEST_F(ReportFrame, SaveAndSaveAsReachTheViewPostedAndPrintIsPassedOn)
{
    CReportFrame* frame = Frame(ModelOf({u"A"}));
    for (const unsigned id : {CReportFrame::kSaveCommand, CReportFrame::kSaveAsCommand, CReportFrame::kPrintCommand})
        EXPECT_TRUE(frame->OnCommand(id));
    // The result tells whether the frame knows the command; an unknown one is refused so that it
    // can be handled elsewhere.
    EXPECT_FALSE(frame->OnCommand(1234));
}

// The two texts span 0 to 20100 in report units, far more than a pane shows at once, so there is
// enough range for several pages of scrolling.
CReportTypeData* TallReport(CReportModel& model, const char16_t* name)
{
    CReportTypeData* report = model.AddReportType(CStr(name));
    // Two texts far apart: the page scrolls over their union.
    for (const std::int32_t top : {0, 20000})
        report->AddTextItem()->SetRect(SReportRect{0, top, 500, top + 100}, false);
    return report;
}

// Page scrolls of the body go to this frame's body pane, whichever window is first in the area.
TEST_F(ReportFrame, TheWheelScrollsThisFramesPaneUnderThePointer)
{
    auto firstModel = std::make_shared<CReportModel>();
    TallReport(*firstModel, u"First");
    CReportFrame* first = Frame(firstModel);
    auto secondModel = std::make_shared<CReportModel>();
    TallReport(*secondModel, u"Second");
    CReportFrame* second = Frame(secondModel);
    ASSERT_TRUE(first && second);
    // Guards the point of the test: the other frame must come first in the area, or a wheel sent
    // to the first window would pass unnoticed.
    ASSERT_EQ(area.subWindowList().front(), first->GetSubWindow());
    second->GetSubWindow()->resize(600, 500);
    // The new size has to be laid out before the pane's height and page are measured.
    Settle();

    CReportTypeWin* body = second->GetView()->GetSplitter()->GetBottomPage();
    CReportTypeWin* otherBody = first->GetView()->GetSplitter()->GetBottomPage();
    // The pointer is given in the frame's coordinates, so the spot in the pane, 10 pixels in and
    // halfway down, is mapped to the frame.
    const QPoint inBody = body->mapTo(second, QPoint(10, body->height() / 2));
    // Measures how far one line scrolls instead of assuming a number, and leaves the pane at the
    // top so that the positions below count from 0.
    const int line = [&] {
        body->OnVScroll(kScrollTop);
        body->OnVScroll(kScrollLineDown);
        const int one = body->GetVerticalScroll().position;
        body->OnVScroll(kScrollTop);
        return one;
    }();
    // A line of 0 would make the line checks hold without any scrolling; the message gives the
    // sizes needed to see why the pane did not move.
    ASSERT_GT(line, 0) << body->width() << "x" << body->height() << " max " << body->GetVerticalScroll().maximum
                       << " page " << body->GetVerticalScroll().page << " views " << body->GetViews().size();

    // A notch is 120 units, and a negative turn scrolls down. With 3 lines for a notch and a line
    // of 16, for example, the position would be 48.
    second->RouteMouseWheel(-120, inBody);  // one notch: the wheel's lines
    EXPECT_EQ(body->GetVerticalScroll().position, line * QApplication::wheelScrollLines());
    second->RouteMouseWheel(-240, inBody);  // two notches: two pages
    const int afterPages = body->GetVerticalScroll().position;
    // The pages add to where the lines ended: with the same 48 and a page of 400, two notches lead
    // to 848.
    EXPECT_EQ(afterPages, line * QApplication::wheelScrollLines() + 2 * body->GetVerticalScroll().page);
    // The first frame's pane has just as much to scroll, so its 0 shows that the wheel went to the
    // right frame.
    EXPECT_EQ(otherBody->GetVerticalScroll().position, 0);
    second->RouteMouseWheel(240, inBody);
    // Two notches up undo exactly the two pages and leave the lines of the first turn, so neither
    // end of the range was hit on the way.
    EXPECT_EQ(body->GetVerticalScroll().position, line * QApplication::wheelScrollLines());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace report_frame_test
