/*
 * Runs CPictureExDlg on splash.gif and splash.wav files written to a temporary folder and checks
 * when it closes and what it shows. Modal tests block in RunModal, so whatever must happen
 * meanwhile hangs on a timer started beforehand, and a Watchdog ends a loop that would not return.
 * Modeless tests create the dialog on the heap, because it deletes itself when its window ends,
 * and learn of that end through a DestroyedObserver. Real timers drive the animation here, so the
 * delays are picked either short enough to wait for or long enough never to matter.
 */
#include "ui/picture/PictureExDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "tests/ui/picture/GifBuilder.h"

namespace VESTRA_TEST_FILE {

namespace {

const std::vector<std::uint32_t> kPalette = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every frame fills the 8 x 6 screen with one colour. 1 + i % 3 skips the white entry 0, giving
// red, green, blue and then red again. The delay is in hundredths of a second: 6 means 60 ms.
std::vector<std::uint8_t> Animation(int frames, int delay) {
    GifBuilder builder(8, 6, kPalette);
    for (int i = 0; i < frames; ++i) {
        GifTestFrame frame = GifBuilder::Solid(0, 0, 8, 6, static_cast<std::uint8_t>(1 + i % 3));
        frame.delay = delay;
        builder.Add(frame);
    }
    return builder.Build();
}

// Keeps the news of the dialog's end outside the dialog, which can no longer be asked once it has
// deleted itself. It is registered by address, so it has to outlive the dialog.
struct DestroyedObserver : CVXFormDialog::IObserver {
    bool destroyed = false;
    void OnDialogDestroyed() override { destroyed = true; }
};

// Ends any modal loop a broken dialog would leave running, so a failure cannot hang the run.
class Watchdog {
public:
    // Construct it just before RunModal: its timer fires from the modal loop that it guards.
    // Leaving the scope destroys the timer, so a test that finishes in time is not disturbed.
    explicit Watchdog(int milliseconds) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            fired = true;
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            // Goes over all top-level dialogs as well, since close() can be ignored by a widget
            // while done() ends the loop of a QDialog.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->done(QDialog::Rejected);
        });
        m_timer.start(milliseconds);
    }
    bool fired = false;

private:
    QTimer m_timer;
};

class PictureExDlgTest : public ::testing::Test {
protected:
    // The sound file holds just the four letters RIFF. The dialog needs it to be there, but these
    // tests check nothing about playback.
    void WriteSplash(const std::vector<std::uint8_t>& picture, bool withSound = true) {
        WriteFile(folder / "splash.gif", picture);
        if (withSound) WriteFile(folder / "splash.wav", {'R', 'I', 'F', 'F'});
    }
    // The trailing slash makes the path name a folder, in which the dialog looks for its two
    // files.
    CFileSpec Directory() const { return CFileSpec(CStr::FromUtf8(folder.Path().string() + "/")); }

    TempFolder folder;
};

TEST_F(PictureExDlgTest, AMissingOrUnreadablePictureOrSoundClosesAtOnceUnseen) {
    struct Case {
        const char* name;
        bool picture, sound, readable;
    };
    const Case cases[] = {
        {"nothing", false, false, true},
        {"no sound", true, false, true},
        {"no picture", false, true, true},
        {"damaged picture", true, true, false},
    };
    // Each case has a folder of its own, so no file of an earlier case can stand in for one that
    // should be missing.
    for (const Case& c : cases) {
        TempFolder here;
        if (c.picture) {
            const std::vector<std::uint8_t> bytes =
                c.readable ? Animation(2, 10) : std::vector<std::uint8_t>{'G', 'I', 'F', 'x'};
            WriteFile(here / "splash.gif", bytes);
        }
        if (c.sound) WriteFile(here / "splash.wav", {'R', 'I', 'F', 'F'});
        CPictureExDlg dialog(nullptr, CFileSpec(CStr::FromUtf8(here.Path().string() + "/")));
        bool shown = false;
        QTimer probe;
        // With an interval of 0 the probe runs on each pass of the event loop. A visible window
        // still counts as unseen if it is fully transparent and at most 1 x 1 pixel. Once set,
        // shown stays set, so a brief flash is caught too.
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (QDialog* window = dialog.GetDialog(); window && window->isVisible())
                shown = shown || window->windowOpacity() > 0.0 || window->width() > 1 || window->height() > 1;
        });
        probe.start(0);
        Watchdog watchdog(10000);
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_FALSE(dialog.RunModal()) << c.name;
        EXPECT_FALSE(watchdog.fired) << c.name;
        EXPECT_FALSE(shown) << c.name;
        // Five seconds is half the watchdog's time, so a slow close fails here even when the
        // dialog does end by itself.
        EXPECT_LT(elapsed.elapsed(), 5000) << c.name;
        EXPECT_FALSE(dialog.GetPicture().IsPlaying()) << c.name;
    }
}

