/*
 * Maps the status of a dump left by a crash to a message number, then shows that message, filled
 * in with the dump's path, as a warning. With no dump left, nothing is shown.
 */
#include "core/crash/LeftCrashDump.h"

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "platform/CrashHandler.h"

namespace {

constexpr unsigned int kDumpNotCreated = 3031;
constexpr unsigned int kDumpIncomplete = 3033;
constexpr unsigned int kDumpWritten = 3035;

unsigned int MessageOf(CCrashHandler::DumpStatus status) {
    switch (status) {
        case CCrashHandler::DumpStatus::Written: return kDumpWritten;
        case CCrashHandler::DumpStatus::NotCreated: return kDumpNotCreated;
        case CCrashHandler::DumpStatus::Incomplete: return kDumpIncomplete;
    }
    // Reached only by a value outside the three enumerators; such a status is reported as an
    // incomplete dump.
    return kDumpIncomplete;
}

}  // namespace

bool ReportLeftCrashDump(CWnd* owner) {
    auto left = CCrashHandler::TakeLeftDump();
    if (!left) return false;
    CStr path = CStr::FromUtf8(left->file.string());
    CLogMessage().Warning(CStr(LoadFormat(MessageOf(left->status)) % path), owner);
    return true;
}
