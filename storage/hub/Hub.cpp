/*
 * Keeps a list of entries, each tying a code and a mode to a holder, and carries changes and
 * questions between holders of equal codes. AcquireCode asks the others through Request before it
 * records an entry, and Notify works only for a sender that has one. Handlers called during a walk
 * may change the list, so a WalkGuard counts the running walks, removals meanwhile only blank an
 * entry's holder, and the outermost guard erases the blanked entries. Lookups therefore skip
 * entries without a holder.
 */
#include "storage/hub/Hub.h"

#include <iterator>

#include "storage/hub/BaseRequest.h"
#include "storage/hub/BaseVXI.h"

// Keeps removed entries in the list while a walk runs (their holder is null), so the
// walk's iterators stay valid; they are erased when the outermost walk ends.
class Hub::WalkGuard {
public:
    explicit WalkGuard(Hub& hub) : m_hub(hub) { ++m_hub.m_walkDepth; }
    ~WalkGuard()
    {
        // An inner walk must not purge, since an outer one may still stand on a blanked entry.
        if (--m_hub.m_walkDepth == 0)
            m_hub.PurgeRemoved();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    Hub& m_hub;
};

Hub::Hub() = default;

Hub::~Hub()
{
    // Participants that outlive the hub would otherwise reach back into it from their destructors.
    for (CBaseVXI* participant : m_participants)
        participant->m_hub = nullptr;
    m_participants.clear();
    m_entries.clear();
}

void Hub::Attach(CBaseVXI* participant)
{
    m_participants.insert(participant);
}

void Hub::Detach(CBaseVXI* participant)
{
    m_participants.erase(participant);
}

Hub::SEntry* Hub::FindLive(const CBaseVXI* holder, const SHubCode& code)
{
    for (SEntry& entry : m_entries) {
        // Without the null test, a null holder would match an entry blanked during a walk.
        if (entry.holder && entry.holder == holder && entry.code == code)
            return &entry;
    }
    return nullptr;
}

const Hub::SEntry* Hub::FindLive(const CBaseVXI* holder, const SHubCode& code) const
{
    return const_cast<Hub*>(this)->FindLive(holder, code);
}

void Hub::Remove(std::list<SEntry>::iterator entry)
{
    if (m_walkDepth > 0) {
        entry->holder = nullptr;
        m_hasRemoved = true;
    } else {
        m_entries.erase(entry);
    }
}

void Hub::PurgeRemoved()
{
    if (!m_hasRemoved)
        return;
    m_entries.remove_if([](const SEntry& entry) { return entry.holder == nullptr; });
    m_hasRemoved = false;
}

SHubCode Hub::AcquireCode(CBaseVXI* holder, std::int32_t number, const CStr& name, std::int32_t mode)
{
    if (mode == 0 || !holder)
        return SHubCode();
    SHubCode code(number, name);
    CBaseRequest request(CBaseRequest::kTakeCode, mode, 0);
    // A refusal returns before anything is recorded, so this call does not touch a mode the holder
    // already had.
    if (Request(holder, code, request) == CBaseVXI::kRefuse)
        return SHubCode();
    // Looked up only after Request, whose handlers may add or remove entries. Taking a code in
    // mode 4 that is already held in mode 3 changes that entry and adds no second one.
    if (SEntry* entry = FindLive(holder, code))
        entry->mode = mode;
    else
        m_entries.push_back(SEntry{code, mode, holder});
    return code;
}

void Hub::Release(CBaseVXI* holder, const SHubCode& code)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->holder && it->holder == holder && it->code == code) {
            Remove(it);
            return;
        }
    }
}

void Hub::RemoveHolder(CBaseVXI* holder)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Taken before Remove, which outside a walk erases the node and makes its iterator
        // invalid.
        auto next = std::next(it);
        if (it->holder && it->holder == holder)
            Remove(it);
        it = next;
    }
}

const Hub::SEntry* Hub::FindEntry(const CBaseVXI* holder, const SHubCode& code) const
{
    return FindLive(holder, code);
}

bool Hub::IsHeld(const CBaseVXI* holder, const SHubCode& code) const
{
    return FindLive(holder, code) != nullptr;
}

std::int32_t Hub::GetMode(const CBaseVXI* holder, const SHubCode& code) const
{
    const SEntry* entry = FindLive(holder, code);
    return entry ? entry->mode : 0;
}

bool Hub::SetMode(const CBaseVXI* holder, const SHubCode& code, std::int32_t mode)
{
    SEntry* entry = FindLive(holder, code);
    if (!entry)
        return false;
    entry->mode = mode;
    return true;
}

SHubCode Hub::FindCode(std::int32_t number, const CStr& name) const
{
    const SHubCode wanted(number, name);
    for (const SEntry& entry : m_entries) {
        if (entry.holder && entry.code == wanted)
            return entry.code;
    }
    return SHubCode();
}

void Hub::CodesOf(const CBaseVXI* holder, std::vector<SHubCode>& codes) const
{
    for (const SEntry& entry : m_entries) {
        if (entry.holder && entry.holder == holder)
            codes.push_back(entry.code);
    }
}

CBaseVXI* Hub::Notify(CBaseVXI* sender, const SHubCode& code, CBaseRequest* argument)
{
    if (!IsHeld(sender, code) || m_entries.empty())
        return nullptr;
    WalkGuard guard(*this);
    // Fixes the end of the walk, so entries appended by a handler lie behind it and are not
    // visited. While the guard counts, nothing is erased, and this iterator stays valid even if
    // its holder leaves.
    const auto last = std::prev(m_entries.end());
    for (auto it = m_entries.begin();; ++it) {
        CBaseVXI* holder = it->holder;
        if (holder && holder != sender && it->mode != kPassiveMode && it->code == code)
            holder->OnItemChanged(code, argument);
        // Tested after the visit so that the last entry is served too. The loop has no other end,
        // which is why an empty list returns earlier.
        if (it == last)
            break;
    }
    return sender;
}

int Hub::RequestIfHeld(CBaseVXI* sender, const SHubCode& code, CBaseRequest& request)
{
    if (!IsHeld(sender, code))
        return CBaseVXI::kRefuse;
    return Request(sender, code, request);
}

// Does not require the sender to hold the code; AcquireCode relies on this, as it asks before its
// entry exists.
int Hub::Request(CBaseVXI* sender, const SHubCode& code, CBaseRequest& request)
{
    int answer = CBaseVXI::kNoOpinion;
    if (m_entries.empty())
        return answer;
    WalkGuard guard(*this);
    const auto last = std::prev(m_entries.end());
    for (auto it = m_entries.begin();; ++it) {
        CBaseVXI* holder = it->holder;
        if (holder && holder != sender && it->mode != kPassiveMode && it->code == code) {
            const int reply = holder->AnswerRequest(code, request);
            // A refusal outweighs earlier agreement and later holders are not asked: replies 2, 1,
            // 2 give 1, but 1, 0 gives 0.
            if (reply == CBaseVXI::kRefuse)
                return CBaseVXI::kRefuse;
            if (reply == CBaseVXI::kAgree)
                answer = CBaseVXI::kAgree;
        }
        if (it == last)
            break;
    }
    return answer;
}

std::size_t Hub::GetEntryCount() const
{
    std::size_t count = 0;
    for (const SEntry& entry : m_entries) {
        if (entry.holder)
            ++count;
    }
    return count;
}
