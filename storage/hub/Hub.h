#pragma once
// Hub: where the participants that share stored data meet. Each participant holds
// codes with a mode; the hub asks and tells the other holders of a code for it.
//
// Modes mean something to the hub only in two cases: mode 0 cannot be held, and
// holders in mode 2 are passive (neither asked nor told, though they count as
// holders). Other modes are agreements between participants (1 sections, 3 read,
// 4 write, 5 and 8 close the windows, 9 and 10 writable, 512 look only).
//
// Everything runs on one thread. A holder's handler may call the hub again (release
// its code, close its window, be destroyed); the walks of Request and Notify then
// skip entries removed behind them and do not visit entries added during the walk.

#include <cstdint>
#include <list>
#include <unordered_set>
#include <vector>

#include "storage/hub/HubCode.h"

class CBaseRequest;
class CBaseVXI;

class Hub {
public:
    struct SEntry {
        SHubCode code;
        std::int32_t mode = 0;
        CBaseVXI* holder = nullptr;  // null once removed during a walk
    };

    static constexpr std::int32_t kPassiveMode = 2;
    // The agreed modes most participants take: a section's own code for its file, and
    // the codes of files opened to read and to write.
    static constexpr std::int32_t kSectionMode = 1;
    static constexpr std::int32_t kReadMode = 3;
    static constexpr std::int32_t kWriteMode = 4;

    Hub();
    // Drops every entry without telling anybody; remaining participants forget the hub.
    virtual ~Hub();

    Hub(const Hub&) = delete;
    Hub& operator=(const Hub&) = delete;

    // Asks the other holders (a kind-0 request with the mode) and records the
    // holder's entry, or changes the mode of its existing one. The null code when
    // mode is 0 or another holder refused.
    SHubCode AcquireCode(CBaseVXI* holder, std::int32_t number, const CStr& name, std::int32_t mode);
    // Removes the holder's first entry with that code.
    void Release(CBaseVXI* holder, const SHubCode& code);
    // Removes every entry of the holder.
    void RemoveHolder(CBaseVXI* holder);

    const SEntry* FindEntry(const CBaseVXI* holder, const SHubCode& code) const;
    bool IsHeld(const CBaseVXI* holder, const SHubCode& code) const;
    std::int32_t GetMode(const CBaseVXI* holder, const SHubCode& code) const;
    bool SetMode(const CBaseVXI* holder, const SHubCode& code, std::int32_t mode);
    // The code when any holder (passive ones included) holds it, else the null code.
    SHubCode FindCode(std::int32_t number, const CStr& name) const;
    // Appends every code the holder holds, in entry order.
    void CodesOf(const CBaseVXI* holder, std::vector<SHubCode>& codes) const;

    // Tells the other active holders of code; returns sender, or null (nothing sent)
    // when the sender does not hold code.
    virtual CBaseVXI* Notify(CBaseVXI* sender, const SHubCode& code, CBaseRequest* argument);
    // Request when the sender holds code, else 0.
    virtual int RequestIfHeld(CBaseVXI* sender, const SHubCode& code, CBaseRequest& request);
    // Asks the other active holders of code in entry order: the first refusal (0)
    // ends the walk with 0; otherwise 1 when any agreed, else 2.
    virtual int Request(CBaseVXI* sender, const SHubCode& code, CBaseRequest& request);

    // Number of live entries (for tests and diagnostics).
    std::size_t GetEntryCount() const;

private:
    friend class CBaseVXI;
    void Attach(CBaseVXI* participant);
    void Detach(CBaseVXI* participant);

    SEntry* FindLive(const CBaseVXI* holder, const SHubCode& code);
    const SEntry* FindLive(const CBaseVXI* holder, const SHubCode& code) const;
    void Remove(std::list<SEntry>::iterator entry);
    void PurgeRemoved();

    // Walks end at the entry that was last when they began.
    class WalkGuard;

    std::list<SEntry> m_entries;
    std::unordered_set<CBaseVXI*> m_participants;
    int m_walkDepth = 0;
    bool m_hasRemoved = false;
};
