#include "reports/model/reporttypes/LegacyReportTitles.h"

#include <cstdint>
#include <istream>

#include "core/io/BinaryIO.h"
#include "core/text/Str.h"

bool SkipLegacyReportTitles(std::istream& in)
{
    const auto next = in.peek();
    if (next == std::char_traits<char>::eof()) {
        in.setstate(std::ios::failbit);
        return false;
    }
    CStr first;
    CStr second;
    if (static_cast<unsigned char>(next) == kStoredTextMarker) {
        first.Read(in);
        second.Read(in);
    } else {
        first.ReadAnsi(in, kLegacyTitleBytes);
        second.ReadAnsi(in, kLegacyTitleBytes);
    }
    std::uint32_t block4 = 0;
    std::uint16_t block2a = 0;
    std::uint16_t block2b = 0;
    if (in.fail() || !ReadLE(in, block4) || !ReadLE(in, block2a) || !ReadLE(in, block2b))
        return false;
    return !in.fail();
}
