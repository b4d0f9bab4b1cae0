/*
 * Drives CLogUI through real Qt widgets: the error-log window with its list of lines, the modal
 * message boxes, and the modeless message windows found in GetPosts(). Each test has its own
 * CLogUI over a temporary folder, while the main window, the MDI area and the application icon are
 * global state that the fixture resets afterwards. A modal box blocks inside ShowMessage, so its
 * answer is queued with AnswerNextBox before the call. Widgets deleted through deleteLater() go
 * only once their posted events are sent, so tests that check for destruction send these by hand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gui/ProgramCaption.h"
#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/text/Str.h"
#include "logs/gui/ErrorLogFrame.h"
#include "logs/gui/ErrorLogView.h"
#include "logs/gui/LogUI.h"
#include "logs/gui/MessagePost.h"
#include "platform/WindowHandles.h"
#include "platform/gui/ResourceIcon.h"
#include "platform/gui/Wnd.h"
#include "tests/support/TempFolder.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

// Answers the next modal message box with the given button, after running probe while it is open.
void AnswerNextBox(QMessageBox::StandardButton button, std::function<void(QMessageBox*)> probe = {}) {
    // The timer fires in the event loop that the box itself runs, so this must be called before
    // ShowMessage, which returns only once the box is closed. Both arguments are captured by value
    // because this function has returned by then.
    QTimer::singleShot(0, [button, probe] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda; the test body goes on.
        ASSERT_NE(box, nullptr);
        if (probe) probe(box);
        // The button must be one the box has, as button() gives null for others. The click ends
        // the box's loop and lets ShowMessage return.
        box->button(button)->click();
    });
}

CStr Line(int i) { return CStr::FromUtf8("line " + std::to_string(i)); }

// The text a user sees in a message window.
QString ShownText(const CMessagePost* post) {
    // Takes the first label found in the dialog. A post without a dialog, or a dialog without a
    // label, gives an empty string, so a comparison fails instead of crashing.
    auto* label = post->GetDialog() ? post->GetDialog()->findChild<QLabel*>() : nullptr;
    return label ? label->text() : QString();
}

class LogUITest : public ::testing::Test {
protected:
    void SetUp() override {
        // Message windows shown without an explicit parent become children of this window, which
        // ShowMessage reaches through the registered main window.
        mainWindow.Attach(&window);
        platform::SetMainWnd(&mainWindow);
    }
    void TearDown() override {
        // These settings outlive the fixture, and window is a member of it, so a pointer left here
        // would dangle in the next test.
        platform::SetMainWnd(nullptr);
        SetViewFrameMdiArea(nullptr);
        QApplication::setWindowIcon(QIcon());
    }

    // Writes the settings file anew and returns its spec; nullopt stands for no file at all. The
    // path is the same on each call, so a later call replaces what an earlier spec refers to.
    CFileSpec Settings(const std::optional<std::string>& contents) {
        const auto path = folder / "vestra.INI";
        // Without this, a nullopt case would still find the file of the case before it.
        std::filesystem::remove(path);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anyone reads it.
        if (contents) std::ofstream(path) << *contents;
        return CFileSpec(CStr::FromUtf8(path.string()));
    }

    // Closes a message window as the user does, then lets it go.
    static void ClosePost(CMessagePost* post) {
        // Closing alone does not destroy the dialog. The plain sendPostedEvents() holds back
        // deleteLater() requests while no event loop is running, so the last call asks for
        // DeferredDelete by type. Treat post as gone afterwards.
        post->GetDialog()->close();
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Needs the log window to have been created by ShowLogWindow. The result holds the rows as
    // shown, so the line about left-out lines counts as a row when there is one.
    std::vector<CStr> ViewLines() { return ui.GetLogFrame()->GetLogView()->GetLines(); }
    // The view's first line when it leaves out that many older lines.
    CStr LeftOutLine(std::size_t count) const {
        // The path has to be spelled as in the spec given to ui, since the tests compare the whole
        // text.
        return CStr::FromUtf8("... " + std::to_string(count) +
                              " older lines are not shown here: the window holds the newest 100. The message log " +
                              (folder / "vestra.LOG").string() +
                              " keeps every line; File > Audit Trail Report... lists them.");
    }

    // The order of these members matters: ui is initialised from folder, and destruction runs
    // backwards, so ui and its windows go before the main window and the folder.
    TempFolder folder;
    QMainWindow window;
    CWnd mainWindow;
    CLogUI ui{CFileSpec(CStr::FromUtf8((folder / "vestra.LOG").string())),
              CFileSpec(CStr::FromUtf8((folder / "vestra.INI").string()))};
};

}  // namespace

TEST_F(LogUITest, KeepsTheLogFileAndTheDefaultLimit) {
    EXPECT_EQ(ui.GetLogFileSpec().GetFullPath().ToUtf8(), (folder / "vestra.LOG").string());
    // No settings file has been written here, so this is the default, 409600 bytes.
    EXPECT_EQ(ui.GetLogSizeLimit(), 400u * 1024u);
}

TEST_F(LogUITest, SizeLimitComesFromLogSizeWithFourHundredKilobytesAtLeast) {
    // LogSize counts kilobytes: 1000 gives 1000 * 1024 = 1024000 bytes. 399 would give 408576,
    // which is below the floor and is raised to 409600, as is 0.
    const std::pair<std::optional<std::string>, std::uint32_t> cases[] = {
        {std::nullopt, 409600},
        {"[public]\nLogSize=0\n", 409600},
        {"[public]\nLogSize=399\n", 409600},
        {"[public]\nLogSize=1000\n", 1024000},
    };
    for (const auto& [contents, limit] : cases) {
        // Settings writes the file before the constructor runs, so each case is read by a CLogUI
        // that has seen no other contents.
        const CLogUI other(ui.GetLogFileSpec(), Settings(contents));
        EXPECT_EQ(other.GetLogSizeLimit(), limit) << contents.value_or("no file");
    }
}

TEST_F(LogUITest, KeepsTheNewestHundredLinesUntilTheWindowIsFirstShown) {
    for (int i = 0; i < 150; ++i) ui.AddLine(Line(i));
    ASSERT_EQ(ui.GetPendingLines().size(), 100u);
    EXPECT_EQ(ui.GetPendingLines().front(), Line(50));
    EXPECT_EQ(ui.GetPendingLines().back(), Line(149));
    EXPECT_EQ(ui.GetLogFrame(), nullptr);

    // The first showing creates the frame and moves the pending lines into its view, which is why
    // the pending list is empty below.
    ui.ShowLogWindow(true);
    CErrorLogFrame* frame = ui.GetLogFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetLogView(), nullptr);
    EXPECT_TRUE(frame->IsFrameVisible());
    EXPECT_EQ(frame->windowTitle(), ToQString(CStr(2560u)));
    // The comparison above would also hold if both texts were empty, so that case is ruled out
    // here.
    EXPECT_FALSE(frame->windowTitle().isEmpty());
    EXPECT_TRUE(ui.GetPendingLines().empty());

    // The last 100, oldest at the top below the line on the 50 left out, the newest selected.
    const std::vector<CStr> lines = ViewLines();
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines.front(), LeftOutLine(50));
    EXPECT_EQ(lines[1], Line(50));
    EXPECT_EQ(lines.back(), Line(149));
    // Indexes count from 0 and include the line on the left-out ones, so the newest of 101 rows is
    // at 100.
    EXPECT_EQ(frame->GetLogView()->GetSelectedIndex(), 100);

    // Hiding keeps the same frame object, so the pointer stays valid and the lines stay in the
    // view.
    ui.ShowLogWindow(false);
    EXPECT_FALSE(frame->IsFrameVisible());
    EXPECT_EQ(ui.GetLogFrame(), frame);
}

// The limit applies to log lines, not to rows. A list of 100 takes one more without a cut; a list
// of 101 first loses its two oldest, then takes the new one and is back at 100.
TEST_F(LogUITest, TheOpenListAlternatesBetweenHundredAndHundredAndOneLines) {
    ui.ShowLogWindow(true);
    // The window is open, so these go straight into the view and not to the pending lines.
    for (int i = 0; i < 100; ++i) ui.AddLine(Line(i));
    ASSERT_EQ(ViewLines().size(), 100u);

    ui.AddLine(CStr(u"a"));  // at 100 lines: appended, 101
    EXPECT_EQ(ViewLines().size(), 101u);
    ui.AddLine(CStr(u"b"));  // cut back to 99 first, then appended: 100, below the line on the 2 cut
    std::vector<CStr> lines = ViewLines();
    // Again 101 rows, but now they are 100 log lines and the line on the 2 cut.
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines.front(), LeftOutLine(2));
    EXPECT_EQ(lines[1], Line(2));
    EXPECT_EQ(lines.back(), CStr(u"b"));
    EXPECT_EQ(ui.GetLogFrame()->GetLogView()->GetSelectedIndex(), 100);
    // The view holds 100 log lines, so nothing is cut: 101 log lines and the first line make 102
    // rows, with the newest at index 101.
    ui.AddLine(CStr(u"c"));
    EXPECT_EQ(ViewLines().size(), 102u);
    EXPECT_EQ(ui.GetLogFrame()->GetLogView()->GetSelectedIndex(), 101);
}

// The window's first line counts every line of the session it no longer holds: those not
// kept before it first opened, then those its own limit cut; the log file keeps them all.
TEST_F(LogUITest, TheFirstLineSaysHowManyOlderLinesAreLeftOut) {
    // 130 lines against a limit of 100 leave out 0 to 29.
    for (int i = 0; i < 130; ++i) ui.AddLine(Line(i));
    EXPECT_EQ(ui.GetPendingLeftOut(), 30u);
    ui.ShowLogWindow(true);
    // The count passes to the view together with the lines; from here on the view adds its own
    // cuts to it.
    EXPECT_EQ(ui.GetPendingLeftOut(), 0u);
    const std::string path = (folder / "vestra.LOG").string();
    // The text is written out here without LeftOutLine, so this also checks the helper that the
    // other tests rely on.
    EXPECT_EQ(ViewLines().front().ToUtf8(),
              "... 30 older lines are not shown here: the window holds the newest 100. The message log " + path +
                  " keeps every line; File > Audit Trail Report... lists them.");
    EXPECT_EQ(ViewLines()[1], Line(30));

    ui.AddLine(CStr(u"a"));  // 101 log lines: nothing cut yet
    EXPECT_EQ(ViewLines().front(), LeftOutLine(30));
    ui.AddLine(CStr(u"b"));  // cut to 99 (Line(30) and Line(31) go), then appended
    std::vector<CStr> lines = ViewLines();
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines.front(), LeftOutLine(32));
    EXPECT_EQ(lines[1], Line(32));
    // The first line is replaced when the count changes, so it must not pile up with each cut.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), LeftOutLine(32)), 1);
    // 30 from before the window opened and 2 cut by the view.
    EXPECT_EQ(ui.GetLogFrame()->GetLogView()->GetLeftOut(), 32u);
}

// Nothing left out, nothing said.
TEST_F(LogUITest, AFullListWithNothingLeftOutHasNoSuchLine) {
    // Exactly 100 lines fit, so nothing is dropped before the window opens.
    for (int i = 0; i < 100; ++i) ui.AddLine(Line(i));
    ui.ShowLogWindow(true);
    ui.AddLine(CStr(u"a"));
    const std::vector<CStr> lines = ViewLines();
    // Unlike in the tests above, these 101 rows are all log lines, so Line(0) is still first.
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines.front(), Line(0));
    EXPECT_EQ(ui.GetLogFrame()->GetLogView()->GetLeftOut(), 0u);
}

TEST_F(LogUITest, ClosingTheVisibleWindowOnlyHidesItAndItKeepsReceivingLines) {
    ui.ShowLogWindow(true);
    CErrorLogFrame* frame = ui.GetLogFrame();
    ASSERT_NE(frame, nullptr);
    // close() returns false because the frame refuses the close event and hides itself instead.
    EXPECT_FALSE(frame->close());
    EXPECT_FALSE(frame->IsFrameVisible());
    EXPECT_EQ(ui.GetLogFrame(), frame);

    // The hidden frame still exists, so the line goes to its view; showing the window again must
    // neither lose it nor add it twice.
    ui.AddLine(CStr(u"meanwhile"));
    ui.ShowLogWindow(true);
    EXPECT_TRUE(frame->IsFrameVisible());
    ASSERT_EQ(ViewLines().size(), 1u);
    EXPECT_EQ(ViewLines().back(), CStr(u"meanwhile"));
}

TEST_F(LogUITest, OpensInTheMdiAreaWhenThereIsOne) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // The area has to be set before the first ShowLogWindow, because the frame's place is chosen
    // when it is created.
    SetViewFrameMdiArea(&area);
    // Added before the window exists, so it also checks that pending lines reach a view inside an
    // MDI area.
    ui.AddLine(CStr(u"early"));

    ui.ShowLogWindow(true);
    CErrorLogFrame* frame = ui.GetLogFrame();
    ASSERT_NE(frame, nullptr);
    QMdiSubWindow* sub = frame->GetSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(area.subWindowList().contains(sub));
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->windowTitle(), ToQString(CStr(2560u)));
    EXPECT_EQ(ViewLines(), std::vector<CStr>{CStr(u"early")});
    // The list fills the view, the view the frame.
    QWidget* list = frame->GetLogView()->GetDlgItem(CErrorLogView::kListControlId);
    ASSERT_NE(list, nullptr);
    // Comparing the list with the frame directly covers both steps, list to view and view to
    // frame.
    EXPECT_EQ(list->size(), frame->size());

    // The user's close hides it; it keeps receiving lines.
    EXPECT_FALSE(sub->close());
    // The close was refused, so the sub-window and the frame in it live on, merely hidden.
    EXPECT_FALSE(sub->isVisible());
    ui.AddLine(CStr(u"later"));
    ui.ShowLogWindow(true);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(ViewLines().back(), CStr(u"later"));
}

TEST_F(LogUITest, LinesAreKeptAgainOnceTheWindowHasGoneForGood) {
    {
        // The inner block makes the area die in the middle of the test. It owns the sub-window,
        // which in turn holds the log frame.
        QMdiArea area;
        SetViewFrameMdiArea(&area);
        ui.ShowLogWindow(true);
        ASSERT_NE(ui.GetLogFrame(), nullptr);
    }  // the main frame's area goes, and the error-log window with it
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // CLogUI has to notice that its frame was destroyed from outside; a stale pointer here would
    // be used by the next AddLine.
    EXPECT_EQ(ui.GetLogFrame(), nullptr);

    ui.AddLine(CStr(u"after"));
    // With no frame left, lines are collected as pending again. Nothing has reset the MDI area by
    // hand, so the showing below also relies on the area's own destruction being noticed.
    ASSERT_EQ(ui.GetPendingLines().size(), 1u);

    // Without an area now, the window opens on its own and shows what was kept.
    ui.ShowLogWindow(true);
    ASSERT_NE(ui.GetLogFrame(), nullptr);
    EXPECT_EQ(ui.GetLogFrame()->GetSubWindow(), nullptr);
    EXPECT_TRUE(ui.GetLogFrame()->isWindow());
    EXPECT_EQ(ViewLines(), std::vector<CStr>{CStr(u"after")});
}

// The windows show the program's icon (start-up makes it the application's), never the
// toolkit's emblem: on their own, as message windows, and in the MDI area of a main window
// that shows an icon of its own.
TEST_F(LogUITest, TheWindowsShowTheProgramsIcon) {
    QApplication::setWindowIcon(platform::LoadResourceIcon(201));
    // Read back from the application, so that the cache keys compared below belong to copies of
    // one and the same icon.
    const QIcon program = QApplication::windowIcon();
    // Null icons share one cache key, so without this check the comparisons could pass with no
    // icon at all.
    ASSERT_FALSE(program.isNull());

    ui.ShowLogWindow(true);
    ASSERT_NE(ui.GetLogFrame(), nullptr);
    EXPECT_EQ(ui.GetLogFrame()->windowIcon().cacheKey(), program.cacheKey());
    ui.ShowMessage(CStr(u"note"), 2, nullptr, 1);
    ASSERT_EQ(ui.GetPosts().size(), 1u);
    EXPECT_EQ(ui.GetPosts()[0]->GetDialog()->windowIcon().cacheKey(), program.cacheKey());

    QMainWindow frame;
    // Differs from the program's icon on purpose: a sub-window that took over its main window's
    // icon would fail below.
    frame.setWindowIcon(platform::LoadResourceIcon(207));
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.show();
    SetViewFrameMdiArea(area);
    // A second CLogUI is needed because the window of ui is already open outside the area.
    // Declared after frame, it is destroyed before the area.
    CLogUI inArea(ui.GetLogFileSpec(), Settings(std::nullopt));
    inArea.ShowLogWindow(true);
    ASSERT_NE(inArea.GetLogFrame(), nullptr);
    QMdiSubWindow* sub = inArea.GetLogFrame()->GetSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowIcon().cacheKey(), program.cacheKey());
}

// 0 is also the answer for Yes and OK, so the return value alone does not show that nothing
// appeared. A box would block the test, as no answer is queued, and a message window would be in
// GetPosts().
TEST_F(LogUITest, ShowsNothingWithoutAnyWindowOrForKindZero) {
    platform::SetMainWnd(nullptr);
    EXPECT_EQ(ui.ShowMessage(CStr(u"x"), 4, nullptr, 1), 0);
    EXPECT_EQ(ui.ShowMessage(CStr(u"x"), 2, nullptr, 1), 0);
    platform::SetMainWnd(&mainWindow);
    EXPECT_EQ(ui.ShowMessage(CStr(u"x"), 0, nullptr, 1), 0);
    EXPECT_TRUE(ui.GetPosts().empty());
}

// The answers are 0 for OK or Yes, 1 for No and 2 for Cancel, whatever the kind. The kinds 4, 5
// and 6 ask a question; 3, 7 and 1000 give the same warning with a lone OK.
TEST_F(LogUITest, MessageBoxesAnswerByKindAndButton) {
    struct Case {
        int kind;
        QMessageBox::StandardButton button;
        int answer;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {3, QMessageBox::Ok, 0, QMessageBox::Ok, QMessageBox::Warning},
        {4, QMessageBox::Yes, 0, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
        {4, QMessageBox::No, 1, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
        {5, QMessageBox::Cancel, 2, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question},
        {5, QMessageBox::No, 1, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question},
        {6, QMessageBox::Ok, 0, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question},
        {6, QMessageBox::Cancel, 2, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question},
        {7, QMessageBox::Ok, 0, QMessageBox::Ok, QMessageBox::Warning},
        {1000, QMessageBox::Ok, 0, QMessageBox::Ok, QMessageBox::Warning},
    };
    for (const Case& c : cases) {
        QMessageBox::StandardButtons seen;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool topmost = false;
        QString caption;
        // Capturing by reference is fine here, since the probe runs while ShowMessage below is
        // still waiting for the box.
        AnswerNextBox(c.button, [&](QMessageBox* box) {
            seen = box->standardButtons();
            icon = box->icon();
            topmost = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            caption = box->windowTitle();
            // The markup characters must arrive unaltered.
            EXPECT_EQ(box->text(), "question <b>");
        });
        EXPECT_EQ(ui.ShowMessage(CStr(u"question <b>"), c.kind, nullptr, 1), c.answer) << "kind " << c.kind;
        EXPECT_EQ(seen, c.buttons) << "kind " << c.kind;
        EXPECT_EQ(icon, c.icon) << "kind " << c.kind;
        EXPECT_TRUE(topmost);
        EXPECT_EQ(caption, platform::ProgramCaption());
    }
    // Modal boxes are not kept among the message windows.
    EXPECT_TRUE(ui.GetPosts().empty());
}

// A question that gives up a running analysis or replaces, deletes or discards what the
// user has has No as its default button (Enter keeps it), with or without Cancel; one whose
// Yes writes and whose No throws away has Cancel; every other question keeps Yes.
TEST_F(LogUITest, AQuestionAsksWithTheDefaultButtonItsStyleNames) {
    const struct {
        int kind;
        int style;
        QMessageBox::StandardButton expected;
    } cases[] = {
        {4, CLogUIInterface::kYesDefault, QMessageBox::Yes},
        {4, CLogUIInterface::kNoDefault, QMessageBox::No},
        {5, CLogUIInterface::kYesDefault, QMessageBox::Yes},
        {5, CLogUIInterface::kNoDefault, QMessageBox::No},
        {5, CLogUIInterface::kCancelDefault, QMessageBox::Cancel},
    };
    for (const auto& c : cases) {
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The box is answered with No in each case, so ShowMessage returns 1 throughout; the
        // default button is only looked at.
        AnswerNextBox(QMessageBox::No, [&](QMessageBox* box) {
            // A box without a default button yields NoButton, which matches no expected value, so
            // the comparison fails without a null pointer being used.
            defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        });
        EXPECT_EQ(ui.ShowMessage(CStr(u"Replace it?"), c.kind, nullptr, c.style), 1);
        EXPECT_EQ(defaultButton, c.expected) << "kind " << c.kind << ", style " << c.style;
    }
}

TEST_F(LogUITest, OnlyOneMessageBoxAtATime) {
    // Starts at -1 so that the 0 expected below proves that the nested call was made and returned.
    int nestedAnswer = -1;
    AnswerNextBox(QMessageBox::No, [&](QMessageBox*) {
        // Runs while the first box is open. The call must return at once with 0; a second box
        // would wait for an answer that nobody has queued.
        nestedAnswer = ui.ShowMessage(CStr(u"second"), 6, nullptr, 1);
        // Message windows are not held back by the open box.
        ui.ShowMessage(CStr(u"post"), 2, nullptr, 1);
    });
    // The nested calls must not disturb the outer answer: No still gives 1.
    EXPECT_EQ(ui.ShowMessage(CStr(u"first"), 4, nullptr, 1), 1);
    EXPECT_EQ(nestedAnswer, 0);
    EXPECT_EQ(ui.GetPosts().size(), 1u);

    // The box is free again afterwards.
    AnswerNextBox(QMessageBox::Cancel);
    EXPECT_EQ(ui.ShowMessage(CStr(u"third"), 5, nullptr, 1), 2);
}

// Kind 1 is a notice, held back while an open message window has exactly the same text; kind 2
// opens a window each time.
TEST_F(LogUITest, NoticesAreNotRepeatedWhileOpenButMessagesAre) {
    EXPECT_EQ(ui.ShowMessage(CStr(u"notice"), 1, nullptr, 1), 0);
    EXPECT_EQ(ui.ShowMessage(CStr(u"notice"), 1, nullptr, 1), 0);
    EXPECT_EQ(ui.GetPosts().size(), 1u);
    ui.ShowMessage(CStr(u"Notice"), 1, nullptr, 1);  // differs in case: a text of its own
    EXPECT_EQ(ui.GetPosts().size(), 2u);
    ui.ShowMessage(CStr(u"message"), 2, nullptr, 0);
    ui.ShowMessage(CStr(u"message"), 2, nullptr, 0);
    // Two notices and two windows for the repeated message.
    EXPECT_EQ(ui.GetPosts().size(), 4u);
    for (CMessagePost* post : ui.GetPosts()) {
        ASSERT_NE(post->GetDialog(), nullptr);
        EXPECT_TRUE(post->GetDialog()->isVisible());
        EXPECT_FALSE(post->GetDialog()->isModal());
    }

    // Once the user has closed the notice, the same text shows again.
    CMessagePost* first = ui.FindPost(CStr(u"notice"));
    ASSERT_NE(first, nullptr);
    ClosePost(first);
    EXPECT_EQ(ui.FindPost(CStr(u"notice")), nullptr);
    // Only the closed notice leaves the list, 4 - 1 = 3; the one that differs in case stays.
    EXPECT_EQ(ui.GetPosts().size(), 3u);
    ui.ShowMessage(CStr(u"notice"), 1, nullptr, 1);
    EXPECT_EQ(ui.GetPosts().size(), 4u);
}

// The last argument picks the layout for kind 2: 1 gives the template with a button, 0 the compact
// one.
TEST_F(LogUITest, TheVariantChoosesTheMessageWindowsLayout) {
    ui.ShowMessage(CStr(u"with button"), 2, nullptr, 1);
    ui.ShowMessage(CStr(u"compact"), 2, nullptr, 0);
    ASSERT_EQ(ui.GetPosts().size(), 2u);
    // GetPosts() lists the windows in the order they were shown.
    const CMessagePost* withButton = ui.GetPosts()[0];
    const CMessagePost* compact = ui.GetPosts()[1];
    EXPECT_EQ(withButton->GetDialogTemplateId(), CMessagePost::kTemplateWithButton);
    EXPECT_EQ(compact->GetDialogTemplateId(), CMessagePost::kTemplateCompact);
    EXPECT_NE(withButton->GetDialog()->findChild<QPushButton*>(), nullptr);
    EXPECT_EQ(compact->GetDialog()->findChild<QPushButton*>(), nullptr);
    for (const CMessagePost* post : ui.GetPosts()) {
        EXPECT_EQ(post->GetDialog()->windowTitle(), platform::ProgramCaption());
        EXPECT_EQ(post->GetDialog()->parentWidget(), &window);
    }
    EXPECT_EQ(ShownText(withButton), "with button");
    EXPECT_EQ(ShownText(compact), "compact");
}

TEST_F(LogUITest, TheButtonClosesAMessageWindow) {
    ui.ShowMessage(CStr(u"bye"), 2, nullptr, 1);
    ASSERT_EQ(ui.GetPosts().size(), 1u);
    // A QPointer turns null when the dialog is destroyed, which a plain pointer could not show.
    QPointer<QDialog> dialog = ui.GetPosts()[0]->GetDialog();
    dialog->findChild<QPushButton*>()->click();
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ui.GetPosts().empty());
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(LogUITest, ReplacesTheTextOfAnOpenMessageWindow) {
    // Nothing is open yet, so there is no text to replace and the answer is false.
    EXPECT_FALSE(ui.ReplacePostText(CStr(u"old"), CStr(u"new")));
    ui.ShowMessage(CStr(u"old"), 1, nullptr, 1);
    EXPECT_TRUE(ui.ReplacePostText(CStr(u"old"), CStr(u"new")));
    ASSERT_EQ(ui.GetPosts().size(), 1u);
    // The post's own text and the label have to change together: the first is what later lookups
    // compare, the second is what the user reads.
    EXPECT_EQ(ui.GetPosts()[0]->GetMessageText(), CStr(u"new"));
    EXPECT_EQ(ShownText(ui.GetPosts()[0]), "new");
    EXPECT_EQ(ui.FindPost(CStr(u"old")), nullptr);
    // Replacing a text by itself still counts as found.
    EXPECT_TRUE(ui.ReplacePostText(CStr(u"new"), CStr(u"new")));
    // A notice with the new text is now held back, one with the old text is not.
    ui.ShowMessage(CStr(u"new"), 1, nullptr, 1);
    EXPECT_EQ(ui.GetPosts().size(), 1u);
}

TEST_F(LogUITest, GoingClosesEveryMessageWindowAndTheLogWindow) {
    // On the heap, so that the test can destroy it halfway and look at what is left.
    auto other = std::make_unique<CLogUI>(ui.GetLogFileSpec(), Settings(std::nullopt));
    other->ShowMessage(CStr(u"one"), 1, nullptr, 1);
    other->ShowMessage(CStr(u"two"), 2, nullptr, 0);
    other->ShowLogWindow(true);
    std::vector<QPointer<QDialog>> dialogs;
    for (CMessagePost* post : other->GetPosts()) dialogs.emplace_back(post->GetDialog());
    QPointer<CErrorLogFrame> frame = other->GetLogFrame();
    // Without this check the loop below would pass on an empty list.
    ASSERT_EQ(dialogs.size(), 2u);

    other.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& dialog : dialogs) EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(frame.isNull());
}

TEST_F(LogUITest, RestoresAMinimisedMainWindowFirst) {
    window.showMinimized();
    // Makes sure the main window is seen as minimised through its CWnd too; otherwise the last
    // check could pass without anything having been restored.
    ASSERT_TRUE(mainWindow.IsIconic());
    ui.ShowMessage(CStr(u"note"), 2, nullptr, 1);
    EXPECT_FALSE(window.isMinimized());
}

}  // namespace VESTRA_TEST_FILE
