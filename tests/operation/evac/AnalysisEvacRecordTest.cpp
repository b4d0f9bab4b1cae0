// The port evacuation wizard's stored record (version 1: state, flag, three doubles, the
// inlet name, the port) and the start block of operation message 7, against bytes worked
// out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "operation/evac/AnalysisEvacRecord.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks the evacuation record's stored form in both directions and the start block built from it.
// Make supplies a record whose rate, pressure, set point and inlet name differ from those in
// kRunningN2, so a field that was read can be told from one left at its default. The same byte
// string is the expected output of Write, the input of Read and, cut short or given another
// version byte, the input that Read must refuse.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    // Values go through int so that bytes above 127, such as 0xE0, can be listed without a cast;
    // push_back also keeps the zero bytes, where a string literal would end.
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// State 2, option 1, rate 5, pressure 5, set point 10, "N2", port 2.
const std::string kRunningN2 = Bytes({0x01, 0x02, 0x00, 0x01, 0x00,
                                      0, 0, 0, 0, 0, 0, 0x14, 0x40,
                                      0, 0, 0, 0, 0, 0, 0x14, 0x40,
                                      0, 0, 0, 0, 0, 0, 0x24, 0x40,
                                      0xE0, 0x01, 0x00, 0x06, 0x00, 0x00, 0x00, 0x4E, 0x00, 0x32, 0x00, 0x00, 0x00,
                                      0x02});

CAnalysisEvacRecord Make(std::uint8_t slot = 0)
{
    // The numbers are exact in binary, so the tests can compare the doubles with EXPECT_EQ.
    SEvacSettings defaults;
    defaults.optionFlag = 1;
    defaults.evacRate = 7.5;
    defaults.evacPress = 2.5;
    defaults.vacSet = 20.0;
    defaults.inletName = CStr(u"Ar");
    return CAnalysisEvacRecord(nullptr, CFileSpec(), slot, defaults);
}

}  // namespace

// The size adds up as 1 version byte, 2 each for state and flag, 3 * 8 for the doubles, 13 for the
// name and 1 for the port. The name's 13 are 7 leading bytes and 6 for "N2" with its closing zero,
// two bytes a character.
TEST(AnalysisEvacRecordTest, TheRunningRecordIs43BytesAsStored)
{
    CAnalysisEvacRecord record = Make(1);
    record.evacState = CAnalysisEvacRecord::kRunning;
    record.optionFlag = 1;
    record.evacRate.SetRawValue(5.0);
    record.evacPress.SetRawValue(5.0);
    record.vacSet.SetRawValue(10.0);
    record.inletName = CStr(u"N2");
    record.evacPort = 2;
    std::ostringstream out;
    ASSERT_NE(record.Write(out), 0);
    EXPECT_EQ(out.str(), kRunningN2);
    EXPECT_EQ(record.GetStoredSize(), 43u);
    EXPECT_EQ(record.GetBlockId(), 1369);
}

TEST(AnalysisEvacRecordTest, ReadingTakesEveryField)
{
    // Slot 4 differs from the stored port 2, so the last check shows that the port came from the
    // stream.
    CAnalysisEvacRecord record = Make(4);
    std::istringstream in(kRunningN2);
    ASSERT_NE(record.Read(in), 0);
    EXPECT_EQ(record.evacState, 2);
    EXPECT_EQ(record.optionFlag, 1);
    EXPECT_EQ(record.evacRate.GetValue(), 5.0);
    EXPECT_EQ(record.evacPress.GetValue(), 5.0);
    EXPECT_EQ(record.vacSet.GetValue(), 10.0);
    EXPECT_EQ(record.inletName, CStr(u"N2"));
    EXPECT_EQ(record.evacPort, 2);
}

TEST(AnalysisEvacRecordTest, DefaultsComeFromTheSettingsWithTheSlotAsPort)
{
    CAnalysisEvacRecord record = Make(3);
    EXPECT_EQ(record.evacState, 0);
    EXPECT_EQ(record.optionFlag, 1);
    EXPECT_EQ(record.evacRate.GetValue(), 7.5);
    EXPECT_EQ(record.evacPress.GetValue(), 2.5);
    EXPECT_EQ(record.vacSet.GetValue(), 20.0);
    EXPECT_EQ(record.inletName, CStr(u"Ar"));
    EXPECT_EQ(record.evacPort, 3);
    // An empty name is 7 bytes stored: 30 + 7.
    record.inletName = CStr();
    EXPECT_EQ(record.GetStoredSize(), 37u);
}

// A failed read must leave no field half taken: even the 42-byte cut, which lacks only the port,
// has to give the state 0 and the inlet "Ar" again.
TEST(AnalysisEvacRecordTest, ARecordCutShortOrOfANewerVersionReadsAsTheDefaults)
{
    std::vector<std::string> damaged;
    // The loop stops at 42 bytes, since the full 43 are a valid record.
    for (std::size_t n = 0; n < kRunningN2.size(); ++n) damaged.push_back(kRunningN2.substr(0, n));
    std::string newer = kRunningN2;
    newer[0] = 2;
    damaged.push_back(newer);
    for (const std::string& bytes : damaged) {
        CAnalysisEvacRecord record = Make(5);
        std::istringstream in(bytes);
        EXPECT_EQ(record.Read(in), 0) << bytes.size();
        EXPECT_EQ(record.evacState, 0) << bytes.size();
        EXPECT_EQ(record.evacPort, 5) << bytes.size();
        EXPECT_EQ(record.inletName, CStr(u"Ar")) << bytes.size();
    }
}

TEST(AnalysisEvacRecordTest, TheStartBlockCarriesFloatsPortInletAndFlag)
{
    struct Case {
        double rate, press, vacuum;
        std::uint8_t port, inlet;
        std::uint16_t option;
        std::string expected;
    };
    const Case cases[] = {
        {5, 5, 10, 2, 0, 1, Bytes({0x00, 0x00, 0xA0, 0x40, 0x00, 0x00, 0xA0, 0x40, 0x00, 0x00, 0x20, 0x41, 0x02, 0x00, 0x01, 0x00})},
        {12.5, 0.5, 500, 5, 3, 0, Bytes({0x00, 0x00, 0x48, 0x41, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0xFA, 0x43, 0x05, 0x03, 0x00, 0x00})},
        // Any non-zero flag is sent as 1.
        {5, 5, 10, 0, 5, 7, Bytes({0x00, 0x00, 0xA0, 0x40, 0x00, 0x00, 0xA0, 0x40, 0x00, 0x00, 0x20, 0x41, 0x00, 0x05, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        CAnalysisEvacRecord record = Make();
        record.evacRate.SetRawValue(c.rate);
        record.evacPress.SetRawValue(c.press);
        record.vacSet.SetRawValue(c.vacuum);
        record.evacPort = c.port;
        record.optionFlag = c.option;
        // The inlet number is an argument of its own; the record's inlet name, still "Ar" here,
        // does not enter the 16 bytes. The doubles go out as 4-byte floats, low byte first: 12.5
        // is 0x41480000, sent as 00 00 48 41.
        const auto block = MakeEvacStartBlock(record, c.inlet);
        EXPECT_EQ(std::string(block.begin(), block.end()), c.expected) << c.rate;
    }
}

}  // namespace VESTRA_TEST_FILE
