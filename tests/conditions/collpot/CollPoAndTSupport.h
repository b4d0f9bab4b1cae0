#pragma once
// What the collected Po and temperature tests share: the block with its Psat-gas
// section, a section with chosen document flags, a fake collected-data owner, and the
// stored bytes of the block and its Po tables built field by field from their layouts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collpot/CollPoAndTOwner.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "tests/conditions/collfreespace/CollFreespaceSupport.h"
#include "tests/conditions/pot/PotTestSupport.h"
#include "tests/isotherm/models/PoFakeGas.h"

namespace collpot_test {

using collfreespace_test::CFlagSection;
using pot_test::CBytes;

// The collected data as the block sees it: its saturation relation, and the
// notifications the block's editors send.
class CFakeOwner : public ICollPoAndTOwner {
public:
    const CGasCompressibilityBase* GetSaturationRelation() const override { return relation; }
    void OnPoAndTChanged() override { ++changes; }
    void SetModified() override { ++modified; }

    const CGasCompressibilityBase* relation = nullptr;
    int changes = 0;
    int modified = 0;
};

// A block of a document with the flags, its owner and its Psat-gas section.
struct SCollected {
    explicit SCollected(const std::vector<std::int32_t>& flags = {})
        : section(flags), psatGas(MakePsatGas()), block(&section, &owner, psatGas.get())
    {
    }
    static std::unique_ptr<CCollPsatAdsorptiveData> MakePsatGas()
    {
        const CAdsorptiveLibraryGuard noLibrary;
        return std::make_unique<CCollPsatAdsorptiveData>(nullptr);
    }

    CFlagSection section;
    CFakeOwner owner;
    std::unique_ptr<CCollPsatAdsorptiveData> psatGas;
    CGasCollPoAndT block;
};

struct SReading {
    double po = 0.0;
    std::uint16_t minutes = 0;
    bool operator==(const SReading&) const = default;
};

// A Po table record: version 1, count, reserved 0, the default reading (0, 0), the readings.
inline std::string PoTableRecord(const std::vector<SReading>& readings)
{
    CBytes b;
    b.U8(1).U16(static_cast<std::uint16_t>(readings.size())).U16(0).F64(0.0).U16(0);
    for (const SReading& r : readings)
        b.F64(r.po).U16(r.minutes);
    return b.Str();
}

// The fields of a stored block; the defaults give every field a value of its own.
struct SBlock {
    double enteredPo = 755.5;
    double poOverSample = 748.25;
    double enteredTemperature = 87.3;
    std::vector<SReading> interval{{751.0, 3}, {752.0, 63}};
    std::vector<SReading> port3{{761.0, 7}};
    std::vector<SReading> psat{{201.0, 1}, {202.0, 2}};
    std::vector<SReading> each{{771.0, 11}, {772.0, 12}, {773.0, 13}};
    std::uint16_t poType = 5;
    std::uint16_t havePoOverSample = 1;
    std::uint16_t poOverSampleTime = 42;
    std::uint16_t temperatureType = 1;
    double ambient = 301.5;
    std::vector<std::pair<double, double>> psatVsT{{500.0, 70.0}, {1000.0, 80.0}};
    std::vector<SReading> overSource{{781.0, 21}};
};

// The record as the given version stores it: the each-point table from 3, the Po over
// the sample's minutes from 2, the ambient temperature from 4, the Psat table from 6
// and the over-source table from 7.
inline std::string BlockRecord(std::uint8_t version, const SBlock& f)
{
    CBytes b;
    b.U8(version).F64(f.enteredPo).F64(f.poOverSample).F64(f.enteredTemperature);
    std::string bytes = b.Str() + PoTableRecord(f.interval) + PoTableRecord(f.port3) + PoTableRecord(f.psat);
    if (version >= 3)
        bytes += PoTableRecord(f.each);
    CBytes tail;
    tail.U16(f.poType).U16(f.havePoOverSample);
    if (version >= 2)
        tail.U16(f.poOverSampleTime);
    tail.U16(f.temperatureType);
    if (version >= 4)
        tail.F64(f.ambient);
    if (version >= 6)
        tail.Table(f.psatVsT);
    bytes += tail.Str();
    if (version >= 7)
        bytes += PoTableRecord(f.overSource);
    return bytes;
}

inline std::vector<SReading> ReadingsOf(const PoTable& table)
{
    std::vector<SReading> readings;
    for (const PoPoint& point : table)
        readings.push_back({point.Po, point.minutes});
    return readings;
}

inline void SetReadings(PoTable& table, const std::vector<SReading>& readings)
{
    table.SetDefaults();
    for (std::size_t i = 0; i < readings.size(); ++i)
        table.SetPoint(static_cast<std::uint16_t>(i), readings[i].po, readings[i].minutes);
}

}  // namespace collpot_test
