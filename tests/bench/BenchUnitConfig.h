#pragma once
// A unit of the event-log benches: its log in a folder of the bench's, serial BENCH, and
// no settings but, while `pruned` holds, a log pruned today.

#include <filesystem>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "core/time/TimeStamp.h"
#include "logs/eventlog/UnitConfig.h"

class CBenchUnit : public NInstLog::CUnitConfig {
public:
    explicit CBenchUnit(const std::filesystem::path& folder, bool prunedToday = false)
        : pruned(prunedToday), m_folder(folder) {}
    std::uint16_t GetUnitNumber() const override { return 1; }
    CStr GetSerial() const override { return CStr(u"BENCH"); }
    CFileSpec GetDirectorySpec() const override
    {
        CFileSpec spec;
        spec.SetDirectory(CStr::FromUtf8(m_folder.string()));
        return spec;
    }
    CStr ReadSetting(const CStr& key, const CStr& defaultValue) const override
    {
        if (pruned && key.ToUtf8() == "LogFileUpdate") {
            CTimeStamp now;
            return now.GetDateText();
        }
        return defaultValue;
    }
    void WriteSetting(const CStr&, const CStr&) override {}

    bool pruned = false;

private:
    std::filesystem::path m_folder;
};
