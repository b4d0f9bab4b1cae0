#pragma once
// The adsorptive-property record that an adsorptive section owns: the adsorptive's
// name and description, its molecular properties, gas kind and mixture, Psat table and
// compressibility data. The gas-property subsystem defines the record and its stored
// form; the analysis conditions only hold it, copy it and set the few members that
// their conversions of older files fill. That subsystem installs the maker of fresh
// records at start-up; without a maker an adsorptive section holds no record and
// neither reads nor writes.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"

class CAdsorptiveProperties : public CDataContainer {
public:
    ~CAdsorptiveProperties() override;

    // A record equal to this one (its stored form included).
    virtual std::unique_ptr<CAdsorptiveProperties> Clone() const = 0;

    // The short name by which adsorptives are matched ("N2").
    virtual CStr GetAdsorptiveName() const = 0;
    virtual void SetAdsorptiveName(const CStr& name) = 0;
    // The record's first text.
    virtual CStr GetDescription() const = 0;
    virtual void SetDescription(const CStr& text) = 0;

    virtual void SetNonidealityFactor(double value) = 0;
    virtual void SetCrossSectionalArea(double value) = 0;
    virtual void SetDensityConversionFactor(double value) = 0;
    virtual void SetHardSphereDiameter(double value) = 0;
    virtual void SetMolecularWeight(double value) = 0;
    // The 16-bit yes/no setting that the adsorptive options report shows as "ideal gas".
    virtual void SetIdealGasSetting(std::uint16_t value) = 0;
    // The 16-bit setting that tells whether the properties come from a property file.
    virtual void SetPropertySource(std::uint16_t value) = 0;
    // Replaces the compressibility table by a fresh default table.
    virtual void ResetCompressibilityTable() = 0;
    // The compressibility data's 16-bit mode setting.
    virtual void SetCompressibilityMode(std::uint16_t value) = 0;
};

using AdsorptivePropertiesMaker = std::function<std::unique_ptr<CAdsorptiveProperties>()>;
// Data link from the old ranking: the property record (isotherm/adsorptive) now ranks below; to be called directly.
void SetAdsorptivePropertiesMaker(AdsorptivePropertiesMaker maker);
// A fresh record at its defaults; null while no maker is installed.
std::unique_ptr<CAdsorptiveProperties> MakeAdsorptiveProperties();
