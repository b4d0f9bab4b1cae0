#include "storage/files/DocumentTypeFlags.h"

#include <map>

namespace {

struct STypeFlags {
    std::map<std::uint16_t, std::uint32_t> byType;
    std::uint32_t mask = 0;
};

STypeFlags& Table()
{
    static STypeFlags table;
    return table;
}

}  // namespace

void SetDocumentTypeFlags(std::uint16_t typeId, std::uint32_t flags)
{
    Table().mask |= flags;
    Table().byType[typeId] = flags;
}

std::uint32_t GetDocumentTypeFlags(std::uint16_t typeId, std::uint32_t withoutFlags)
{
    const auto found = Table().byType.find(typeId);
    return found == Table().byType.end() ? withoutFlags : found->second;
}

std::uint32_t GetDocumentTypeFlagMask()
{
    return Table().mask;
}

void ClearDocumentTypeFlags()
{
    Table() = STypeFlags();
}
