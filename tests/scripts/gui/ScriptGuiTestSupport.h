#pragma once
// What the tests of the script editor and the step dialogs share: the analyser's
// catalogue with option flag 17 set as this model sets it, a message log that writes
// down what it shows, a queue of steps run on the modal windows as they come up, and
// the controls of a window by id.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/options/OptionFlags.h"
#include "core/text/Str.h"
#include "platform/gui/ControlInfo.h"
#include "scripts/gui/StepEditors.h"
#include "scripts/steps/AnalyserSteps.h"
#include "scripts/steps/AnlStep.h"
#include "scripts/steps/StepEditorHook.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace scriptgui {

struct SShown {
    std::vector<std::string> texts;
    std::deque<int> answers;  // the next questions' answers; Yes when none is left
};

class CShownMessages : public CLogUIInterface {
public:
    explicit CShownMessages(std::shared_ptr<SShown> shown) : m_shown(std::move(shown)) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-script-gui-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        m_shown->texts.push_back(text.ToUtf8());
        if (m_shown->answers.empty())
            return CLogMessage::Yes;
        const int answer = m_shown->answers.front();
        m_shown->answers.pop_front();
        return answer;
    }

private:
    std::shared_ptr<SShown> m_shown;
};

// Runs one step on each new modal window, in order, while it lives.
class ModalQueue {
public:
    explicit ModalQueue(std::vector<std::function<void(QWidget*)>> steps) : m_steps(steps.begin(), steps.end())
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    ~ModalQueue() { m_timer.stop(); }
    bool AllRan() const { return m_steps.empty(); }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || m_steps.empty() || (m_last && m_last.data() == modal) || m_running)
            return;
        m_last = modal;
        auto step = m_steps.front();
        m_steps.pop_front();
        m_running = true;
        step(modal);
        m_running = false;
    }

    std::deque<std::function<void(QWidget*)>> m_steps;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    bool m_running = false;
};

// The control of the window with the id; null when it has none.
inline QWidget* Control(QWidget* window, int id)
{
    if (window == nullptr)
        return nullptr;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id)
            return child;
    return nullptr;
}

inline QAbstractButton* Button(QWidget* window, int id) { return qobject_cast<QAbstractButton*>(Control(window, id)); }

inline void Click(QWidget* window, int id)
{
    QAbstractButton* button = Button(window, id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->click();
}

// Steps that close the dialog with OK or Cancel.
inline void PressOk(QWidget* window) { Click(window, 1); }
inline void PressCancel(QWidget* window) { Click(window, 2); }

class ScriptGuiTest : public ::testing::Test {
protected:
    ScriptGuiTest() : m_savedLogger(CLogger::Replace())
    {
        testgui::EnsureDialogFonts();
        SetOption(kNoDegasSideOption);
        RegisterAnalyserSteps();
        InstallScriptStepEditors();
        CLogger::Get()->AttachUI(std::make_unique<CShownMessages>(shown));
    }
    ~ScriptGuiTest() override
    {
        CLogger::Replace(m_savedLogger);
        ClearOption(kNoDegasSideOption);
    }

    static std::unique_ptr<CScrAnlStep> Make(std::uint16_t code)
    {
        auto* prototype = dynamic_cast<CScrAnlStep*>(GetInstrumentFileNames(kAnalyserKind).GetObject(code));
        return prototype ? prototype->Clone() : nullptr;
    }
    bool Showed(unsigned int stringId) const { return ShowedText(CStr(stringId).ToUtf8()); }
    bool ShowedText(const std::string& text) const
    {
        for (const std::string& shownText : shown->texts)
            if (shownText.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::shared_ptr<SShown> shown = std::make_shared<SShown>();

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace scriptgui
