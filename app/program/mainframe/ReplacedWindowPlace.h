#pragma once
// What the user sees of a document window that Save As replaces with a window over the
// new file: its place and size, maximised or not, the page of its view list, the editor
// shown and the field that held the focus. The new window takes it over and becomes the
// active one, so the user goes on where they were.
#include <QRect>

class CContainer;

struct SReplacedWindowPlace {
    QRect geometry;
    bool maximised = false;
    int view = -1;
    int editor = -1;
    int focusedControl = 0;
};

SReplacedWindowPlace PlaceOfWindow(CContainer& window);
// Shows the window as the place says and makes it the active window with the focus on
// the same field (else where the window puts it).
void TakeOverPlace(CContainer& window, const SReplacedWindowPlace& place);
