#pragma once
// The views of a simple instrument window: a main view over an optional middle and bottom
// view of fixed heights, each made by a factory when the window opens. The instrument
// systems (which stay free of windows) hand these to the window side, which makes the
// window's controller; a factory gets the unit's system and the window's frame and answers
// the view's window (owned by the frame), or null for no view.

#include <functional>

class CInstrumentSimpleFrame;
class CInstrumentSystemBase;
class QWidget;

using InstrumentViewFactory = std::function<QWidget*(CInstrumentSystemBase*, CInstrumentSimpleFrame*)>;

struct SInstrumentSimpleViews {
    InstrumentViewFactory mainViewFactory;
    int clientHeight = 0;
    int clientWidth = 0;
    InstrumentViewFactory bottomViewFactory;
    int bottomViewHeight = 0;
    InstrumentViewFactory middleViewFactory;
    int middleViewHeight = 0;
};
