#pragma once
// The schematic widgets' pictures and cursors, drawn by the program itself by resource id.
// A picture strip holds the frames side by side (state frames, the mask frame, overlays);
// the strips of focusable widgets have a second row with the focused picture. State and
// overlay frames are black lines on transparent ground, the mask frame the opaque shape
// the widget's colour fills.

#include <QCursor>
#include <QImage>

// The strip of a picture id; a null image for an id without a picture.
QImage LoadSchematicPicture(unsigned int pictureId);
// The cursor of a cursor id (1046 valves and servo valves, 1048 elevators, 4067 heaters);
// the arrow for any other id.
QCursor LoadSchematicCursor(unsigned int cursorId);
