#include "ui/fields/edit/CharFilter.h"

#include <QChar>
#include <array>
#include <string_view>

#include "core/quantities/NumberText.h"
#include "core/text/Str.h"

namespace {

using namespace char_filter;

// Letters, digits and the rest are told by Unicode's classes rather than by the
// process locale's: a field must not refuse "é" because the program runs in
// the C locale.
bool IsLetter(QChar c) { return c.isLetter(); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSpace(QChar c) { return c.isSpace(); }
bool IsPunctuation(QChar c) { return c.isPunct() || c.isSymbol(); }
bool IsPrintable(QChar c) { return c.isPrint(); }

bool IsOneOf(char16_t c, std::u16string_view set) { return set.find(c) != std::u16string_view::npos; }

// Digits and the characters a real number may hold in the user's locale.
bool IsNumberChar(char16_t c) {
    if (IsDigit(c)) return true;
    const SNumberPunctuation punctuation = GetUserNumberPunctuation();
    if (c == punctuation.decimalPoint) return true;
    if (punctuation.thousandsSeparator != 0 && c == punctuation.thousandsSeparator) return true;
    return IsOneOf(c, u"-+eEdD");
}

constexpr std::u16string_view kPathMarks = u".\\/:_-+=$'{}~!#&^[]%(),";
constexpr std::u16string_view kNameMarks = u":_-+=$'{}~!#&^[]%(),";

bool IsByClass(char16_t c, std::uint32_t bit) {
    const QChar q(c);
    switch (bit) {
    case Text: return IsLetter(q) || IsSpace(q) || IsPunctuation(q);
    case Signed: return IsDigit(c) || c == u'-' || c == u'+';
    case Digits: return IsDigit(c);
    case Real: return IsNumberChar(c);
    case RealExponent: return IsNumberChar(c) || c == u'e' || c == u'E';
    case Hex: return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    case Printable: return c >= 256 || IsPrintable(q);
    case NoBraces: return (IsPrintable(q) && c != u'{' && c != u'}') || c == u'\n' || c == u'\r' || c == u'\t';
    case Path: return IsLetter(q) || IsDigit(c) || IsSpace(q) || IsOneOf(c, kPathMarks);
    case PathWildcards: return IsLetter(q) || IsDigit(c) || IsSpace(q) || IsOneOf(c, kPathMarks) || c == u'*' || c == u'?';
    case Name: return IsLetter(q) || IsDigit(c) || IsSpace(q) || IsOneOf(c, kNameMarks);
    default: return false;
    }
}

// The class bits in the order they are tested.
constexpr std::array<std::uint32_t, 11> kClassOrder = {Text, Signed, Digits, Real, RealExponent, Hex,
                                                       Printable, NoBraces, Path, PathWildcards, Name};

}  // namespace

bool IsCharAllowed(char16_t character, std::uint32_t filter) {
    if (filter == 0) return true;
    if (character == u'"') return false;
    for (std::uint32_t bit : kClassOrder)
        if (filter & bit) return IsByClass(character, bit);
    return false;
}

bool HasRefusedChar(const CStr& text, std::uint32_t filter) {
    for (char16_t c : text.Text())
        if (!IsCharAllowed(c, filter)) return true;
    return false;
}
