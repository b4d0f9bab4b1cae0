/*
 * Keeps a picture as decoded images and composes it on m_surface, which the event filter paints
 * into the bound control. A GIF with several images fills m_frames; any other picture goes into
 * m_single. Draw starts the animation, after which ShowCurrentFrame and OnFrameTimeUp take turns:
 * one draws a frame and starts the timer, the other disposes of the frame and moves on. After the
 * last frame the listeners are told. The m_ready flag guards drawing and painting, and m_playing
 * tells a running animation from a stopped one.
 */
#include "ui/picture/PictureEx.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "ui/picture/FrameTimer.h"
#include "ui/picture/GifFile.h"

namespace {

// A frame shows at least this long; also the time of a frame that names no delay.
constexpr std::uint32_t kShortestFrameMs = 100;
constexpr int kShortestNamedDelay = 4;  // hundredths; shorter delays show kShortestFrameMs

// Makes a copy, so the result does not depend on the vector's lifetime.
QByteArray ToByteArray(const std::vector<std::uint8_t>& data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
}

// A side of 4096 passes and 4097 does not; a null image, with sides of 0, fails too.
bool SizeIsSound(int width, int height) {
    return width > 0 && height > 0 && width <= CPictureEx::kMaxSide && height <= CPictureEx::kMaxSide;
}

}  // namespace

CPictureEx::CPictureEx(const CFileSpec& directory) : m_files(directory), m_timer(MakeQtFrameTimer()) {
    m_files.SetName(CStr(L"splash"));
}

CPictureEx::~CPictureEx() {
    Unload();
    if (m_control) m_control->removeEventFilter(this);
}

void CPictureEx::SubclassWidget(QWidget* control) {
    // Rebinding takes the filter off the old control first, so that it paints itself again.
    if (m_control) m_control->removeEventFilter(this);
    m_control = control;
    if (!control) return;
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this] { Stop(); });
    // Covers a picture loaded before the control was bound; in the other order MakeSurface does
    // the resizing.
    if (m_ready) control->resize(m_width, m_height);
}

CFileSpec CPictureEx::GetPictureFile() const {
    CFileSpec file(m_files);
    file.SetExtension(CStr(L"gif"));
    return file;
}

CFileSpec CPictureEx::GetSoundFile() const {
    CFileSpec file(m_files);
    file.SetExtension(CStr(L"wav"));
    return file;
}

