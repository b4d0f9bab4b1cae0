#pragma once
// The display side of the message log where there is no window system to show it
// (core tests, tools, the program before its windows exist): it keeps the log and
// settings files, the size limit and the newest lines, and shows nothing.

#include <cstddef>
#include <deque>

#include "core/files/FileSpec.h"
#include "core/log/LogUIInterface.h"
#include "core/text/Str.h"

class CHeadlessLogUI : public CLogUIInterface {
public:
    static constexpr std::size_t kKeptLines = 100;

    CHeadlessLogUI(const CFileSpec& logFile, const CFileSpec& settingsFile);

    CFileSpec GetLogFileSpec() const override { return m_logFile; }
    std::uint32_t GetLogSizeLimit() const override { return m_sizeLimit; }
    void AddLine(const CStr& line) override;
    void ShowLogWindow(bool) override {}
    // Nothing to show: every message answers 0.
    int ShowMessage(const CStr&, int, CWnd*, int) override { return 0; }

    const CFileSpec& GetSettingsFileSpec() const { return m_settingsFile; }
    // The newest lines added, oldest first.
    const std::deque<CStr>& GetLines() const { return m_lines; }

private:
    CFileSpec m_logFile;
    CFileSpec m_settingsFile;
    std::uint32_t m_sizeLimit;
    std::deque<CStr> m_lines;
};
