#pragma once
// Shared pieces of the file selection tests: a test with its own program folder, settings
// file (which also holds the application profile), file subsystem and message capture;
// data files made with their attributes. Modal dialogs run with the test's steps through
// testgui::RunWhileModal.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/options/OptionFlags.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/gui/DialogFonts.h"
#include "platform/gui/Wnd.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"

namespace selectortest {

namespace fs = std::filesystem;

inline CStr Text(const fs::path& path) { return CStr::FromUtf8(path.string()); }
// A folder as a directory text, ending with '/'.
inline CStr FolderText(const fs::path& path) { return CStr::FromUtf8(path.string() + "/"); }
inline CStr S(const char* text) { return CStr::FromUtf8(text); }
// Texts as UTF-8, for comparisons that print readably.
inline std::vector<std::string> Utf8(const std::vector<CStr>& texts)
{
    std::vector<std::string> result;
    for (const CStr& text : texts)
        result.push_back(text.ToUtf8());
    return result;
}

// The messages shown to the user (text and display kind), each question answered by the
// answer function (yes / OK when none is set).
class MessageLog {
public:
    struct Shown {
        std::string text;
        int kind;
        // A question's style: which answer is its default (CLogUIInterface).
        int style = 0;
        // The window it is shown over.
        QWidget* owner = nullptr;
    };

    MessageLog() : m_state(std::make_shared<State>())
    {
        m_saved = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<Display>(m_folder / "test.LOG", m_state));
    }
    ~MessageLog() { CLogger::Replace(m_saved); }

    const std::vector<Shown>& All() const { return m_state->shown; }
    // Whether a message containing the text (UTF-8) was shown.
    bool Showed(const CStr& text) const
    {
        for (const Shown& shown : m_state->shown)
            if (shown.text.find(text.ToUtf8()) != std::string::npos)
                return true;
        return false;
    }
    bool Showed(unsigned int stringId) const { return Showed(CStr(stringId)); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Shown& shown : m_state->shown)
            texts.push_back(shown.text);
        return texts;
    }
    void Clear() { m_state->shown.clear(); }
    // 0 yes / OK, 1 no, 2 cancel.
    void Answer(std::function<int(const std::string& text)> answer) { m_state->answer = std::move(answer); }

private:
    struct State {
        std::vector<Shown> shown;
        std::function<int(const std::string&)> answer;
    };
    class Display : public CLogUIInterface {
    public:
        Display(fs::path log, std::shared_ptr<State> state) : m_log(std::move(log)), m_state(std::move(state)) {}
        CFileSpec GetLogFileSpec() const override { return CFileSpec(Text(m_log)); }
        std::uint32_t GetLogSizeLimit() const override { return 409600; }
        void AddLine(const CStr&) override {}
        void ShowLogWindow(bool) override {}
        int ShowMessage(const CStr& text, int kind, CWnd* window, int style) override
        {
            m_state->shown.push_back({text.ToUtf8(), kind, style, window ? window->GetWidget() : nullptr});
            return m_state->answer ? m_state->answer(text.ToUtf8()) : 0;
        }

    private:
        fs::path m_log;
        std::shared_ptr<State> m_state;
    };

    TempFolder m_folder;
    std::shared_ptr<State> m_state;
    std::shared_ptr<CLogger> m_saved;
};

// The identities the tests' file manager knows: this program's (kind 1) and a related
// program's (kind 2).
inline const CStr kOwnIdentity = S("Vestra 4850");
inline const CStr kRelatedIdentity = S("Vestra 4810");

class SelectorTest : public ::testing::Test {
protected:
    SelectorTest()
        : m_savedFolder(platform::ProgramFolder()), m_savedProfile(platform::GetProfileName())
    {
        platform::InstallDialogFonts();
        platform::SetProgramFolder(program.Path(), "vestra");
        platform::SetProfileName(fs::path(program / "vestra.INI").u16string());
        ClearOption(kUserAccountsOption);
        for (const char* folder : {"data", "param", "Libraries", "referenc"})
            fs::create_directories(program / folder);
        subsystem = std::make_unique<CFileSubsystem>(S("4850"), settingsFile, settingsFile);
        SetFileSubsystem(subsystem.get());
        subsystem->BuildDirectoryInfoTable();
        Manager().SetAttributeList({SFileAttr(0, kOwnIdentity, 1), SFileAttr(0, kRelatedIdentity, 2)});
        messages.Clear();
    }
    ~SelectorTest() override
    {
        SetFileSubsystem(nullptr);
        subsystem.reset();
        ClearOption(kUserAccountsOption);
        platform::SetProfileName(m_savedProfile);
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    CFileManager& Manager() { return subsystem->GetFileManager(); }

    fs::path MakeFolder(const std::string& relative)
    {
        fs::create_directories(program / relative);
        return program / relative;
    }

    // A data file with the attributes; a status or description of nullopt is left out.
    static void MakeDataFile(const fs::path& path, const CStr& identity, std::optional<int> status = 0,
                             std::optional<std::string> description = std::nullopt)
    {
        CSubsetFile file(nullptr, CFileSpec(Text(path)), SHubCode(), CSubsetFile::kModeCreate);
        ASSERT_TRUE(file.OpenForWriting()) << path;
        file.SetAttribute(0, identity);
        if (status)
            file.SetAttribute(3, CStr::FromUtf8(std::to_string(*status)));
        if (description)
            file.SetAttribute(4, CStr::FromUtf8(*description));
        ASSERT_TRUE(file.Commit()) << path;
    }

    TempFolder program;
    CFileSpec settingsFile{Text(program / "vestra.INI")};
    MessageLog messages;
    std::unique_ptr<CFileSubsystem> subsystem;

private:
    fs::path m_savedFolder;
    std::u16string m_savedProfile;
};

}  // namespace selectortest
