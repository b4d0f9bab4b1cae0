#pragma once
// What the heat-of-adsorption editor tests share: a message log that records what it shows
// and answers questions from a script, clicks on controls, and files in the program folder.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/grid/GridControlClass.h"
#include "ui/views/VXBaseView.h"

namespace hoa_test {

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
        return CFileSpec(CStr::FromUtf8((platform::ProgramFolder() / "hoa-test.LOG").string()));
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

class CMessagesTest : public ::testing::Test {
protected:
    CMessagesTest() : m_savedLogger(CLogger::Replace())
    {
        platform::RegisterGridControlClass();
        CLogger::Get()->AttachUI(std::make_unique<CScriptedMessages>(shown));
    }
    ~CMessagesTest() override { CLogger::Replace(m_savedLogger); }

    // How many shown messages hold the text.
    int Showed(const CStr& text) const
    {
        int count = 0;
        for (const std::string& shownText : shown->texts)
            count += shownText.find(text.ToUtf8()) != std::string::npos ? 1 : 0;
        return count;
    }

    std::shared_ptr<SShown> shown = std::make_shared<SShown>();

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

inline void Click(const CVXBaseView& view, int id)
{
    QWidget* control = view.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
}

// Clicks a control of a window built from a template (a nested dialog the test holds no
// object of), found through its template instance.
inline void ClickIn(QWidget* window, int id)
{
    const platform::DialogTemplateInstance* controls = platform::DialogTemplateInstance::FromHost(window);
    ASSERT_NE(controls, nullptr);
    QWidget* button = controls->GetDlgItem(id);
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

// Types into an edit control of such a window, replacing its text.
inline void TypeInto(QWidget* window, int id, const char* text)
{
    const platform::DialogTemplateInstance* controls = platform::DialogTemplateInstance::FromHost(window);
    ASSERT_NE(controls, nullptr);
    auto* edit = qobject_cast<QLineEdit*>(controls->GetDlgItem(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

inline bool Enabled(const CVXBaseView& view, int id)
{
    const QWidget* control = view.GetDlgItem(id);
    return control != nullptr && control->isEnabled();
}

inline std::filesystem::path InProgramFolder(const std::string& name)
{
    return platform::ProgramFolder() / name;
}

inline CStr PathText(const std::filesystem::path& path)
{
    return CStr::FromUtf8(path.string());
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace hoa_test
