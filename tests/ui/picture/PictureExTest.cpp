/*
 * Tests CPictureEx by loading pictures from memory and reading pixels from its surface. A
 * FakeFrameTimer takes the place of the real one and hands each requested wait and its callback to
 * a FakeClock, so no test waits for real time. Draw shows the first frame and asks for its wait,
 * and each Tick then stands for one wait running out, which brings the next frame or, after the
 * last, the end. Listeners count how often that end is announced.
 */
#include "ui/picture/PictureEx.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPalette>
#include <QTest>
#include <memory>

#include "tests/ui/picture/GifBuilder.h"
#include "ui/picture/FrameTimer.h"

namespace VESTRA_TEST_FILE {

namespace {

// Surface pixels are compared whole, so these carry a full alpha of 0xFF, unlike the palette
// entries below.
constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
const std::vector<std::uint32_t> kPalette = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
constexpr std::uint8_t kRedIndex = 1, kGreenIndex = 2, kBlueIndex = 3;

// Steps the frames by hand and records the waits asked for.
struct FakeClock {
    // One entry per Start, in milliseconds and in order, so the list gives the duration chosen for
    // each frame.
    std::vector<std::uint32_t> waits;
    std::function<void()> pending;
    int stops = 0;

    // Runs the waiting callback and returns false if there is none, which lets a loop play an
    // animation to its end.
    bool Tick() {
        if (!pending) return false;
        // The callback is taken out and pending cleared before the call, because the callback may
        // call Start and store the next one. Clearing afterwards would throw that away, and
        // calling it in place would overwrite a function while it runs.
        std::function<void()> tick = std::move(pending);
        pending = nullptr;
        tick();
        return true;
    }
};

// The picture owns its timer, so what the timer records lives in a FakeClock shared with the test.
class FakeFrameTimer : public IFrameTimer {
public:
    explicit FakeFrameTimer(std::shared_ptr<FakeClock> clock) : m_clock(std::move(clock)) {}
    void Start(std::uint32_t milliseconds, std::function<void()> tick) override {
        m_clock->waits.push_back(milliseconds);
        m_clock->pending = std::move(tick);
    }
    void Stop() override {
        m_clock->pending = nullptr;
        ++m_clock->stops;
    }

private:
    std::shared_ptr<FakeClock> m_clock;
};

struct CountingListener final : CPictureEx::CNotify {
    int told = 0;
    void Notify() override { ++told; }
};

class PictureExTest : public ::testing::Test {
protected:
    // The clock is declared before the picture and so exists when the timer is made here. The
    // timer has to be in place before any Draw, or the test would run on real time.
    PictureExTest() : picture(CFileSpec(L"/opt/vestra/")) { picture.SetFrameTimer(std::make_unique<FakeFrameTimer>(clock)); }

