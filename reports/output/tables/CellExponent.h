#pragma once
// A number cell in exponential form as the table draws it: the mantissa, then the power
// of ten raised after it ("1.5e-10" shows 1.5 x 10 with "-10" raised).

#include "core/text/Str.h"

struct SCellExponent {
    CStr mantissa;  // the text before the 'e'
    CStr exponent;  // a minus sign kept, a plus sign and leading zeros dropped; "0" when no digit is left
    bool found = false;
};

// Splits at the first 'e' or 'E'; without one the whole text is the mantissa.
SCellExponent SplitCellExponent(const CStr& text);
