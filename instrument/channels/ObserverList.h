#pragma once
// The observers of a channel, told in attach order. An observer may attach or detach
// while the channel tells the list: every running pass keeps its position here, so that
// a removal moves it back with the entries and nobody is skipped or told twice. The list
// grows as observers attach.

#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class TObserverList {
public:
    // False when the observer is listed already.
    bool Add(T* observer)
    {
        if (Contains(observer)) return false;
        m_observers.push_back(observer);
        return true;
    }

    void Remove(T* observer)
    {
        const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
        if (found != m_observers.end()) {
            const long removed = static_cast<long>(found - m_observers.begin());
            m_observers.erase(found);
            for (long* position : m_passes) {
                if (removed <= *position) --*position;
            }
        }
        if (m_refreshing == observer) m_refreshing = nullptr;
    }

    bool Contains(const T* observer) const
    {
        return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
    }
    std::size_t Size() const { return m_observers.size(); }

    // Calls tell(observer) for every observer.
    template <class Tell>
    void ForEach(Tell tell)
    {
        long position = 0;
        m_passes.push_back(&position);
        for (; position < static_cast<long>(m_observers.size()); ++position) tell(*m_observers[position]);
        m_passes.erase(std::find(m_passes.begin(), m_passes.end(), &position));
    }

    // Calls tell(observer, item) for items 0 to count - 1, stopping once the observer
    // has left the list.
    template <class Tell>
    void Refresh(T* observer, int count, Tell tell)
    {
        T* const previous = m_refreshing;
        m_refreshing = observer;
        for (int item = 0; item < count && m_refreshing == observer; ++item) tell(*observer, item);
        if (m_refreshing == observer) m_refreshing = previous;
    }

    // The observers left, e.g. to unhook them when the channel goes.
    const std::vector<T*>& Observers() const { return m_observers; }

private:
    std::vector<T*> m_observers;
    std::vector<long*> m_passes;
    T* m_refreshing = nullptr;
};
