/*
 * Reads arbitrary bytes as one of four diagnostic records, chosen by the first byte, and checks
 * what the record holds afterwards. Every case first captures the image of the record's defaults,
 * then hands record, bytes and image to Fuzz, which accepts either a refusal that leaves the
 * defaults or a stable round trip. The seeds are assembled byte by byte from small little-endian
 * helpers.
 */
#include "tests/fuzz/DiagnosticRecordsFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "service/diagnostics/DiagData.h"
#include "service/diagnostics/DiagData4810.h"
#include "service/diagnostics/DiagItems.h"
#include "service/diagnostics/ProblemDiagnosticData.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Serves both for the defaults and for each round trip, so every image compared in this target has
// also passed the stored size check.
std::string Written(const CDataContainer& record)
{
    std::ostringstream out;
    Check(record.Write(out) != 0, "a record writes");
    Check(out.str().size() == record.GetStoredSize(), "the record has its stored size");
    return out.str();
}

// The defaults must be captured before this call, since reading changes the record. The same
// object is read twice, so the second read has to replace what the first left, without adding to
// it.
void Fuzz(CDataContainer& record, const std::string& bytes, const std::string& defaults)
{
    std::istringstream in(bytes);
    if (record.Read(in) == 0) {
        Check(Written(record) == defaults, "a refused record holds its defaults");
        return;
    }
    const std::string first = Written(record);
    std::istringstream again(first);
    Check(record.Read(again) != 0, "a written record reads");
    Check(Written(record) == first, "a written record reads to the same bytes");
}

// The items of each variant, in memory (no unit: the service item keeps no settings).
void AddStationItems(CDiagData& data)
{
    data.AddItem(std::make_unique<CServiceDueDiag>(data, nullptr, 365, CStr(), CStr(), CStr(u"A"), CStr(u"B")));
    data.AddItem(std::make_unique<CManifoldOutgasRateDiag>(data, CStr(), StationOutgasLimit()));
}

// The items have to be in the block before its defaults are set and written, because they make up
// most of the image.
void FuzzDiagBlock(bool analyser, const std::string& bytes)
{
    CDiagData data(nullptr, CFileSpec(), CStr());
    if (analyser)
        AddAnalyserDiagItems(data, nullptr);
    else
        AddStationItems(data);
    data.SetDefaults();
    const std::string defaults = Written(data);
    // The analyser seed below adds up the same way: 1 version byte, items of 9, 1 and 5 bytes, and
    // a statistic of 413 make 429. The station seed is 1 + 1 + 5 = 7.
    Check(defaults.size() == (analyser ? 429u : 7u), "the block's size");
    Fuzz(data, bytes, defaults);
}

// Lowest byte first, whatever the host's byte order. The cast to unsigned makes the shift of a
// negative value plain: -1 gives FF FF FF FF.
std::string I32(std::int32_t value)
{
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return s;
}

// The low half goes first: 31536000 (0x01E13380) gives 80 33 E1 01 and then four zero bytes.
std::string I64(std::int64_t value) { return I32(static_cast<std::int32_t>(value)) + I32(static_cast<std::int32_t>(value >> 32)); }

std::string U16(std::uint16_t value) { return std::string(1, static_cast<char>(value & 0xFF)) + std::string(1, static_cast<char>(value >> 8)); }

}  // namespace

