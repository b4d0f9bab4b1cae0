// The reader of the high-pressure data files, against byte images laid out by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "sample/highpressure/KelvraSample.h"
#include "tests/sample/highpressure/KelvraFileImage.h"

namespace VESTRA_TEST_FILE {

using kelvra_image::CImage;

namespace {

// Builds byte images in memory, reads them through the importer's stream entry and compares what
// the getters give with the numbers laid out. Each test starts from a well-formed image and
// overwrites, cuts or extends it, so a failure points at one field or one length. Reading fills
// the importer as it goes and adds to its data list. That is why a failed read can still leave
// groups behind, and why separate cases take a fresh importer.
bool Read(CKelvraSample& importer, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    return importer.ReadDataFile(in);
}

TEST(KelvraSampleRead, FixedRecordsOfAFileWithoutGroups)
{
    CImage image(0);
    // "Abc" takes bytes 2 to 4 and byte 5 ends it, so the letters written from byte 6 on must not
    // show up in text 1.
    image.I16(0, 7).Text(2, "Abc").Bytes()[5] = '\0';
    image.Text(6, "xyz");  // after the zero: not part of text 1
    // All 32 letters have to come back: text 2 may not give up its last character to a terminating
    // zero.
    std::string allLetters(32, 'Q');
    image.Text(34, allLetters.c_str()).Version("5.20").F32(112, 2.5f);
    image.Text(kelvra_image::kEntries, "Sample 12").Text(kelvra_image::kEntries + 32, "Comment");
    image.F32(kelvra_image::kEntries + 128, 0.125f);
    image.I16(kelvra_image::kParameters, -196).I16(kelvra_image::kParameters + 686, 25);
    image.Adsorptive("CO2").Put<std::uint8_t>(kelvra_image::kParameters + 480, 2);
    image.DefaultFreeSpaces(11.5f, 22.25f).Volumes(5.0f, 10.0f);
    ASSERT_EQ(image.Bytes().size(), 1962u);

    CKelvraSample importer;
    EXPECT_TRUE(Read(importer, image.Bytes()));
    const auto& header = importer.GetHeader();
    EXPECT_EQ(header.leadingWord, 7);
    EXPECT_EQ(header.text1, CStr(u"Abc"));
    EXPECT_EQ(header.text2.GetLength(), 32);
    EXPECT_EQ(header.value, 2.5);
    EXPECT_EQ(importer.GetVersionDigit(), 5);
    EXPECT_EQ(importer.GetEntries()[0].text1, CStr(u"Sample 12"));
    EXPECT_EQ(importer.GetEntries()[0].text2, CStr(u"Comment"));
    EXPECT_EQ(importer.GetEntries()[0].value, 0.125);
    const auto& parameters = importer.GetParameters();
    // The file holds Celsius here: -196 plus 273.15 in single precision (273.1499938964844) gives
    // this value, and 25 gives the next one.
    EXPECT_EQ(parameters.temperature1, 77.14999389648438);
    EXPECT_EQ(parameters.temperature2, 298.1499938964844);
    EXPECT_EQ(parameters.adsorptiveName, CStr(u"CO2"));
    EXPECT_TRUE(parameters.flag);
    EXPECT_EQ(parameters.firstFreeSpace, 11.5);
    EXPECT_EQ(parameters.secondFreeSpace, 22.25);
    // The image's first volume argument, 5, arrives as secondVolume and its second, 10, as
    // firstVolume.
    EXPECT_EQ(parameters.secondVolume, 5.0);
    EXPECT_EQ(parameters.firstVolume, 10.0);
    EXPECT_TRUE(importer.GetDataList().empty());
}

TEST(KelvraSampleRead, KeepsTheFirstRecordOfEachGroup)
{
    CImage image(2);
    // The arguments are group, record, index and value. The two 99.0 sit in later records of their
    // groups and would surface if a later record replaced the first.
    image.Value(0, 0, 0, 1.0).Value(0, 1, 0, 99.0).Value(1, 0, 0, 2.0).Value(1, 3, 0, 99.0);
    image.Value(1, 0, 12, 4.5).Put<std::uint16_t>(kelvra_image::kGroups + kelvra_image::kGroupSize, 9);
    image.Bytes() += std::string(50, '\x7f');  // bytes after the last group are not read

    CKelvraSample importer;
    ASSERT_TRUE(Read(importer, image.Bytes()));
    ASSERT_EQ(importer.GetDataList().size(), 2u);
    EXPECT_EQ(importer.GetDataList()[0]->values[0], 1.0);
    EXPECT_EQ(importer.GetDataList()[1]->values[0], 2.0);
    EXPECT_EQ(importer.GetDataList()[1]->values[12], 4.5);
    EXPECT_EQ(importer.GetDataList()[1]->word1, 9);

    // A second file is appended behind the first.
    ASSERT_TRUE(Read(importer, CImage(1).Value(0, 0, 0, 3.0).Bytes()));
    ASSERT_EQ(importer.GetDataList().size(), 3u);
    EXPECT_EQ(importer.GetDataList()[2]->values[0], 3.0);
}

TEST(KelvraSampleRead, OnlyValueThreeDecidesOnCelsius)
{
    // When value 3 lies below the constant, values 3, 5, 7, 9 and 11 are all shifted by it. With
    // 35 in value 3, a value 11 of -196 becomes 77.15; with 308.15, a value 11 of 77 stays, small
    // as it is.
    struct Case {
        double v3, v11;
        double expected3, expected11, added;
    };
    const Case cases[] = {
        {35.0, -196.0, 308.1499938964844, 77.14999389648438, 273.1499938964844},
        {308.15, 77.0, 308.15, 77.0, 0.0},
        {273.15, 77.0, 273.15, 77.0, 0.0},  // above the single-precision constant
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v3);
        CImage image(1);
        image.Value(0, 0, 3, c.v3).Value(0, 0, 11, c.v11);
        image.Value(0, 0, 5, 1.0).Value(0, 0, 7, 2.0).Value(0, 0, 9, 3.0).Value(0, 0, 8, 4.0);
        CKelvraSample importer;
        ASSERT_TRUE(Read(importer, image.Bytes()));
        const auto& v = importer.GetDataList()[0]->values;
        EXPECT_EQ(v[3], c.expected3);
        EXPECT_EQ(v[11], c.expected11);
        EXPECT_EQ(v[5], 1.0 + c.added);
        EXPECT_EQ(v[7], 2.0 + c.added);
        EXPECT_EQ(v[9], 3.0 + c.added);
        // Value 8 lies between shifted ones and keeps its number in each case.
        EXPECT_EQ(v[8], 4.0);
    }
}

TEST(KelvraSampleRead, ShortFilesFail)
{
    // Ends inside record 2 of group 1: the records 0 of both groups were taken.
    CImage cut(2);
    // Two whole records of group 1 and 50 bytes of the third remain.
    cut.Bytes().resize(kelvra_image::kGroups + kelvra_image::kGroupSize + 2 * kelvra_image::kRecordSize + 50);
    CKelvraSample importer;
    EXPECT_FALSE(Read(importer, cut.Bytes()));
    EXPECT_EQ(importer.GetDataList().size(), 2u);

    // Ends before the group count, or inside the entries.
    for (std::size_t size : {0u, 100u, 500u, 1961u}) {
        SCOPED_TRACE(size);
        CKelvraSample other;
        EXPECT_FALSE(Read(other, CImage(0).Bytes().substr(0, size)));
        EXPECT_TRUE(other.GetDataList().empty());
    }

    // A count far beyond the file ends at the file's end.
    CImage huge(1);
    // One group is present, yet two entries are expected: the group at which the bytes run out has
    // its entry already when the read fails.
    huge.U32(kelvra_image::kGroupCount, 0xFFFFFFFFu);
    CKelvraSample counted;
    EXPECT_FALSE(Read(counted, huge.Bytes()));
    EXPECT_EQ(counted.GetDataList().size(), 2u);
}

TEST(KelvraSampleRead, VersionDigit)
{
    const std::pair<const char*, int> cases[] = {{"6.01", 6}, {"5", 5}, {"", 0}, {"   ", 0}, {"0.9", 0}, {"A1", 0}};
    for (const auto& [text, digit] : cases) {
        SCOPED_TRACE(text);
        CKelvraSample importer;
        // The result of the read is left aside. The digit must be the first character, so "A1"
        // gives 0, the same as an empty text or "0.9".
        Read(importer, CImage(0).Version(text).Bytes());
        EXPECT_EQ(importer.GetVersionDigit(), digit);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
