/*
 * Checks the encrypted account file by writing it, reading it back and damaging it in between.
 * Each test gets its own empty folder, and most begin with a successful WriteAccountFile, whose
 * bytes they then inspect, alter or try to read under another key. The returned status tells the
 * outcomes apart, and the tests also check that a failed call leaves no half-read values and no
 * changed file.
 */
#include "app/accounts/AccountFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr const char* kKey = "0f4c2a9d7e61b3584c0e9a7b2d6f1e38";

SAccountFileValues SampleValues()
{
    SAccountFileValues values;
    values.applicationUser = "vestra-app";
    values.applicationDomain = "LAB";
    values.developerGroup = "vestra-dev";
    values.analystGroup = "vestra-analyst";
    values.repositoryDir = "/srv/vestra/data";
    return values;
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are on file before
// the next read. The old content is cut off first, which lets a shorter case replace a longer one.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

class AccountFileTest : public ::testing::Test {
protected:
    // Must stand before `file`, whose initializer uses it. The folder is new for each test, so no
    // account file exists until the test writes one.
    TempFolder folder;
    std::filesystem::path file = folder / kAccountFileName;
};

TEST_F(AccountFileTest, ReadsBackTheSixValuesItWrote)
{
    ASSERT_EQ(WriteAccountFile(file, kKey, SampleValues(), "s3cret pass"), EAccountFileStatus::Ok);
    SAccountFileValues values;
    CPasswordBuffer password;
    ASSERT_EQ(ReadAccountFile(file, kKey, values, password), EAccountFileStatus::Ok);
    EXPECT_EQ(values.applicationUser, "vestra-app");
    EXPECT_STREQ(password.Get(), "s3cret pass");
    EXPECT_EQ(values.applicationDomain, "LAB");
    EXPECT_EQ(values.developerGroup, "vestra-dev");
    EXPECT_EQ(values.analystGroup, "vestra-analyst");
    EXPECT_EQ(values.repositoryDir, "/srv/vestra/data");
}

TEST_F(AccountFileTest, HoldsNoValueInPlainText)
{
    ASSERT_EQ(WriteAccountFile(file, kKey, SampleValues(), "s3cret pass"), EAccountFileStatus::Ok);
    const std::string bytes = ReadBytes(file);
    // Parts of the values are enough: "s3cret" would also be found inside the full password, and
    // "/srv/vestra" inside the directory.
    for (const char* text : {"s3cret", "vestra-app", "vestra-dev", "/srv/vestra"})
        EXPECT_EQ(bytes.find(text), std::string::npos) << text;
}

TEST_F(AccountFileTest, RefusesAlteredTruncatedOrExtendedFiles)
{
    ASSERT_EQ(WriteAccountFile(file, kKey, SampleValues(), "pw"), EAccountFileStatus::Ok);
    const std::string good = ReadBytes(file);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each copy gets one flipped bit in a different part of the file. XOR with a nonzero value is
    // sure to change the byte, whatever the encryption produced there.
    std::string header = good, nonce = good, body = good, tag = good;
    header[1] ^= 0x01;
    nonce[10] ^= 0x80;
    body[40] ^= 0x01;
    tag[good.size() - 1] ^= 0x01;
    const Case cases[] = {{"header", header},
                          {"nonce", nonce},
                          {"body", body},
                          {"tag", tag},
                          {"truncated", good.substr(0, good.size() - 1)},
                          {"header only", good.substr(0, 10)},
                          {"extended", good + "x"},
                          {"empty", ""},
                          {"plain text", "[private]\nUser=x\n"}};
    for (const Case& c : cases) {
        WriteBytes(file, c.bytes);
        // Fresh for each case, so the checks for emptiness below see what this read left and not
        // the result of an earlier one.
        SAccountFileValues values;
        CPasswordBuffer password;
        EXPECT_EQ(ReadAccountFile(file, kKey, values, password), EAccountFileStatus::Unreadable) << c.what;
        EXPECT_TRUE(password.IsEmpty()) << c.what;
        EXPECT_TRUE(values.applicationUser.empty()) << c.what;
    }
}

TEST_F(AccountFileTest, AnotherKeyCannotReadIt)
{
    ASSERT_EQ(WriteAccountFile(file, kKey, SampleValues(), "pw"), EAccountFileStatus::Ok);
    SAccountFileValues values;
    CPasswordBuffer password;
    EXPECT_EQ(ReadAccountFile(file, "another key", values, password), EAccountFileStatus::Unreadable);
}

TEST_F(AccountFileTest, MissingFileAndMissingKeyAreToldApart)
{
    SAccountFileValues values;
    CPasswordBuffer password;
    // The key is valid here, so the missing file alone decides the status.
    EXPECT_EQ(ReadAccountFile(file, kKey, values, password), EAccountFileStatus::Missing);
    EXPECT_EQ(WriteAccountFile(file, "", SampleValues(), "pw"), EAccountFileStatus::NoKey);
    // A refused write must not leave an empty file behind, which a later read would report as
    // Unreadable instead of Missing.
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(WriteAccountFile(file, kKey, SampleValues(), "pw"), EAccountFileStatus::Ok);
    // Now the file is there and good, so the empty key alone decides.
    EXPECT_EQ(ReadAccountFile(file, "", values, password), EAccountFileStatus::NoKey);
}

TEST_F(AccountFileTest, AValueTooLongForItsBufferWritesNothingAndKeepsTheOldFile)
{
    ASSERT_EQ(WriteAccountFile(file, kKey, SampleValues(), "old"), EAccountFileStatus::Ok);
    const std::string before = ReadBytes(file);
    SAccountFileValues values = SampleValues();
    values.applicationDomain = std::string(kDomainSize, 'D');  // one more than fits
    // The length has to be found out before the file is opened for writing, or the old content
    // would be lost.
    EXPECT_EQ(WriteAccountFile(file, kKey, values, "new"), EAccountFileStatus::TooLong);
    EXPECT_EQ(ReadBytes(file), before);
}

}  // namespace VESTRA_TEST_FILE
