#include "platform/gui/IconPushButton.h"

#include <QStyleOptionButton>
#include <QPen>
#include <QStylePainter>
#include <algorithm>

#include "platform/gui/IconSide.h"

namespace platform {
namespace {

constexpr int kFrameRoom = 6;  // the button's frame and a little space around the picture
constexpr int kSmallestSide = 8;
constexpr int kFocusMarkWidth = 2;
constexpr int kFocusMarkInset = 2;

}  // namespace

IconPushButton::IconPushButton(QWidget* parent) : QPushButton(parent) {}

void IconPushButton::SetPicture(const QIcon& picture) {
    setIcon(picture);
    FitIconSize();
    update();
}

void IconPushButton::FitIconSize() {
    const int room = std::min(width(), height()) - kFrameRoom;
    const int side = std::clamp(room, kSmallestSide, kFullIconSide);
    setIconSize(QSize(side, side));
}

void IconPushButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    FitIconSize();
}

void IconPushButton::paintEvent(QPaintEvent* event) {
    if (!ShowsPicture()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // A picture button has no caption for the style to frame: the keyboard's place is marked
    // round the picture, plainly enough to find among a row of pictures.
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), kFocusMarkWidth);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(kFocusMarkInset, kFocusMarkInset, -kFocusMarkInset - 1, -kFocusMarkInset - 1));
    }
}

}  // namespace platform
