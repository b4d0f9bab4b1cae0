#include "tests/support/OrdinaryUser.h"

#include <unistd.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace {
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
}  // namespace

OrdinaryUserScope::OrdinaryUserScope() : m_wasRoot(::geteuid() == 0)
{
    if (!m_wasRoot)
        return;
    // The real user too, which access() checks; root stays the saved user, to come back to.
    // The group first: once the user is no longer root, it may not change its group.
    m_entered = ::setresgid(kNoGroup, kNoGroup, 0) == 0 && ::setresuid(kNobody, kNobody, 0) == 0;
}

OrdinaryUserScope::~OrdinaryUserScope()
{
    if (!m_wasRoot)
        return;
    // A test that carried on as nobody would pass or fail for the wrong reason.
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0)
        std::terminate();
}

void OrdinaryUserScope::HandOver(const std::filesystem::path& path)
{
    if (::geteuid() != 0)
        return;
    if (::lchown(path.c_str(), kNobody, kNoGroup) != 0)
        throw std::runtime_error("cannot hand " + path.string() + " to nobody");
}
