// The analyser's calibration holder: its default record, a save and restore that carries
// the same 640 bytes to the analyser on channel 1, and calibration files of another length
// or with a value no analyser holds.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calibration/CalData4810.h"
#include "core/files/FileSpec.h"
#include "core/io/Crc16.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/startup/InstInitInit4810.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/link/TransportTestDoubles.h"
#include "tests/logs/eventlog/RecordingInstLog.h"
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

// A calibration as an analyser reports it: the zero calibration at 2025-12-01 00:00:00 UTC
// (1764547200 s, 80 DA 2C 69 00 00 00 00) with the zero values 0.5 (00 00 00 3F) and
// -0.25 (00 00 80 BE), calibration value 1 101.25 (00 80 CA 42) and value 16 98.5
// (00 00 C5 42), the other values at their nominal 100.0, and bytes the program does not
// read (offsets 16 to 55, 60 and 600 on) set to a pattern that must travel unchanged.
CCalData4810::Record AnalyserRecord()
{
    CCalData4810::Record record = CCalData4810::DefaultRecord();
    const unsigned char zero[16] = {0x80, 0xDA, 0x2C, 0x69, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0xBE};
    std::copy(std::begin(zero), std::end(zero), record.begin());
    for (std::size_t i = 16; i < 56; ++i) record[i] = static_cast<std::uint8_t>(i * 7 + 1);
    record[60] = 0xA5;
    for (std::size_t i = 600; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i * 3);
    const unsigned char first[4] = {0x00, 0x80, 0xCA, 0x42};
    std::copy(std::begin(first), std::end(first), record.begin() + 56);
    const unsigned char last[4] = {0x00, 0x00, 0xC5, 0x42};
    std::copy(std::begin(last), std::end(last), record.begin() + 584);
    return record;
}

