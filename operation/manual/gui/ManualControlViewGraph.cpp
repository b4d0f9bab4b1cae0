/*
 * Turns rows of characters into placed widgets and moves the focus among them. LayOut clones a
 * prototype for each claimed character into the owned list, whose positions are the widget
 * indices, and then collects the focusable ones in a second list that owns nothing. The direction
 * methods all go through Neighbour, which walks that second list and answers with an index into
 * the first.
 */
#include "operation/manual/gui/ManualControlViewGraph.h"

#include <algorithm>
#include <cstdint>

#include "operation/manual/gui/MCControl.h"

CManualControlViewGraph::~CManualControlViewGraph() { DeleteControls(); }

void CManualControlViewGraph::DeleteControls()
{
    for (CMCControl* widget : controls) delete widget;
    controls.clear();
}

void CManualControlViewGraph::LayOut(const char* const* rows, CMCControl* const* prototypes)
{
    DeleteControls();
    // The focus order and the pending list hold plain pointers to the widgets just deleted, so
    // both are emptied before anything new is placed.
    focusOrder.clear();
    ResetFocusAndPending();
    for (int r = 0; rows && rows[r]; ++r) {
        const char* row = rows[r];
        for (int c = 0; row[c] != 0; ++c) {
            const char cell = row[c];
            if (cell == ' ' || cell == '-') continue;
            CMCControl* prototype = nullptr;
            for (int p = 0; prototypes && prototypes[p]; ++p)
                if (prototypes[p]->GetChar() == cell) {
                    prototype = prototypes[p];
                    break;
                }
            if (!prototype) continue;
            // Column 5 of row 3 gives the point (40, 24). It is taken before a parameter moves the
            // column on, so the widget stands at its own character.
            const QPoint where(static_cast<std::uint16_t>(kCell * c), static_cast<std::uint16_t>(kCell * r));
            char parameter = 0;
            // The test for the row's end keeps the column from stepping past the closing zero; a
            // character that ends its row gets parameter 0.
            if (prototype->TakesParameter() && row[c + 1] != 0) parameter = row[++c];
            if (CMCControl* widget = prototype->Clone(where, parameter)) controls.push_back(widget);
        }
    }
    // Visibility is not asked here but at each move, so a widget hidden now can take the focus
    // later.
    for (CMCControl* widget : controls)
        if (widget->IsFocusable()) focusOrder.push_back(widget);
}

CMCControl* CManualControlViewGraph::GetControl(int index) const
{
    return index >= 0 && index < static_cast<int>(controls.size()) ? controls[index] : nullptr;
}

int CManualControlViewGraph::GetControlCount() const { return static_cast<int>(controls.size()); }

int CManualControlViewGraph::Neighbour(int index, bool forward) const
{
    const CMCControl* start = GetControl(index);
    // The 0 returned here is also the index of the first widget, so callers cannot tell the two
    // apart.
    if (!start || !start->IsFocusable() || !start->IsVisible()) return 0;
    const auto found = std::find(focusOrder.begin(), focusOrder.end(), start);
    if (found == focusOrder.end()) return 0;
    const int count = static_cast<int>(focusOrder.size());
    int place = static_cast<int>(found - focusOrder.begin());
    int wraps = 0;
    while (true) {
        if (forward) {
            if (place == count - 1) {
                place = 0;
                ++wraps;
            } else {
                ++place;
            }
        } else {
            if (place == 0) {
                place = count - 1;
                ++wraps;
            } else {
                --place;
            }
        }
        const CMCControl* candidate = focusOrder[place];
        // The place in the focus order is not the widget index: if only widgets 2 and 4 are
        // focusable, place 1 gives 4. The start passes this test too, so a lone candidate is found
        // again after one wrap.
        if (candidate->IsFocusable() && candidate->IsVisible())
            return static_cast<int>(std::find(controls.begin(), controls.end(), candidate) - controls.begin());
        if (wraps >= 2) return 0;
    }
}

int CManualControlViewGraph::NeighbourUp(int index) const { return Neighbour(index, false); }
int CManualControlViewGraph::NeighbourDown(int index) const { return Neighbour(index, true); }
int CManualControlViewGraph::NeighbourLeft(int index) const { return Neighbour(index, false); }
int CManualControlViewGraph::NeighbourRight(int index) const { return Neighbour(index, true); }
int CManualControlViewGraph::NextControl(int index) const { return Neighbour(index, true); }
int CManualControlViewGraph::PreviousControl(int index) const { return Neighbour(index, false); }

void CManualControlViewGraph::EnableControls(bool on)
{
    // Reaches only the widgets placed now; LayOut does not pass the flag to those it places later.
    for (CMCControl* widget : controls) widget->SetEnabled(on);
    CManualControlViewBase::EnableControls(on);
}
