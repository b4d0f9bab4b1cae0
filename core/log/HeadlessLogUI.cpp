/*
 * Holds the log's lines in a queue of at most 100: adding the 101st drops the oldest from the
 * front.
 */
#include "core/log/HeadlessLogUI.h"

#include "core/log/LogSizeLimit.h"

CHeadlessLogUI::CHeadlessLogUI(const CFileSpec& logFile, const CFileSpec& settingsFile)
    : m_logFile(logFile), m_settingsFile(settingsFile), m_sizeLimit(ReadLogSizeLimit(settingsFile)) {}

void CHeadlessLogUI::AddLine(const CStr& line) {
    m_lines.push_back(line);
    if (m_lines.size() > kKeptLines) m_lines.pop_front();
}
