#include "reports/model/graph/GraphAxisData.h"

#include <istream>
#include <ostream>
#include <utility>

#include "core/io/BinaryIO.h"

namespace {

constexpr std::uint8_t kFirstVersionWithMinimumSpan = 2;
constexpr std::uint8_t kFirstVersionWithMinorGrid = 3;

}  // namespace

CRSGraphAxisData::CRSGraphAxisData(std::uint8_t axisKind, std::uint32_t axisId) : kind(axisKind), id(axisId)
{
    titleFont.useDefaultStyle = 1;
    titleFont.styleIndex = kTitleFontStyle;
    tickFont.useDefaultStyle = 1;
    tickFont.styleIndex = kTickFontStyle;
    // Titles of y axes read along the axis.
    if (kind == kAxisLeftY)
        titleFont.rotation = 900;
    else if (kind == kAxisRightY)
        titleFont.rotation = 2700;
}

void CRSGraphAxisData::ResetRange()
{
    autoMinimum = presetAutoMinimum;
    autoMaximum = presetAutoMaximum;
    minimum = presetMinimum;
    maximum = presetMaximum;
}

void CRSGraphAxisData::SetFixedRange(double from, double to)
{
    reversed = from > to ? 1 : 0;
    if (from > to)
        std::swap(from, to);
    SetPresetRange(from, false, to, false);
}

void CRSGraphAxisData::SetPresetRange(double low, bool autoLow, double high, bool autoHigh)
{
    minimum = presetMinimum = low;
    maximum = presetMaximum = high;
    autoMinimum = presetAutoMinimum = autoLow ? 1 : 0;
    autoMaximum = presetAutoMaximum = autoHigh ? 1 : 0;
    presetSet = 1;
}

void CRSGraphAxisData::Write(std::ostream& out) const
{
    WriteLE<std::uint8_t>(out, kRecordVersion);
    WriteLE<std::uint8_t>(out, kind);
    WriteLE<std::uint32_t>(out, id);
    title.Write(out);
    WriteFontRecord(out, titleFont);
    WriteLE<std::uint8_t>(out, linear);
    WriteLE<std::uint8_t>(out, autoMinimum);
    WriteLE<std::uint8_t>(out, autoMaximum);
    WriteLE<double>(out, minimum);
    WriteLE<double>(out, maximum);
    WriteFontRecord(out, tickFont);
    WriteLE<std::uint8_t>(out, reversed);
    WriteLE<std::uint8_t>(out, majorGridStyle);
    WriteLE<std::uint8_t>(out, minorGridStyle);
    WriteLE<std::uint32_t>(out, color);
    WriteLE<double>(out, minimumSpan);
}

bool CRSGraphAxisData::Read(std::istream& in)
{
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return false;
    if (version < 1 || version > kRecordVersion) {
        in.setstate(std::ios::failbit);
        return false;
    }
    CRSGraphAxisData read(*this);
    ReadLE(in, read.kind);
    ReadLE(in, read.id);
    read.title.Read(in);
    ReadFontRecord(in, read.titleFont);
    ReadLE(in, read.linear);
    ReadLE(in, read.autoMinimum);
    ReadLE(in, read.autoMaximum);
    ReadLE(in, read.minimum);
    ReadLE(in, read.maximum);
    ReadFontRecord(in, read.tickFont);
    ReadLE(in, read.reversed);
    ReadLE(in, read.majorGridStyle);
    read.minorGridStyle = kGridNone;
    if (version >= kFirstVersionWithMinorGrid)
        ReadLE(in, read.minorGridStyle);
    ReadLE(in, read.color);
    read.minimumSpan = 0.0;
    if (version >= kFirstVersionWithMinimumSpan)
        ReadLE(in, read.minimumSpan);
    if (in.fail())
        return false;
    read.presetSet = 1;
    read.presetAutoMinimum = read.autoMinimum;
    read.presetAutoMaximum = read.autoMaximum;
    read.presetMinimum = read.minimum;
    read.presetMaximum = read.maximum;
    *this = std::move(read);
    return true;
}
