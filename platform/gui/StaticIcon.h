#pragma once
// The picture of an icon static (SS_ICON): the icon drawn at the size Windows gives icons,
// 32 x 32, at the control's top left, or centred with SS_CENTERIMAGE.

class QIcon;
class QWidget;

namespace platform {

// Sets (STM_SETICON) the icon of a static made for an SS_ICON or SS_BITMAP control; a null
// icon clears the picture. Nothing for another kind of widget.
void SetStaticIcon(QWidget* control, const QIcon& icon);

// The icon shown; a null icon when there is none.
QIcon GetStaticIcon(const QWidget* control);

}  // namespace platform
