#pragma once
// The arrangement of an instrument frame's client area (CInstrumentSystemFrame::OnSize):
// a header of two dialog-font lines plus 10 pixels across the top, a status view of its
// own height at the bottom, the wizard's button bar of two lines above it, the frame's
// status bar directly above the button bar, and the client view in what is left. The
// arithmetic is kept apart from the windows so that it reads and tests on its own.

struct SInstrumentFrameRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const SInstrumentFrameRect&, const SInstrumentFrameRect&) = default;
};

struct SInstrumentFrameLayout {
    SInstrumentFrameRect header;
    SInstrumentFrameRect statusView;
    SInstrumentFrameRect buttonBar;
    SInstrumentFrameRect statusBar;
    // The area given to the client view. Without a button bar there is no status bar and
    // its bottom stays 0, as the frame has always left it.
    SInstrumentFrameRect view;
};

struct SInstrumentFrameParts {
    // Two lines of the dialog font: 2 x (height + external leading).
    int lineHeight = 0;
    int width = 0;
    int height = 0;
    // The status view's preferred height; negative without a status view.
    int statusViewHeight = -1;
    bool hasButtonBar = false;
    // The main frame's status-bar height.
    int statusBarHeight = 23;
};

// Rectangles of the parts that exist; the header's is where a header would go (the top
// of the view lies below it whether there is a header or not).
SInstrumentFrameLayout LayOutInstrumentFrame(const SInstrumentFrameParts& parts);