    // Reads the composed picture directly, without a widget.
    QRgb At(int x, int y) const { return picture.GetSurface().pixel(x, y); }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    CPictureEx picture;
    CountingListener listener;
};

TEST_F(PictureExTest, NamesTheSplashFilesInItsDirectory) {
    EXPECT_EQ(picture.GetPictureFile().GetFullPath(), CStr(L"/opt/vestra/splash.gif"));
    EXPECT_EQ(picture.GetSoundFile().GetFullPath(), CStr(L"/opt/vestra/splash.wav"));
}

TEST_F(PictureExTest, FramesFollowEachOtherWithTheirOwnDelaysAndEndOnce) {
    // Delays: 25 hundredths, 0 to 4 hundredths (100 ms), none at all (100 ms as well).
    GifTestFrame first = GifBuilder::Solid(0, 0, 4, 4, kRedIndex);
    // The waits expected below are 250, 100, 100 and 100: 25 hundredths are taken as written,
    // while 4, no control block and 0 all give 100.
    first.delay = 25;
    GifTestFrame second = GifBuilder::Solid(0, 0, 2, 2, kGreenIndex);
    second.delay = 4;
    GifTestFrame third = GifBuilder::Solid(2, 2, 2, 2, kBlueIndex);
    third.control = false;
    GifTestFrame fourth = GifBuilder::Solid(0, 0, 1, 1, kBlueIndex);
    fourth.delay = 0;
    ASSERT_TRUE(picture.LoadData(GifBuilder(4, 4, kPalette).Add(first).Add(second).Add(third).Add(fourth).Build()));
    picture.AddListener(&listener);
    ASSERT_EQ(picture.GetFrameCount(), 4);
    EXPECT_TRUE(picture.IsGif());
    EXPECT_EQ(picture.GetSize(), QSize(4, 4));

    EXPECT_FALSE(picture.Draw());  // an animation runs on
    EXPECT_TRUE(picture.IsPlaying());
    EXPECT_EQ(picture.GetCurrentFrame(), 0u);
    // The corner (3, 3) stays red through the second frame, which covers only (0, 0) to (1, 1),
    // and turns blue with the third. Frames are thus drawn over what is already there.
    EXPECT_EQ(At(3, 3), kRed);

    ASSERT_TRUE(clock->Tick());
    EXPECT_EQ(picture.GetCurrentFrame(), 1u);
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(3, 3), kRed);
    ASSERT_TRUE(clock->Tick());
    EXPECT_EQ(At(3, 3), kBlue);
    ASSERT_TRUE(clock->Tick());
    EXPECT_EQ(picture.GetCurrentFrame(), 3u);
    EXPECT_EQ(listener.told, 0);

    // The last frame gets its full wait too: four frames need four ticks, and only the fourth ends
    // the animation.
    ASSERT_TRUE(clock->Tick());
    EXPECT_FALSE(picture.IsPlaying());
    EXPECT_EQ(listener.told, 1);
    // Played once: no further wait, and the listeners are gone.
    EXPECT_FALSE(clock->pending);
    EXPECT_EQ(clock->waits, (std::vector<std::uint32_t>{250, 100, 100, 100}));
    // A second notification leaves the count at 1, as listeners are dropped once they have been
    // told.
    picture.NotifyListeners();
    EXPECT_EQ(listener.told, 1);
}

TEST_F(PictureExTest, EachDisposalMethodLeavesTheFramesPlaceAsItSays) {
    struct Case {
        int disposal;
        QRgb afterwards;  // at the frame's place once its time is up; 0: the background
    };
    // Methods 0 and 1 leave the green frame standing, 2 clears its place, and 3 brings back the
    // red that was there before. 5 has no defined meaning and is treated like 0.
    const Case cases[] = {{0, kGreen}, {1, kGreen}, {2, 0}, {3, kRed}, {5, kGreen}};
    for (const Case& c : cases) {
        GifTestFrame base = GifBuilder::Solid(0, 0, 4, 4, kRedIndex);
        GifTestFrame over = GifBuilder::Solid(1, 1, 2, 2, kGreenIndex);
        over.disposal = c.disposal;
        over.delay = 10;
        GifTestFrame last = GifBuilder::Solid(3, 3, 1, 1, kBlueIndex);
        // From the second case on, the picture is loaded again while the last frame of the case
        // before is still waiting.
        ASSERT_TRUE(picture.LoadData(GifBuilder(4, 4, kPalette).Add(base).Add(over).Add(last).Build()));
        picture.Draw();
        ASSERT_TRUE(clock->Tick());
        EXPECT_EQ(At(1, 1), kGreen) << c.disposal;
        EXPECT_EQ(At(0, 0), kRed) << c.disposal;
        // Disposal takes effect only when the next frame is due, so this tick first clears up
        // after the green frame and then draws the blue one at (3, 3), outside its place.
        ASSERT_TRUE(clock->Tick());
        // The background colour depends on the palette of the application, so it is asked of the
        // picture here, where the table just holds 0.
        const QRgb expected = c.disposal == 2 ? picture.GetBackground().rgba() : c.afterwards;
        EXPECT_EQ(At(1, 1), expected) << c.disposal;
        EXPECT_EQ(At(2, 2), expected) << c.disposal;
        // (0, 0) lies outside the frame's 2 x 2 place. Clearing the whole screen instead of that
        // place would fail here.
        EXPECT_EQ(At(0, 0), kRed) << c.disposal;
        EXPECT_EQ(At(3, 3), kBlue) << c.disposal;
    }
    // Disposal restores the face of the dialog, not the colour the file names.
    EXPECT_EQ(picture.GetBackground(), QApplication::palette().color(QPalette::Button));
}

TEST_F(PictureExTest, TransparentPixelsLetThePictureBelowShow) {
    GifTestFrame base = GifBuilder::Solid(0, 0, 2, 1, kRedIndex);
    GifTestFrame over;
    over.width = 2;
    over.pixels = {kGreenIndex, kBlueIndex};
    // Blue is declared transparent, so the pixels green, blue leave the red of the first frame
    // visible at (1, 0).
    over.transparent = kBlueIndex;
    ASSERT_TRUE(picture.LoadData(GifBuilder(2, 1, kPalette).Add(base).Add(over).Build()));
    picture.Draw();
    ASSERT_TRUE(clock->Tick());
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(1, 0), kRed);
}

