#include "reports/model/graph/GraphLegend.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

SGraphLegend::SGraphLegend()
{
    font.useDefaultStyle = 1;
    font.styleIndex = kFontStyle;
}

void SGraphLegend::Write(std::ostream& out) const
{
    WriteLE<std::uint8_t>(out, kRecordVersion);
    WriteLE<std::uint8_t>(out, placement);
    WriteFontRecord(out, font);
}

bool SGraphLegend::Read(std::istream& in)
{
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return false;
    if (version != kRecordVersion) {
        in.setstate(std::ios::failbit);
        return false;
    }
    ReadLE(in, placement);
    ReadFontRecord(in, font);
    return !in.fail();
}
