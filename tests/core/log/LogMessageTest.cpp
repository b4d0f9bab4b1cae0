/*
 * Checks CLogMessage from the caller's side: a call on a message object goes to the process-wide
 * CLogger, which passes it to the attached display side, here a FakeLogUI that notes it in a
 * LogUIRecord. The tests read that record back and compare text, kind, window and style, and read
 * the answer from the message object. A test that needs the display side calls Attach() itself,
 * because several of them check what happens before it is there. Free functions that turn error
 * numbers into text are covered as well.
 */
#include "core/log/LogMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "platform/WindowHandles.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

// An empty part is found in every text, so a caller that computes the part has to make sure first
// that it is not empty.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each test reports through a fresh process-wide logger, put back afterwards.
class LogMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Replace() without an argument puts in a new logger and hands back the one in use.
        // TearDown gives that one back, so neither queued messages nor an attached display side
        // pass from one test to the next.
        m_saved = CLogger::Replace();
        m_savedMain = platform::GetMainWnd();
        m_savedDesktop = platform::GetDesktopWindow();
        platform::SetMainWnd(m_mainWnd);
        platform::SetDesktopWindow(m_desktopWnd);
    }
    void TearDown() override {
        platform::SetMainWnd(m_savedMain);
        platform::SetDesktopWindow(m_savedDesktop);
        CLogger::Replace(m_saved);
    }

    // The ASSERT inside ends only this helper, not the test that called it; a failed attach is
    // reported, but the test body still goes on.
    void Attach() {
        ASSERT_TRUE(CLogger::Get()->AttachUI(
            std::make_unique<FakeLogUI>(m_folder / "vestra.LOG", kDefaultLogLimit, m_record)));
    }

    // The message parts of the lines given to the display side (after date and time).
    std::vector<std::string> LoggedTexts() const {
        // The date and time take 22 characters: in "03/07/23 02:05:09 PM  abc" the text starts at
        // index 22, after two spaces. A line shorter than that would make substr throw. The vector
        // is built anew on each call.
        std::vector<std::string> texts;
        for (const std::string& line : m_record->lines) texts.push_back(line.substr(22));
        return texts;
    }

    TempFolder m_folder;
    // Shared with the FakeLogUI that Attach() hands over to the logger, so the test can still read
    // what was shown after giving the display side away.
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
    // These integers only lend their addresses. The three CWnd pointers made from them are
    // distinct values to compare and must not be dereferenced, as no window stands behind them.
    int m_main = 0, m_desktop = 0, m_owner = 0;
    CWnd* m_mainWnd = reinterpret_cast<CWnd*>(&m_main);
    CWnd* m_desktopWnd = reinterpret_cast<CWnd*>(&m_desktop);
    CWnd* m_ownerWnd = reinterpret_cast<CWnd*>(&m_owner);
    CWnd* m_savedMain = nullptr;
    CWnd* m_savedDesktop = nullptr;
};

TEST_F(LogMessageTest, FreshObjectHasNoAnswer) {
    CLogMessage message;
    EXPECT_FALSE(message.IsYes());
    EXPECT_FALSE(message.IsNo());
    EXPECT_FALSE(message.IsCancel());
    EXPECT_EQ(message.GetAnswer(), CLogMessage::NoAnswer);
}

TEST_F(LogMessageTest, EachOperationLogsTrimmedTextAndShowsItByKind) {
    Attach();
    // The record's answer is what the fake display returns to a question: 0 reads as yes, 1 as no
    // and 2 as cancel. It is changed between the questions so that each of the three is seen once.
    m_record->answer = 1;
    CLogMessage message;
    message.Log(CStr(L"  log  "));
    message.Notice(CStr(L"\tnotice\n"), 0);
    message.Message(CStr(L"message "), 5);
    message.Warning(CStr(L" warning"), m_ownerWnd);
    message.Warning(CStr(L"warning over main"));
    message.AskYesNo(CStr(L"yes or no?"));
    EXPECT_TRUE(message.IsNo());
    m_record->answer = 2;
    message.AskYesNoCancel(CStr(L"cancel?"), m_ownerWnd);
    EXPECT_TRUE(message.IsCancel());
    m_record->answer = 0;
    message.AskOkCancel(CStr(L"ok?"));
    EXPECT_TRUE(message.IsYes());

    struct Expected {
        const char* text;
        int kind;
        CWnd* window;
        int style;
    };
    // One row for each call above, in call order. Where the call names no window the main window
    // is expected, and where it names no style, 1. Plain log texts reach the display side too, as
    // kind 0.
    const Expected expected[] = {
        {"log", 0, m_mainWnd, 1},
        {"notice", 1, m_mainWnd, 0},
        {"message", 2, m_mainWnd, 5},
        {"warning", 3, m_ownerWnd, 1},
        {"warning over main", 3, m_mainWnd, 1},
        {"yes or no?", 4, m_mainWnd, 1},
        {"cancel?", 5, m_ownerWnd, 1},
        {"ok?", 6, m_mainWnd, 1},
    };
    ASSERT_EQ(m_record->shown.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(m_record->shown[i].text, expected[i].text);
        EXPECT_EQ(m_record->shown[i].kind, expected[i].kind) << expected[i].text;
        EXPECT_EQ(m_record->shown[i].window, expected[i].window) << expected[i].text;
        EXPECT_EQ(m_record->shown[i].style, expected[i].style) << expected[i].text;
        // Guards the index on the next line: with fewer lines than shown messages,
        // LoggedTexts()[i] would read past the end.
        ASSERT_LT(i, m_record->lines.size());
        EXPECT_EQ(LoggedTexts()[i], expected[i].text);
    }
}

