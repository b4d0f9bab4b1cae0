// The user parameter's stored forms: version 2, version 1 with its 16-byte ANSI name, and
// the two-text form of earlier builds, against bytes written out by hand.
#include "sample/info/UserParameter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

// Taking ints lets the braces hold values above 0x7F, such as 0xE0, without a narrowing error.
// Zero bytes survive too, because nothing here goes through a C string.
std::string Bytes(const std::vector<int>& values)
{
    std::string bytes;
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

// "Parameter 1", 12.5, shown, version 2.
const std::string kVersion2 =
    Bytes({0x02, 0xE0, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x50, 0x00, 0x61, 0x00, 0x72, 0x00, 0x61,
           0x00, 0x6D, 0x00, 0x65, 0x00, 0x74, 0x00, 0x65, 0x00, 0x72, 0x00, 0x20, 0x00, 0x31, 0x00,
           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x29, 0x40, 0x00, 0x00});

// "Density", 2.25, switched off, version 1.
const std::string kVersion1 = Bytes({0x01, 0x44, 0x65, 0x6E, 0x73, 0x69, 0x74, 0x79}) + std::string(15, '\0') +
                              Bytes({0x02, 0x40, 0x01, 0x00});

// ("Parameter 1", "12.5") as earlier builds stored it.
std::string TextForm(const std::u16string& valueText)
{
    std::string bytes = Bytes({0x01});
    for (const std::u16string& text : {std::u16string(u"Parameter 1"), valueText}) {
        bytes += Bytes({0xE0, 0x01, 0x00});
        // The count is in bytes and includes the two-byte terminator: "Parameter 1" gives 2 * (11
        // + 1) = 24. An empty text is stored as count 0 with no terminator after it.
        const std::size_t count = text.empty() ? 0 : 2 * (text.size() + 1);
        bytes += Bytes({static_cast<int>(count), 0, 0, 0});
        if (text.empty())
            continue;
        // Low byte first, as in the hand-written version 2 bytes.
        for (char16_t c : text)
            bytes += Bytes({c & 0xFF, c >> 8});
        bytes += Bytes({0, 0});
    }
    return bytes;
}

std::string Written(const CUserParameter& parameter)
{
    std::ostringstream out;
    EXPECT_TRUE(parameter.Write(out));
    return out.str();
}

// Returns the parameter even when the read failed, so a caller can check what a failed read leaves
// behind.
CUserParameter Read(const std::string& bytes, bool& ok)
{
    CUserParameter parameter;
    std::istringstream in(bytes);
    ok = parameter.Read(in) != 0;
    return parameter;
}

}  // namespace

TEST(UserParameterTest, NewParameterIsSwitchedOffAtZero)
{
    const CUserParameter parameter;
    // The expected name is built from the same number, so the test does not depend on its wording.
    EXPECT_EQ(parameter.name.Text(), CStr(8653u).Text());
    EXPECT_EQ(parameter.value, 0.0);
    EXPECT_EQ(parameter.hidden, 1);
}

TEST(UserParameterTest, Version2IsWrittenByteForByte)
{
    CUserParameter parameter;
    parameter.name = CStr(u"Parameter 1");
    parameter.value = 12.5;
    parameter.hidden = 0;
    // 1 version byte + 3 marker bytes + 4 for the count + 24 for the name + 8 for the double + 2
    // for the hidden flag = 42.
    ASSERT_EQ(kVersion2.size(), 42u);
    EXPECT_EQ(Written(parameter), kVersion2);
    EXPECT_EQ(parameter.GetStoredSize(), 42u);
    bool ok = false;
    const CUserParameter read = Read(kVersion2, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.name.Text(), u"Parameter 1");
    EXPECT_EQ(read.value, 12.5);
    EXPECT_EQ(read.hidden, 0);
}

TEST(UserParameterTest, Version1ReadsTheAnsiNameAndIsWrittenBackAsVersion2)
{
    // 1 version byte + 16 for the name + 8 for the double + 2 for the flag = 27. The 15 zeros in
    // the middle are 9 of name padding and the 6 low bytes of 2.25.
    ASSERT_EQ(kVersion1.size(), 27u);
    bool ok = false;
    const CUserParameter read = Read(kVersion1, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.name.Text(), u"Density");
    EXPECT_EQ(read.value, 2.25);
    EXPECT_EQ(read.hidden, 1);
    const std::string again = Written(read);
    EXPECT_EQ(again[0], 2);
    // 11 is version, double and flag; 9 is marker, count and terminator; the seven letters of
    // "Density" take two bytes each, 34 in all.
    EXPECT_EQ(again.size(), 11u + 9u + 2u * 7u);
}

// The two-text form of earlier builds: the value text's number, off when it was empty;
// written back as version 2.
TEST(UserParameterTest, EarlierTextFormIsRead)
{
    struct SCase {
        std::u16string text;
        double value;
        std::int16_t hidden;
    };
    // Only an empty text switches the parameter off. A text that is no plain number, such as "12,5
    // K", reads as 0 but stays shown.
    for (const SCase& c : {SCase{u"12.5", 12.5, 0}, SCase{u"", 0.0, 1}, SCase{u"12,5 K", 0.0, 0}}) {
        const std::string bytes = TextForm(c.text);
        if (c.text == u"12.5") {
            // 1 + (3 + 4 + 24) for the name + (3 + 4 + 10) for "12.5" = 49.
            EXPECT_EQ(bytes.size(), 49u);
        }
        bool ok = false;
        const CUserParameter read = Read(bytes, ok);
        ASSERT_TRUE(ok) << bytes.size();
        EXPECT_EQ(read.name.Text(), u"Parameter 1");
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.hidden, c.hidden);
        if (c.text == u"12.5") {
            EXPECT_EQ(Written(read), kVersion2);
        }
    }
}

TEST(UserParameterTest, RecordCutAnywhereFailsWithTheDefaults)
{
    // Tries each proper prefix, from no bytes up to one byte short. Comparing written forms covers
    // name, value and flag together, so a name read before the cut must not remain.
    for (const std::string& whole : {kVersion2, kVersion1, TextForm(u"12.5")}) {
        for (std::size_t length = 0; length < whole.size(); ++length) {
            bool ok = true;
            const CUserParameter read = Read(whole.substr(0, length), ok);
            EXPECT_FALSE(ok) << length;
            EXPECT_EQ(Written(read), Written(CUserParameter())) << length;
        }
    }
}

}  // namespace VESTRA_TEST_FILE
