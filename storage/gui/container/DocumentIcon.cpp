/*
 * Chooses an icon number in two steps: the block id can settle it at once, otherwise the first
 * descriptor whose text equals the creating program gives the kind. Block 1620 gives 200 whatever
 * the descriptors say.
 */
#include "storage/gui/container/DocumentIcon.h"

namespace {

constexpr std::uint16_t kServiceTestIds[] = {1050, 1620};

unsigned int IconOfKind(std::int32_t kind)
{
    switch (kind) {
    case 1: return 202;
    case 2: return 201;
    case 4: return 210;
    case 5: return 219;
    default: return kDefaultDocumentIcon;
    }
}

}  // namespace

unsigned int ChooseDocumentIcon(std::uint16_t blockId, const CStr& creatingProgram, const FileAttrList& descriptors)
{
    for (const std::uint16_t id : kServiceTestIds) {
        if (id == blockId)
            return kDefaultDocumentIcon;
    }
    // The names as written: case counts.
    for (const SFileAttr& descriptor : descriptors) {
        if (descriptor.text.Text() == creatingProgram.Text())
            return IconOfKind(descriptor.kind);
    }
    // No descriptor matched, or the list was empty.
    return kDefaultDocumentIcon;
}
