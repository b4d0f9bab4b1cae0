#include "core/io/Crc16.h"

#include <gtest/gtest.h>

#include <cstring>

namespace VESTRA_TEST_FILE {

namespace {

const char* const CheckText = "123456789";

TEST(Crc16Test, CheckValuesOfTheStandardText)
{
    CrcTableInit();
    EXPECT_EQ(Crc16Update(CheckText, 9, 0x0000), 0x31C3);  // XMODEM
    EXPECT_EQ(Crc16Update(CheckText, 9, 0xFFFF), 0x29B1);  // CCITT-FALSE
    EXPECT_EQ(Crc16Update(CheckText, 9, 0x1D0F), 0xE5CC);  // AUG-CCITT
}

TEST(Crc16Test, SingleBytesGiveTheTableOfThePolynomial)
{
    CrcTableInit();
    CrcTableInit();  // a second call changes nothing
    const unsigned char bytes[] = {0x00, 0x01, 0x80, 0xFF};
    const std::uint16_t expected[] = {0x0000, 0x1021, 0x9188, 0x1EF0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Crc16Update(&bytes[i], 1, 0), expected[i]) << i;
}

TEST(Crc16Test, UpdatesChainAndEmptyDataKeepsTheValue)
{
    const std::uint16_t whole = Crc16Update(CheckText, 9, 0);
    EXPECT_EQ(Crc16Update(CheckText + 4, 5, Crc16Update(CheckText, 4, 0)), whole);
    EXPECT_EQ(Crc16Update(CheckText, 0, 0xBEEF), 0xBEEF);
    // Appending the sum (high byte first) gives 0 with no final XOR.
    unsigned char framed[11];
    std::memcpy(framed, CheckText, 9);
    framed[9] = static_cast<unsigned char>(whole >> 8);
    framed[10] = static_cast<unsigned char>(whole & 0xFF);
    EXPECT_EQ(Crc16Update(framed, 11, 0), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
