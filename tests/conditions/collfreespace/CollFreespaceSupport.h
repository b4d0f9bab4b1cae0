#pragma once
// What the collected free-space tests share: a section with chosen per-file flags and
// the stored bytes of the block, its tube record and its table, built field by field
// from their layouts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/options/SubsetOptions.h"
#include "storage/sections/CoordSubset.h"
#include "tests/conditions/dosing/DosingBytes.h"

namespace collfreespace_test {

using dosing_test::CBytes;

// A root section whose creating program has the given per-file flags.
class CFlagSection : public CCoordSubset {
public:
    explicit CFlagSection(const std::vector<std::int32_t>& flags) : CCoordSubset(static_cast<CCoordSubset*>(nullptr))
    {
        auto record = std::make_shared<CSubsetOptions>();
        for (std::int32_t flag : flags)
            record->SetFlag(flag, true);
        static int program = 0;
        const CStr name = CStr(u"Free-space block test ") + CStr(std::to_wstring(++program).c_str());
        RegisterSubsetOptions(name, record);
        SetOptionsFor(name);
    }
    std::uint16_t GetBlockId() const override { return 303; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
};

// A version-5 tube record of blank-value kind (1): name "T", stem size 0, tube volume
// 5.0, no correction volumes, volume tables whose stem-0 ambient volume is 10.0 (so the
// cold zone holds 5.0 and the ambient zone 10.0), blank free spaces 11.0 and 22.0,
// nonideality 5e-5, seal 0.
inline std::string TubeRecord()
{
    CBytes b;
    b.U8(5).Text(u"T").U16(0).F64(5.0).U16(0).U16(1).U16(1);
    b.U8(2).F64(0.0);
    for (int stem = 0; stem < 3; ++stem)
        b.F64(stem == 0 ? 10.0 : 1.0).F64(0.0).F64(0.0).F64(0.0);
    return b.U16(1).F64(11.0).F64(22.0).F64(5e-5).U16(0).Str();
}

struct SPoint {
    double quantity = 0.0;
    double pressure = 760.0;
    std::uint16_t minutes = 0;
};

// The table record: version 1, count, reserved 0, the default point, the points.
inline std::string TableRecord(const std::vector<SPoint>& points)
{
    CBytes b;
    b.U8(1).U16(static_cast<std::uint16_t>(points.size())).U16(0).F64(0.0).F64(760.0).U16(0);
    for (const SPoint& p : points)
        b.F64(p.quantity).F64(p.pressure).U16(p.minutes);
    return b.Str();
}

// The fields of a stored block; the defaults are a measured run with every field set
// to a value of its own.
struct SBlock {
    double enteredCold = 30.0;
    double enteredWarm = 12.0;
    double factor = 7e-5;
    double measuredCold = 40.0;
    double measuredWarm = 14.0;
    std::string tube = TubeRecord();
    std::string table = TableRecord({{5.0, 100.0, 0}});
    std::uint16_t type = 0;
    std::uint16_t warmState = 1;
    std::uint16_t coldState = 1;
    std::uint16_t warmTag = 5;
    std::uint16_t coldTag = 6;
    std::uint16_t tubeSwitch = 1;
    std::uint16_t spare = 9;
    double blankCold = 26.0;
    double port = 2.5;
    std::uint16_t nonidealitySwitch = 1;
};

// The record as the given version stores it: the factor from 3 on, the blank cold
// value from 2, the port volume from 4, the switch from 6.
inline std::string BlockRecord(std::uint8_t version, const SBlock& f)
{
    CBytes b;
    b.U8(version).F64(f.enteredCold).F64(f.enteredWarm);
    if (version >= 3)
        b.F64(f.factor);
    b.F64(f.measuredCold).F64(f.measuredWarm).Raw(f.tube).Raw(f.table);
    b.U16(f.type).U16(f.warmState).U16(f.coldState).U16(f.warmTag).U16(f.coldTag).U16(f.tubeSwitch).U16(f.spare);
    if (version >= 2)
        b.F64(f.blankCold);
    if (version >= 4)
        b.F64(f.port);
    if (version >= 6)
        b.U16(f.nonidealitySwitch);
    return b.Str();
}

}  // namespace collfreespace_test
