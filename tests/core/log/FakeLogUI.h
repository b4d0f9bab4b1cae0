#pragma once
// A display side for the logger tests: it records what the logger hands it (in a record
// that outlives the display, which the logger owns) and answers with a set value.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogUIInterface.h"
#include "core/text/Str.h"

struct ShownMessage {
    std::string text;
    int kind;
    CWnd* window;
    int style;
};

struct LogUIRecord {
    std::vector<std::string> lines;  // AddLine, as UTF-8
    std::vector<ShownMessage> shown;
    std::vector<bool> logWindow;     // ShowLogWindow arguments
    int answer = 0;
    // Run while a message is shown, as the box's own message loop would run other work.
    std::function<void()> whileShown;
};

class FakeLogUI : public CLogUIInterface {
public:
    FakeLogUI(std::filesystem::path log, std::uint32_t limit, std::shared_ptr<LogUIRecord> record)
        : m_log(std::move(log)), m_limit(limit), m_record(std::move(record)) {}

    CFileSpec GetLogFileSpec() const override { return CFileSpec(CStr::FromUtf8(m_log.string())); }
    std::uint32_t GetLogSizeLimit() const override { return m_limit; }
    void AddLine(const CStr& line) override { m_record->lines.push_back(line.ToUtf8()); }
    void ShowLogWindow(bool show) override { m_record->logWindow.push_back(show); }
    int ShowMessage(const CStr& text, int kind, CWnd* window, int style) override {
        m_record->shown.push_back({text.ToUtf8(), kind, window, style});
        if (m_record->whileShown)
            m_record->whileShown();
        return m_record->answer;
    }

private:
    std::filesystem::path m_log;
    std::uint32_t m_limit;
    std::shared_ptr<LogUIRecord> m_record;
};

// The default size limit of the log (400 KB).
inline constexpr std::uint32_t kDefaultLogLimit = 409600;
