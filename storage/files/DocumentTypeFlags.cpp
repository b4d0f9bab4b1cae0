#include "storage/files/DocumentTypeFlags.h"

#include <map>

namespace {

struct STypeFlags {
    std::map<std::uint16_t, std::uint32_t> byType;
    std::uint32_t mask = 0;
};

STypeFlags& TypeFlagsTable()
{
    static STypeFlags table;
    return table;
}

}  // namespace

void SetDocumentTypeFlags(std::uint16_t typeId, std::uint32_t flags)
{
    TypeFlagsTable().mask |= flags;
    TypeFlagsTable().byType[typeId] = flags;
}

std::uint32_t GetDocumentTypeFlags(std::uint16_t typeId, std::uint32_t withoutFlags)
{
    const auto found = TypeFlagsTable().byType.find(typeId);
    return found == TypeFlagsTable().byType.end() ? withoutFlags : found->second;
}

std::uint32_t GetDocumentTypeFlagMask()
{
    return TypeFlagsTable().mask;
}

void ClearDocumentTypeFlags()
{
    TypeFlagsTable() = STypeFlags();
}
