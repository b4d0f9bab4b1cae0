#pragma once
// The places of a wizard's views in its frame's view list: the frame reserves them, the
// wizard's views take them.

class CVXFrameInterface;
class CVXViewFrame;

inline constexpr int kStepViewPlace = 1;
inline constexpr int kButtonBarPlace = 2;

// Puts the view in its place; a frame that did not reserve the place gets it appended, so
// that the view still takes part in the frame's focus cycle.
void AddWizzardView(CVXViewFrame& frame, CVXFrameInterface* view, int place);