TEST_F(CalibrationOverLinkTest, ASavedCalibrationRestoresAsMessageTwoWithTheSameBytes)
{
    const CCalData4810::Record record = AnalyserRecord();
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

// An analyser that reported no calibration (kind 0, as the demo analyser) holds the one
// restored to it: the holder counts it as held, the configuration marks it valid, and a save
// writes the restored 640 bytes back; the analyser's next word replaces it.
TEST_F(CalibrationOverLinkTest, ARestoredCalibrationIsHeldAndSavesBackItsBytes)
{
    demotest::UnitSettings settings(1, false);
    auto config = std::make_shared<CInstConfig4810>(1);
    CCalData4810 restored(nullptr, config);
    const CCalData4810::Record uncalibrated = CCalData4810::DefaultRecord();
    restored.OnCalibrationBlock(uncalibrated.data(), 0, config, &channel);
    restored.AttachInstrument(nullptr);
    ASSERT_FALSE(restored.IsValid());
    ASSERT_FALSE(config->IsCalibrationValid());

    const CCalData4810::Record record = AnalyserRecord();
    const CFileSpec file = FileIn(folder, "1234-2026-12-14.CAL");
    WriteBytes(file, std::string(record.begin(), record.end()));
    ASSERT_TRUE(restored.Restore(file, &channel));
    EXPECT_TRUE(restored.IsValid());
    EXPECT_TRUE(config->IsCalibrationValid());
    EXPECT_EQ(restored.GetKind(), 0u) << "the kind is the analyser's to report";

    const CFileSpec back = FileIn(folder, "1234-back.CAL");
    ASSERT_TRUE(restored.Save(back));
    std::ifstream in(back.GetFullPath().ToUtf8(), std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(saved == std::string(record.begin(), record.end())) << "the saved bytes";

    // The analyser says it holds none (message 102, value 2): nothing to save again.
    restored.ClearKind();
    EXPECT_FALSE(restored.IsValid());
    ASSERT_TRUE(restored.Restore(file, &channel));
    restored.OnCalibrationBlock(uncalibrated.data(), 0, config, &channel);
    EXPECT_FALSE(restored.IsValid()) << "after the analyser reported none";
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
        // Numbers, but none an analyser holds.
        {"the largest float in the last value", 584, std::string("\xFF\xFF\x7F\x7F", 4), false},
        {"a negative zero in the first value", 56, std::string("\x00\x00\x00\x80", 4), false},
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

// A record whose values are numbers is restored only when each value the program knows
// lies in the range an analyser holds; otherwise the first one out of range is named, in the
// message and the unit's log, and nothing goes to the analyser.
TEST(CalDataRangesTest, ARecordIsRestoredOnlyWhenEveryKnownValueLiesInItsRange)
{
    struct Change {
        std::size_t at;
        std::string bytes;
    };
    struct Case {
        const char* what;
        std::vector<Change> changes;
        const char* refusal;  // null: restored
    };
    const std::string nan("\x00\x00\xC0\x7F", 4);
    const Case cases[] = {
        {"the nominal record", {}, nullptr},
        {"value 1 at its lowest, 50.0", {{56, std::string("\x00\x00\x48\x42", 4)}}, nullptr},
        {"value 16 at its highest, 150.0", {{584, std::string("\x00\x00\x16\x43", 4)}}, nullptr},
        {"value 1 at 49.5", {{56, std::string("\x00\x00\x46\x42", 4)}}, "its calibration value 1 is 49.5, outside "
                                                                      "what an analyser holds (from 50 to 150)."},
        {"value 16 at 150.5", {{584, std::string("\x00\x80\x16\x43", 4)}}, "its calibration value 16 is 150.5"},
        // Just outside a bound: the refused float as stored (ff ff 47 42 is 49.99999618...,
        // the float below 50; 07 00 16 43 is 150.00010681..., seven steps above 150), never
        // rounded onto the bound it is refused from.
        {"value 1 just below 50", {{56, std::string("\xFF\xFF\x47\x42", 4)}},
         "its calibration value 1 is 49.999996, outside what an analyser holds (from 50 to 150)."},
        {"value 16 just above 150", {{584, std::string("\x07\x00\x16\x43", 4)}},
         "its calibration value 16 is 150.0001, outside what an analyser holds (from 50 to 150)."},
        {"zero value 2 just above 1000", {{12, std::string("\x01\x00\x7A\x44", 4)}},
         "its zero-calibration value 2 is 1000.00006, outside what an analyser holds (from -1000 to 1000)."},
        {"value 8 at zero", {{56 + 32 * 7, std::string(4, '\0')}}, "its calibration value 8 is 0,"},
        {"value 3 at -100", {{56 + 32 * 2, std::string("\x00\x00\xC8\xC2", 4)}}, "its calibration value 3 is -100,"},
        {"value 2 at 10 and value 5 at 300: the first is named",
         {{56 + 32 * 1, std::string("\x00\x00\x20\x41", 4)}, {56 + 32 * 4, std::string("\x00\x00\x96\x43", 4)}},
         "its calibration value 2 is 10,"},
        {"no zero-calibration time (-1)", {{0, std::string(8, '\xFF')}}, nullptr},
        {"a zero-calibration time of -2", {{0, std::string("\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8)}},
         "its zero-calibration time is -2, outside what an analyser holds (no time, or a time from 1970 to 2106)."},
        {"a zero-calibration time of 2^32 s", {{0, std::string("\x00\x00\x00\x00\x01\x00\x00\x00", 8)}},
         "its zero-calibration time is 4294967296,"},
        {"zero value 1 at -1000", {{8, std::string("\x00\x00\x7A\xC4", 4)}}, nullptr},
        {"zero value 2 at 1000.5", {{12, std::string("\x00\x20\x7A\x44", 4)}},
         "its zero-calibration value 2 is 1000.5, outside what an analyser holds (from -1000 to 1000)."},
        {"640 bytes of 0x11", {{0, std::string(640, '\x11')}}, "its zero-calibration time is 1229782938247303441,"},
        // No number at all: not a calibration file, as before.
        {"a NaN as value 4", {{56 + 32 * 3, nan}}, "is not a calibration file"},
        {"a NaN as zero value 1", {{8, nan}}, "is not a calibration file"},
    };
    linktest::LoopbackLink loop;
    CInstInitInit4810 channel{&loop.link, nullptr, nullptr};
    linktest::RecordingTransport analyser{&loop.pair.GetFarLink(), 1, true};
    TempFolder folder;
    auto log = std::make_shared<eventlog_test::CRecordingInstLog>();
    CCalData4810 calibration{log, nullptr};
    const CFileSpec file = FileIn(folder, "x.CAL");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CCalData4810::Record defaults = CCalData4810::DefaultRecord();
        std::string bytes(defaults.begin(), defaults.end());
        for (const Change& change : c.changes) bytes.replace(change.at, change.bytes.size(), change.bytes);
        ASSERT_EQ(bytes.size(), 640u);
        WriteBytes(file, bytes);
        const bool restores = c.refusal == nullptr;
        EXPECT_EQ(CCalData4810::ReadRecordFile(file).has_value(), restores);
        log->events.clear();
        EXPECT_EQ(calibration.CanRestore(file), restores);
        EXPECT_EQ(log->events.empty(), restores);
        const std::size_t sentBefore = analyser.messages.size();
        EXPECT_EQ(calibration.Restore(file, &channel), restores);
        loop.bus.Pump();
        ASSERT_EQ(analyser.messages.size(), sentBefore + (restores ? 1u : 0u));
        ASSERT_FALSE(log->events.empty());
        const std::string& logged = log->events.back();
        if (restores) {
            EXPECT_EQ(analyser.messages.back().bytes, bytes);
            EXPECT_NE(logged.find("Calibration restored from"), std::string::npos) << logged;
        } else {
            EXPECT_NE(logged.find(c.refusal), std::string::npos) << logged;
            EXPECT_NE(logged.find(file.GetFullPath().ToUtf8()), std::string::npos) << logged;
            if (std::string(c.refusal).find("not a calibration") == std::string::npos)
                EXPECT_NE(logged.find("Nothing was sent to the analyser."), std::string::npos) << logged;
        }
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
