#include "instrument/config/InstrumentAddress.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

#include "core/settings/IniFile.h"
#include "core/text/Format.h"
#include "platform/Registry.h"

namespace {

constexpr int kAddressWidth = 512;
constexpr int kMaxUnitsLooked = 6;

bool ParsePart(const std::string& part, std::int64_t& value)
{
    const char* begin = part.data();
    const char* end = begin + part.size();
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end || *begin == '+')
        return false;
    const auto [next, error] = std::from_chars(begin, end, value);
    // A part too large for 32 bits is no number.
    return error == std::errc() && next == end && value >= -2147483648LL && value <= 4294967295LL;
}

CStr ReplaceExtensionWithIni(const CStr& path)
{
    CFileSpec spec(path);
    spec.SetExtension(u"ini");
    return spec.GetFullPath();
}

void AddWhenExists(std::vector<CFileSpec>& files, const CStr& path)
{
    const CFileSpec spec(ReplaceExtensionWithIni(path));
    if (spec.Exists())
        files.push_back(spec);
}

}  // namespace

CStr FormatIPv4(std::uint32_t address)
{
    return CStr(MakeFormat(u"%u.%u.%u.%u") % ((address >> 24) & 0xFF) % ((address >> 16) & 0xFF) %
                ((address >> 8) & 0xFF) % (address & 0xFF));
}

bool ParseIPv4(const CStr& text, std::uint32_t& address)
{
    const std::string narrow = text.ToUtf8();
    std::uint32_t result = 0;
    std::size_t start = 0;
    int parts = 0;
    while (true) {
        const std::size_t dot = narrow.find('.', start);
        const std::string part = narrow.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        std::int64_t value = 0;
        if (++parts > 4 || !ParsePart(part, value))
            return false;
        result = result * 256u + static_cast<std::uint32_t>(value);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (parts != 4)
        return false;
    address = result;
    return true;
}

SSiblingSettingsFiles FindSiblingSettingsFiles()
{
    using platform::RegistryRoot;
    SSiblingSettingsFiles result;
    for (const std::u16string& program : platform::RegistrySubkeys(RegistryRoot::ClassesRoot, u"Tolvane")) {
        const auto path = platform::ReadRegistryString(RegistryRoot::ClassesRoot,
                                                       u"Tolvane\\" + program + u"\\path", u"");
        if (path && !path->empty())
            AddWhenExists(result.files, CStr(*path));
    }
    const std::u16string machineKey = u"SOFTWARE\\Tolvane";
    if (!platform::RegistryKeyExists(RegistryRoot::LocalMachine, machineKey))
        return result;
    for (const std::u16string& program : platform::RegistrySubkeys(RegistryRoot::LocalMachine, machineKey)) {
        const std::u16string key = machineKey + u"\\" + program;
        const auto app = platform::ReadRegistryString(RegistryRoot::LocalMachine, key, u"App");
        const auto folder = platform::ReadRegistryString(RegistryRoot::LocalMachine, key, u"Path");
        if (app && folder)
            AddWhenExists(result.files, CStr(*folder + u"\\" + *app));
    }
    result.valid = true;
    return result;
}

CStr FindFreeInstrumentAddress(const CFileSpec* filesBegin, const CFileSpec* filesEnd, const CStr& pcAddress,
                               int stationCount)
{
    std::vector<CStr> used;
    for (const CFileSpec* file = filesBegin; file && file != filesEnd; ++file) {
        const CIniFile settings(*file);
        CStr text;
        settings.GetString(CIniFile::Private, u"PCIP", text, kAddressWidth);
        if (!text.IsEmpty())
            used.push_back(text);
        int units = 0;
        settings.GetInt(CIniFile::Private, u"Units", units, 0);
        const struct {
            int count;
            const wchar_t* section;
        } kinds[] = {{units, L"Unit %d"}, {stationCount, L"Dravel %d"}};
        for (const auto& kind : kinds) {
            const int count = std::clamp(kind.count, 0, kMaxUnitsLooked);
            for (int unit = 1; unit <= count; ++unit) {
                settings.GetString(CStr(MakeFormat(kind.section) % unit), u"TCPAddr", text, kAddressWidth);
                if (!text.IsEmpty())
                    used.push_back(text);
            }
        }
    }
    std::set<std::uint32_t> taken;
    for (const CStr& text : used) {
        std::uint32_t address = 0;
        if (ParseIPv4(text, address))
            taken.insert(address);
    }
    std::uint32_t pc = 0;
    if (!ParseIPv4(pcAddress, pc))
        return {};
    for (std::uint32_t last = 2; last <= 253; ++last) {
        const std::uint32_t candidate = (pc & 0xFFFFFF00u) | last;
        if (!taken.count(candidate))
            return FormatIPv4(candidate);
    }
    return {};
}