int FuzzDiagnosticRecords(const std::uint8_t* data, std::size_t size)
{
    // Without a first byte there is nothing to choose a record by, and size - 1 would wrap.
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder gives every byte value a record, so the fuzzer wastes no input: 7 selects the
    // schedule, as 3 does.
    switch (data[0] % 4) {
    case 0: FuzzDiagBlock(true, bytes); break;
    case 1: FuzzDiagBlock(false, bytes); break;
    case 2: {
        CProblemDiagnosticData details(nullptr, CFileSpec());
        details.SetDefaults();
        Fuzz(details, bytes, Written(details));
        break;
    }
    default: {
        CScrScheduleDiagnosticData schedule(nullptr, CFileSpec(), nullptr);
        // Taken straight after construction, without SetDefaults, so the constructor alone must
        // give the empty schedule.
        const std::string defaults = Written(schedule);
        Check(defaults.size() == CScrScheduleDiagnosticData::kEmptyStoredSize, "the empty schedule's size");
        Fuzz(schedule, bytes, defaults);
        break;
    }
    }
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeDiagnosticRecordsSeeds()
{
    const std::string v1("\x01", 1);
    std::string statistic = v1 + I32(1) + I32(3) + I32(0x429A6666);
    // One hundred four-byte values after a 13-byte head, 413 bytes in all; only the first three
    // are not zero.
    for (int i = 0; i < 100; ++i) statistic += I32(i < 3 ? 0x429A6666 : 0);
    const std::string analyser = v1 + v1 + I32(7) + I32(5) + v1 + v1 + I32(0x37ABAF02) + statistic;
    std::string badIndex = analyser;
    badIndex[1 + 1 + 9 + 1 + 5 + 1 + 4] = 100;
    // The explicit length is needed because the text starts with a NUL, which would otherwise end
    // it at once.
    const std::string text = std::string("\x00\x00\x00\x00\x00\x00\x00", 7);
    // The schedule: four entries (times, count, tests, wait, minutes, done), then the
    // selected frequency, weekday and day index.
    const std::string window = I64(31536000) + I64(31536000);
    const std::string idle = U16(0) + U16(15) + U16(0);
    // The length counts bytes and includes the terminator: eight characters and one NUL, two bytes
    // each, make 18. The terminator is the U16(0) added in test below.
    std::string path = I32(2 * 9);
    for (char c : std::string("/t/A.SVT")) path += std::string(1, c) + std::string(1, '\0');
    const std::string test = std::string("\xE0\x01\x00\xE0\x01\x00", 6) + path + U16(0);
    const std::string empty = v1 + window + I32(0) + idle + window + I32(0) + idle + window + I32(0) + idle +
                              window + I32(0) + idle + I32(0) + U16(0) + U16(0);
    const std::string daily = v1 + window + I32(0) + idle + window + I32(0) + idle + window + I32(1) + test +
                              U16(1) + U16(45) + U16(1) + window + I32(0) + idle + I32(2) + U16(3) + U16(30);
    // The selection at the end, 9, 7 and 31, is set apart from the small values of the other
    // schedules.
    const std::string outside = v1 + window + I32(0) + U16(1) + U16(20) + U16(1) + window + I32(0) + idle + window +
                                I32(0) + idle + window + I32(0) + idle + I32(9) + U16(7) + U16(31);
    // A count of -1 (FF FF FF FF) with just two tests behind it: a reader that took the count at
    // its word would run out of input.
    const std::string hugeCount = v1 + window + I32(-1) + test + test;
    // The first byte of each seed is the selector and the rest the record. The newer analyser seed
    // replaces the version byte with 2, which is why substr(1) drops the old one. The schedule cut
    // at 80 ends one byte into the path length: 1 + 2 * 26 for two entries, 20 for times and
    // count, 6 before the length.
    return {
        {"seed-analyser", std::string("\x00", 1) + analyser},
        {"seed-analyser-cut", std::string("\x00", 1) + analyser.substr(0, 40)},
        {"seed-analyser-newer", std::string("\x00\x02", 2) + analyser.substr(1)},
        {"seed-analyser-index-100", std::string("\x00", 1) + badIndex},
        {"seed-station", std::string("\x01", 1) + v1 + v1 + v1 + I32(0x37ABAF02)},
        {"seed-station-cut", std::string("\x01", 1) + v1 + v1},
        {"seed-details-empty", std::string("\x02", 1) + v1 + text + text + text + text + text},
        {"seed-details-cut", std::string("\x02", 1) + v1 + text},
        {"seed-schedule-empty", std::string("\x03", 1) + empty},
        {"seed-schedule-daily", std::string("\x03", 1) + daily},
        {"seed-schedule-outside", std::string("\x03", 1) + outside},
        {"seed-schedule-cut", std::string("\x03", 1) + daily.substr(0, 80)},
        {"seed-schedule-huge-count", std::string("\x03", 1) + hugeCount},
    };
}
