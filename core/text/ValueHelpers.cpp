/*
 * Reduces a flag to 0 or 1, stores a number only within its bounds, and copies text into fixed
 * buffers.
 */
#include "core/text/ValueHelpers.h"

#include <cwchar>

void SetFlagValue(std::uint16_t& out, std::uint16_t flag)
{
    out = flag != 0 ? 1 : 0;
}

int SetIfInRange(double& out, double value, double minimum, double maximum)
{
    if (!(minimum <= value && value <= maximum))
        return 0;
    out = value;
    return 1;
}

int CopyTextToBuffer(wchar_t* buffer, const wchar_t* text, int size)
{
    if (text == nullptr || buffer == nullptr || size < 1)
        return 0;
    std::wmemset(buffer, L'\0', static_cast<std::size_t>(size));
    const std::size_t n = std::wcslen(text);
    // The last place keeps its zero from the clearing: size 4 takes "abc" from "abcdef".
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    std::wmemcpy(buffer, text, n < room ? n : room);
    return 1;
}