TEST_F(LogMessageTest, WithoutAMainWindowMessagesGoOverTheDesktop) {
    Attach();
    // Cleared after SetUp has set it, which leaves only the desktop window to fall back on.
    // TearDown restores the saved main window in any case.
    platform::SetMainWnd(nullptr);
    CLogMessage message;
    message.Notice(CStr(L"n"));
    message.AskYesNo(CStr(L"q"));
    ASSERT_EQ(m_record->shown.size(), 2u);
    EXPECT_EQ(m_record->shown[0].window, m_desktopWnd);
    EXPECT_EQ(m_record->shown[1].window, m_desktopWnd);
}

TEST_F(LogMessageTest, BlankTextsDoNothingAtAll) {
    Attach();
    CLogMessage message;
    // Text is trimmed before it is looked at, so spaces, tabs and line feeds count as no text.
    // Such a question is not asked and leaves the object without an answer.
    message.Log(CStr(L"   "));
    message.Notice(CStr(L" "));
    message.Message(CStr());
    message.Warning(CStr(L" \t "));
    message.AskYesNo(CStr(L"  "));
    message.AskYesNoCancel(CStr(L""));
    message.AskOkCancel(CStr(L"\n"));
    EXPECT_TRUE(m_record->lines.empty());
    EXPECT_TRUE(m_record->shown.empty());
    EXPECT_EQ(message.GetAnswer(), CLogMessage::NoAnswer);
    EXPECT_EQ(CLogger::Get()->GetPendingCount(), 0u);
}

TEST_F(LogMessageTest, StringIdFormsShowEvenAnEmptyTextButLogNoLine) {
    Attach();
    constexpr unsigned int kNoSuchText = 65535;
    // The precondition of the test: the number must have no string behind it, or the calls below
    // would show a real text.
    ASSERT_TRUE(CStr(kNoSuchText).IsEmpty());
    m_record->answer = 1;
    CLogMessage message;
    // The unsigned argument picks the string id form. Unlike the text forms, it passes an empty
    // text on to the display side, so the question below is really asked and gets the record's
    // answer 1.
    message.Warning(kNoSuchText);
    message.AskYesNo(kNoSuchText);
    EXPECT_TRUE(message.IsNo());
    EXPECT_TRUE(m_record->lines.empty());
    ASSERT_EQ(m_record->shown.size(), 2u);
    EXPECT_EQ(m_record->shown[0].text, "");
    EXPECT_EQ(m_record->shown[0].kind, 3);
    EXPECT_EQ(m_record->shown[1].kind, 4);
}

TEST_F(LogMessageTest, QuestionsBeforeTheDisplaySideGetDefaultAnswersAndAreOnlyLoggedLater) {
    // Three objects, because each holds one answer, and all three are read after the last question
    // was asked.
    CLogMessage yesNo, yesNoCancel, okCancel;
    yesNo.AskYesNo(CStr(L"Overwrite?"));
    yesNoCancel.AskYesNoCancel(CStr(L"Save?"));
    okCancel.AskOkCancel(CStr(L"Go on?"));
    CLogMessage().Warning(CStr(L"Early warning"));
    // With nobody to ask, the logger picks the declining answer: no where there is no cancel
    // button, else cancel.
    EXPECT_TRUE(yesNo.IsNo());
    EXPECT_TRUE(yesNoCancel.IsCancel());
    EXPECT_TRUE(okCancel.IsCancel());
    EXPECT_FALSE(CLogMessage::IsLogFileOpen());
    EXPECT_TRUE(CLogMessage::GetLogFileSpec().IsEmpty());

    Attach();
    EXPECT_TRUE(CLogMessage::IsLogFileOpen());
    ASSERT_EQ(m_record->shown.size(), 4u);
    EXPECT_EQ(m_record->shown[0].text, "Overwrite?");
    // The question was answered long ago, so the replay turns it into kind 0, a mere log entry.
    // The warning below keeps its kind 3.
    EXPECT_EQ(m_record->shown[0].kind, 0);
    EXPECT_EQ(m_record->shown[1].kind, 0);
    EXPECT_EQ(m_record->shown[2].kind, 0);
    EXPECT_EQ(m_record->shown[3].kind, 3);
    EXPECT_EQ(LoggedTexts(), (std::vector<std::string>{"Overwrite?", "Save?", "Go on?", "Early warning"}));
}

