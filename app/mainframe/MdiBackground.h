#pragma once
// The main window's MDI background: a picture stretched over the client area (the dark
// shadow colour without one) and a faint emblem in its centre. The pictures are our own
// files beside the program, "Bkgnd.png" and "OrxCenterIcon"; the emblem's Windows
// metafile cannot be read here, so an SVG (where Qt reads SVG) or PNG of the same base name
// stands in for it.

#include <QImage>
#include <QMdiArea>
#include <filesystem>

class CMdiActivationKeeper;

// Alpha of the emblem over the background (of 255).
inline constexpr int kEmblemAlpha = 37;

struct SMdiPictures {
    QImage background;
    QImage emblem;
    // 0: loaded; any other value: absent (1 until loaded).
    int backgroundResult = 1;
    int emblemResult = 1;
};

// Loads both pictures from the folder; a picture that cannot be read leaves its result 1.
SMdiPictures LoadMdiPictures(const std::filesystem::path& folder);

// The background of a client area of the size.
QImage ComposeMdiBackground(const SMdiPictures& pictures, const QSize& size);

// The MDI client area painting that background; it recomposes it on every resize, so the
// emblem stays centred. It keeps the user in the window he was in (CMdiActivationKeeper).
class CMdiClientArea : public QMdiArea {
public:
    explicit CMdiClientArea(QWidget* parent = nullptr);
    ~CMdiClientArea() override;

    void SetPictures(SMdiPictures pictures);
    const SMdiPictures& GetPictures() const { return m_pictures; }
    CMdiActivationKeeper* GetActivationKeeper() const { return m_keeper; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Recompose();

    SMdiPictures m_pictures;
    CMdiActivationKeeper* m_keeper;
};
