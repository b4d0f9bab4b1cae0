#pragma once
// CStateViewList: the views a wizard state has made. A window's page switch can make a new
// view of the state before the old one is destroyed (windows go later, through the event
// loop), so the state keeps every view it has and, when it goes first, tells each one
// (View::ForgetState) so that no view reaches a deleted state. The newest is the current.

#include <algorithm>
#include <vector>

template <class View>
class CStateViewList {
public:
    CStateViewList() = default;
    CStateViewList(const CStateViewList&) = delete;
    CStateViewList& operator=(const CStateViewList&) = delete;
    ~CStateViewList() { ForgetAll(); }

    // Every view lets go of the state (the state goes, or stops showing itself).
    void ForgetAll()
    {
        const std::vector<View*> views = std::move(m_views);
        m_views.clear();
        m_current = nullptr;
        for (View* view : views)
            view->ForgetState();
    }
    template <class Action>
    void ForEach(Action action) const
    {
        for (View* view : m_views)
            action(*view);
    }

    void Attach(View* view)
    {
        if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
            m_views.push_back(view);
        m_current = view;
    }
    void Detach(View* view)
    {
        m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
        if (m_current == view)
            m_current = m_views.empty() ? nullptr : m_views.back();
    }
    View* Current() const { return m_current; }

private:
    std::vector<View*> m_views;
    View* m_current = nullptr;
};
