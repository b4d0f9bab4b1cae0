/*
 * Reads arbitrary bytes as an evacuation record for one of six slots, and checks either that a
 * refusal leaves an idle record on that slot or that the record survives being written and reread.
 * A record that survives is also turned into a start block, whose port and padding bytes are
 * checked.
 */
#include "tests/fuzz/EvacuationRecordFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "operation/evac/AnalysisEvacRecord.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Compares bits because the input can hold any double: a NaN equals itself here, and -0.0 differs
// from 0.0.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Copies the eight bytes in the host's order.
std::string Double(double value)
{
    std::string s(sizeof value, '\0');
    std::memcpy(s.data(), &value, sizeof value);
    return s;
}

}  // namespace

int FuzzEvacuationRecord(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // Keeps the slot in 0 to 5 for any byte: 255 gives 3.
    const auto slot = static_cast<std::uint8_t>(data[0] % 6);
    CAnalysisEvacRecord record(nullptr, CFileSpec(), slot, SEvacSettings());
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (record.Read(in) == 0) {
        Check(record.evacState == CAnalysisEvacRecord::kIdle && record.evacPort == slot, "a refused record reads as the defaults");
        return 0;
    }
    std::ostringstream out;
    Check(record.Write(out) != 0, "a record read writes");
    Check(out.str().size() == record.GetStoredSize(), "the record has its stored size");
    // Fresh, so a field missing from the written bytes is not masked by the first record's value.
    CAnalysisEvacRecord again(nullptr, CFileSpec(), slot, SEvacSettings());
    std::istringstream back(out.str());
    Check(again.Read(back) != 0, "the written record reads");
    Check(again.evacState == record.evacState && again.optionFlag == record.optionFlag &&
              SameBits(again.evacRate.GetValue(), record.evacRate.GetValue()) &&
              SameBits(again.evacPress.GetValue(), record.evacPress.GetValue()) &&
              SameBits(again.vacSet.GetValue(), record.vacSet.GetValue()) && again.inletName == record.inletName &&
              again.evacPort == record.evacPort,
          "the written record reads to the same fields");
    const auto block = MakeEvacStartBlock(record, 0);
    Check(block[12] == record.evacPort && block[15] == 0, "the start block carries the port and its padding");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeEvacuationRecordSeeds()
{
    // The literal is split before the 2 because a hex escape takes in every hex digit that
    // follows. The length 6 covers N, 2 and a NUL at two bytes each.
    const std::string n2("\xE0\x01\x00\x06\x00\x00\x00N\x00" "2\x00\x00\x00", 13);
    const std::string none("\xE0\x01\x00\x00\x00\x00\x00", 7);
    const std::string fixed = Double(5.0) + Double(5.0) + Double(10.0);
    // The first byte selects the slot and the second is the version. The cut seed keeps 9 bytes of
    // the name, so 2 of the 6 promised text bytes are left. The huge length is 2147483647 with no
    // text after it.
    return {
        {"seed-running-n2", std::string("\x02\x01\x02\x00\x01\x00", 6) + fixed + n2 + std::string("\x02", 1)},
        {"seed-idle-no-name", std::string("\x00\x01\x00\x00\x00\x00", 6) + fixed + none + std::string("\xFF", 1)},
        {"seed-cut-in-name", std::string("\x01\x01\x01\x00\x00\x00", 6) + fixed + n2.substr(0, 9)},
        {"seed-newer-version", std::string("\x03\x02\x02\x00\x00\x00", 6) + fixed + n2 + std::string("\x03", 1)},
        {"seed-huge-name-length", std::string("\x04\x01\x02\x00\x00\x00", 6) + fixed +
                                      std::string("\xE0\x01\x00\xFF\xFF\xFF\x7F", 7)},
    };
}
