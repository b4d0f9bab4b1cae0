#include "reports/model/graph/GraphOverlayData.h"

#include <istream>
#include <ostream>
#include <utility>

#include "core/io/BinaryIO.h"

namespace {

constexpr std::uint8_t kFirstVersionWithKind = 2;
constexpr std::uint8_t kFirstVersionWithModelRecord = 3;

}  // namespace

CRSGraphOverlayData CRSGraphOverlayData::StraightLine(double slope, double intercept, std::uint32_t xAxisId,
                                                      std::uint32_t yAxisId)
{
    CRSGraphOverlayData line;
    line.kind = kOverlayFitLine;
    line.model = SLinearModelRecord::StraightLine(intercept, slope);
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
    model.Write(out);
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
    CRSGraphOverlayData read;
    if (version >= kFirstVersionWithKind)
        ReadLE(in, read.kind);
    if (version >= kFirstVersionWithModelRecord) {
        read.model.Read(in);
    } else {
        // The two numbers make the line as the fit-line setter does with them.
        double slope = 0.0, intercept = 0.0;
        ReadLE(in, slope);
        ReadLE(in, intercept);
        read.model = SLinearModelRecord::StraightLine(intercept, slope);
    }
    if (version >= kFirstVersionWithKind)
        ReadLE(in, read.value);
    ReadLE(in, read.visible);
    ReadLE(in, read.color);
    ReadLE(in, read.lineStyle);
    ReadLE(in, read.xAxisId);
    ReadLE(in, read.yAxisId);
    if (in.fail())
        return false;
    *this = std::move(read);
    return true;
}
