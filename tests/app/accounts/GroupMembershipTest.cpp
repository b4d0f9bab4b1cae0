/*
 * Asks IsUserInGroup about the account that runs the tests and compares the answers with the
 * system's own user and group databases, so no account has to be set up. The expected groups come
 * from the effective user id by way of its passwd entry. Invented names, empty names and a group
 * without the user cover the refusals.
 */
#include "app/accounts/GroupMembership.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

std::string OwnUserName()
{
    const passwd* entry = getpwuid(geteuid());
    return entry ? entry->pw_name : std::string();
}

std::string GroupName(gid_t id)
{
    const group* entry = getgrgid(id);
    return entry ? entry->gr_name : std::string();
}

}  // namespace

TEST(GroupMembershipTest, TheUserIsInItsPrimaryGroup)
{
    const passwd* entry = getpwuid(geteuid());
    ASSERT_NE(entry, nullptr);
    const std::string primary = GroupName(entry->pw_gid);
    ASSERT_FALSE(primary.empty());
    EXPECT_TRUE(IsUserInGroup(entry->pw_name, primary));
}

TEST(GroupMembershipTest, TheUserIsInTheGroupsTheSystemListsForIt)
{
    const std::string user = OwnUserName();
    ASSERT_FALSE(user.empty());
    const passwd* entry = getpwnam(user.c_str());
    std::vector<gid_t> groups(256);
    int count = static_cast<int>(groups.size());
    // count goes in as room for 256 ids and comes back as the number found; a user in more groups
    // yields -1.
    ASSERT_NE(getgrouplist(user.c_str(), entry->pw_gid, groups.data(), &count), -1);
    for (int i = 0; i < count; ++i) {
        const std::string name = GroupName(groups[i]);
        // An id without a group entry has no name to ask about.
        if (!name.empty()) {
            EXPECT_TRUE(IsUserInGroup(user, name)) << name;
        }
    }
}

TEST(GroupMembershipTest, UnknownGroupsUsersAndEmptyNamesAreNoMembership)
{
    const std::string user = OwnUserName();
    const std::string primary = GroupName(getpwuid(geteuid())->pw_gid);
    EXPECT_FALSE(IsUserInGroup(user, "vestra-no-such-group"));
    EXPECT_FALSE(IsUserInGroup("vestra-no-such-user", primary));
    EXPECT_FALSE(IsUserInGroup("", primary));
    EXPECT_FALSE(IsUserInGroup(user, ""));
}

TEST(GroupMembershipTest, AGroupTheUserIsNotInIsNoMembership)
{
    // "nogroup" holds nobody on a Debian system; skip where it is the user's own.
    const std::string user = OwnUserName();
    // Without such a group the check would only repeat the unknown-group case.
    if (GroupName(getpwuid(geteuid())->pw_gid) == "nogroup" || !getgrnam("nogroup"))
        GTEST_SKIP() << "no separate nogroup";
    EXPECT_FALSE(IsUserInGroup(user, "nogroup"));
}

}  // namespace VESTRA_TEST_FILE
