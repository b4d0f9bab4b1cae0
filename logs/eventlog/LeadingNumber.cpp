/*
 * Reads a bounded whole number from the start of a text and ignores what follows it, so "60 days"
 * gives 60.
 */
#include "logs/eventlog/LeadingNumber.h"

#include <algorithm>

#include "core/text/Str.h"

namespace NInstLog {

std::int64_t LeadingNumber(const CStr& text, std::int64_t limit)
{
    const std::u16string& s = text.Text();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negative = s[i++] == u'-';
    std::int64_t value = 0;
    // Capping at every digit keeps long input from overflowing, provided limit * 10 + 9 fits in 64
    // bits.
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (s[i] - u'0'), limit);
    return negative ? -value : value;
}

}  // namespace NInstLog
