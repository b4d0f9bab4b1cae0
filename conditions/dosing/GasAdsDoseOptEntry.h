#pragma once
// CGasAdsDoseOptEntry: one dosing row -- up to which pressure gas is dosed in steps of
// a fixed amount or of a percentage. In absolute-pressure mode the pressure holds the
// absolute pressure divided by 1000; the row itself does not know the mode.
//
// Stored form (version 2, 27 bytes with the version byte, little-endian): f64
// Pressure, u16 DoseType, f64 DoseAmount, f64 DosePercent. Version 1 has the same body.

#include <cstddef>
#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"

class CStr;

class CGasAdsDoseOptEntry : public CDataContainer {
public:
    // 0 a fixed amount, 1 a percentage; other values can come from a file and stay.
    enum EnumDoseType : std::uint16_t {
        FixedAmount = 0,
        Percentage = 1,
    };

    static constexpr std::uint8_t kVersion = 2;
    static constexpr std::size_t kStoredSize = 27;

    CGasAdsDoseOptEntry();

    void Reset();
    void SetDefaults() override { Reset(); }

    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    DPressureRel GetPressure() const { return Pressure; }
    DDoseIncrement GetDoseAmount() const { return DoseAmount; }
    // Whether the analysis takes DoseAmount (type 0) rather than DosePercent.
    bool IsFixedAmount() const { return DoseType == FixedAmount; }
    // The dose handed to the analysis: the amount for type 0, the percentage otherwise.
    double GetHandedDose() const { return IsFixedAmount() ? DoseAmount.GetValue() : DosePercent; }
    // The line of the editor's list: the pressure (DPressureAbs of 1000 times the
    // stored value in absolute mode) and the dose with its unit or as a percentage.
    CStr GetListText(bool absolutePressure) const;

    DPressureRel Pressure;
    DDoseIncrement DoseAmount;
    double DosePercent = 10.0;
    EnumDoseType DoseType = FixedAmount;
};

// Member-description texts of the dose type: 8707, 8749, the placeholder otherwise.
CStr EnumDisplayText(CGasAdsDoseOptEntry::EnumDoseType type);
