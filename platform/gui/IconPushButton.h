#pragma once
// A push button with the icon style (BS_ICON): it shows its picture instead of its caption,
// which stays its window text (and its accessible name). Without a picture it shows the
// caption, so a missing icon never leaves a blank button.

#include <QPushButton>

namespace platform {

class IconPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit IconPushButton(QWidget* parent = nullptr);

    // The picture, drawn at the size Windows gives icons (32 x 32), smaller when the button
    // is too small for it; a null icon shows the caption again.
    void SetPicture(const QIcon& picture);
    bool ShowsPicture() const { return !icon().isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitIconSize();
};

}  // namespace platform
