#pragma once
// Conversions between the program's text value and Qt's, for the window side.

#include <QString>

#include "core/text/Str.h"

inline QString ToQString(const CStr& text) {
    return QString::fromUtf16(text.c_str(), text.GetLength());
}

inline CStr FromQString(const QString& text) {
    return CStr(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}
