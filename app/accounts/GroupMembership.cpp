/*
 * Decides membership by group id. The group name and the user name are resolved first, then the
 * user's primary group and the full group list are compared with that id. Testing the primary
 * group first can spare fetching the list.
 */
#include "app/accounts/GroupMembership.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

// The reentrant look-ups want a scratch buffer; grow it while the system says it is short.
template <class Entry, class Lookup>
bool LookUp(Lookup lookup, Entry& entry)
{
    // The strings inside entry point into this buffer and are gone after the return, so callers
    // may use only plain numbers such as gr_gid.
    std::vector<char> scratch(1024);
    for (;;) {
        Entry* found = nullptr;
        const int error = lookup(&entry, scratch.data(), scratch.size(), &found);
        // Doubling from 1,024 stops at 1,048,576 bytes, so a persistent ERANGE ends in false and
        // not in an endless loop.
        if (error == ERANGE && scratch.size() < (1u << 20)) {
            scratch.resize(scratch.size() * 2);
            continue;
        }
        return error == 0 && found;
    }
}

}  // namespace

bool IsUserInGroup(const std::string& user, const std::string& group)
{
    if (user.empty() || group.empty())
        return false;
    struct group groupEntry {};
    gid_t groupId = 0;
    if (!LookUp(
            [&](struct group* entry, char* buffer, std::size_t size, struct group** found) {
                return getgrnam_r(group.c_str(), entry, buffer, size, found);
            },
            groupEntry))
        return false;
    groupId = groupEntry.gr_gid;

    struct passwd userEntry {};
    gid_t primary = 0;
    if (!LookUp(
            [&](struct passwd* entry, char* buffer, std::size_t size, struct passwd** found) {
                return getpwnam_r(user.c_str(), entry, buffer, size, found);
            },
            userEntry))
        return false;
    primary = userEntry.pw_gid;
    if (primary == groupId)
        return true;

    std::vector<gid_t> groups(32);
    int count = static_cast<int>(groups.size());
    while (getgrouplist(user.c_str(), primary, groups.data(), &count) == -1) {
        // On -1 count normally holds the size needed; if it did not grow, a retry would loop
        // forever.
        if (count <= static_cast<int>(groups.size()))
            return false;
        groups.resize(static_cast<std::size_t>(count));
    }
    // Cuts off the unused zero entries, which would otherwise match group id 0.
    groups.resize(static_cast<std::size_t>(count));
    return std::find(groups.begin(), groups.end(), groupId) != groups.end();
}
