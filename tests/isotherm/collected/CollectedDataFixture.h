#pragma once
// Byte fixtures of the collected-data record. The section's own fields are laid out
// here by hand; the nested blocks (points, Po and temperature, free space, gas table)
// are their own records, whose forms their own tests fix, so they are taken as those
// blocks write them.

#include <sstream>
#include <string>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/pot/PoTable.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "tests/isotherm/collected/CollectedBytes.h"

namespace collected_fixture {

template <class Record>
std::string Written(const Record& record)
{
    std::ostringstream out(std::ios::binary);
    record.Write(out);
    return out.str();
}

// A points table of the given measured pressures (column 2 = 10 x the index) and count.
inline std::string PointsRecord(const CTableReportList& reports, std::initializer_list<double> pressures,
                                std::uint16_t count)
{
    CGasCollPressTable table(reports);
    std::uint16_t index = 0;
    for (const double pressure : pressures) {
        table.SetPoint(index, pressure, 10.0 * index, index, 1);
        ++index;
    }
    table.SetAdsorptionCount(count);
    return Written(table);
}

inline std::string PoAndTRecord()
{
    return Written(CGasCollPoAndT(nullptr, nullptr, nullptr));
}

inline std::string FreeSpaceRecord()
{
    return Written(CGasCollFreespace());
}

inline std::string ContainerRecord()
{
    CCompressibilityDataContainer container;
    container.SetDefaults();
    container.useFSCorrection = 1;
    return Written(container);
}

inline std::string EmptyPoTableRecord()
{
    PoTable table;
    table.SetDefaults();
    return Written(table);
}

// The identity body of version 3: type 9, unit 42, port 2, model "Vestra 4850", end
// program "Vestra 2.01", serial "SN-1", base flag 1, start 2025-03-15 03:04:05, end a
// second later, web id 77.
inline CCollectedBytes& Identity(CCollectedBytes& bytes)
{
    return bytes.U8(0xE0)
        .U16(3)
        .U8(9)
        .U16(42)
        .U16(2)
        .Text("Vestra 4850")
        .Text("Vestra 2.01")
        .Text("SN-1")
        .U16(1)
        .Stamp(5, 4, 3, 15, 2, 125)
        .Stamp(6, 4, 3, 15, 2, 125)
        .I64(77)
        .ClearStamp();
}

// Spectra 2 x 3 (1..6) and channels 28, 32, 44.
inline CCollectedBytes& Spectra(CCollectedBytes& bytes)
{
    bytes.U32(2).U32(3);
    for (int value = 1; value <= 6; ++value)
        bytes.F64(value);
    return bytes.U32(3).F64(28.0).F64(32.0).F64(44.0);
}

// The legacy stored form of a text: marker, length, the characters and a zero.
inline CCollectedBytes& LegacyText(CCollectedBytes& bytes, const std::string& text)
{
    return bytes.U32(0x05765768).U32(static_cast<std::uint32_t>(text.size())).Ansi(text, text.size() + 1);
}

// A record of any version as the program of that version stored it: the identity
// above; points (10, 50, 50, 20 unless given) with 3 adsorption points; model "Vestra 4850", port 3,
// factor 0.0042, correction 1.5e-5, end program "Vestra 2.01", property file
// "N2.fpi", the spectra and the gas table, each where its version has it. Versions 1
// and 2: measured state 1, warm 16.5, cold 44.25, type 9, unit 42, serial "SN-1",
// base flag 1, times in 1995, an empty Po table, the points (version 2: count 2).
// legacyName: a version-9 record with the name in the legacy text form.
inline std::string Record(const CTableReportList& reports, std::uint8_t version, bool legacyName = false,
                          std::initializer_list<double> pressures = {10.0, 50.0, 50.0, 20.0})
{
    CCollectedBytes bytes;
    bytes.U8(version);
    if (version <= 2) {
        bytes.U16(0xFFFF).U16(1).F64(16.5).F64(44.25).U8(9).U16(42).Ansi("SN-1", 24).U16(1);
        bytes.Stamp(5, 4, 3, 15, 2, 95).Stamp(6, 4, 3, 15, 2, 95).Raw(EmptyPoTableRecord());
        bytes.Raw(PointsRecord(reports, pressures, 0));
        if (version == 2)
            bytes.U16(2);
        return bytes.Str();
    }
    Identity(bytes)
        .Raw(PointsRecord(reports, pressures, 3))
        .Raw(PoAndTRecord())
        .Raw(FreeSpaceRecord());
    if (version <= 10)
        bytes.Ansi("Vestra 4850", 62).U16(3);
    else if (version <= 12)
        bytes.Text("Vestra 4850").U16(3);
    if (version >= 4)
        bytes.F64(0.0042);
    if (version >= 8)
        bytes.F64(1.5e-5);
    if (version >= 6 && version <= 12)
        bytes.Text("Vestra 2.01");
    if (version >= 10)
        bytes.Text("N2.fpi");
    if (version == 9 && legacyName)
        LegacyText(bytes, "N2.fpi");
    else if (version >= 9)
        Spectra(bytes);
    if (version >= 12)
        bytes.Raw(ContainerRecord());
    return bytes.Str();
}

}  // namespace collected_fixture
