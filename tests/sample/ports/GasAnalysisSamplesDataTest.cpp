// The analysis wizard's sample list: its stored body is the base's, closed by one byte 1.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sample/ports/OperationSamplesData.h"

namespace VESTRA_TEST_FILE {

using namespace std::string_literals;

namespace {

// Version byte, body version, ready flag 0, six empty file specifications, closing byte.
std::string SixEmptyPorts(char closing)
{
    std::string bytes = "\x01\x01\x00\x00"s;
    for (int port = 0; port < 6; ++port)
        bytes += "\xE0\x01\x00\xE0\x01\x00\x00\x00\x00\x00"s;
    return bytes + std::string(1, closing);
}

}  // namespace

TEST(GasAnalysisSamplesData, SixEmptyPortsAre65BytesEndingInOne)
{
    CGasAnalysisSamplesData list(6);
    std::ostringstream out;
    ASSERT_NE(list.Write(out), 0);
    EXPECT_EQ(out.str(), SixEmptyPorts('\x01'));
    EXPECT_EQ(out.str().size(), 65u);
    EXPECT_EQ(list.GetStoredSize(), 65u);
}

TEST(GasAnalysisSamplesData, ClosingByteMustBeOne)
{
    struct Case {
        std::string bytes;
        bool reads;
    };
    const Case cases[] = {
        {SixEmptyPorts('\x01'), true},
        {SixEmptyPorts('\x00'), false},
        {SixEmptyPorts('\x02'), false},
        {SixEmptyPorts('\x01').substr(0, 64), false},  // the closing byte is missing
    };
    for (const Case& c : cases) {
        CGasAnalysisSamplesData list(6);
        std::istringstream in(c.bytes);
        EXPECT_EQ(list.Read(in) != 0, c.reads) << c.bytes.size();
    }
}

TEST(GasAnalysisSamplesData, ServiceTestListKeepsTheBaseBody)
{
    CServiceTestSamplesData list(300, 6);
    EXPECT_EQ(list.GetStoredSize(), 64u);
}

}  // namespace VESTRA_TEST_FILE
