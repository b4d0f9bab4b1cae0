#pragma once
// What the audit trail holds, read back as its check reads it: the message lines of
// archive and log in order, and the check's verdict.

#include <filesystem>
#include <string>
#include <vector>

#include "core/log/AuditTrail.h"

namespace audit_trail_test {

inline std::vector<std::u16string> TrailLines(const std::filesystem::path& log)
{
    using namespace NAuditTrail;
    std::vector<std::u16string> lines;
    const std::u16string archive = ReadUtf16File(ArchivePath(log));
    for (auto line : SplitLines(archive))
        if (!IsSealLine(line))
            lines.emplace_back(line);
    const std::u16string text = ReadUtf16File(log);
    for (auto line : SplitLines(text))
        lines.emplace_back(line);
    return lines;
}

inline NAuditTrail::SCheck Check(const std::filesystem::path& log)
{
    using namespace NAuditTrail;
    return CheckTrail(ReadUtf16File(ArchivePath(log)), ReadUtf16File(log), ReadSeal(log));
}

}  // namespace audit_trail_test
