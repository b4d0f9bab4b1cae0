#pragma once
// CBaseUnitsNotify: observer of the user's active units. An observer attaches
// itself on construction (at the front of one process-wide list) and detaches
// on destruction; notifications reach the newest observer first. An observer
// may destroy itself or others, or make new ones, while it is being notified:
// the walk continues with the observers still attached, and ones made during
// the walk are not told of that change.

#include <cstdint>

class CUnitsType;

class CBaseUnitsNotify {
public:
    CBaseUnitsNotify();
    // A copy is a new observer of its own.
    CBaseUnitsNotify(const CBaseUnitsNotify& other);
    CBaseUnitsNotify& operator=(const CBaseUnitsNotify& other);
    virtual ~CBaseUnitsNotify();

    // One type's active choice was set.
    virtual void OnUnitChanged(const CUnitsType& type, std::uint16_t choice);
    // The unit selection as a whole changed.
    virtual void OnUnitsChanged();

    // Tell every observer, newest first.
    static void NotifyUnitChanged(const CUnitsType& type, std::uint16_t choice);
    static void NotifyUnitsChanged();

private:
    void Attach();
    void Detach();
    template <class Call>
    static void Walk(Call call);

    CBaseUnitsNotify* m_next = nullptr;
};
