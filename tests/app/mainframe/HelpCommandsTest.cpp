// The Help menu's commands and the user tools: what each hands to the desktop, and the
// warning when the desktop cannot open it. A recording opener stands in for the desktop.
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "app/mainframe/AboutDlg.h"
#include "app/mainframe/HelpCommands.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/UserTool.h"
#include "core/text/Format.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/MenuBuilder.h"
#include "platform/gui/ShellOpen.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/EnvironmentPath.h"

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

// Writes down what the desktop is asked (with the cursor shown meanwhile) and answers
// as told.
class RecordingOpener : public platform::IShellOpener {
public:
    bool OpenWithDefaultProgram(const QUrl& url) override
    {
        // The address is kept as text, so a test can compare a whole call with the string from
        // OpenCall.
        calls.push_back("open " + url.toString().toStdString());
        Note();
        return opens;
    }
    bool StartProgram(const QString& program, const QStringList& arguments, const QString& folder) override
    {
        // Arguments are joined with commas inside brackets, so a start without arguments reads
        // "start <program> [] in <folder>".
        calls.push_back("start " + program.toStdString() + " [" + arguments.join(',').toStdString() + "] in " +
                        folder.toStdString());
        Note();
        return starts;
    }

    std::vector<std::string> calls;
    // Starts true and is only ever lowered, so it says something about the cursor only when calls
    // is not empty.
    bool waitCursorShown = true;
    bool opens = true;
    bool starts = true;

private:
    void Note()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        // One request made without the wait cursor turns the flag false for the rest of the test.
        // The pointer is tested before its shape is read because overrideCursor() is null when no
        // override is set.
        waitCursorShown = waitCursorShown && cursor && cursor->shape() == Qt::WaitCursor;
    }
};

// FrameSurroundings supplies the program folder and the record of shown messages. As a base it is
// built before the frame below and outlives it.
class HelpCommandsTest : public ::testing::Test, public FrameSurroundings {
protected:
    HelpCommandsTest() { platform::SetShellOpener(&opener); }
    // Runs before the members are destroyed, so the platform does not keep a pointer to an opener
    // that is gone.
    ~HelpCommandsTest() override { platform::SetShellOpener(nullptr); }

