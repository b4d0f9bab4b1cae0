#pragma once
// Two values of a quantity are equal for the user when their shown texts are: whether x,
// shown through the value's own formatter, reads as the value itself does, and its
// negation. (Kept beside TFormattedNumeric rather than in it: that header is included by
// nearly every file of the program.)

#include "core/quantities/FormattedNumeric.h"

bool IsSameText(const TFormattedNumeric<double>& value, double x);
inline bool DiffersInText(const TFormattedNumeric<double>& value, double x) { return !IsSameText(value, x); }