TEST_F(PictureExTest, AGifOfOneImageIsAStillPictureWithoutTimer) {
    GifTestFrame only = GifBuilder::Solid(0, 0, 3, 2, kBlueIndex);
    // A delay that must have no effect: with one image there is nothing to move on to, and no wait
    // may be asked for.
    only.delay = 50;
    ASSERT_TRUE(picture.LoadData(GifBuilder(3, 2, kPalette).Add(only).Build()));
    picture.AddListener(&listener);
    EXPECT_EQ(picture.GetFrameCount(), 0);
    // Draw returns true for a still picture, which is complete at once, and false for an animation
    // that has just begun.
    EXPECT_TRUE(picture.Draw());
    EXPECT_FALSE(picture.IsPlaying());
    EXPECT_TRUE(clock->waits.empty());
    EXPECT_EQ(At(2, 1), kBlue);
    EXPECT_EQ(listener.told, 0);  // it stays until clicked
}

TEST_F(PictureExTest, OtherPictureFormatsShowAtTheirOwnSize) {
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // PNG is lossless, so the blue can be compared exactly after the round trip.
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    ASSERT_TRUE(picture.LoadData(std::vector<std::uint8_t>(png.begin(), png.end())));
    EXPECT_FALSE(picture.IsGif());
    EXPECT_EQ(picture.GetSize(), QSize(5, 3));
    EXPECT_TRUE(picture.Draw());
    EXPECT_EQ(At(4, 2), kBlue);
}

TEST_F(PictureExTest, WhatCannotBeShownIsRefusedAndLeavesNothingLoaded) {
    const std::vector<std::uint8_t> whole =
        GifBuilder(4, 4, kPalette).Add(GifBuilder::Solid(0, 0, 4, 4, 1)).Add(GifBuilder::Solid(0, 0, 1, 1, 2)).Build();
    const std::vector<std::vector<std::uint8_t>> refused = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'},
        std::vector<std::uint8_t>(whole.begin(), whole.begin() + 10),                    // header cut short
        GifBuilder(0, 4, kPalette).Add(GifBuilder::Solid(0, 0, 1, 1, 1)).Build(),          // no width
        GifBuilder(5000, 2, kPalette).Add(GifBuilder::Solid(0, 0, 1, 1, 1)).Build(),       // far too wide
        std::vector<std::uint8_t>(whole.begin(), whole.begin() + 13 + 12),               // no image at all
    };
    // A good picture is loaded first, so the first refusal also proves that the old picture is
    // dropped and not kept on show.
    ASSERT_TRUE(picture.LoadData(whole));
    for (const auto& data : refused) {
        EXPECT_FALSE(picture.LoadData(data)) << data.size();
        EXPECT_FALSE(picture.IsReady());
        EXPECT_EQ(picture.GetSize(), QSize(0, 0));
        EXPECT_FALSE(picture.Draw());
    }
    EXPECT_FALSE(picture.Load(CFileSpec(L"/nonexistent/splash.gif")));
}

