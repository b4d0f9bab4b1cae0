/*
 * Turns an icon id, or a dialog text that spells one, into the icon whose picture is compiled in
 * under the path the resource module names; a step that fails gives a null icon.
 */
#include "platform/gui/ResourceIcon.h"

#include <QFileInfo>
#include <limits>
#include <optional>

#include "resources/ResourceModule.h"

namespace platform {
namespace {

// Where the build puts the files the ICON statements name (relative to resources/).
QString CompiledPath(std::string_view file) {
    return QStringLiteral(":/resources/") + QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

std::optional<unsigned int> ParseIconId(std::u16string_view text) {
    if (!text.empty() && text.front() == u'#') text.remove_prefix(1);
    // Ten digits hold the largest 32-bit id, 4294967295, and are too few to overflow the 64-bit
    // sum below.
    if (text.empty() || text.size() > 10) return std::nullopt;
    unsigned long long id = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        id = id * 10 + static_cast<unsigned>(c - u'0');
    }
    // 4294967296 also has ten digits and passes the length test, so the range is checked before
    // the narrowing cast.
    if (id > std::numeric_limits<unsigned int>::max()) return std::nullopt;
    return static_cast<unsigned int>(id);
}

}  // namespace

QIcon LoadResourceIcon(unsigned int iconId) {
    const res::IconResource* resource = res::FindIcon(iconId);
    if (!resource) return QIcon();
    const QString path = CompiledPath(resource->file);
    // The null icon for a missing picture is decided here, not left to what QIcon makes of a bad
    // path.
    if (!QFileInfo::exists(path)) return QIcon();
    return QIcon(path);
}

QIcon LoadResourceIcon(std::u16string_view reference) {
    const std::optional<unsigned int> id = ParseIconId(reference);
    return id ? LoadResourceIcon(*id) : QIcon();
}

}  // namespace platform
