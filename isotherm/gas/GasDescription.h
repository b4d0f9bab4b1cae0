#pragma once
// GasDescription: one gas with the values the program needs of it (mass-flow
// controller gas constant, hard-sphere diameter, manifold pressure, active-gas
// concentration, compressibility data). Stored form (little-endian): 0xE0, version
// 6, name and short text (stored texts), the three doubles, the 16-bit option, the
// concentration (double), the compressibility container's versioned record, two
// further texts. Versions 1 to 5 hold fewer fields; a record that does not start
// with 0xE0 is the old fixed form: 41 + 4 bytes of ANSI text. A newer version is
// refused: its fields cannot be found, and the holder must not read on from inside it.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"

class CCompressibilityDataContainer;

class GasDescription : public CBaseDataContainer {
public:
    static constexpr std::uint8_t kMarker = 0xE0;
    static constexpr std::uint8_t kCurrentVersion = 6;
    static constexpr int kOldNameBytes = 41;
    static constexpr int kOldShortTextBytes = 4;

    // The defaults (SetDefaults).
    GasDescription();
    GasDescription(const GasDescription& other);
    GasDescription& operator=(const GasDescription& other);
    ~GasDescription() override;

    // The program-wide default gas: named by string 3358, made on first use.
    static const GasDescription& Default();

    // Names from the default gas, every quantity at its default, option 0, the
    // compressibility data reset and the further texts empty.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    // Either form; defaults and a failed stream for a record cut short, a damaged
    // text or a version above 6.
    std::uint16_t ReadBody(std::istream& in) override;
    // Always the current form.
    std::uint16_t WriteBody(std::ostream& out) const override;
    virtual double GetActiveGasConcentration() const { return activeGasConcentration.GetValue(); }

    CStr name;
    CStr shortText;
    DMFCGasConstant mfcGasConstant;
    DHardSphereDiameter hardSphereDiameter;
    DManifoldPress manifoldPressure;
    std::int16_t option = 0;
    DActiveGasPctConc activeGasConcentration;
    std::unique_ptr<CCompressibilityDataContainer> compressibility;
    CStr extraText1;
    CStr extraText2;

private:
    struct SNoReset {};
    explicit GasDescription(SNoReset);
    bool ReadFields(std::istream& in);
};
