#include "core/text/MiddleEllipsis.h"

#include <string>

namespace {

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

CStr MiddleEllipsis(const CStr& text, std::size_t most)
{
    const std::u16string& units = text.Text();
    if (units.size() <= most)
        return text;
    if (most == 0)
        return CStr();
    // The ellipsis takes one place; the start keeps the odd one.
    const std::size_t kept = most - 1;
    std::size_t head = kept - kept / 2;
    std::size_t tail = kept / 2;
    if (head > 0 && IsHighSurrogate(units[head - 1]))
        --head;
    if (tail > 0 && IsLowSurrogate(units[units.size() - tail]))
        --tail;
    return CStr(units.substr(0, head) + u"\u2026" + units.substr(units.size() - tail));
}
