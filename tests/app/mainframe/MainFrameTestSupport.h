#pragma once
// The main-frame tests' surroundings: a program folder of the test's own (for "menu.txt"
// and the pictures), a display side of the message log that records the messages shown and
// the log window's showing. Modal dialogs are answered through testgui::RunWhileModal.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "platform/ProgramFolder.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"

namespace mainframe_test {

struct SShownMessages {
    std::vector<std::string> texts;
    int logWindowShown = 0;
    // The answer to every question (0 yes, 1 no), and the style each question came with.
    int answer = 0;
    std::vector<int> questionStyles;

    bool Showed(const std::string& part) const
    {
        for (const std::string& text : texts) {
            if (text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
};

class RecordingLogUI : public CLogUIInterface {
public:
    RecordingLogUI(std::filesystem::path log, std::shared_ptr<SShownMessages> shown)
        : m_log(std::move(log)), m_shown(std::move(shown)) {}

    CFileSpec GetLogFileSpec() const override { return CFileSpec(CStr::FromUtf8(m_log.string())); }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool show) override { m_shown->logWindowShown += show ? 1 : 0; }
    int ShowMessage(const CStr& text, int kind, CWnd*, int style) override
    {
        m_shown->texts.push_back(text.ToUtf8());
        if (kind < 4)
            return 0;
        m_shown->questionStyles.push_back(style);
        return m_shown->answer;
    }

private:
    std::filesystem::path m_log;
    std::shared_ptr<SShownMessages> m_shown;
};

// A program folder and a message log of the test's own, put back afterwards.
class FrameSurroundings {
public:
    FrameSurroundings() : m_savedFolder(platform::ProgramFolder())
    {
        platform::SetProgramFolder(folder.Path(), "vestra");
        m_savedLogger = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<RecordingLogUI>(folder.Path() / "test.LOG", shown));
    }
    ~FrameSurroundings()
    {
        CLogger::Replace(m_savedLogger);
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    TempFolder folder;
    std::shared_ptr<SShownMessages> shown = std::make_shared<SShownMessages>();

private:
    std::filesystem::path m_savedFolder;
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace mainframe_test
