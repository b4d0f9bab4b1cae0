#pragma once
// The model text of data sets whose gas properties came from REFPROP.

inline constexpr unsigned kRefpropModelText = 8620;
