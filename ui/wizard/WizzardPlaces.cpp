#include "ui/wizard/WizzardPlaces.h"

#include "ui/frames/VXViewFrame.h"

void AddWizzardView(CVXViewFrame& frame, CVXFrameInterface* view, int place) {
    if (static_cast<std::size_t>(place) < frame.GetViews().size())
        frame.AddView(view, place);
    else
        frame.AddView(view);
}