TEST_F(LogMessageTest, SocketErrorsAreLoggedOnlyWithAKnownOperationAndText) {
    Attach();
    struct Case {
        int code;
        int operation;
    };
    // Each case fails one condition: 10035 and 0 count as no error, operations 15 and -1 have no
    // name, and 19999 has no text. Code 10061 is logged with operation 3 further down, so there it
    // is the operation alone that stops it.
    for (const Case c : {Case{10035, 3}, Case{0, 3}, Case{10061, 15}, Case{10061, -1}, Case{19999, 3}}) {
        CLogMessage().SocketError(c.code, c.operation);
        EXPECT_TRUE(m_record->lines.empty()) << c.code << " " << c.operation;
    }

    CLogMessage().SocketError(10061, 3);
    CLogMessage().SocketError(10054, 6);
    ASSERT_EQ(m_record->lines.size(), 2u);
    EXPECT_EQ(LoggedTexts()[0], "Connect - " + GetSystemErrorText(10061).ToUtf8());
    EXPECT_TRUE(Contains(LoggedTexts()[0], "10061")) << LoggedTexts()[0];
    EXPECT_TRUE(Contains(LoggedTexts()[0], "refused")) << LoggedTexts()[0];
    // rfind with start position 0 can match only at the very beginning, so this checks the prefix.
    EXPECT_EQ(LoggedTexts()[1].rfind("Recv - ", 0), 0u) << LoggedTexts()[1];
    ASSERT_EQ(m_record->shown.size(), 2u);
    EXPECT_EQ(m_record->shown[0].kind, 0) << "socket errors are only logged";
}

TEST_F(LogMessageTest, SystemAndSocketErrorTexts) {
    EXPECT_TRUE(GetSocketErrorText(0).IsEmpty());
    EXPECT_TRUE(GetSocketErrorText(10035).IsEmpty());
    // The same number has a text in the system form, so GetSocketErrorText drops it on purpose and
    // not for want of words.
    EXPECT_FALSE(GetSystemErrorText(10035).IsEmpty()) << "only the socket form leaves it out";
    EXPECT_TRUE(GetSystemErrorText(10999).IsEmpty());
    EXPECT_TRUE(GetSystemErrorText(9999).IsEmpty());
    EXPECT_TRUE(GetSystemErrorText(-3).IsEmpty());

    const std::string noFile = GetSystemErrorText(2).ToUtf8();
    EXPECT_TRUE(Contains(noFile, "No such file")) << noFile;
    EXPECT_TRUE(Contains(noFile, "2")) << noFile;
    const std::string timedOut = GetSocketErrorText(10060).ToUtf8();
    EXPECT_TRUE(Contains(timedOut, "10060") && Contains(timedOut, "timed out")) << timedOut;
    EXPECT_TRUE(Contains(GetSocketErrorText(11001).ToUtf8(), "not found"));
}

TEST_F(LogMessageTest, FileErrorNamesThePathTheNumberAndItsText) {
    Attach();
    const CFileSpec file(CStr(L"/data/run 1/a.smp"));
    CLogMessage message;
    EXPECT_EQ(message.FileError(2, file), 0);
    EXPECT_EQ(message.FileError(1005, file), 0);
    // An empty file spec silences the error: three calls are made, yet only two messages are shown
    // below.
    EXPECT_EQ(message.FileError(13, CFileSpec()), 0);

    ASSERT_EQ(m_record->shown.size(), 2u);
    const std::string& noFile = m_record->shown[0].text;
    EXPECT_TRUE(Contains(noFile, "/data/run 1/a.smp")) << noFile;
    EXPECT_TRUE(Contains(noFile, "2")) << noFile;
    EXPECT_TRUE(Contains(noFile, "No such file or directory")) << noFile;
    EXPECT_EQ(m_record->shown[0].kind, 3);
    EXPECT_EQ(m_record->shown[0].window, m_mainWnd);
    EXPECT_EQ(m_record->shown[0].style, 1);

    const std::string& own = m_record->shown[1].text;
    const std::string text1413 = CStr(1413u).ToUtf8();
    // Without this check an empty string 1413 would make the Contains below pass on anything.
    ASSERT_FALSE(text1413.empty());
    EXPECT_TRUE(Contains(own, "1005")) << own;
    EXPECT_TRUE(Contains(own, text1413)) << own;
    EXPECT_EQ(m_record->lines.size(), 2u);
}

TEST_F(LogMessageTest, LogWindowAndAttachGoToTheProcessLogger) {
    CLogMessage::ShowLogWindow(true);  // nothing without a display side
    Attach();
    CLogMessage::ShowLogWindow(true);
    CLogMessage::ShowLogWindow(false);
    // Only the two calls after Attach() arrive. The earlier one is dropped and, unlike a message,
    // not queued for later.
    EXPECT_EQ(m_record->logWindow, (std::vector<bool>{true, false}));
    EXPECT_EQ(CLogMessage::GetLogFileSpec().GetFullPath().ToUtf8(), (m_folder / "vestra.LOG").string());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
