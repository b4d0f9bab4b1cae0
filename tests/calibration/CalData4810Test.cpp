// The analyser's calibration holder: its default record, a save and restore that carries
// the same 640 bytes to the analyser on channel 1, and calibration files of another length.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "calibration/CalData4810.h"
#include "core/files/FileSpec.h"
#include "core/io/Crc16.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/startup/InstInitInit4810.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/link/TransportTestDoubles.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

CFileSpec FileIn(const TempFolder& folder, const char* name)
{
    return CFileSpec(CStr::FromUtf8((folder.Path() / name).string()));
}

void WriteBytes(const CFileSpec& file, const std::string& bytes)
{
    std::ofstream(file.GetFullPath().ToUtf8(), std::ios::binary) << bytes;
}

TEST(CalData4810Test, TheDefaultRecordHasItsCheckValue)
{
    const CCalData4810::Record record = CCalData4810::DefaultRecord();
    EXPECT_EQ(Crc16Update(record.data(), record.size(), 0), 0xB469);
    // 100.0 as a 32-bit float is 00 00 C8 42.
    EXPECT_EQ(record[56 + 32 * 14 + 3], 0x42);
    EXPECT_EQ(record[584 + 2], 0xC8);
    CCalData4810 calibration(nullptr, nullptr);
    EXPECT_EQ(calibration.GetRecord(), record);
    EXPECT_FALSE(calibration.IsValid());
}

TEST(CalData4810Test, AttachingTheInstrumentMarksTheCalibrationValidFromTheKind)
{
    demotest::UnitSettings settings(1, false);
    auto config = std::make_shared<CInstConfig4810>(1);
    CCalData4810 calibration(nullptr, config);
    CCalData4810::Record record{};
    calibration.OnCalibrationBlock(record.data(), 3, config, nullptr);
    calibration.AttachInstrument(nullptr);
    EXPECT_EQ(calibration.GetKind(), 3u);
    EXPECT_TRUE(config->IsCalibrationValid());
    calibration.ClearKind();
    calibration.AttachInstrument(nullptr);
    EXPECT_FALSE(config->IsCalibrationValid());
}

class CalibrationOverLinkTest : public ::testing::Test {
protected:
    linktest::LoopbackLink loop;
    CInstInitInit4810 channel{&loop.link, nullptr, nullptr};
    linktest::RecordingTransport analyser{&loop.pair.GetFarLink(), 1, true};
    TempFolder folder;
    CCalData4810 calibration{nullptr, nullptr};
};

TEST_F(CalibrationOverLinkTest, ASavedCalibrationRestoresAsMessageTwoWithTheSameBytes)
{
    CCalData4810::Record record{};
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i * 7 + 1);
    calibration.OnCalibrationBlock(record.data(), 1, nullptr, &channel);
    const CFileSpec file = FileIn(folder, "1234-2026-12-14.CAL");
    ASSERT_TRUE(calibration.Save(file));
    EXPECT_EQ(std::filesystem::file_size(file.GetFullPath().ToUtf8()), 640u);

    CCalData4810 restored(nullptr, nullptr);
    ASSERT_TRUE(restored.Restore(file, &channel));
    loop.bus.Pump();
    ASSERT_EQ(analyser.messages.size(), 1u);
    EXPECT_EQ(analyser.messages[0].id, 2);
    EXPECT_EQ(analyser.messages[0].length, 640u);
    EXPECT_EQ(analyser.messages[0].bytes, std::string(record.begin(), record.end()));
    EXPECT_EQ(restored.GetRecord(), record);
}

TEST_F(CalibrationOverLinkTest, AFileOfAnotherLengthIsRefusedWithoutSending)
{
    for (std::size_t length : {0u, 639u, 641u}) {
        const CFileSpec file = FileIn(folder, "odd.CAL");
        WriteBytes(file, std::string(length, '\x11'));
        EXPECT_FALSE(calibration.Restore(file, &channel)) << length;
    }
    EXPECT_FALSE(calibration.Restore(FileIn(folder, "missing.CAL"), &channel));
    loop.bus.Pump();
    EXPECT_TRUE(analyser.messages.empty());
    EXPECT_EQ(calibration.GetRecord(), CCalData4810::DefaultRecord());
}

// A record of the right length whose known fields (the floats the default record sets to
// 100.0, little-endian) are replaced at one place by the given four bytes.
std::string RecordWith(std::size_t at, const std::string& four)
{
    const CCalData4810::Record defaults = CCalData4810::DefaultRecord();
    std::string bytes(defaults.begin(), defaults.end());
    bytes.replace(at, 4, four);
    return bytes;
}

TEST_F(CalibrationOverLinkTest, ARecordWhoseKnownValuesAreNotNumbersIsRefusedWithoutSending)
{
    struct Case {
        const char* what;
        std::size_t at;
        std::string four;
        bool restores;
    };
    const Case cases[] = {
        {"a quiet NaN in the first value", 56, std::string("\x00\x00\xC0\x7F", 4), false},
        {"a signalling NaN in the eighth value", 56 + 32 * 7, std::string("\x01\x00\x80\x7F", 4), false},
        {"plus infinity in the fifteenth value", 56 + 32 * 14, std::string("\x00\x00\x80\x7F", 4), false},
        {"minus infinity in the last value", 584, std::string("\x00\x00\x80\xFF", 4), false},
        {"the largest float in the last value", 584, std::string("\xFF\xFF\x7F\x7F", 4), true},
        {"a negative zero in the first value", 56, std::string("\x00\x00\x00\x80", 4), true},
        // Bytes outside the known values tell nothing: a NaN pattern there is taken.
        {"a NaN pattern before the first value", 52, std::string("\x00\x00\xC0\x7F", 4), true},
    };
    const CFileSpec file = FileIn(folder, "x.CAL");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = RecordWith(c.at, c.four);
        WriteBytes(file, bytes);
        EXPECT_EQ(CCalData4810::ReadRecordFile(file).has_value(), c.restores);
        EXPECT_EQ(calibration.CanRestore(file), c.restores);
        const std::size_t sentBefore = analyser.messages.size();
        EXPECT_EQ(calibration.Restore(file, &channel), c.restores);
        loop.bus.Pump();
        ASSERT_EQ(analyser.messages.size(), sentBefore + (c.restores ? 1u : 0u));
        if (c.restores) {
            EXPECT_EQ(analyser.messages.back().bytes, bytes);
        }
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
