#pragma once
// The metal records a chemisorption sample could hand to its scripts: each metal with
// its properties and the stoichiometry of the gases it takes up. No sample type of this
// program holds metals yet; the script run passes them on when one does.

#include "core/text/Str.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SUDRMetal {
    std::string name;
    double atomicWeight = 0.0;
    double crossSectionalArea = 0.0;
    double percentOfSampleMass = 0.0;
    double percentReduced = 0.0;
    double density = 0.0;
    std::int32_t metalAtoms = 0;
    std::int32_t oxygenAtoms = 0;
    std::vector<std::pair<CStr, double>> stoichiometry;  // gas name, factor
};

using UDRMetalList = std::vector<SUDRMetal>;

// What holds a sample's metal list.
class IUDRMetalListHolder {
public:
    virtual ~IUDRMetalListHolder() = default;
    virtual const UDRMetalList& GetMetals() const = 0;
};
