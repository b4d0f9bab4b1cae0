#include "tests/fuzz/UDRRecordFuzzTarget.h"

#include <string_view>

#include "tests/fuzz/ReportTypeRecordFuzzTarget.h"

namespace {

// The report-type record target's bytes that choose the user-defined report's record.
constexpr std::string_view kUDRSelector("\x0F\x07", 2);

}  // namespace

int FuzzUDRRecord(const std::uint8_t* data, std::size_t size)
{
    std::string input(kUDRSelector);
    input.append(reinterpret_cast<const char*>(data), size);
    return FuzzReportTypeRecord(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::vector<std::pair<std::string, std::string>> MakeUDRRecordSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    for (const auto& [name, bytes] : MakeReportTypeRecordSeeds()) {
        if (name.rfind("udr_", 0) == 0 && bytes.compare(0, kUDRSelector.size(), kUDRSelector) == 0)
            seeds.emplace_back(name, bytes.substr(kUDRSelector.size()));
    }
    return seeds;
}
