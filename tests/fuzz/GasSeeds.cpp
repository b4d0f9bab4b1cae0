#include "tests/fuzz/GasSeeds.h"

#include <sstream>

#include "isotherm/gas/GasCompressibilityTable.h"
#include "tests/isotherm/gas/StoredBytes.h"

namespace {

using gas_test::CStoredBytes;

// Two pressures above 0 by three temperatures, as the program writes it.
SGasPropertyData SmallTable()
{
    SGasPropertyData d;
    d.numberOfAtoms = 2;
    d.molecularWeight = 28.0134;
    d.hardSphereDiameter = 0.386;
    d.criticalTemperature = 126.192;
    d.criticalPressure = 25527.6;
    d.triplePointTemperature = 63.151;
    d.triplePointPressure = 93.954;
    const double temperatures[] = {70, 77.35, 87};
    const double psat[] = {288.6, 760, 2069.3};
    d.pressures.SetSize(3);
    d.pressures[0] = 0;
    d.pressures[1] = 100;
    d.pressures[2] = 1000;
    for (CNumVector<double>* v : {&d.temperatures, &d.psat, &d.psub, &d.gamma, &d.vliquid})
        v->SetSize(3);
    d.z.Resize(3, 3);
    for (unsigned i = 0; i < 3; ++i) {
        d.temperatures[i] = temperatures[i];
        d.psat[i] = psat[i];
        d.psub[i] = 0;
        d.gamma[i] = 6.2e-5;
        d.vliquid[i] = 34.7 + i;
        d.z.At(0, i) = 1;
        d.z.At(1, i) = 0.995 + 0.001 * i;
        d.z.At(2, i) = i == 0 ? -1 : 0.95 + 0.01 * i;  // no gas phase at 70 K and 1000 mmHg
    }
    return d;
}

std::string Stored(const SGasPropertyData& data)
{
    CGasCompressibilityTable table;
    table.SetData(data);
    std::ostringstream out(std::ios::binary);
    table.WriteBinary(out);
    return out.str();
}

// The older layouts: version 1 has the axes and grid alone, 2 adds a dropped name
// and the psat, gamma and vliquid vectors, 3 to 6 add the constants one by one.
std::string OlderLayout(int version)
{
    CStoredBytes b;
    b.U8(static_cast<std::uint8_t>(version));
    if (version >= 3) {
        b.F64(28.0134);
        if (version >= 4)
            b.F64(1.0);
        if (version >= 5)
            b.U32(0);
        b.F64(0.386);
        if (version >= 6)
            b.F64(1.0);
        b.F64(126.192).F64(25527.6).F64(63.151).F64(93.954);
    }
    b.Vector({0, 100}).Vector({77, 87});
    b.U32(2).U32(2).F64(1).F64(1).F64(0.99).F64(0.995);
    if (version == 2)
        b.Text("N2");
    if (version >= 2) {
        b.Vector({760, 2069});
        if (version >= 3)
            b.Vector({0, 0});
        b.Vector({6.2e-5, 5.1e-5}).Vector({34.7, 35.5});
    }
    return b.Str();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeGasTableSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds{
        {"seed-version-7", Stored(SmallTable())},
        {"seed-empty", Stored(SGasPropertyData())},
    };
    for (int version = 1; version <= 6; ++version)
        seeds.emplace_back("seed-version-" + std::to_string(version), OlderLayout(version));
    std::string mismatched = Stored(SmallTable());
    mismatched[mismatched.size() - 8 * 3 - 4] = 7;  // vliquid claims 7 values
    seeds.emplace_back("mutant-count-past-the-end", mismatched);
    return seeds;
}

std::vector<std::pair<std::string, std::string>> MakeGasPropertyFileSeeds()
{
    const std::string version7 =
        "FPIv7\r\n# nitrogen, three temperatures\r\nnumber_of_atoms\t2\r\nMW\t28.0134\r\nMFC\t1\r\n"
        "Kalrez\t0\r\nHSD\t0.386\r\nTC\t1\r\nspecific_heat_capacity\t1.04\r\nTcrit\t126.192\r\n"
        "Pcrit\t25527.6\r\nTtrip\t63.151\r\nPtrip\t93.954\r\ntemperature\t70\t77.35\t87\r\n"
        "psat\t288.6\t760\t2069.3\r\npsub\t0\t0\t0\r\ngamma\t6.2e-05\t6.2e-05\t6.2e-05\r\n"
        "vliquid\t34.7\t35.7\t36.7\r\n100\t0.995\t0.996\t0.997\r\n1000\t-1\t0.96\t0.97\r\n";
    const std::string version1 =
        "T\t77\t87\npsat\t760\t2069\ngamma\t6.2e-5\t5.1e-5\nvliquid\t34.7\t35.5\n100\t0.99\t0.995\n";
    const std::string shortLine =
        "FPIv4\nMW 28\nMFC 1\nKalrez 0\nHSD 3.6\nTC 1\nTcrit 126\nPcrit 25000\nTtrip 63\nPtrip 94\n"
        "temperature 77 87\npsat 760 2069\npsub 0 0\ngamma 0 0\nvliquid 34 35\n\n50 0.99\n100 0.98 0.99 7\n";
    const std::string unordered =
        "FPIv7\nnumber_of_atoms 1\nMW 4\nMFC 1\nKalrez 0\nHSD 0.26\nTC 1\nspecific_heat_capacity 1\n"
        "Tcrit 5.2\nPcrit 1700\nTtrip 0\nPtrip 0\ntemperature 87 77\npsat 0 0\npsub 0 0\ngamma 0 0\n"
        "vliquid 0 0\n100 1 1\n";
    return {{"seed-version-7", version7},
            {"seed-version-1-lf", version1},
            {"seed-version-4-short-and-long-rows", shortLine},
            {"seed-temperatures-not-increasing", unordered}};
}

std::vector<std::pair<std::string, std::string>> MakeMassSpecDefinitionSeeds()
{
    const std::string good =
        "# name, ten masses; then ten intensities\r\n"
        "N2\t28\t14\t29\t0\t0\t0\t0\t0\t0\t0\r\n100\t7.2\t0.7\t0\t0\t0\t0\t0\t0\t0\r\n"
        "Ar\t40\t20\t36\t0\t0\t0\t0\t0\t0\t0\r\n100\t14.6\t0.34\t0\t0\t0\t0\t0\t0\t0\r\n"
        "CO2\t44\t28\t16\t12\t45\t0\t0\t0\t0\t0\r\n100\t9.8\t9.6\t8.7\t1.2\t0\t0\t0\t0\t0\r\n";
    const std::string damaged =
        "He\t4\t0\t0\t0\t0\t0\t0\t0\t0\t0\n100\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
        "H2\t2\t1\tx\t0\t0\t0\t0\t0\t0\t0\n100\t2\t0\t0\t0\t0\t0\t0\t0\t0\n";
    const std::string zeroMass = "Bad\t0\t28\t0\t0\t0\t0\t0\t0\t0\t0\n5\t100\t0\t0\t0\t0\t0\t0\t0\t0\n";
    return {{"seed-three-gases", good}, {"seed-damaged-record", damaged}, {"seed-zero-mass-with-intensity", zeroMass}};
}
