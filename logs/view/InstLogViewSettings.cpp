#include "logs/view/InstLogViewSettings.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "logs/eventlog/UnitConfig.h"
#include "storage/subset/SubsetFile.h"

namespace {

// Saving in place, a second writer refused; the unit's files are not cached.
constexpr int kWriteCodeMode = 4;
constexpr int kNoAttributeCache = 0;

}  // namespace

CInstLogViewSettings::CInstLogViewSettings(Hub* hub) : CCoordSubset(hub)
{
    SetDefaults();
}

CInstLogViewSettings::CInstLogViewSettings(Hub* hub, const CFileSpec& file)
    : CCoordSubset(hub, file, kWriteCodeMode, kNoAttributeCache)
{
    SetDefaults();
}

CInstLogViewSettings::~CInstLogViewSettings() = default;

CFileSpec CInstLogViewSettings::SettingsFileOf(const NInstLog::CUnitConfig& unit)
{
    CFileSpec file = unit.GetDirectorySpec();
    file.SetName(unit.GetFileStem());
    file.SetExtension(CStr(u"sst"));
    return file;
}

bool CInstLogViewSettings::Store()
{
    if (!IsOpen() || !Save(CFileSpec::Empty()))
        return false;
    CSubsetFile* file = GetFile();
    return file != nullptr && file->Commit();
}

void CInstLogViewSettings::SetDefaults()
{
    m_destination.Reset();
    m_flags.fill(1);
    m_filterText.Empty();
}

std::size_t CInstLogViewSettings::StoredFlagCount(std::uint8_t version)
{
    if (version <= 1)
        return 3;
    return version >= kCurrentVersion ? kFlagCount : static_cast<std::size_t>(version) + 2;
}

std::size_t CInstLogViewSettings::GetStoredSize() const
{
    return m_destination.GetStoredSize() + 1 + 2 * kFlagCount + static_cast<std::size_t>(m_filterText.GetStreamSize());
}

std::uint16_t CInstLogViewSettings::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (!m_destination.Read(in))
        return 0;
    m_flags.fill(0);
    const std::size_t count = StoredFlagCount(version);
    for (std::size_t c = 0; c < count; ++c)
        if (!ReadLE(in, m_flags[c]))
            return 0;
    m_filterText.Empty();
    if (version >= kCurrentVersion) {
        m_filterText.Read(in);
        // A text cut short leaves the stream failed: the whole record goes back to defaults.
    }
    return StreamOk(in);
}

std::uint16_t CInstLogViewSettings::WriteBody(std::ostream& out) const
{
    m_destination.Write(out);
    for (const std::uint16_t flag : m_flags)
        WriteLE(out, flag);
    m_filterText.Write(out);
    return StreamOk(out);
}