    // Makes the missing parent folders first, as an ofstream creates no folders. Without bytes the
    // file is empty, which is enough where a test needs the file only to exist. Binary mode keeps
    // line ends as given.
    void Write(const std::filesystem::path& name, const std::string& bytes = "")
    {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    CMainFrameBase& Frame()
    {
        // The frame is built at the first call, so a test can write its files (menu.txt, for one)
        // before InitFrame runs. A test that fills the member itself skips this block and has to
        // call InitFrame and BindHelpCommands on its own.
        if (!frame) {
            frame = std::make_unique<CMainFrameBase>();
            frame->InitFrame();
            BindHelpCommands(*frame);
        }
        return *frame;
    }
    int Fire(unsigned commandId) { return Frame().GetMainMenu().FireMenuCommand(&Frame(), commandId); }

    std::string Path(const std::filesystem::path& name) const { return (folder / name).string(); }
    static std::string OpenCall(const std::string& path)
    {
        // Goes through QUrl as the recorded address does, so characters that an address escapes
        // come out alike on both sides.
        return "open " + QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString();
    }
    static std::string Warning(unsigned format, const std::string& target, int result)
    {
        // The format takes the target, the result number and the text for that number, in this
        // order. Format 1402 with result 2 gives "<path> could not be opened (error 2: No such
        // file or directory)."
        return CStr(LoadFormat(format) % CStr::FromUtf8(target) % result % ShellResultText(result)).ToUtf8();
    }

    // Declared before the frame, so the frame is destroyed first.
    RecordingOpener opener;
    std::unique_ptr<CMainFrameBase> frame;
};

using Calls = std::vector<std::string>;
using Texts = std::vector<std::string>;

TEST_F(HelpCommandsTest, ManualAndVideoPageOpenWithTheirDefaultProgram)
{
    Write("manual/index.htm");
    Write("video/videos.html");
    EXPECT_EQ(Fire(CHelpCommands::kManualCommand), 1);
    EXPECT_EQ(Fire(CHelpCommands::kVideosCommand), 1);
    EXPECT_EQ(opener.calls, Calls({OpenCall(Path("manual/index.htm")), OpenCall(Path("video/videos.html"))}));
    EXPECT_TRUE(opener.waitCursorShown);
    // The wait cursor was up during both requests and has to be taken down again afterwards.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(shown->texts.empty()) << testing::PrintToString(shown->texts);
}

TEST_F(HelpCommandsTest, MissingPageWarnsWithItsFullPathAndTheShellResult)
{
    struct Case {
        unsigned command;
        const char* present;  // made before the command, or null
        const char* target;
        // 2 when the folder is there without the page, 3 when the folder itself is missing.
        int result;
    };
    const Case cases[] = {
        {CHelpCommands::kManualCommand, "manual/other.htm", "manual/index.htm", 2},
        {CHelpCommands::kManualCommand, nullptr, "manual/index.htm", 3},
        {CHelpCommands::kVideosCommand, "video/other.html", "video/videos.html", 2},
        {CHelpCommands::kVideosCommand, nullptr, "video/videos.html", 3},
    };
    for (const Case& c : cases) {
        // Clears what the row before left: with manual/other.htm still there, the second row would
        // find the folder and give 2, not 3.
        std::filesystem::remove_all(folder / "manual");
        std::filesystem::remove_all(folder / "video");
        if (c.present)
            Write(c.present);
        shown->texts.clear();
        // The command counts as handled (1) even though it ended in a warning.
        EXPECT_EQ(Fire(c.command), 1);
        EXPECT_EQ(shown->texts, Texts({Warning(1402, Path(c.target), c.result)})) << c.target;
    }
    // A missing page is found out before the desktop is asked, so no row reaches the opener.
    EXPECT_TRUE(opener.calls.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(HelpCommandsTest, ManualWarningReadsAsTheUserSeesIt)
{
    Write("manual/readme.txt");
    Fire(CHelpCommands::kManualCommand);
    // Spelled out here, not built with Warning(), so that a change in the format or the result
    // text shows up.
    EXPECT_EQ(shown->texts,
              Texts({Path("manual/index.htm") + " could not be opened (error 2: No such file or directory)."}));
}

TEST_F(HelpCommandsTest, WebPageWarningSaysWhatWentWrong)
{
    opener.opens = false;
    Fire(CHelpCommands::kWebSiteCommand);
    EXPECT_EQ(shown->texts, Texts({"The web page " + CStr(CHelpCommands::kWebSiteAddress).ToUtf8() +
                                   " could not be opened (error 31: No program is set up to open it)."}));
}

// F1 is the help request; the menu names its key beside the command it runs.
TEST_F(HelpCommandsTest, HelpRequestOpensTheManualWhichShowsItsKey)
{
    Write("manual/index.htm");
    // Called for its effect: it fills the frame member used directly below.
    Frame();
    OpenManual(*frame);
    EXPECT_EQ(opener.calls, Calls({OpenCall(Path("manual/index.htm"))}));
    // Qt shows the part of a menu text after a tab in the shortcut column.
    EXPECT_EQ(platform::FindMenuAction(frame->menuBar(), CHelpCommands::kManualCommand)->text(), "&Manual\tF1");
    EXPECT_FALSE(platform::FindMenuAction(frame->menuBar(), CHelpCommands::kHelpCommand)->text().contains('\t'));
}

// F1 in a modal dialog (a window of its own, which shuts the main window's shortcuts out)
// opens the manual as it does in the main window: once for each press, in either.
TEST_F(HelpCommandsTest, F1OpensTheManualFromAModalDialogAsFromTheMainWindow)
{
    Write("manual/index.htm");
    // Qt matches window shortcuts against the active window, so the test stops here if the frame
    // cannot become active.
    ASSERT_TRUE(testgui::ShowActive(&Frame()));
    QDialog dialog(frame.get());
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* field = new QLineEdit(&dialog);
    ASSERT_TRUE(testgui::ShowActive(&dialog));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_EQ(opener.calls, Calls({OpenCall(Path("manual/index.htm"))}));
    QTest::keyClick(field, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_F2);
    EXPECT_EQ(opener.calls.size(), 1u) << "only F1 alone asks for the help";
    // Ends the modal state, which would otherwise keep the main window from getting its key press.
    dialog.hide();
    ASSERT_TRUE(testgui::ShowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_F1);
    EXPECT_EQ(opener.calls, Calls({OpenCall(Path("manual/index.htm")), OpenCall(Path("manual/index.htm"))}));
}

TEST_F(HelpCommandsTest, HelpCommandOpensTheHelpFileInTheProgramFolder)
{
    const std::string name = CStr(CHelpCommands::kHelpFileName).ToUtf8();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(Fire(CHelpCommands::kHelpCommand), 1);
    EXPECT_EQ(shown->texts, Texts({Warning(1402, Path(name), 2)}));

    // The same frame finds the file now, so its presence is looked up when the command runs, not
    // when it is bound.
    Write(name);
    EXPECT_EQ(Fire(CHelpCommands::kHelpCommand), 1);
    EXPECT_EQ(opener.calls, Calls({OpenCall(Path(name))}));
}

// The files the build wrote beside the program are the ones the commands open: Help
// Topics the help PDF, Manual and F1 the manual page, each at once and without a warning.
TEST_F(HelpCommandsTest, ShippedHelpOpensFromTheProgramFolder)
{
    const std::filesystem::path program = PathFromEnvironment("VESTRA_PROGRAM_DIR");
    // Replaces the test's own folder before the first Fire builds the frame. Path() still points
    // into the old folder, so the expected paths are built from program.
    platform::SetProgramFolder(program, "vestra");
    const std::string help = (program / CStr(CHelpCommands::kHelpFileName).ToUtf8()).string();
    const std::string manual = (program / "manual" / "index.htm").string();
    ASSERT_TRUE(std::filesystem::is_regular_file(help)) << help;
    ASSERT_TRUE(std::filesystem::is_regular_file(manual)) << manual;
    EXPECT_EQ(Fire(CHelpCommands::kHelpCommand), 1);
    EXPECT_EQ(Fire(CHelpCommands::kManualCommand), 1);
    OpenManual(Frame());
    EXPECT_EQ(opener.calls, Calls({OpenCall(help), OpenCall(manual), OpenCall(manual)}));
    EXPECT_TRUE(shown->texts.empty()) << testing::PrintToString(shown->texts);
}

TEST_F(HelpCommandsTest, WebSiteOpensItsAddressAndWarnsWhenNothingOpensIt)
{
    const std::string site = CStr(CHelpCommands::kWebSiteAddress).ToUtf8();
    EXPECT_EQ(Fire(CHelpCommands::kWebSiteCommand), 1);
    EXPECT_EQ(opener.calls, Calls({"open " + site}));
    EXPECT_TRUE(shown->texts.empty());

    opener.opens = false;
    EXPECT_EQ(Fire(CHelpCommands::kWebSiteCommand), 1);
    // Web pages warn with format 1953, files with 1402.
    EXPECT_EQ(shown->texts, Texts({Warning(1953, site, platform::kShellNoAssociation)}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(HelpCommandsTest, ProductPageDoesNothingWithoutAnAddress)
{
    // Without an address the command still reports itself handled, but neither opens nor warns.
    EXPECT_EQ(Fire(CHelpCommands::kProductPageCommand), 1);
    EXPECT_TRUE(opener.calls.empty());
    EXPECT_TRUE(shown->texts.empty());

    SetProductPageAddress(Frame(), CStr(CHelpCommands::kVestra4850ProductPage));
    EXPECT_EQ(Fire(CHelpCommands::kProductPageCommand), 1);
    EXPECT_EQ(opener.calls, Calls({"open " + CStr(CHelpCommands::kVestra4850ProductPage).ToUtf8()}));
}

TEST_F(HelpCommandsTest, ProductPageSetBeforeTheCommandsAreBoundIsKept)
{
    // Built by hand because Frame() would bind the commands before the address could be set. Fire
    // then uses this frame, as the member is no longer null.
    frame = std::make_unique<CMainFrameBase>();
    SetProductPageAddress(*frame, CStr(u"https://example.org/p"));
    frame->InitFrame();
    BindHelpCommands(*frame);
    BindHelpCommands(*frame);  // a second binding adds nothing
    EXPECT_EQ(Fire(CHelpCommands::kProductPageCommand), 1);
    EXPECT_EQ(opener.calls, Calls({"open https://example.org/p"}));
}

TEST_F(HelpCommandsTest, PathsWithAddressCharactersStayPaths)
{
    // Read as addresses, these names would change: "#b.htm" would become a fragment, "?y=1.htm" a
    // query, and "50%25.htm" would decode to "50%.htm".
    for (const char* name : {"a#b.htm", "50%25.htm", "x?y=1.htm"}) {
        opener.calls.clear();
        Write(name);
        // Results above kShellMaxError mean success; the second argument is the format for the
        // warning.
        EXPECT_GT(ShellLaunch(CStr::FromUtf8(Path(name)), 1402), platform::kShellMaxError) << name;
        EXPECT_EQ(opener.calls, Calls({OpenCall(Path(name))})) << name;
    }
    EXPECT_EQ(ShellLaunch(CStr(), 1402), platform::kShellFileNotFound);
    // Still the one call for the last name, so the empty path never reached the opener.
    EXPECT_EQ(opener.calls.size(), 1u);
}

TEST_F(HelpCommandsTest, UserToolsGoThroughTheLaunchStep)
{
    Write("notes.txt");
    Write("bin/run.sh", "#!/bin/sh\n");
    std::filesystem::permissions(folder / "bin/run.sh", std::filesystem::perms::owner_all);
    Write("gone.txt");
    // The menu file may use backslashes; the recorded call below has "bin/run.sh".
    Write("menu.txt", "Notes, notes.txt\nRun, bin\\run.sh\nGone, gone.txt\n");
    ASSERT_EQ(Frame().GetUserMenuEntries().size(), 3u);
    // Removed after the frame has listed its three tools, so the entry stays and the failure comes
    // at launch.
    std::filesystem::remove(folder / "gone.txt");

    // Tool commands count from 1400 in list order: 1400 is Notes, 1401 Run, 1402 Gone.
    EXPECT_EQ(Fire(1400), 1);
    EXPECT_EQ(Fire(1401), 1);
    EXPECT_EQ(opener.calls, Calls({OpenCall(Path("notes.txt")),
                                   "start " + Path("bin/run.sh") + " [] in " + Path("bin")}));
    EXPECT_TRUE(shown->texts.empty());

    EXPECT_EQ(Fire(1402), 1);
    // This 1402 is the warning's format, not the command of the same number fired above.
    EXPECT_EQ(shown->texts, Texts({Warning(1402, Path("gone.txt"), 2)}));

    opener.starts = false;
    shown->texts.clear();
    Fire(1401);
    EXPECT_EQ(shown->texts, Texts({Warning(1402, Path("bin/run.sh"), platform::kShellAccessDenied)}));
}

TEST_F(HelpCommandsTest, ToolIdBeyondTheListDoesNothing)
{
    Write("notes.txt");
    Write("menu.txt", "Notes, notes.txt\n");
    ASSERT_EQ(Frame().GetUserMenuEntries().size(), 1u);
    Fire(1401);
    EXPECT_TRUE(opener.calls.empty());
    EXPECT_TRUE(shown->texts.empty());

    const std::vector<CFileSpec>& tools = Frame().GetUserMenuEntries();
    // One below the first id, one past the single tool, one far past it, and zero. In unsigned
    // arithmetic 1399 - 1400 wraps to a huge index, so ids below the base matter as much as those
    // above.
    for (unsigned id : {1399u, 1401u, 1500u, 0u})
        EXPECT_EQ(LaunchUserToolCommand(tools, 1400, id), 1) << id;
    EXPECT_TRUE(opener.calls.empty());
    EXPECT_TRUE(shown->texts.empty());
}

TEST_F(HelpCommandsTest, AboutCommandShowsTheAboutBox)
{
    testgui::EnsureDialogFonts();
    std::string title;
    // Fire does not return until the box closes, so the second function works on the open window:
    // it copies the title out, then closes the box with Escape. The 1 compared is what Fire
    // returned.
    EXPECT_EQ(testgui::RunWhileModal([&] { return Fire(CHelpCommands::kAboutCommand); }, [&](QWidget* window) {
        title = window->windowTitle().toStdString();
        QTest::keyClick(window, Qt::Key_Escape);
    }), 1);
    EXPECT_EQ(title, "About Vestra 4850");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
