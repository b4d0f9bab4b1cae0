#pragma once
// The adapter of a grid control (platform/gui/grid/GridCtrl.h): the common notifications of
// a control for the field that owns the grid, plus the grid's own (its listener, set while
// the adapter watches). The grid hands the keyboard focus to its in-place editor and back
// without a notification, as within one control; when the focus leaves the grid from the
// editor the field hears it lost the focus, after the edit has ended.

#include "platform/gui/ControlAdapter.h"

namespace platform {

class GridCtrl;
class IGridListener;

class GridAdapter : public ControlAdapter {
public:
    GridAdapter(GridCtrl* grid, IControlListener* listener, IGridListener* gridListener);
    ~GridAdapter() override;

    GridCtrl* Grid() const;
};

}  // namespace platform
