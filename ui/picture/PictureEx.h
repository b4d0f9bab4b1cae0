#pragma once
// CPictureEx: the picture control of the splash. It loads a picture (an animated GIF is
// split into its frames), draws it into an off-screen surface and paints that surface into
// the control it is bound to. An animation plays once, frame by frame, with each frame's own
// delay and disposal method, on a timer of the user-interface thread, and then tells its
// listeners; it does not loop, even when the GIF asks for it.
//
// Frame delays: above 4 hundredths a frame stays for its delay; 0 to 4 hundredths, and a
// frame without a graphic control extension, stay 100 ms.
//
// The splash has no sound: playing the "wav" file would take Qt Multimedia, which brings a
// whole media stack (FFmpeg, GStreamer, PulseAudio, Qt Quick) for one short sound.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"

class IFrameTimer;
class QWidget;

class CPictureEx : public QObject {
public:
    // A listener, told once when the animation has ended or the picture was clicked.
    class CNotify {
    public:
        virtual void Notify() = 0;

    protected:
        ~CNotify() = default;
    };

    // Pictures wider or higher than this are refused: a splash never needs more, and the
    // surface of a damaged header's size would not fit in memory.
    static constexpr int kMaxSide = 4096;

    // The picture files are "splash" in the directory: the file specification's directory part,
    // so give the folder with a trailing '/' (or any file in it).
    explicit CPictureEx(const CFileSpec& directory);
    ~CPictureEx() override;

    // Binds the control that shows the picture (watched, not owned): its painting becomes
    // the surface's, and its going stops the animation.
    void SubclassWidget(QWidget* control);
    QWidget* GetWidget() const { return m_control.data(); }

    CFileSpec GetPictureFile() const;  // "splash.gif" in the directory
    CFileSpec GetSoundFile() const;    // "splash.wav" in the directory

    // Reads the whole file and loads it; false when it cannot be read or is no picture.
    bool Load(const CFileSpec& path);
    // Loads a picture held in memory (GIF, or any format Qt reads).
    bool LoadData(const std::vector<std::uint8_t>& data);
    // Shows the picture: starts the animation of a GIF of more than one frame (and returns
    // false), otherwise draws the single picture once (true when it was drawn). False when
    // nothing is loaded.
    bool Draw();
    // Stops the animation where it is; the listeners are not told.
    void Stop();
    // Stops and forgets the picture and the surface.
    void Unload();

    void AddListener(CNotify* listener);
    // Tells each listener once and forgets them all.
    void NotifyListeners();

    QSize GetSize() const { return QSize(m_width, m_height); }
    bool IsGif() const { return m_isGif; }
    bool IsReady() const { return m_ready; }
    bool IsPlaying() const { return m_playing; }
    int GetFrameCount() const { return static_cast<int>(m_frames.size()); }
    unsigned int GetCurrentFrame() const { return m_currentFrame; }
    // The frame's time on screen, milliseconds.
    std::uint32_t GetFrameDuration(int frame) const;
    // The colour that disposal method 2 restores.
    QColor GetBackground() const { return m_background; }
    // What the control shows.
    const QImage& GetSurface() const { return m_surface; }

    // Replaces what times the frames (tests); the program's is a QTimer.
    void SetFrameTimer(std::unique_ptr<IFrameTimer> timer);

    // The time a frame of this delay (hundredths of a second; -1 for none) stays.
    static std::uint32_t FrameDuration(int delay);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Frame {
        QImage image;
        int left = 0, top = 0, width = 0, height = 0;
        int delay = -1;
        int disposal = 0;
    };

    bool LoadGif(const std::vector<std::uint8_t>& data);
    bool MakeSurface();
    void ShowCurrentFrame();
    void OnFrameTimeUp();
    void Invalidate();

    CFileSpec m_files;
    std::vector<Frame> m_frames;
    QImage m_single;
    std::vector<CNotify*> m_listeners;
    int m_width = 0, m_height = 0;
    QColor m_background = QColor(0xFF, 0xFF, 0xFF);
    QImage m_surface;
    QImage m_savedArea;  // under a frame with disposal method 3
    unsigned int m_currentFrame = 0;
    bool m_isGif = false;
    bool m_ready = false;
    bool m_playing = false;
    QPointer<QWidget> m_control;
    std::unique_ptr<IFrameTimer> m_timer;
};
