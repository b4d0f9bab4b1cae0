#include "reports/model/graph/GraphAxisData.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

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
    WriteLE<std::uint8_t>(out, shown);
    WriteLE<std::uint8_t>(out, gridStyles);
    WriteLE<std::uint32_t>(out, gridColor);
    WriteLE<double>(out, tickStep);
}

bool CRSGraphAxisData::Read(std::istream& in)
{
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return false;
    if (version != kRecordVersion) {
        in.setstate(std::ios::failbit);
        return false;
    }
    ReadLE(in, kind);
    ReadLE(in, id);
    title.Read(in);
    ReadFontRecord(in, titleFont);
    ReadLE(in, linear);
    ReadLE(in, autoMinimum);
    ReadLE(in, autoMaximum);
    ReadLE(in, minimum);
    ReadLE(in, maximum);
    ReadFontRecord(in, tickFont);
    ReadLE(in, reversed);
    ReadLE(in, shown);
    ReadLE(in, gridStyles);
    ReadLE(in, gridColor);
    ReadLE(in, tickStep);
    return !in.fail();
}
