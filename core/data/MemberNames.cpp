/*
 * Makes name functions that do their work only when called. Each maker captures its arguments by
 * value, so the result owns what it needs and can outlive the caller's copies.
 */
#include "core/data/MemberNames.h"

#include <utility>

#include "core/text/Format.h"

namespace NMeta {

namespace {

// Calling an empty std::function throws std::bad_function_call, so an empty part gives empty text
// instead; joining an empty first part with "B" yields ", B".
CStr Evaluate(const NameFunction& name)
{
    return name ? name() : CStr();
}

}  // namespace

NameFunction TextOfIdWithNumber(unsigned int stringId, std::int64_t number)
{
    return [stringId, number] { return CStr(LoadFormat(stringId) % number); };
}

NameFunction FixedName(CStr text)
{
    return [text = std::move(text)] { return text; };
}

NameFunction JoinNames(NameFunction first, NameFunction second)
{
    return [first = std::move(first), second = std::move(second)] {
        return Evaluate(first) + u", " + Evaluate(second);
    };
}

NameFunction JoinNames(NameFunction first, NameFunction second, NameFunction third)
{
    return [first = std::move(first), second = std::move(second), third = std::move(third)] {
        return Evaluate(first) + u", " + Evaluate(second) + u", " + Evaluate(third);
    };
}

NameFunction NameWithNote(NameFunction name, NameFunction note)
{
    return [name = std::move(name), note = std::move(note)] {
        return Evaluate(name) + u" (" + Evaluate(note) + u")";
    };
}

}  // namespace NMeta
