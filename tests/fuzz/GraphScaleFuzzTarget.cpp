#include "tests/fuzz/GraphScaleFuzzTarget.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/output/graph/AxisRangeGather.h"
#include "reports/output/graph/GraphAxisScale.h"
#include "reports/output/graph/TickLabel.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Reads raw values from the front of the input; zero once it is used up.
class CReader {
public:
    CReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    template <class T>
    T Take()
    {
        T value{};
        const std::size_t n = sizeof(T) < m_size ? sizeof(T) : m_size;
        std::memcpy(&value, m_data, n);
        m_data += n;
        m_size -= n;
        return value;
    }
    bool Empty() const { return m_size == 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

void Label(const CGraphAxisScale& scale, double value, double step)
{
    const STickLabel label = FormatTickLabel(value, step, scale.IsLinear(), scale.IsScientific(), scale.ShowsMantissa());
    Check(!label.main.empty(), "a label has a text");
}

std::string Bytes(const void* data, std::size_t size)
{
    return std::string(static_cast<const char*>(data), size);
}

template <class T>
std::string Raw(T value)
{
    return Bytes(&value, sizeof value);
}

}  // namespace

int FuzzGraphScale(const std::uint8_t* data, std::size_t size)
{
    CReader in(data, size);
    const std::uint8_t flags = in.Take<std::uint8_t>();
    CRSGraphAxisData axis(static_cast<std::uint8_t>(flags % 6), 1);
    axis.linear = (flags >> 3) & 1;
    axis.autoMinimum = (flags >> 4) & 1;
    axis.autoMaximum = (flags >> 5) & 1;
    axis.reversed = (flags >> 6) & 1;
    axis.minimum = in.Take<double>();
    axis.maximum = in.Take<double>();
    axis.minimumSpan = in.Take<double>();
    const std::int16_t width = in.Take<std::int16_t>();
    const std::int16_t height = in.Take<std::int16_t>();

    CAxisRangeGather gather(axis.linear != 0);
    while (!in.Empty()) {
        const double from = in.Take<double>();
        const double to = in.Take<double>();
        gather.Add(from, to);
    }
    Check(std::isfinite(gather.From()) && std::isfinite(gather.To()) && gather.From() <= gather.To(),
          "the gathered range is finite");

    CGraphAxisScale scale(&axis);
    scale.SetDataRange(gather.From(), gather.To());
    const SAxisRange range = scale.GetRange();
    Check(std::isfinite(range.from) && std::isfinite(range.to) && range.from < range.to, "the range shown is finite");
    if (!axis.linear)
        Check(range.from > 0, "a logarithmic range is positive");

    const int count = scale.SetRect(0, height, width, 0, false);
    Check(count >= 0, "a tick count");
    scale.ForEachTick(scale.FirstMajorTick(), scale.Maximum(), scale.MajorStep(), [&](double v) {
        Label(scale, v, scale.MajorStep());
        scale.ValueToPixel(axis.linear ? v : std::log10(v));
        std::int32_t pixel = 0;
        scale.ValueToPixelInRange(v, pixel);
        scale.DepthX(v);
        scale.DepthY(v);
    });
    scale.ForEachTick(scale.FirstMajorTick(), scale.Maximum(), scale.MinorStep(), [&](double v) {
        scale.ValueToPixel(axis.linear ? v : std::log10(v));
    });
    // A cursor value at a pixel of the plot and beyond it.
    for (const double pixel : {0.0, double(width) / 2, double(width) * 4}) {
        const double value = scale.PixelToValue(pixel);
        Label(scale, value, scale.MinorStep() / 10);
        std::int32_t mapped = 0;
        scale.ValueToPixelInRange(value, mapped);
    }
    FormatFixed(range.from, 3);
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeGraphScaleSeeds()
{
    const auto axis = [](std::uint8_t flags, double minimum, double maximum, double span) {
        return Raw(flags) + Raw(minimum) + Raw(maximum) + Raw(span) + Raw(std::int16_t{400}) + Raw(std::int16_t{300});
    };
    const auto values = [](double from, double to) { return Raw(from) + Raw(to); };
    constexpr std::uint8_t kLinearAuto = 0x38;
    constexpr std::uint8_t kLogAuto = 0x30 | 2;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double most = std::numeric_limits<double>::max();
    return {
        {"seed-linear-0-100", axis(kLinearAuto, 0.1, 1, 0) + values(0, 100)},
        {"seed-log-1-1000", axis(kLogAuto, 0.1, 1, 0) + values(1, 1000)},
        {"seed-micro", axis(kLinearAuto, 0.1, 1, 0) + values(0, 5e-6)},
        {"seed-fixed-reversed", axis(0x48 | 2, -3, 12.5, 0) + values(0, 1)},
        {"seed-span", axis(kLinearAuto, 0.1, 1, 10) + values(4, 6)},
        {"seed-non-finite", axis(kLinearAuto, nan, inf, nan) + values(nan, 2) + values(1, inf) + values(most, -most)},
        {"seed-huge", axis(kLinearAuto, -most, most, 0) + values(-most, most)},
        {"seed-log-huge", axis(kLogAuto, 1e-300, 1e300, 0) + values(1e-300, 1e300)},
        {"seed-empty", ""},
    };
}
