// The questions whose Yes gives up or replaces what the user has: asked as CLogMessage asks
// (trimmed, over the owner or else the main window, logged), with No as their default.
#include "core/log/DefaultNoQuestion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "platform/WindowHandles.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

class DefaultNoQuestionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = CLogger::Replace();
        m_savedMain = platform::GetMainWnd();
        platform::SetMainWnd(m_mainWnd);
        ASSERT_TRUE(CLogger::Get()->AttachUI(
            std::make_unique<FakeLogUI>(m_folder.Path() / "vestra.LOG", kDefaultLogLimit, m_record)));
    }
    void TearDown() override
    {
        platform::SetMainWnd(m_savedMain);
        CLogger::Replace(m_saved);
    }

    TempFolder m_folder;
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
    int m_main = 0, m_owner = 0;
    CWnd* m_mainWnd = reinterpret_cast<CWnd*>(&m_main);
    CWnd* m_ownerWnd = reinterpret_cast<CWnd*>(&m_owner);
    CWnd* m_savedMain = nullptr;
};

TEST_F(DefaultNoQuestionTest, EachQuestionAsksWithNoAsItsDefaultAndGivesTheAnswer)
{
    const struct {
        const char* what;
        int (*ask)(const CStr&, CWnd*);
        const wchar_t* text;
        CWnd* owner;
        int answer;
        const char* shown;
        int kind;
        CWnd* window;
    } cases[] = {
        {"yes or no, over its owner", &AskYesNoDefaultNo, L" Replace it? ", m_ownerWnd, CLogMessage::No, "Replace it?", 4,
         m_ownerWnd},
        {"yes or no, over the main window", &AskYesNoDefaultNo, L"Delete every row?", nullptr, CLogMessage::Yes,
         "Delete every row?", 4, m_mainWnd},
        {"yes, no or cancel", &AskYesNoCancelDefaultNo, L"Overwrite it?\n", nullptr, CLogMessage::Cancel,
         "Overwrite it?", 5, m_mainWnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_record->shown.clear();
        m_record->answer = c.answer;
        EXPECT_EQ(c.ask(CStr(c.text), c.owner), c.answer);
        ASSERT_EQ(m_record->shown.size(), 1u);
        EXPECT_EQ(m_record->shown[0].text, c.shown);
        EXPECT_EQ(m_record->shown[0].kind, c.kind);
        EXPECT_EQ(m_record->shown[0].window, c.window);
        EXPECT_EQ(m_record->shown[0].style, CLogUIInterface::kNoDefault);
        ASSERT_FALSE(m_record->lines.empty());
        EXPECT_NE(m_record->lines.back().find(c.shown), std::string::npos) << "logged";
    }
    // A blank question is not asked.
    m_record->shown.clear();
    EXPECT_EQ(AskYesNoDefaultNo(CStr(L"  ")), CLogMessage::NoAnswer);
    EXPECT_EQ(AskYesNoCancelDefaultNo(CStr()), CLogMessage::NoAnswer);
    EXPECT_TRUE(m_record->shown.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
