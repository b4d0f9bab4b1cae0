/*
 * Seals short texts with platform::encrypt3 and opens them again with platform::decrypt3, to check
 * that the pair round-trips and turns away altered input. Each test seals into one vector and then
 * opens, compares or damages that result. The last test covers both forms of WipeBytes, the one
 * for raw memory and the one for a vector.
 */
#include "platform/Cipher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

std::vector<unsigned char> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

}  // namespace

TEST(CipherTest, OpensWhatItSealedUnderTheSameKey)
{
    const std::vector<unsigned char> plain = Bytes("account and password");
    std::vector<unsigned char> sealed, opened;
    ASSERT_TRUE(platform::encrypt3(plain.data(), plain.size(), "key text", sealed));
    EXPECT_NE(sealed, plain);
    ASSERT_TRUE(platform::decrypt3(sealed.data(), sealed.size(), "key text", opened));
    EXPECT_EQ(opened, plain);
}

TEST(CipherTest, SealsTheSameTextDifferentlyEachTime)
{
    const std::vector<unsigned char> plain = Bytes("same");
    std::vector<unsigned char> first, second;
    ASSERT_TRUE(platform::encrypt3(plain.data(), plain.size(), "k", first));
    ASSERT_TRUE(platform::encrypt3(plain.data(), plain.size(), "k", second));
    EXPECT_NE(first, second);
}

TEST(CipherTest, RefusesEveryChangedByteAWrongKeyAndAnEmptyKey)
{
    const std::vector<unsigned char> plain = Bytes("x");
    std::vector<unsigned char> sealed, opened;
    ASSERT_TRUE(platform::encrypt3(plain.data(), plain.size(), "k", sealed));
    // Flips the lowest bit of one byte at a time, so a position that decrypt3 leaves unchecked
    // shows up by its index.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::vector<unsigned char> changed = sealed;
        changed[i] ^= 0x01;
        EXPECT_FALSE(platform::decrypt3(changed.data(), changed.size(), "k", opened)) << i;
        EXPECT_TRUE(opened.empty());
    }
    // Key texts differ by case: "K" must not open what "k" sealed.
    EXPECT_FALSE(platform::decrypt3(sealed.data(), sealed.size(), "K", opened));
    EXPECT_FALSE(platform::decrypt3(sealed.data(), sealed.size(), "", opened));
    EXPECT_FALSE(platform::decrypt3(sealed.data(), sealed.size() - 1, "k", opened));
    // sealed still holds the earlier result, so the refused call has to clear its output.
    EXPECT_FALSE(platform::encrypt3(plain.data(), plain.size(), "", sealed));
    EXPECT_TRUE(sealed.empty());
}

TEST(CipherTest, WipeBytesZeroesAndEmpties)
{
    std::vector<unsigned char> bytes = Bytes("secret");
    unsigned char raw[4] = {1, 2, 3, 4};
    platform::WipeBytes(raw, sizeof(raw));
    EXPECT_EQ(raw[0] | raw[1] | raw[2] | raw[3], 0);
    platform::WipeBytes(bytes);
    EXPECT_TRUE(bytes.empty());
}

}  // namespace VESTRA_TEST_FILE
