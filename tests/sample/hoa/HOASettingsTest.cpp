// The editor's sample list: order, one entry per path, names as shown, usable volumes and
// selections that grow with the volume list.
#include "sample/hoa/HOASettings.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

namespace {

// Exercises the free functions that keep the editor's sample vector in order: adding, trimming,
// naming for display, and the ticks. They work on plain vectors, so no editor or file is needed. A
// sample's selection is a text with one character per volume, and the last two tests rest on that
// layout.
TEST(HOASettings, SamplesSortByTemperatureEqualOnesAfter)
{
    std::vector<SHOASample> samples;
    EXPECT_TRUE(AddHOASample(samples, {CStr(u"/b"), 87.0, "1"}));
    EXPECT_TRUE(AddHOASample(samples, {CStr(u"/a"), 77.0, "1"}));
    EXPECT_TRUE(AddHOASample(samples, {CStr(u"/c"), 77.0, "1"}));
    // A held path is refused even with another temperature, and the entry keeps its 77 K. "/A" is
    // accepted below, since paths that differ in case count as different.
    EXPECT_FALSE(AddHOASample(samples, {CStr(u"/a"), 90.0, "1"}));
    EXPECT_TRUE(AddHOASample(samples, {CStr(u"/A"), 90.0, "1"}));
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[0].path.Text(), u"/a");
    EXPECT_EQ(samples[1].path.Text(), u"/c");
    EXPECT_EQ(samples[2].path.Text(), u"/b");
    EXPECT_EQ(samples[3].path.Text(), u"/A");
}

TEST(HOASettings, LongNamesShowThirtyCharactersAndDots)
{
    const std::u16string forty(40, u'n');
    // Forty characters are still shown whole; with one more, the name falls to 30 and three dots,
    // 33 in all.
    EXPECT_EQ(HOASampleDisplayName(CStr(u"/data/" + forty)).Text(), forty);
    EXPECT_EQ(HOASampleDisplayName(CStr(u"/data/" + forty + u"x")).Text(), std::u16string(30, u'n') + u"...");
}

// The list keeps its first 100; the rest come back in order, for the warning to name.
TEST(HOASettings, TrimmingKeepsTheFirstHundredSamples)
{
    for (const std::size_t count : {std::size_t{100}, std::size_t{102}}) {
        std::vector<SHOASample> samples;
        for (std::size_t i = 0; i < count; ++i)
            samples.push_back({CStr::FromUtf8("/s" + std::to_string(i)), 77.0, "1"});
        // Trims the vector in place and hands back what it took off. At exactly 100 samples
        // nothing is removed.
        const std::vector<SHOASample> removed = TrimHOASamples(samples);
        ASSERT_EQ(samples.size(), 100u) << count;
        EXPECT_EQ(samples.back().path.ToUtf8(), "/s99") << count;
        ASSERT_EQ(removed.size(), count - 100) << count;
        if (!removed.empty()) {
            EXPECT_EQ(removed[0].path.ToUtf8(), "/s100");
            EXPECT_EQ(removed[1].path.ToUtf8(), "/s101");
        }
    }
}

TEST(HOASettings, AVolumeIsUsableOnceTwoSamplesTickIt)
{
    // Volume 0 is ticked by "/a" alone and volume 1 by both. For volume 2 the text of "/b" has no
    // character, which counts as not ticked.
    std::vector<SHOASample> samples{{CStr(u"/a"), 77.0, "110"}, {CStr(u"/b"), 87.0, "01"}};
    EXPECT_FALSE(IsHOAVolumeUsable(samples, 0));
    EXPECT_TRUE(IsHOAVolumeUsable(samples, 1));
    EXPECT_FALSE(IsHOAVolumeUsable(samples, 2));
}

TEST(HOASettings, GrowingTicksNewVolumesAndKeepsOldCharacters)
{
    std::vector<SHOASample> samples{{CStr(u"/a"), 77.0, "10"}};
    GrowHOASelections(samples, 1);  // shrinking leaves the text
    EXPECT_EQ(samples[0].selection, "10");
    // Two characters are missing for four volumes, so "11" is added behind "10"; the old unticked
    // 0 stays.
    GrowHOASelections(samples, 4);
    EXPECT_EQ(samples[0].selection, "1011");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
