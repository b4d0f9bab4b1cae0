#include "storage/cache/UnsavedAttributes.h"

#include <map>
#include <memory>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "storage/attributes/FAttrGroup.h"

namespace {

std::map<CStr, std::unique_ptr<CFAttrGroup>>& Table()
{
    static std::map<CStr, std::unique_ptr<CFAttrGroup>> table;
    return table;
}

}  // namespace

void KeepUnsavedAttributes(const CStr& fullPath, const CFAttrGroup& group)
{
    if (PathExists(fullPath) || Table().contains(fullPath))
        return;
    Table().emplace(fullPath, std::make_unique<CFAttrGroup>(group));
}

void ForgetUnsavedAttributes(const CStr& fullPath)
{
    Table().erase(fullPath);
}

const CFAttrGroup* FindUnsavedAttributes(const CStr& fullPath)
{
    const auto found = Table().find(fullPath);
    return found == Table().end() ? nullptr : found->second.get();
}

CStr LookUpUnsavedAttribute(const CStr& fullPath, std::uint16_t id)
{
    const CFAttrGroup* attributes = FindUnsavedAttributes(fullPath);
    return attributes ? attributes->GetValue(id) : CStr();
}

void ClearUnsavedAttributes()
{
    Table().clear();
}
