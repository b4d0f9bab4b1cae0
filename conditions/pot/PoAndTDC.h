#pragma once
// PoAndTDC: the Po and temperature block of a sample's analysis conditions. It says
// how the saturation pressure Po is obtained during the analysis (entered, measured
// one of several ways, calculated from a second gas's readings or from the
// temperature) and how the analysis temperature is obtained (entered or calculated
// from Po), and holds the values those options need. The block points to the
// conditions' Psat-gas section without owning it.
//
// Stored form, version 9 (little-endian): u16 PoType, u16 temperatureType, f64
// measurementInterval, enteredPo, enteredTemperature, measureSamplePo,
// ambientTemperature, text psatGasName, text psatGasDescription, the Psat table
// (versioned record), f64 psatGasManifoldPressure, f64 calculatedTemperaturePo.
// Versions 1 to 8 are converted on reading (see PoAndTDCStoredForm.cpp).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>

#include "conditions/pot/PoTempOptions.h"
#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "storage/options/LinkSubsetOptions.h"

class CCoordSubset;
class CPsatAdsorptiveData;
class CReportDataItemBase;
struct SReportTablePlace;

class PoAndTDC : public CDataContainer, public CLinkSubsetOptions {
public:
    static constexpr std::uint8_t CurrentVersion = 9;
    // Document flags the block reads.
    static constexpr std::int32_t kFlagMeasureIntervalWording = 1032;
    static constexpr std::int32_t kFlagAmbientTemperature = 1051;
    static constexpr double kDefaultManifoldPressure = 900.0;
    static constexpr double kFixedAmbientTemperature = 298.0;

    PoAndTDC(CCoordSubset* owner, CPsatAdsorptiveData* psatGasSection);
    PoAndTDC(const PoAndTDC& other) = default;
    // Takes the other block's values; the owner and the Psat-gas section stay.
    PoAndTDC& operator=(const PoAndTDC& other);
    ~PoAndTDC() override;

    void SetDefaults() override { Reset(); }
    // The reset values, the Psat table back to its ten nitrogen pairs; the Psat-gas
    // section is not touched. Returns true.
    bool Reset();
    std::uint8_t GetVersion() const override { return CurrentVersion; }
    std::size_t GetStoredSize() const override;
    // A record that cannot be read (truncated, version 0 or newer than 9, a damaged
    // table) is never taken in part: the block takes its reset values (its undo
    // snapshots stay), the stream fails and the answer is 0.
    std::uint16_t Read(std::istream& in) override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The Po member in force for the options, and setting it.
    const DPoPress& GetPo() const;
    void SetPo(double value);
    bool UsesCalculatedTemperaturePo() const;
    // Absolute pressures force entered values on the block: true switches to the entered Po
    // (ForceEnteredPair: and the entered temperature), remembering the pair of options the
    // block held before the first force; false gives that pair back, unless the pair was
    // changed since the force (a choice made meanwhile stands), and forgets it. Without a
    // force before, false changes nothing. The memory lasts while the block does: it is not
    // stored (the stored form keeps the forced pair) and Reset forgets it.
    void ForceEnteredPo(bool force);
    void ForceEnteredPair(bool force);
    // Whether a force's pair is remembered, to be given back; forgetting it (conditions read
    // from a file are another set, whose pair is the one they hold).
    bool HoldsPairBeforeForce() const { return m_beforeForce.has_value(); }
    void ForgetPairBeforeForce() { m_beforeForce.reset(); }
    // The stored ambient temperature where the document keeps one, otherwise 298 K.
    double GetAmbientTemperature() const;

    // The block's name-and-value table of the options report at the place, titled
    // and named only when visible. Returns the table item.
    CReportDataItemBase* WriteOptionsReport(const SReportTablePlace& place, bool visible) const;

    std::uint16_t PoType = 0;
    std::uint16_t temperatureType = 0;
    DPoMeasurementInterval measurementInterval;
    DPoPress enteredPo;
    DBathTemp enteredTemperature;
    DPoPress measureSamplePo;
    DAmbientTemperature ambientTemperature;
    CStr psatGasName;
    CStr psatGasDescription;
    CPsatVsTDC psatGasPsatVsT;
    double psatGasManifoldPressure = kDefaultManifoldPressure;
    DPoPress calculatedTemperaturePo;
    CPsatAdsorptiveData* psatGas = nullptr;  // not owned, not stored

private:
    struct SOptionPair {
        std::uint16_t poType = 0;
        std::uint16_t temperatureType = 0;
        bool operator==(const SOptionPair&) const = default;
    };
    SOptionPair CurrentPair() const { return {PoType, temperatureType}; }
    void Force(const SOptionPair& forced);
    void LiftForce();

    DPoPress& PoInForce();
    bool ReadFields(std::istream& in, std::uint8_t version);
    bool FlagSet(std::int32_t flag) const;

    // The pair before the first force and the pair the last force left.
    std::optional<SOptionPair> m_beforeForce;
    SOptionPair m_forced;
};

// Registers the member description of the block (name id 8680).
void RegisterPoAndTDCDescriptions();