TEST_F(PictureExDlgTest, AnAnimationPlaysOnceWithItsDelaysAndThenCloses) {
    // Three frames of 60 ms each: the dialog stays at least their time.
    WriteSplash(Animation(3, 6));
    CPictureExDlg dialog(nullptr, Directory());
    Watchdog watchdog(20000);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(dialog.RunModal());
    EXPECT_FALSE(watchdog.fired);
    // 3 x 60 ms is 180 ms. The 15 ms taken off allow for timers that fire slightly early, so 165
    // ms is the least accepted.
    EXPECT_GE(elapsed.elapsed(), 3 * 60 - 15);
    // Index 2 is the last of three frames: the animation stops there and does not return to the
    // first.
    EXPECT_EQ(dialog.GetPicture().GetCurrentFrame(), 2u);
    EXPECT_FALSE(dialog.GetPicture().IsPlaying());
}

TEST_F(PictureExDlgTest, TheDialogIsABorderlessWindowOfThePicturesSize) {
    // 500 hundredths keep the first frame up for 5 s, so the checks below find it still playing
    // and red.
    WriteSplash(Animation(2, 500));
    auto* dialog = new CPictureExDlg(nullptr, Directory());
    DestroyedObserver observer;
    dialog->AddObserver(&observer);
    ASSERT_TRUE(dialog->CreateModeless(nullptr));
    QDialog* window = dialog->GetDialog();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), QSize(8, 6));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog->GetPicture().IsPlaying());
    QWidget* control = dialog->GetDlgItem(CPictureExDlg::kPictureControlId);
    ASSERT_TRUE(control);
    EXPECT_EQ(control->size(), QSize(8, 6));
    EXPECT_EQ(control->grab().toImage().pixel(4, 3), 0xFFFF0000u);  // the first frame, red
    // The end is reported before DestroyWindow returns. The dialog must not be used after this
    // call.
    dialog->DestroyWindow();
    EXPECT_TRUE(observer.destroyed);
}

TEST_F(PictureExDlgTest, AClickDuringTheAnimationClosesTheDialogAndStopsIt) {
    WriteSplash(Animation(3, 500));  // 5 s a frame: only the click can end it in time
    auto* dialog = new CPictureExDlg(nullptr, Directory());
    DestroyedObserver observer;
    dialog->AddObserver(&observer);
    ASSERT_TRUE(dialog->CreateModeless(nullptr));
    QWidget* control = dialog->GetDlgItem(CPictureExDlg::kPictureControlId);
    ASSERT_TRUE(control);
    ASSERT_TRUE(dialog->GetPicture().IsPlaying());
    // The click goes to the picture control, which covers the whole window, and not to the dialog
    // itself.
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // The dialog closes once the click is handled (and, being modeless, deletes itself).
    EXPECT_TRUE(QTest::qWaitFor([&] { return observer.destroyed; }, 5000));
}

TEST_F(PictureExDlgTest, AStillPictureStaysUntilClicked) {
    // A single image makes a still picture, which has no last frame to close the dialog.
    WriteSplash(GifBuilder(5, 5, kPalette).Add(GifBuilder::Solid(0, 0, 5, 5, 3)).Build());
    CPictureExDlg dialog(nullptr, Directory());
    bool openBeforeClick = false;
    // Fires inside the loop of RunModal. It notes that the window is still open after 300 ms and
    // only then clicks, which lets RunModal return.
    QTimer::singleShot(300, [&] {
        QDialog* window = dialog.GetDialog();
        openBeforeClick = window && window->isVisible();
        if (QWidget* control = dialog.GetDlgItem(CPictureExDlg::kPictureControlId))
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    });
    Watchdog watchdog(20000);
    EXPECT_FALSE(dialog.RunModal());
    EXPECT_TRUE(openBeforeClick);
    EXPECT_FALSE(watchdog.fired);
    // A still picture reports 0 frames, not 1.
    EXPECT_EQ(dialog.GetPicture().GetFrameCount(), 0);
}

TEST_F(PictureExDlgTest, ARightClickDoesNotCloseIt) {
    WriteSplash(Animation(2, 500));
    auto* dialog = new CPictureExDlg(nullptr, Directory());
    DestroyedObserver observer;
    dialog->AddObserver(&observer);
    ASSERT_TRUE(dialog->CreateModeless(nullptr));
    QTest::mouseClick(dialog->GetDlgItem(CPictureExDlg::kPictureControlId), Qt::RightButton);
    // What a left click sets off comes as queued calls (the close, then the window's end):
    // running the queue a few rounds shows whether the right click set off the same.
    for (int round = 0; round < 5; ++round) {
        // Deferred deletes are asked for by type, because the general call can leave them queued
        // when no event loop is running.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(observer.destroyed);
    EXPECT_TRUE(dialog->GetPicture().IsPlaying());
    // The dialog is still open at this point, so the test has to end it itself for it to be
    // deleted.
    dialog->DestroyWindow();
    EXPECT_TRUE(observer.destroyed);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
