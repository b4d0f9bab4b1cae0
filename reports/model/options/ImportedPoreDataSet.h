#pragma once
// One pore-size distribution imported from another instrument's text, kept in a
// sample's report options so that the pore-size reports can draw it beside the
// sample's own distribution: n pore sizes, the n - 1 volume increments between them,
// a volume attached to each end, and the data set's name.
//
// Stored form (version 2): name text, u32 size count, f64 sizes, u32 increment
// count, f64 increments, f64 start volume, f64 end volume. Version 1 kept one value
// per size (start volume first, then the increments) and no end volumes.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"

class CImportedPoreDataSet : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 2;
    // A stored array this long cannot come from a sound record.
    static constexpr std::uint32_t kMaxArrayCount = 10'000'000;

    // Empties the name only: the import fills the arrays whole.
    void SetDefaults() override { name = CStr(); }
    std::uint8_t GetVersion() const override { return kVersion; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return false; }
    // A record that cannot be read whole gives the defaults and an empty
    // distribution, never half of one.
    std::uint16_t Read(std::istream& in) override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    CStr name;
    std::vector<double> sizes;
    std::vector<double> increments;
    double startVolume = 0.0;
    double endVolume = 0.0;
};

// Registers the member description of CImportedPoreDataSet (name, sizes, increments,
// start and end volume). Called once at start-up.
void RegisterImportedPoreDataSetDescription();
