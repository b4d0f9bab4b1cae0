#pragma once
// StoichiometryItem: how many molecules of a gas bind per metal atom. An active-metal
// record keeps a fixed table of them, one per adsorbing gas. Stored form: the gas
// description's record, then the factor (f64, little-endian).

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "isotherm/gas/GasDescription.h"

class StoichiometryItem : public CBaseDataContainer {
public:
    static constexpr double kDefaultFactor = 1.0;

    StoichiometryItem() = default;

    // The gas's defaults and factor 1.0.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    // Defaults and a failed stream when either part is cut short or refused.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    GasDescription gas;
    double factor = kDefaultFactor;
};

// The metal record's table of stoichiometry entries.
using StoichiometryTable = std::array<StoichiometryItem, 12>;

// Entry index of the table; any other index gives the program-wide default entry
// (the default gas, factor 1.0). That entry is shared by every caller, so every
// entry is handed out read-only; a writer changes the table's own elements.
const StoichiometryItem& GetStoichiometryEntry(const StoichiometryTable& table, std::uint16_t index);
