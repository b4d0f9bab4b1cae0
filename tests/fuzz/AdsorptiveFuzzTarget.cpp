#include "tests/fuzz/AdsorptiveFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "storage/options/SubsetOptions.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

constexpr std::uint16_t kBlockId = CAdsorptiveDataSubset::kFileBlockId;

std::string Stored(const CAdsorptiveDataSubset& record)
{
    std::ostringstream out(std::ios::binary);
    Check(record.Write(out) != 0, "a record writes");
    return out.str();
}

// The options of a program that offers everything: each conversion a file flag
// decides is then the one a record of this program's own files gets.
const CStr& EveryOptionProgram()
{
    static const CStr name = [] {
        auto options = std::make_shared<CSubsetOptions>();
        for (std::int32_t flag = 7168; flag <= 7184; ++flag)
            options->SetFlag(flag, true);
        const CStr program(u"Fuzzed adsorptive, every option");
        RegisterSubsetOptions(program, options);
        return program;
    }();
    return name;
}

// A record of its own, outside any file and without library look-ups; with every
// option or, without, as a file that sets no flag.
struct SRecord {
    explicit SRecord(bool everyOption)
    {
        if (everyOption) {
            record.SetOptionsFor(EveryOptionProgram());
            record.SetDefaults();
        }
    }
    CAdsorptiveLibraryGuard noLibrary;
    CAdsorptiveDataSubset record{nullptr, kBlockId, CStr(u"N2")};
};

const std::string& DefaultBytes(bool everyOption)
{
    static const std::string bytes[2] = {Stored(SRecord(false).record), Stored(SRecord(true).record)};
    return bytes[everyOption ? 1 : 0];
}

// Reads the bytes under one set of options; false when the record refused them.
bool ReadUnder(bool everyOption, const std::string& bytes)
{
    SRecord read(everyOption);
    std::istringstream in(bytes, std::ios::binary);
    if (read.record.Read(in) == 0) {
        Check(Stored(read.record) == DefaultBytes(everyOption), "a refused record leaves the defaults");
        return false;
    }
    (void)read.record.GetMaxManifoldPressure(77.35);
    (void)read.record.GetMaxManifoldPressure(0);
    (void)read.record.GetDensityConversionFactor(77.35, read.record.GetGasTable());

    const std::string first = Stored(read.record);
    Check(first.size() == read.record.GetStoredSize(), "the stored size is what is written");
    // Without the flags some stored values convert on every read (a dosing mode the
    // file's program did not offer), so only the program's own options promise that
    // a record reads back unchanged.
    if (everyOption) {
        SRecord again(true);
        std::istringstream back(first, std::ios::binary);
        Check(again.record.Read(back) != 0, "what the record writes it reads");
        Check(Stored(again.record) == first, "written again it gives the same bytes");
    }
    return true;
}

}  // namespace

int FuzzAdsorptiveRecord(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadUnder(false, bytes);
    ReadUnder(true, bytes);
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeAdsorptiveRecordSeeds()
{
    SRecord full(true);
    CAdsorptiveDataSubset::SData& d = full.record.GetData();
    d.longName = CStr(u"Nitrogen");
    d.shortName = CStr(u"N2");
    d.propertyFileName = CStr(u"N2.FPI");
    SMassSpecTableEntry gas;
    gas.name = CStr(u"N2");
    gas.masses[0] = 28;
    gas.masses[1] = 14;
    gas.intensities[0] = 100;
    gas.intensities[1] = 7.2;
    d.massSpecList.Add(gas);
    d.massSpecValues.SetSize(5);
    SGasPropertyData table;
    table.pressures.SetSize(2);
    table.pressures[1] = 100;
    table.temperatures.SetSize(1);
    table.temperatures[0] = 77.35;
    table.z.Resize(2, 1);
    table.z.At(0, 0) = 1;
    table.z.At(1, 0) = 0.99;
    d.compressibility.table.SetData(std::move(table));

    const std::string current = Stored(full.record);
    std::vector<std::pair<std::string, std::string>> seeds{{"seed-default", DefaultBytes(false)},
                                                           {"seed-full", current}};
    for (int version = 0; version < CAdsorptiveDataSubset::CurrentVersion; ++version) {
        std::string older = current;
        older[0] = static_cast<char>(version);
        seeds.emplace_back("mutant-version-" + std::to_string(version), older);
    }
    return seeds;
}
