#include "sample/ports/OperationSamplesData.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

namespace {
constexpr std::uint8_t kClosingByte = 1;
}  // namespace

std::size_t CGasAnalysisSamplesData::GetStoredSize() const { return CAnalysisSamplesData::GetStoredSize() + 1; }

std::uint16_t CGasAnalysisSamplesData::ReadBody(std::istream& in)
{
    if (CAnalysisSamplesData::ReadBody(in) == 0)
        return 0;
    std::uint8_t closing = 0;
    if (!ReadLE(in, closing))
        return 0;
    if (closing != kClosingByte) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    return StreamOk(in);
}

std::uint16_t CGasAnalysisSamplesData::WriteBody(std::ostream& out) const
{
    CAnalysisSamplesData::WriteBody(out);
    WriteLE<std::uint8_t>(out, kClosingByte);
    return StreamOk(out);
}
