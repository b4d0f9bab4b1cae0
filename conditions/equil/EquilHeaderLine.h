#pragma once
// The equilibration line of a report header (models with capability flag 1030): the
// interval of the first entry when the analysis method is 0, the method parameter
// when it is 1, no line for any other method.

#include <optional>

#include "core/text/Str.h"

class CGasAdsAnalysisEquil;

struct SEquilHeaderLine {
    CStr name;
    CStr value;
};

std::optional<SEquilHeaderLine> EquilHeaderLine(const CGasAdsAnalysisEquil& block);
