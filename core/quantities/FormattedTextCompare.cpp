/*
 * Compares numbers by the text one formatter gives them both.
 */
#include "core/quantities/FormattedTextCompare.h"

#include "core/text/Str.h"

bool IsSameText(const TFormattedNumeric<double>& value, double x)
{
    return value.GetFormatter().Format(x) == value.GetText();
}
