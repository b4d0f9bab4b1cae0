#include "storage/cache/UnsavedAttributes.h"

#include <map>
#include <memory>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "storage/attributes/FAttrGroup.h"

namespace {

std::map<CStr, std::unique_ptr<CFAttrGroup>>& UnsavedTable()
{
    static std::map<CStr, std::unique_ptr<CFAttrGroup>> table;
    return table;
}

}  // namespace

void KeepUnsavedAttributes(const CStr& fullPath, const CFAttrGroup& group)
{
    if (PathExists(fullPath) || UnsavedTable().contains(fullPath))
        return;
    UnsavedTable().emplace(fullPath, std::make_unique<CFAttrGroup>(group));
}

void ForgetUnsavedAttributes(const CStr& fullPath)
{
    UnsavedTable().erase(fullPath);
}

const CFAttrGroup* FindUnsavedAttributes(const CStr& fullPath)
{
    const auto found = UnsavedTable().find(fullPath);
    return found == UnsavedTable().end() ? nullptr : found->second.get();
}

CStr LookUpUnsavedAttribute(const CStr& fullPath, std::uint16_t id)
{
    const CFAttrGroup* attributes = FindUnsavedAttributes(fullPath);
    return attributes ? attributes->GetValue(id) : CStr();
}

void ClearUnsavedAttributes()
{
    UnsavedTable().clear();
}
