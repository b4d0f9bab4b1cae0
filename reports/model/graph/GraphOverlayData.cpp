#include "reports/model/graph/GraphOverlayData.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

CRSGraphOverlayData CRSGraphOverlayData::StraightLine(const SLinearFit& fit, std::uint32_t xAxisId, std::uint32_t yAxisId)
{
    CRSGraphOverlayData line;
    line.kind = kOverlayFitLine;
    line.fit = fit;
    line.xAxisId = xAxisId;
    line.yAxisId = yAxisId;
    return line;
}

CRSGraphOverlayData CRSGraphOverlayData::ValueLine(double value, std::uint32_t xAxisId, std::uint32_t yAxisId)
{
    CRSGraphOverlayData line;
    line.kind = kOverlayValueLine;
    line.value = value;
    line.xAxisId = xAxisId;
    line.yAxisId = yAxisId;
    return line;
}

void CRSGraphOverlayData::Write(std::ostream& out) const
{
    WriteLE<std::uint8_t>(out, kRecordVersion);
    WriteLE<std::uint16_t>(out, kind);
    WriteLinearFit(out, fit);
    WriteLE<double>(out, value);
    WriteLE<std::uint8_t>(out, visible);
    WriteLE<std::uint32_t>(out, color);
    WriteLE<std::uint32_t>(out, lineStyle);
    WriteLE<std::uint32_t>(out, xAxisId);
    WriteLE<std::uint32_t>(out, yAxisId);
}

bool CRSGraphOverlayData::Read(std::istream& in)
{
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return false;
    if (version < 1 || version > kRecordVersion) {
        in.setstate(std::ios::failbit);
        return false;
    }
    kind = kOverlayFitLine;
    if (version >= 2)
        ReadLE(in, kind);
    if (version >= 3) {
        ReadLinearFit(in, fit);
    } else {
        fit = SLinearFit{};
        ReadLE(in, fit.slope);
        ReadLE(in, fit.intercept);
        fit.valid = 1;
    }
    ReadLE(in, value);
    ReadLE(in, visible);
    ReadLE(in, color);
    ReadLE(in, lineStyle);
    ReadLE(in, xAxisId);
    ReadLE(in, yAxisId);
    return !in.fail();
}
