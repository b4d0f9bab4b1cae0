#pragma once
// The p° of a run whose p° option calculates it from the entered bath temperature, as the
// analysis window shows it before Start: Start's refusal of a pair the adsorptive's
// saturation table cannot turn into the other value, and the p° the analyser calculates at
// the bath otherwise.

#include <optional>

#include "core/text/Str.h"

class CAdsorptiveDataSubset;
class CPsatVsT;
class PoAndTDC;

// Start's refusal of the pair (one line, without its line end): an entered p° outside the
// saturation table where the bath temperature is found from it, or an entered bath
// temperature outside the table where p° is calculated from it; none for any other pair.
std::optional<CStr> SaturationRangeRefusal(const PoAndTDC& po, const CPsatVsT& table);
// The same with the bath temperature (K) the run will take in place of the block's entered
// one (the analysis window's field, typed but not yet stored).
std::optional<CStr> SaturationRangeRefusal(const PoAndTDC& po, const CPsatVsT& table, double bath);

// The p° (mmHg) the analyser calculates at the bath (K): the saturation pressure through the
// properties the run is sent where they know the bath, else through the saturation table it
// holds, at the bath as the run sends it (single precision); 0 where neither gives one.
double PoCalculatedAtBath(const CAdsorptiveDataSubset& adsorptive, double bath);
