/*
 * Caches whether size reports are wanted and appends each report to a text file. The setting and
 * the stream share one static State, both empty until first needed. Write does not look at the
 * setting, so callers ask IsOn first.
 */
#include "ui/views/FieldSizeLog.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/time/TimeStamp.h"

struct CFieldSizeLog::State {
    std::optional<bool> on;
    std::optional<std::ofstream> stream;  // made on the first shortfall
};

CFieldSizeLog& CFieldSizeLog::Instance() {
    static CFieldSizeLog log;
    return log;
}

CFieldSizeLog::State& CFieldSizeLog::GetState() {
    static State state;
    return state;
}

bool CFieldSizeLog::IsOn() {
    State& state = GetState();
    // An empty optional means not read yet, so a setting of 0 is remembered as false.
    if (!state.on) {
        int value = 0;
        GetProgramSettings().GetInt(CIniFile::Private, CStr(u"LogDlgSizeError"), value, 0);
        state.on = value != 0;
    }
    return *state.on;
}

void CFieldSizeLog::Write(int templateId, int controlId, int need, int available) {
    State& state = GetState();
    // A failed opening also fills the optional, so later calls stop at the stream test below
    // instead of trying again.
    if (!state.stream) {
        const std::string folder = GetProgramSettings().GetDirectory().ToUtf8();
        state.stream.emplace(std::filesystem::path(folder) / "FieldSizes.txt", std::ios::app);
        if (*state.stream) {
            CTimeStamp now;
            *state.stream << "---------------------------------------------------------------------\nStart:"
                          << now.GetDateTimeText().ToUtf8() << '\n';
        }
    }
    std::ofstream& out = *state.stream;
    if (!out) return;
    out << "Dialog " << templateId << ": Control " << controlId << ": need " << need << "  avail " << available
        << " \n";
    out.flush();
}

void CFieldSizeLog::Reset() {
    State& state = GetState();
    state.on.reset();
    state.stream.reset();
}
