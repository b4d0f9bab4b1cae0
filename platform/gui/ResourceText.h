#pragma once
// Texts of the resource module (UTF-16 views) as Qt strings.

#include <QString>
#include <string_view>

namespace platform {

inline QString FromResourceText(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
