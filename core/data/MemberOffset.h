#pragma once
// The byte offset of a member inside its object, taken from a live object: the
// classes described here have virtual functions, where offsetof is not portable.

#include <cstdint>

template <class Owner, class Member>
std::uint32_t MemberOffset(const Owner& owner, const Member& member)
{
    return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&member) -
                                      reinterpret_cast<const char*>(&owner));
}
