/*
 * Connects a grid to its field: sets the grid's listener for the adapter's lifetime and passes the
 * grid's focusLeft on as a lost focus.
 */
#include "platform/gui/grid/GridAdapter.h"

#include "platform/gui/grid/GridCtrl.h"

namespace platform {

GridAdapter::GridAdapter(GridCtrl* grid, IControlListener* listener, IGridListener* gridListener)
    : ControlAdapter(grid, listener) {
    if (!grid) return;
    grid->SetListener(gridListener);
    connect(grid, &GridCtrl::focusLeft, this, [this](QWidget* gaining) {
        if (IControlListener* target = Deliverable()) target->OnControlKillFocus(gaining);
    });
}

GridAdapter::~GridAdapter() {
    // A grid that outlives the adapter must not keep the listener.
    if (GridCtrl* grid = Grid()) grid->SetListener(nullptr);
}

GridCtrl* GridAdapter::Grid() const { return qobject_cast<GridCtrl*>(Widget()); }

}  // namespace platform
