// A saved calibration is named a calibration file wherever it is met under another kind's
// name; a file of another length, or with a value no analyser holds, is not one.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "calibration/CalibrationLibrary.h"
#include "storage/files/ProgramFileKinds.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr unsigned kCalibrationName = 39200;

// An uncalibrated analyser's record: 640 bytes, zero but for 100.0 (00 00 C8 42) at
// 56 + 32 i (i = 0 to 14) and at 584.
std::string UncalibratedRecord()
{
    std::string bytes(640, '\0');
    const char hundred[4] = {0x00, 0x00, static_cast<char>(0xC8), 0x42};
    for (int i = 0; i < 15; ++i)
        std::memcpy(bytes.data() + 56 + 32 * i, hundred, 4);
    std::memcpy(bytes.data() + 584, hundred, 4);
    return bytes;
}

unsigned KindNameOf(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
    const SProgramFileKind* kind = FindProgramFileKind(file);
    return kind ? kind->kindName : 0;
}

}  // namespace

TEST(CalibrationLibrary, ASavedCalibrationIsNamedSoWhateverItsName)
{
    RegisterCalibrationLibrary();
    TempFolder folder;
    const std::string record = UncalibratedRecord();
    std::string tenAtValueOne = record;
    tenAtValueOne[56 + 2] = 0x20;  // 00 00 20 41: 10.0, below the 50 no analyser goes under
    tenAtValueOne[56 + 3] = 0x41;
    struct Case {
        const char* what;
        std::string bytes;
        unsigned name;
    } const cases[] = {
        {"an uncalibrated analyser's record", record, kCalibrationName},
        {"one byte more", record + std::string(1, '\0'), 0},
        {"one byte less", record.substr(0, 639), 0},
        {"value 1 at 10.0", tenAtValueOne, 0},
        {"640 bytes of text", std::string(640, 'x'), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindNameOf(folder / "k-cal.SMP", c.bytes), c.name) << c.what;
}

}  // namespace VESTRA_TEST_FILE
