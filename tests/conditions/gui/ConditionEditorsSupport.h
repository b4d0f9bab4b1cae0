#pragma once
// What the tests of the analysis-condition forms and pages share: a page frame with a
// message log that records what it shows and answers questions from a script.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "platform/gui/grid/GridControlClass.h"
#include "tests/conditions/gui/ConditionPageSupport.h"

namespace condition_editors {

struct SShown {
    std::vector<std::string> texts;
    std::vector<int> styles;  // each message's style (for a question: its default answer)
    std::deque<int> answers;  // the next questions' answers; Yes when none is left
};

class CScriptedMessages : public CLogUIInterface {
public:
    explicit CScriptedMessages(std::shared_ptr<SShown> shown) : m_shown(std::move(shown)) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(
            CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-condition-editors-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int style) override
    {
        m_shown->texts.push_back(text.ToUtf8());
        m_shown->styles.push_back(style);
        if (m_shown->answers.empty())
            return CLogMessage::Yes;
        const int answer = m_shown->answers.front();
        m_shown->answers.pop_front();
        return answer;
    }

private:
    std::shared_ptr<SShown> m_shown;
};

class CEditorTest : public condition_pages::CPageTest {
protected:
    CEditorTest() : m_savedLogger(CLogger::Replace())
    {
        platform::RegisterGridControlClass();
        CLogger::Get()->AttachUI(std::make_unique<CScriptedMessages>(shown));
    }
    ~CEditorTest() override
    {
        delete frame;
        frame = nullptr;
        CLogger::Replace(m_savedLogger);
    }
    // Whether a shown message holds the text of the string.
    bool Showed(unsigned int stringId) const
    {
        const std::string text = CStr(stringId).ToUtf8();
        for (const std::string& shownText : shown->texts)
            if (shownText.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::shared_ptr<SShown> shown = std::make_shared<SShown>();

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace condition_editors
