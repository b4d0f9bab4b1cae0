/*
 * Stores each approval as a registry value of the current user, named by the fingerprint of the
 * script's text. An edited script gets another fingerprint, so it counts as unapproved until it is
 * approved itself.
 */
#include "scripting/udr/UDRApprovals.h"

#include <string>

#include "core/io/Sha256.h"
#include "core/text/Str.h"
#include "platform/Registry.h"

namespace {

constexpr std::u16string_view kApprovalsKey = u"Software\\Tolvane\\Vestra\\Approved Scripts";
constexpr std::u16string_view kApproved = u"1";

std::u16string Fingerprint(const CStr& text)
{
    const std::string hex = Sha256Hex(text.ToUtf8());
    return std::u16string(hex.begin(), hex.end());
}

}  // namespace

bool IsUDRScriptApproved(const CStr& text)
{
    const auto value =
        platform::ReadRegistryString(platform::RegistryRoot::CurrentUser, kApprovalsKey, Fingerprint(text));
    // A missing value and one with other contents both mean not approved.
    return value.has_value() && *value == kApproved;
}

bool ApproveUDRScript(const CStr& text)
{
    return platform::WriteRegistryString(platform::RegistryRoot::CurrentUser, kApprovalsKey, Fingerprint(text),
                                         kApproved);
}
