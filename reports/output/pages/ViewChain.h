#pragma once
// Walking a row of item views chained beside each other. A view links to the view it
// follows beside (slot 0) and to the view that follows it (slot 1). A walk follows slot 0
// when the direction is not 1 and slot 1 when it is not 0, each step only onward in its
// own direction, and takes in the views met except those placed below another item.
// Every view is met once, so a damaged chain that runs in a circle still ends.
//
// View provides GetLinkedView(slot) -> View* and IsPlacedBelow() -> bool.

#include <algorithm>
#include <cstddef>
#include <vector>

template <class View, class Visit>
void VisitBesideChain(View* start, int direction, Visit visit)
{
    visit(start);
    for (std::size_t slot : {std::size_t{0}, std::size_t{1}}) {
        if ((slot == 0 && direction == 1) || (slot == 1 && direction == 0))
            continue;
        std::vector<const View*> met{start};
        for (View* view = start->GetLinkedView(slot); view != nullptr; view = view->GetLinkedView(slot)) {
            if (std::find(met.begin(), met.end(), view) != met.end())
                break;
            met.push_back(view);
            if (!view->IsPlacedBelow())
                visit(view);
        }
    }
}
