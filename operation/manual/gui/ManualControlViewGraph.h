#pragma once
// CManualControlViewGraph: the manual-control view whose widgets are placed from a
// schematic text. Each character cell stands for 8 x 8 pixels; a character is placed by
// the first prototype that claims it, a prototype that takes a parameter consumes the
// next character of the row, and blanks and '-' place nothing. The view owns the placed
// widgets; their creation order is the widget index.

#include <vector>

#include "operation/manual/gui/ManualControlViewBase.h"

class CManualControlViewGraph : public CManualControlViewBase {
public:
    static constexpr int kCell = 8;

    using CManualControlViewBase::CManualControlViewBase;
    ~CManualControlViewGraph() override;

    // Places the widgets of the rows (ended by a null row) from the prototypes (ended by a
    // null entry, kept by the caller); starts from an empty view each time.
    void LayOut(const char* const* rows, CMCControl* const* prototypes);

    CMCControl* GetControl(int index) const override;
    int GetControlCount() const override;
    // Up, left and previous give the previous focusable widget, the others the next one.
    int NeighbourUp(int index) const override;
    int NeighbourDown(int index) const override;
    int NeighbourLeft(int index) const override;
    int NeighbourRight(int index) const override;
    int NextControl(int index) const override;
    int PreviousControl(int index) const override;
    // Passes the flag to every placed widget, then keeps it.
    void EnableControls(bool on) override;

    const std::vector<CMCControl*>& GetFocusOrder() const { return focusOrder; }

private:
    void DeleteControls();
    // The next (previous) visible focusable widget with at most two wrap-arounds; 0 when
    // the widget is not a visible focusable one or none is found.
    int Neighbour(int index, bool forward) const;

    std::vector<CMCControl*> controls;
    std::vector<CMCControl*> focusOrder;
};