bool CPictureEx::Load(const CFileSpec& path) {
    QFile file(QString::fromStdString(path.GetFullPath().ToUtf8()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    // readAll can return part of a file, so the error is checked before the bytes are used. Until
    // LoadData is called, the picture loaded earlier stays.
    if (file.error() != QFileDevice::NoError) return false;
    return LoadData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

bool CPictureEx::LoadData(const std::vector<std::uint8_t>& data) {
    // Everything old goes first, so a failed load leaves no picture rather than the previous one.
    Unload();
    m_isGif = IsGifData(data);
    bool loaded = false;
    if (m_isGif) {
        loaded = LoadGif(data);
    } else {
        m_single = QImage::fromData(ToByteArray(data));
        m_width = m_single.width();
        m_height = m_single.height();
        loaded = !m_single.isNull();
    }
    if (!loaded || !SizeIsSound(m_width, m_height) || !MakeSurface()) {
        Unload();
        return false;
    }
    return true;
}

bool CPictureEx::LoadGif(const std::vector<std::uint8_t>& data) {
    const std::optional<SGifFile> gif = ParseGif(data);
    if (!gif) return false;
    m_width = gif->screenWidth;
    m_height = gif->screenHeight;
    m_background = QColor::fromRgb(static_cast<QRgb>(gif->background));
    // Checked before the frames are decoded, so a GIF with a refused size costs no decoding.
    if (!SizeIsSound(m_width, m_height)) return false;
    if (gif->images.size() > 1) {
        for (const SGifImage& image : gif->images) {
            // Each image becomes a small GIF of its own, so Qt decodes it without composing it
            // over earlier frames; placing and disposal are done here.
            const std::vector<std::uint8_t> frameGif = BuildFrameGif(data, *gif, image);
            QImage decoded = QImage::fromData(ToByteArray(frameGif), "GIF");
            // A frame that does not decode is left out; the others still play.
            if (decoded.isNull()) continue;
            Frame frame;
            frame.image = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            frame.left = image.left;
            frame.top = image.top;
            frame.width = image.width;
            frame.height = image.height;
            frame.delay = image.delay;
            frame.disposal = image.disposal;
            m_frames.push_back(std::move(frame));
        }
        // One decoded frame is enough for the load to succeed.
        return !m_frames.empty();
    }
    m_single = QImage::fromData(ToByteArray(data), "GIF");
    return !m_single.isNull();
}

bool CPictureEx::MakeSurface() {
    m_surface = QImage(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
    // The image is null when its memory could not be had.
    if (m_surface.isNull()) return false;
    const QPalette palette = m_control ? m_control->palette() : QApplication::palette();
    // Disposal restores the dialog face; the surface starts as the window colour.
    m_background = palette.color(QPalette::Button);
    m_surface.fill(palette.color(QPalette::Base));
    if (m_control) m_control->resize(m_width, m_height);
    // Set last: from here on the event filter paints the surface in place of the control.
    m_ready = true;
    return true;
}

bool CPictureEx::Draw() {
    if (!m_ready) return false;
    if (m_frames.size() > 1) {
        // Drops a pending tick, so calling Draw during an animation starts it again at frame 0.
        Stop();
        m_currentFrame = 0;
        m_playing = true;
        ShowCurrentFrame();
        return false;
    }
    if (m_single.isNull()) return false;
    {
        QPainter painter(&m_surface);
        // Stretches the picture to the full surface when its own size differs.
        painter.drawImage(QRect(0, 0, m_width, m_height), m_single);
    }
    Invalidate();
    return true;
}

void CPictureEx::ShowCurrentFrame() {
    if (m_currentFrame >= m_frames.size()) return;
    const Frame& frame = m_frames[m_currentFrame];
    const QRect rect(frame.left, frame.top, frame.width, frame.height);
    // Must come before the frame is drawn, or the saved pixels would already hold the frame.
    if (frame.disposal == 3) m_savedArea = m_surface.copy(rect);
    {
        QPainter painter(&m_surface);
        painter.drawImage(rect.topLeft(), frame.image);
    }
    Invalidate();
    m_timer->Start(FrameDuration(frame.delay), [this] { OnFrameTimeUp(); });
}

void CPictureEx::OnFrameTimeUp() {
    // A tick that arrives after Stop or Unload does nothing.
    if (!m_playing || m_currentFrame >= m_frames.size()) return;
    const Frame& frame = m_frames[m_currentFrame];
    const QRect rect(frame.left, frame.top, frame.width, frame.height);
    if (frame.disposal == 2) {
        QPainter painter(&m_surface);
        // Source mode overwrites the pixels, alpha included; normal blending would let the old
        // frame show through a translucent fill.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect, m_background);
    } else if (frame.disposal == 3 && !m_savedArea.isNull()) {
        QPainter painter(&m_surface);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(rect.topLeft(), m_savedArea);
    }
    m_savedArea = QImage();
    if (frame.disposal == 2 || frame.disposal == 3) Invalidate();
    if (m_currentFrame + 1 >= m_frames.size()) {
        // Cleared before the listeners run, so they find the animation ended. The last frame's
        // disposal has been applied by then too.
        m_playing = false;
        NotifyListeners();
        return;
    }
    ++m_currentFrame;
    ShowCurrentFrame();
}

void CPictureEx::Stop() {
    // The listeners stay registered, so a later animation that runs to its end still tells them.
    m_playing = false;
    m_timer->Stop();
}

void CPictureEx::Unload() {
    Stop();
    m_frames.clear();
    m_single = QImage();
    m_surface = QImage();
    m_savedArea = QImage();
    m_width = m_height = 0;
    m_background = QColor(0xFF, 0xFF, 0xFF);
    m_currentFrame = 0;
    m_isGif = false;
    m_ready = false;
    // With m_ready already false, the repaint asked for here is left to the control itself.
    Invalidate();
}

void CPictureEx::AddListener(CNotify* listener) {
    if (listener) m_listeners.push_back(listener);
}

void CPictureEx::NotifyListeners() {
    // The list is moved out before the calls, so a listener that adds itself again waits for the
    // next notification and does not disturb this loop.
    const std::vector<CNotify*> listeners = std::move(m_listeners);
    m_listeners.clear();
    for (CNotify* listener : listeners) listener->Notify();
}

std::uint32_t CPictureEx::GetFrameDuration(int frame) const {
    // A single picture has no frames, so its duration is 0 for any index.
    if (frame < 0 || frame >= GetFrameCount()) return 0;
    return FrameDuration(m_frames[static_cast<std::size_t>(frame)].delay);
}

std::uint32_t CPictureEx::FrameDuration(int delay) {
    // A frame without a graphic control extension (-1) shows as a short one rather than
    // holding the animation for good.
    if (delay > kShortestNamedDelay) return static_cast<std::uint32_t>(delay) * 10;
    return kShortestFrameMs;
}

void CPictureEx::SetFrameTimer(std::unique_ptr<IFrameTimer> timer) {
    // Refusing null keeps m_timer usable everywhere without a check.
    if (!timer) return;
    m_timer->Stop();
    m_timer = std::move(timer);
    // A frame waiting on the old timer goes on waiting on the new one.
    if (m_playing && m_currentFrame < m_frames.size())
        m_timer->Start(FrameDuration(m_frames[m_currentFrame].delay), [this] { OnFrameTimeUp(); });
}

void CPictureEx::Invalidate() {
    if (m_control) m_control->update();
}

bool CPictureEx::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_control && event->type() == QEvent::Paint && m_ready) {
        QPainter painter(m_control.data());
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        // Copies just the exposed area, pixel for pixel and unscaled.
        painter.drawImage(area.topLeft(), m_surface, area);
        // Returning true keeps the event from the control, whose own painting would cover the
        // picture.
        return true;
    }
    return false;
}
