/*
 * Feeds arbitrary bytes to the reader of the log view settings and aborts when the outcome breaks
 * a promise. An accepted record is written, measured against the size the settings report, read
 * into a second object and written again; both byte strings must be equal. A refused record must
 * leave the settings at their defaults. The seeds are assembled field by field, which reaches
 * older stored versions that the settings' own writer does not produce.
 */
#include "tests/fuzz/LogViewSettingsFuzzTarget.h"

#include <cstdlib>
#include <sstream>

#include "logs/view/InstLogViewSettings.h"

namespace {

std::string Written(const CInstLogViewSettings& settings)
{
    std::ostringstream out(std::ios::binary);
    settings.Write(out);
    return out.str();
}

bool IsDefault(const CInstLogViewSettings& settings)
{
    return settings.GetFlags() == CInstLogViewSettings::Flags{1, 1, 1, 1, 1, 1} &&
           settings.GetFilterText().IsEmpty() && settings.GetDestination() == CReportDest();
}

// Flags go out low byte first, so 1 becomes the bytes 01 00. The caller passes as many flags as
// the version holds. A null text writes nothing, as in versions 0 to 3, while an empty text is
// still written.
std::string Record(std::uint8_t version, const CReportDest& destination, std::initializer_list<std::uint16_t> flags,
                   const CStr* text)
{
    std::ostringstream out(std::ios::binary);
    out.put(static_cast<char>(version));
    destination.Write(out);
    for (const std::uint16_t flag : flags) {
        out.put(static_cast<char>(flag & 0xFF));
        out.put(static_cast<char>(flag >> 8));
    }
    if (text)
        text->Write(out);
    return out.str();
}

}  // namespace

int FuzzLogViewSettings(const std::uint8_t* data, std::size_t size)
{
    CInstLogViewSettings settings(nullptr);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    if (!settings.Read(in)) {
        // Read may have taken some fields before it failed; this catches a half-filled object.
        if (!IsDefault(settings))
            std::abort();
        return 0;
    }
    const std::string once = Written(settings);
    if (once.size() != settings.GetStoredSize())
        std::abort();
    CInstLogViewSettings again(nullptr);
    std::istringstream back(once, std::ios::binary);
    if (!again.Read(back) || Written(again) != once)
        std::abort();
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeLogViewSettingsSeeds()
{
    CReportDest file;
    file.SetDestination(kDestinationFile);
    file.SetFilePath(CStr(u"/data/log/*.rep"));
    const CStr regex(u"regex:1[0-9]");
    const CStr list(u"5,7");
    const CStr empty;
    const std::string whole = Record(4, file, {1, 0, 1, 0, 0, 1}, &regex);
    return {
        {"seed-version-4", whole},
        {"seed-version-4-list", Record(4, CReportDest(), {1, 1, 1, 1, 1, 1}, &list)},
        {"seed-version-4-empty", Record(4, CReportDest(), {0, 0, 1, 0, 0, 0}, &empty)},
        {"seed-version-3", Record(3, file, {1, 1, 0, 1, 1}, nullptr)},
        {"seed-version-1", Record(1, CReportDest(), {1, 0, 1}, nullptr)},
        {"seed-version-0", Record(0, CReportDest(), {0, 1, 1}, nullptr)},
        {"mutant-cut", whole.substr(0, whole.size() - 5)},
        {"mutant-version-5", Record(5, file, {1, 1, 1, 1, 1, 1}, &empty)},
    };
}
