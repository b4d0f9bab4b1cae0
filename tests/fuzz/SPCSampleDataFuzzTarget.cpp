/*
 * Checks that sample data read from arbitrary bytes stays within bounds set by the input size and
 * survives a write and a second read. The target bounds the counts first, then compares image
 * length, then content. The seed builder writes one filled and one empty record and derives
 * damaged variants from the filled one.
 */
#include "tests/fuzz/SPCSampleDataFuzzTarget.h"

#include <cstdlib>
#include <ctime>
#include <sstream>

#include "spc/data/GasLibSPCData.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarTable.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The least bytes of a variable entry and of a value.
constexpr std::size_t kEntryBytes = 2;
constexpr std::size_t kValueBytes = 8;

std::string Image(const CGasLibSPCData& section)
{
    std::ostringstream out(std::ios::binary);
    section.Write(out);
    return out.str();
}

std::string TwoValues()
{
    CGasLibSPCData section(nullptr);
    std::tm tm{};
    // The calendar fields are set by hand and agree: 31 + 29 + 4 gives day 64 of a leap year,
    // counted from zero.
    tm.tm_min = 30;
    tm.tm_hour = 14;
    tm.tm_mday = 5;
    tm.tm_mon = 2;
    tm.tm_year = 124;
    tm.tm_wday = 2;
    tm.tm_yday = 64;
    CTimeStamp stamp;
    stamp.SetFromTm(tm);
    section.SetTimeStamp(stamp);
    for (const auto& [id, value] : {std::pair<std::int16_t, double>{108, 412.5}, {116, 0.0123}}) {
        CGasLibSPCVariable variable;
        variable.SetId(id);
        variable.SetFirstParam(760.0);
        section.Append(variable, value);
    }
    return Image(section);
}

}  // namespace

int FuzzSPCSampleData(const std::uint8_t* data, std::size_t size)
{
    CGasLibSPCData section(nullptr);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    if (!section.Read(in))
        return 0;
    // Division rounds down: 17 input bytes allow at most 8 entries and 2 values.
    Check(section.GetVariables().GetCount() <= size / kEntryBytes);
    Check(section.GetValues().GetCount() <= size / kValueBytes);
    const std::string image = Image(section);
    Check(image.size() == section.GetStoredSize());
    CGasLibSPCData again(nullptr);
    std::istringstream back(image, std::ios::binary);
    // The read must come first; the second image means something only once it succeeds.
    Check(again.Read(back) != 0 && Image(again) == image);
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeSPCSampleDataSeeds()
{
    const std::string two = TwoValues();
    const std::string empty = Image(CGasLibSPCData(nullptr));
    // Keeps 19 bytes and adds 3, so the bounds above allow this 22-byte input at most 11 entries.
    std::string oversized = two.substr(0, 19);
    oversized += std::string("\x01\xFF\xFF", 3);
    return {{"seed-two-values", two},
            {"seed-empty", empty},
            {"mutant-cut", two.substr(0, 50)},
            {"mutant-oversized-count", oversized},
            {"mutant-version-2", std::string(1, '\x02') + two.substr(1)}};
}
