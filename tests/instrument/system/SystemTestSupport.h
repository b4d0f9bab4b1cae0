#pragma once
// What the instrument-system tests share: a start-up object that notes its end, a
// delayed-start-up configuration that records the units it starts, the message log's
// display side with scripted answers, and the clean-up of the process-wide schedule.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "instrument/startup/CommInstInitBase.h"
#include "instrument/system/InitStartupType.h"
#include "platform/ProgramFolder.h"
#include "tests/instrument/link/LinkTestDoubles.h"

namespace systemtest {

class TestStartup : public CCommInstInitBase {
public:
    explicit TestStartup(int* deleted = nullptr) : m_deleted(deleted) {}
    ~TestStartup() override
    {
        if (m_deleted) ++*m_deleted;
    }
    void GetTitle(CStr& text) override { text = u"Unit"; }
    void StartupFinished(bool) override {}
    void Abort() override {}

private:
    int* m_deleted;
};

class RecordingStartConfig : public CDelayedStartupConfig {
public:
    struct Start {
        int unit;
        bool restart;
        std::uint32_t at;
    };
    explicit RecordingStartConfig(std::vector<Start>* starts) : m_starts(starts) {}
    std::uint32_t GetRestartDelay(int) const override { return 30000; }
    void StartUnit(int unit, bool restart) override { m_starts->push_back({unit, restart, linktest::VirtualNow()}); }

private:
    std::vector<Start>* m_starts;
};

// The message boxes: every text shown, answered with the set answer; a test may act
// while a message is shown (as a message box's own loop lets the program run).
class ScriptedMessages : public CLogUIInterface {
public:
    struct Record {
        std::vector<std::string> shown;
        // The style each message came with (for a question: which answer is its default).
        std::vector<int> styles;
        int answer = 0;
        std::function<void()> whileShown;
    };
    explicit ScriptedMessages(std::shared_ptr<Record> record) : m_record(std::move(record)) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((platform::ProgramFolder() / "messages.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int style) override
    {
        m_record->shown.push_back(text.ToUtf8());
        m_record->styles.push_back(style);
        if (m_record->whileShown) m_record->whileShown();
        return m_record->answer;
    }

private:
    std::shared_ptr<Record> m_record;
};

struct Messages {
    Messages() : saved(CLogger::Replace()) { CLogger::Get()->AttachUI(std::make_unique<ScriptedMessages>(record)); }
    ~Messages() { CLogger::Replace(saved); }
    std::shared_ptr<ScriptedMessages::Record> record = std::make_shared<ScriptedMessages::Record>();
    decltype(CLogger::Replace()) saved;
};

// Leaves the schedule as a fresh program has it: no system, no start function, nothing
// pending or delayed.
inline void ClearSchedule()
{
    for (int index : {0, 1}) GetInitStartupType(index).Reset();
    while (!GetPendingUnits().empty()) RunNextStartup();
    // With the queue empty this ends the running start-up too.
    RunNextStartup();
}

}  // namespace systemtest
