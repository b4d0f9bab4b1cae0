#pragma once
// NInstLog::CUnitConfig: what the event log needs of an instrument unit's
// configuration -- its number, its serial number, its hardware directory and the
// text settings of its section. The instrument system hands the log an object of
// its configuration that answers these; tests give a small fake.

#include <cstdint>

class CStr;
class CFileSpec;

namespace NInstLog {

class CUnitConfig {
public:
    virtual ~CUnitConfig() = default;

    virtual std::uint16_t GetUnitNumber() const = 0;
    // The serial number text that names the unit's files ("service" for the service unit).
    virtual CStr GetSerial() const = 0;
    // The stem of the unit's file names: the serial number, or a name of the unit's own
    // when the serial number is empty (a file named only by its extension is never found).
    virtual CStr GetFileStem() const { return GetSerial(); }
    // The unit's hardware directory (a specification with the directory set).
    virtual CFileSpec GetDirectorySpec() const = 0;
    // A text of the unit's settings section; the default when missing or empty.
    virtual CStr ReadSetting(const CStr& key, const CStr& defaultValue) const = 0;
    virtual void WriteSetting(const CStr& key, const CStr& value) = 0;
};

}  // namespace NInstLog
