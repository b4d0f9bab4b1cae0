#pragma once
// The scratch lists of a walk that places anchors before the views placed against them
// (page layout and pagination): each view is placed once, and a view met again while its
// own anchors are being placed (a link cycle) is not entered again.

#include <algorithm>
#include <vector>

class CAnchorWalk {
public:
    // Whether the view is placed or is being placed.
    bool IsMet(const void* view) const { return Holds(m_placed, view) || Holds(m_inProgress, view); }
    void Enter(const void* view) { m_inProgress.push_back(view); }
    void Leave(const void* view)
    {
        m_inProgress.erase(std::remove(m_inProgress.begin(), m_inProgress.end(), view), m_inProgress.end());
    }
    void MarkPlaced(const void* view) { m_placed.push_back(view); }

private:
    static bool Holds(const std::vector<const void*>& list, const void* view)
    {
        return std::find(list.begin(), list.end(), view) != list.end();
    }

    std::vector<const void*> m_placed;
    std::vector<const void*> m_inProgress;
};
