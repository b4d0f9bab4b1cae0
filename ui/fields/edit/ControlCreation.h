#pragma once
// Making a field's control at once, in code, as a dialog template would: the
// control class's widget with the style, placed in pixels in the view's window,
// with the shared dialog font and the text.

#include <cstdint>

class CStr;
class IFieldOwner;
class QRect;
class QWidget;

// Null when the view has no window or the class is unknown.
QWidget* CreateFieldControl(IFieldOwner* owner, const char* className, const QRect& rect, std::uint32_t style,
                            int controlId, const CStr& text);
