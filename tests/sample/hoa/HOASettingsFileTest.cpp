// The heat-of-adsorption settings file: its bytes for a known editor state, what reads back,
// and cut, overlong and damaged files.
#include "sample/hoa/HOASettingsFile.h"

#include <gtest/gtest.h>

#include <string>

#include "sample/hoa/HOASettings.h"

namespace VESTRA_TEST_FILE {

namespace {

// Compares the writer's output with literal file texts and feeds the reader texts that are whole,
// old-style, cut or damaged. The state built here and the text constant below belong together: one
// is the writer's input, the other both its expected output and the reader's input. The reader
// fills the settings it is given line by line and reports how far it came, so the tests check the
// result and also what was stored before a fault. Numbers pass through 12 significant digits,
// which makes a round trip exact only for values that fit into them.
SHOASettings TwoSamples()
{
    SHOASettings s;
    s.volumes = {1.0, 1.0 / 3.0};
    s.samples = {{CStr(u"/data/a.SMP"), 77.123456789012345, "10"}, {CStr(u"/data/Probe-\u03A9.SMP"), 87.3, "11"}};
    s.headerFlag = 1;
    s.headerText = CStr(u"My report");
    s.logoFlag = 0;
    s.logoWidth = 2.0;
    s.logoHeight = 0.25;
    s.logoFile = CStr(u"/prog/orxlogo.emf");
    s.parts[0] = 1;
    s.parts[1] = 0;
    s.parts[2] = 1;
    s.destinationFileType = 3;
    s.destinationKind = 2;
    return s;
}

// Worked out from the file's table: 12 significant digits, trailing zeros dropped, one blank
// before each tick, UTF-8 for the path outside the legacy code page.
const std::string kTwoSamplesFile =
    "2\n1\n0.333333333333\n2\n/data/a.SMP\n77.123456789 1 0\n/data/Probe-\xCE\xA9.SMP\n87.3 1 1\n"
    "1\nMy report\n0 2 0.25\n/prog/orxlogo.emf\n1 0 1\n3 2\n0 0 0\n";

TEST(HOASettingsFile, WritesTheTableByteForByte)
{
    // The state has a header text of its own, so the default passed here must not appear in the
    // output.
    EXPECT_EQ(FormatHOASettings(TwoSamples(), u"Default header"), kTwoSamplesFile);
}

TEST(HOASettingsFile, EmptyHeaderAndLogoAreWrittenAsTheirDefaults)
{
    SHOASettings s;
    // With an empty header text the caller's default is written, while the logo's default name
    // comes from the writer itself. The list of volumes is not empty either: a new state starts
    // with 0.0001.
    EXPECT_EQ(FormatHOASettings(s, u"Heat of Adsorption Report"),
              "1\n0.0001\n0\n1\nHeat of Adsorption Report\n1 2 0.25\norxlogo.emf\n1 1 1\n1 0\n0 0 0\n");
}

TEST(HOASettingsFile, ReadsBackPathsTemperaturesTicksHeaderLogoPagesAndDestination)
{
    SHOASettings read;
    ASSERT_EQ(ReadHOASettings(kTwoSamplesFile, read), EHOASettingsRead::Complete);
    // One third comes back as the 12 digits of the file, not as the double that was written. In
    // the same way 77.123456789012345 returns as 77.123456789.
    EXPECT_EQ(read.volumes, (std::vector<double>{1.0, 0.333333333333}));
    ASSERT_EQ(read.samples.size(), 2u);
    EXPECT_EQ(read.samples[0].path.Text(), u"/data/a.SMP");
    EXPECT_EQ(read.samples[0].temperature, 77.123456789);
    EXPECT_EQ(read.samples[0].selection, "10");
    EXPECT_EQ(read.samples[1].path.Text(), u"/data/Probe-\u03A9.SMP");
    EXPECT_EQ(read.samples[1].temperature, 87.3);
    EXPECT_EQ(read.samples[1].selection, "11");
    EXPECT_EQ(read.headerFlag, 1);
    EXPECT_EQ(read.headerText.Text(), u"My report");
    EXPECT_EQ(read.logoFlag, 0);
    EXPECT_EQ(read.logoWidth, 2.0);
    EXPECT_EQ(read.logoHeight, 0.25);
    EXPECT_EQ(read.logoFile.Text(), u"/prog/orxlogo.emf");
    EXPECT_EQ(read.parts[0], 1);
    EXPECT_EQ(read.parts[1], 0);
    EXPECT_EQ(read.parts[2], 1);
    EXPECT_EQ(read.destinationFileType, 3);
    EXPECT_EQ(read.destinationKind, 2);
}

TEST(HOASettingsFile, LegacyBytesAndWindowsLineEndsRead)
{
    // A file of the earlier program: Windows-1252 path, carriage returns, nonzero ticks as 1.
    SHOASettings read;
    // The byte E9 followed by a dot is not valid UTF-8, so the path is taken as Windows-1252. The
    // carriage returns must go as well, or they would stay at the ends of the path, the header and
    // the logo name.
    ASSERT_EQ(ReadHOASettings("1\r\n5\r\n1\r\n/d/caf\xE9.SMP\r\n77.3 7\r\n1\r\nH\r\n1 2 0.25\r\nlogo.emf\r\n1 1 1\r\n1 0\r\n0 0 0\r\n",
                              read),
              EHOASettingsRead::Complete);
    ASSERT_EQ(read.samples.size(), 1u);
    EXPECT_EQ(read.samples[0].path.Text(), u"/d/caf\u00E9.SMP");
    EXPECT_EQ(read.samples[0].selection, "1");
    EXPECT_EQ(read.headerText.Text(), u"H");
    EXPECT_EQ(read.logoFile.Text(), u"logo.emf");
}

TEST(HOASettingsFile, VolumeCountZeroReadsAsTheSingleDefaultVolume)
{
    SHOASettings read;
    // No volume line follows the count 0; the second 0 is already the number of samples.
    ASSERT_EQ(ReadHOASettings("0\n0\n1\nH\n1 2 0.25\nl\n1 1 1\n1 0\n0 0 0\n", read), EHOASettingsRead::Complete);
    EXPECT_EQ(read.volumes, std::vector<double>{0.0001});
}

TEST(HOASettingsFile, SamplesGoInTemperatureOrderAndAPathOnce)
{
    SHOASettings read;
    // The second "/b", at 20 K, is dropped because its path is held already, so the first one's
    // 87.3 K stands. "/c" ties with "/a" at 77.3 K and goes behind it.
    ASSERT_EQ(ReadHOASettings("1\n1\n4\n/b\n87.3 1\n/a\n77.3 1\n/b\n20 1\n/c\n77.3 0\n1\nH\n1 2 0.25\nl\n1 1 1\n1 0\n0 0 0\n",
                              read),
              EHOASettingsRead::Complete);
    ASSERT_EQ(read.samples.size(), 3u);
    EXPECT_EQ(read.samples[0].path.Text(), u"/a");
    EXPECT_EQ(read.samples[1].path.Text(), u"/c");
    EXPECT_EQ(read.samples[2].path.Text(), u"/b");
    EXPECT_EQ(read.samples[2].temperature, 87.3);
}

TEST(HOASettingsFile, TemperaturesShownInsideTheRangeAreHeldToIt)
{
    // DBathTemp: 0 .. 999 shown with three decimals.
    const struct {
        // 999.0004 is shown as 999.000, which lies in the range, so it is stored as 999. 1200 is
        // shown as outside the range and is kept as it is.
        const char* text;
        double held;
    } cases[] = {{"999.0004", 999.0}, {"-0.0004", 0.0}, {"1200", 1200.0}, {"-3", -3.0}};
    for (const auto& c : cases) {
        SHOASettings read;
        // The text ends after its only sample, so the result is not looked at; the sample is
        // stored by then.
        ReadHOASettings(std::string("1\n1\n1\n/a\n") + c.text + " 1\n", read);
        ASSERT_EQ(read.samples.size(), 1u) << c.text;
        EXPECT_EQ(read.samples[0].temperature, c.held) << c.text;
    }
}

TEST(HOASettingsFile, CutOverlongAndDamagedFilesKeepWhatWasRead)
{
    const std::string path255 = "/" + std::string(254, 'p');
    const std::string path256 = "/" + std::string(255, 'p');
    // What follows the samples in a whole file. Its last six characters are the line "0 0 0" and
    // its line break; one case cuts them off and still expects a complete read.
    const std::string tail = "1\nH\n1 2 0.25\nl\n1 1 1\n1 0\n0 0 0\n";
    // The counts are what must be held after the read. A volume or sample enters its list once it
    // is whole: with two volumes and a single tick, the sample is not stored. A count in the file
    // is only a claim, so 4000000000 samples end at the one that is there. A header that is too
    // long is dropped, not shortened.
    const struct {
        const char* name;
        std::string text;
        EHOASettingsRead result;
        std::size_t volumes;
        std::size_t samples;
        std::u16string header;
    } cases[] = {
        {"empty", "", EHOASettingsRead::Unreadable, 1, 0, u""},
        {"words", "abc\n", EHOASettingsRead::Unreadable, 1, 0, u""},
        {"cut in the volumes", "3\n1\n2\n", EHOASettingsRead::Damaged, 2, 0, u""},
        {"no sample count", "1\n1\n", EHOASettingsRead::Damaged, 1, 0, u""},
        {"sample count beyond the file", "1\n1\n4000000000\n/a\n77.3 1\n", EHOASettingsRead::Damaged, 1, 1, u""},
        {"volume count of 65536 cut short", "65536\n1\n2\n", EHOASettingsRead::Damaged, 2, 0, u""},
        {"ticks cut short", "2\n1\n2\n1\n/a\n77.3 1\n", EHOASettingsRead::Damaged, 2, 0, u""},
        {"text for a temperature", "1\n1\n2\n/a\n77.3 1\n/b\nwarm 1\n", EHOASettingsRead::Damaged, 1, 1, u""},
        {"path of 255 characters", "1\n1\n1\n" + path255 + "\n77.3 1\n" + tail, EHOASettingsRead::Complete, 1, 1, u"H"},
        {"path of 256 characters", "1\n1\n2\n/a\n77.3 1\n" + path256 + "\n77.3 1\n" + tail, EHOASettingsRead::Damaged,
         1, 1, u""},
        {"header of 1999 characters", "1\n1\n0\n1\n" + std::string(1999, 'h') + "\n1 2 0.25\nl\n1 1 1\n1 0\n0 0 0\n",
         EHOASettingsRead::Complete, 1, 0, std::u16string(1999, u'h')},
        {"header of 2000 characters", "1\n1\n0\n1\n" + std::string(2000, 'h') + "\n1 2 0.25\nl\n1 1 1\n1 0\n",
         EHOASettingsRead::Damaged, 1, 0, u""},
        {"without the last line", "1\n1\n0\n" + tail.substr(0, tail.size() - 6), EHOASettingsRead::Complete, 1, 0,
         u"H"},
        {"cut in the destination", "1\n1\n0\n1\nH\n1 2 0.25\nl\n1 1 1\n1", EHOASettingsRead::Damaged, 1, 0, u"H"},
    };
    for (const auto& c : cases) {
        // Fresh settings for each case: the single volume expected of unreadable texts is the
        // default that the object starts with.
        SHOASettings read;
        EXPECT_EQ(ReadHOASettings(c.text, read), c.result) << c.name;
        EXPECT_EQ(read.volumes.size(), c.volumes) << c.name;
        EXPECT_EQ(read.samples.size(), c.samples) << c.name;
        EXPECT_TRUE(read.headerText.Text() == c.header) << c.name;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
