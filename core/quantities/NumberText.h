#pragma once
// Number texts shown to and typed by a person, in the user's locale: its
// decimal point and digit grouping. The user's locale is the calling thread's
// C locale, which the program sets once at start-up to the user's default
// (a thread may put another in place with uselocale, as the tests do). Files,
// settings and protocols never come here: they use the classic locale.

#include <string>

class CStr;

// The decimal point and digit grouping of the user's locale.
struct SNumberPunctuation {
    char16_t decimalPoint = u'.';
    char16_t thousandsSeparator = 0;  // 0: the locale groups no digits
    std::string grouping;             // sizes of the groups from the right, the last one repeating
};

SNumberPunctuation GetUserNumberPunctuation();

enum class ENumberNotation { Fixed, Scientific, General };

// The number as a wide text stream imbued with the user's locale writes it in
// that notation with that precision (a negative precision means 6; General
// counts significant digits and forces no point or trailing zeros), padded
// with blanks on the left to width.
CStr WriteUserNumber(double value, ENumberNotation notation, int width, int precision);
CStr WriteUserNumber(double value, ENumberNotation notation, int width, int precision,
                     const SNumberPunctuation& punctuation);

// Parsing a typed number. Every thousands separator of the user's locale is
// removed first; then the whole rest must be one decimal number in the
// locale's notation (leading blanks allowed). An empty text reads as 0.
// Refused, and out left alone: text that is not a number or has anything
// after it, a text made of separators only, hexadecimal numbers, infinities,
// not-a-number and values too large for a double (or for the integer type).
// end, when given, receives the index (in the text's 16-bit units) where
// reading stopped: the text's length for a number read whole but too large,
// the start of the number for a word or hexadecimal number.
bool ParseUserDouble(const CStr& text, double& out, int* end = nullptr);
bool ParseUserLong(const CStr& text, long& out, int* end = nullptr);            // base 10, signed
bool ParseUserUnsignedLong(const CStr& text, unsigned long& out, int* end = nullptr);  // base 10
