#pragma once
// CSampleLogItem: one dated entry of a sample log. Stored raw (no version byte):
// the 18-byte time stamp, then the text. Older files hold the text as a 16-bit
// length and that many ANSI bytes; the stored form of CStr starts with its 0xE0
// marker, by which the reader tells the two apart. Writing always uses the stored
// form of CStr.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "core/time/TimeStamp.h"

class CSampleLogItem : public CBaseDataContainer {
public:
    // A cleared time and an empty text.
    CSampleLogItem();
    CSampleLogItem(const CTimeStamp& time, const CStr& text);

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    const CTimeStamp& GetTime() const { return m_time; }
    const CStr& GetText() const { return m_text; }
    // The stamp's texts are cached in the stamp, so these are not const.
    CTimeStamp& GetTime() { return m_time; }

private:
    CTimeStamp m_time;
    CStr m_text;
};
