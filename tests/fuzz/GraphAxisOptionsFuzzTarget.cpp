#include "tests/fuzz/GraphAxisOptionsFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "reports/model/options/GraphAxisOptions.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

TFormatter<double>& AxisFormatter()
{
    static TFormatter<double> formatter(0.001, 1.0e6, 1.0, FixedFormat(10, 3), FixedFormat(10, 3));
    return formatter;
}

std::string Written(const CGraphAxisOptions& options)
{
    std::ostringstream out;
    Check(options.Write(out) != 0, "the options write");
    return out.str();
}

std::string Bytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

int FuzzGraphAxisOptions(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    CGraphAxisOptions defaults{TFormattedNumeric<double>(AxisFormatter())};
    defaults.Reset();

    CGraphAxisOptions options = defaults;
    options.autoScale = 0;
    options.axisKind = 9;
    std::istringstream in(input);
    const bool read = options.Read(in) != 0;
    Check(read == !in.fail(), "the stream fails exactly when the record is refused");
    const std::string written = Written(options);
    Check(written.size() == options.GetStoredSize(), "the stated size");
    if (!read) {
        Check(written == Written(defaults), "a refused record leaves the defaults");
        return 0;
    }
    const std::uint8_t version = data[0];
    Check(version == 1 || version == 2, "only the known versions read");
    if (version == 2) {
        Check(written == input.substr(0, CGraphAxisOptions::kStoredSize), "a record writes back as read");
    } else {
        Check(options.axisKind == kLinearAxis, "the first layout reads kind 0");
        Check(written == "\x02" + input.substr(1, 18) + std::string(2, '\0'), "a first-layout record writes back");
    }
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeGraphAxisOptionsSeeds()
{
    const std::string limits = Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F,    // 0.5
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40});  // 10.0
    const std::string nanAndInfinity = Bytes({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x7F,    // a NaN
                                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xFF});  // -infinity
    return {
        {"seed-version-2", Bytes({0x02, 0x00, 0x00}) + limits + Bytes({0x01, 0x00})},
        {"seed-version-1", Bytes({0x01, 0x01, 0x00}) + limits},
        {"seed-cut-after-auto-scale", Bytes({0x02, 0x00, 0x00})},
        {"seed-newer-version", Bytes({0x03, 0x00, 0x00}) + limits + Bytes({0x01, 0x00})},
        {"seed-non-finite-limits", Bytes({0x02, 0xFF, 0xFF}) + nanAndInfinity + Bytes({0xFF, 0xFF, 0x55})},
        {"seed-empty", ""},
    };
}
