#pragma once
// The geometry of the service-test run view: the upper pane's share of the height (the
// setting "BodyPos", section "private"), the two panes laid out by it and the divider
// between them that the operator drags.

struct SScrPaneRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct SScrPaneLayout {
    SScrPaneRect upper;
    SScrPaneRect lower;
    bool lowerShown = false;
};

class CStr;

inline constexpr double kBodyPosDefault = 0.5;
inline constexpr double kBodyPosMin = 0.1;
inline constexpr double kBodyPosMax = 0.9;

// Into 0.1 ... 0.9; a value that is not a finite number gives the default, so that no NaN
// reaches the panes' integer heights.
double ClampBodyPos(double share);
// The stored text as "%lf" reads it (leading blanks, an optional sign; text that is no
// number reads as 0), clamped.
double ParseBodyPos(const CStr& text);
// The setting, at most 32 characters, default "0.5".
double ReadBodyPos();
// Written as "%f" writes it ("0.500000").
void WriteBodyPos(double share);

// The panes of a view w wide whose panes may use the height h (client height − 60): one
// pane with fewer than 2 parts, else two split by the share with the divider between.
SScrPaneLayout LayoutScrPanes(int w, int h, int parts, double share);
// Whether y lies on the divider of panes laid out at the client height splitHeight.
bool IsOverScrDivider(int y, int splitHeight, double share);
// The share after the divider was dropped at y in a client area of the height: the drop's
// place over the panes' span, clamped. A span of 0 or less (a view too low for its panes)
// leaves the share as it was.
double DragScrDivider(int y, int clientHeight, double share);
