#pragma once
// The maker of a manual-control schematic inside a script window: the unit's system hands
// it to the window's controller, which makes the view on its manual-control page. It gets
// the unit's configuration, the window's frame and the view's rectangle and answers the
// view's window (owned by the frame), or null for no view.

#include <functional>
#include <memory>

class CInstConfigBase;
class CVXViewFrame;
class QRect;
class QWidget;

using ManualControlViewMaker =
    std::function<QWidget*(const std::shared_ptr<CInstConfigBase>& config, CVXViewFrame* frame, const QRect& rect)>;
