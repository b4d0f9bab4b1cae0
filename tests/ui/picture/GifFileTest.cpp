/*
 * Feeds small GIFs assembled in memory by GifBuilder to ParseGif and checks the blocks it finds,
 * then has BuildFrameGif cut one image out and decodes the result with Qt. Nearly all tests start
 * from the same three-image file, whose offsets in the parsed result also tell a test where to cut
 * or damage the bytes. Input without a whole header and colour table must be refused, while damage
 * further on only shortens the list of images.
 */
#include "ui/picture/GifFile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include "tests/ui/picture/GifBuilder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Pixel value 1 is red, 2 green and 3 blue. The entries carry no alpha, so decoded pixels are
// masked with 0xFFFFFF before comparing.
const std::vector<std::uint32_t> kPalette = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};

// The three images differ in place, size, delay and disposal, so a value taken from the wrong
// image shows up. The third has no control block, and the comment extension ahead of the first
// must be stepped over.
std::vector<std::uint8_t> ThreeFrames() {
    GifTestFrame second = GifBuilder::Solid(1, 2, 2, 1, 2);
    second.delay = 25;
    second.disposal = 2;
    GifTestFrame third = GifBuilder::Solid(3, 3, 1, 1, 3);
    third.control = false;
    GifTestFrame first = GifBuilder::Solid(0, 0, 4, 4, 1);
    first.delay = 3;
    first.disposal = 3;
    return GifBuilder(4, 4, kPalette, 2).AddComment("made for a test").Add(first).Add(second).Add(third).Build();
}

TEST(GifFileTest, WalksTheBlocksOfEveryImage) {
    const std::vector<std::uint8_t> data = ThreeFrames();
    const std::optional<SGifFile> gif = ParseGif(data);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->screenWidth, 4);
    EXPECT_EQ(gif->screenHeight, 4);
    EXPECT_TRUE(gif->hasGlobalTable);
    // 6 bytes of signature and 7 of screen description, then 4 palette entries of 3 bytes: 25.
    EXPECT_EQ(gif->headerEnd, 13u + 12u);
    EXPECT_EQ(gif->background, 0x00FF00u);  // entry 2
    ASSERT_EQ(gif->images.size(), 3u);

    struct Expected {
        int left, top, width, height, delay, disposal;
        std::size_t controls;
    };
    // The third row shows what a missing control block gives: delay -1, which keeps it apart from
    // a written delay of 0, and disposal 0. The first row counts one control, so the comment
    // extension is not among them.
    const Expected expected[] = {{0, 0, 4, 4, 3, 3, 1}, {1, 2, 2, 1, 25, 2, 1}, {3, 3, 1, 1, -1, 0, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        const SGifImage& image = gif->images[i];
        EXPECT_EQ(image.left, expected[i].left) << i;
        EXPECT_EQ(image.top, expected[i].top) << i;
        EXPECT_EQ(image.width, expected[i].width) << i;
        EXPECT_EQ(image.height, expected[i].height) << i;
        EXPECT_EQ(image.delay, expected[i].delay) << i;
        EXPECT_EQ(image.disposal, expected[i].disposal) << i;
        EXPECT_EQ(image.controls.size(), expected[i].controls) << i;
        EXPECT_EQ(data[image.image.begin], 0x2C) << i;
    }
}

TEST(GifFileTest, AFrameCutOutDecodesToExactlyItsImage) {
    const std::vector<std::uint8_t> data = ThreeFrames();
    const std::optional<SGifFile> gif = ParseGif(data);
    ASSERT_TRUE(gif);
    // This image lies at (1, 2) on a 4 x 4 screen. Decoding to 2 x 1 shows that the cut-out has a
    // screen of the image's own size with the image moved to its origin.
    const std::vector<std::uint8_t> frame = BuildFrameGif(data, *gif, gif->images[1]);
    const QImage image =
        QImage::fromData(QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size())), "GIF");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(image.pixel(1, 0) & 0xFFFFFF, 0x00FF00u);
    // The cut-out keeps the global colour table and the frame's control block.
    const std::optional<SGifFile> cut = ParseGif(frame);
    ASSERT_TRUE(cut);
    ASSERT_EQ(cut->images.size(), 1u);
    EXPECT_EQ(cut->images[0].delay, 25);
    EXPECT_EQ(cut->images[0].left, 0);
    EXPECT_EQ(cut->images[0].top, 0);
}

TEST(GifFileTest, RefusesWhatIsNoGifOrHasNoWholeHeader) {
    // The sizes 0, 2, 13, 10 and 16 all differ, so the size in the message names the failing case.
    // In the last, 0x81 announces 12 bytes of colours but only 3 follow.
    const std::vector<std::vector<std::uint8_t>> refused = {
        {},
        {'G', 'I'},
        {'P', 'N', 'G', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0},
        {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
        // A global table announced but missing.
        {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x81, 0, 0, 1, 2, 3},
    };
    for (const auto& data : refused) EXPECT_FALSE(ParseGif(data)) << data.size();
}

TEST(GifFileTest, DataCutShortAnywhereGivesOnlyTheWholeImagesBeforeTheCut) {
    const std::vector<std::uint8_t> data = ThreeFrames();
    const std::optional<SGifFile> whole = ParseGif(data);
    ASSERT_TRUE(whole);
    // Starts at 25 bytes, as any shorter prefix lacks part of the header or table. The longest cut
    // drops just the closing 0x3B, so all three images must still be found.
    for (std::size_t size = 13 + 12; size < data.size(); ++size) {
        const std::vector<std::uint8_t> cut(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(size));
        const std::optional<SGifFile> gif = ParseGif(cut);
        ASSERT_TRUE(gif) << size;
        // An image's end is the offset just past it, so it is whole when end <= size. A control
        // block whose image was cut off adds nothing.
        std::size_t complete = 0;
        for (const SGifImage& image : whole->images)
            if (image.image.end <= size) ++complete;
        EXPECT_EQ(gif->images.size(), complete) << size;
    }
}

TEST(GifFileTest, AnUnknownIntroducerEndsTheWalk) {
    std::vector<std::uint8_t> data = ThreeFrames();
    const std::optional<SGifFile> whole = ParseGif(data);
    ASSERT_TRUE(whole);
    // Overwrite the introducer of the second frame's control block.
    data[whole->images[1].controls[0].begin] = 0x00;
    // The third image's bytes are intact but lie behind the damage, so it is lost along with the
    // second. The first is still returned.
    const std::optional<SGifFile> gif = ParseGif(data);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->images.size(), 1u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
