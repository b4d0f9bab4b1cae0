#pragma once
// Shared pieces of the sample-log tests: fixed time stamps, the stored image of a
// record, and a recording view and observer.

#include <sstream>
#include <string>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "core/time/TimeStamp.h"
#include "sample/log/SampleLog.h"
#include "sample/log/SampleLogListeners.h"

namespace sample_log_test {

// 2026-03-14 09:26:53 (a Saturday, day 72 of the year), no daylight saving.
inline CTimeStamp Stamp(int sec = 53, int min = 26, int hour = 9, int day = 14)
{
    std::tm tm{};
    tm.tm_sec = sec;
    tm.tm_min = min;
    tm.tm_hour = hour;
    tm.tm_mday = day;
    tm.tm_mon = 2;
    tm.tm_year = 126;
    tm.tm_wday = 6;
    tm.tm_yday = 72;
    tm.tm_isdst = 0;
    CTimeStamp stamp;
    stamp.SetFromTm(tm);
    return stamp;
}

inline std::string Image(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_NE(record.Write(out), 0);
    return out.str();
}

inline std::vector<CStr> Texts(const CSampleLog& log)
{
    std::vector<CStr> texts;
    for (const CSampleLogItem& item : log.GetEntries())
        texts.push_back(item.GetText());
    return texts;
}

class CRecordingView : public ISampleLogView {
public:
    void InsertLineAtTop(const CStr& line) override { lines.insert(lines.begin(), line); }
    std::vector<CStr> lines;  // as the list shows them, top first
};

class CRecordingObserver : public ISampleLogObserver {
public:
    CRecordingObserver(std::vector<int>& calls, int id) : m_calls(calls), m_id(id) {}
    void OnSampleLogUpdate(CSampleLog&) override { m_calls.push_back(m_id); }

private:
    std::vector<int>& m_calls;
    int m_id;
};

}  // namespace sample_log_test
