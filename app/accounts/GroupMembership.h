#pragma once
// Membership of a user in one of the system's groups, the user's primary group
// included. A group or user that cannot be looked up counts as no membership.

#include <string>

bool IsUserInGroup(const std::string& user, const std::string& group);