TEST_F(PictureExTest, AnyCutOfAnAnimationLoadsOrIsRefusedWithoutHarm) {
    const std::vector<std::uint8_t> whole = GifBuilder(4, 4, kPalette)
                                                .Add(GifBuilder::Solid(0, 0, 4, 4, 1))
                                                .Add(GifBuilder::Solid(1, 1, 2, 2, 2))
                                                .Add(GifBuilder::Solid(0, 0, 1, 1, 3))
                                                .Build();
    // Runs from the empty file to the whole one, both included. A cut with two or three whole
    // images plays as an animation, and one with a single image is a still picture.
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        if (picture.LoadData(cut)) {
            picture.Draw();
            // Ends because an animation plays once and asks for no wait after its last frame.
            // Should it start over, the test would hang here.
            while (clock->Tick()) {
            }
        }
        EXPECT_FALSE(picture.IsPlaying()) << size;
    }
}

TEST_F(PictureExTest, StopHoldsTheAnimationWithoutTellingTheListeners) {
    ASSERT_TRUE(picture.LoadData(GifBuilder(2, 2, kPalette)
                                     .Add(GifBuilder::Solid(0, 0, 2, 2, 1))
                                     .Add(GifBuilder::Solid(0, 0, 2, 2, 2))
                                     .Build()));
    picture.AddListener(&listener);
    picture.Draw();
    picture.Stop();
    EXPECT_FALSE(picture.IsPlaying());
    // Draw had left a callback waiting. That it is gone shows that Stop reaches the timer and does
    // not merely change the picture's own state.
    EXPECT_FALSE(clock->pending);
    EXPECT_EQ(listener.told, 0);
    picture.Unload();
    EXPECT_FALSE(picture.IsReady());
    EXPECT_EQ(picture.GetFrameCount(), 0);
    // Without a picture the background is white. The button colour of the palette applies once one
    // is loaded.
    EXPECT_EQ(picture.GetBackground(), QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(PictureExTest, TheBoundControlTakesThePictureSizeAndShowsTheSurface) {
    QLabel control;
    // Bound before loading, so it is LoadData that has to give the control its size.
    picture.SubclassWidget(&control);
    GifTestFrame only = GifBuilder::Solid(0, 0, 6, 4, kGreenIndex);
    ASSERT_TRUE(picture.LoadData(GifBuilder(6, 4, kPalette).Add(only).Build()));
    EXPECT_EQ(control.size(), QSize(6, 4));
    picture.Draw();
    // grab() renders the label without showing it. The size check below expects one image pixel
    // for each widget pixel.
    const QImage shown = control.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(6, 4));
    EXPECT_EQ(shown.pixel(0, 0), kGreen);
    EXPECT_EQ(shown.pixel(5, 3), kGreen);
}

// Hundredths become milliseconds by a factor of 10, but anything below 5 gives 100, so 4 lasts
// longer than 5. The last value is the largest a 16-bit delay field holds, and its result no
// longer fits in 16 bits.
TEST(PictureExTimingTest, FrameDurations) {
    EXPECT_EQ(CPictureEx::FrameDuration(-1), 100u);
    EXPECT_EQ(CPictureEx::FrameDuration(0), 100u);
    EXPECT_EQ(CPictureEx::FrameDuration(4), 100u);
    EXPECT_EQ(CPictureEx::FrameDuration(5), 50u);
    EXPECT_EQ(CPictureEx::FrameDuration(25), 250u);
    EXPECT_EQ(CPictureEx::FrameDuration(65535), 655350u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
