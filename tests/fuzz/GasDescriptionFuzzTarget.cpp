#include "tests/fuzz/GasDescriptionFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/gas/GasDescription.h"
#include "isotherm/gas/StoichiometryItem.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string Stored(const CBaseDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    Check(record.Write(out) != 0, "a record writes");
    return out.str();
}

template <class Record>
void ReadAndWriteBack(const std::string& bytes)
{
    const std::string defaults = Stored(Record());
    Record record;
    std::istringstream in(bytes, std::ios::binary);
    if (!record.Read(in)) {
        Check(in.fail(), "a refused record fails the stream");
        Check(Stored(record) == defaults, "a refused record holds its defaults");
        return;
    }
    const std::string first = Stored(record);
    Check(first.size() == record.GetStoredSize(), "the stored size is what is written");
    Check(first.size() >= 2 && first[0] == '\xE0' && first[1] == '\x06', "the current form is written");
    Record again;
    std::istringstream back(first, std::ios::binary);
    Check(again.Read(back) != 0, "what the record writes it reads");
    Check(Stored(again) == first, "written again it gives the same bytes");
}

std::string Seed(char kind, const std::string& record)
{
    return std::string(1, kind) + record;
}

}  // namespace

int FuzzGasDescription(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        ReadAndWriteBack<GasDescription>(bytes);
    else
        ReadAndWriteBack<StoichiometryItem>(bytes);
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeGasDescriptionSeeds()
{
    StoichiometryItem item;
    item.factor = 2.0;
    GasDescription& gas = item.gas;
    gas.name = CStr(u"Hydrogen");
    gas.shortText = CStr(u"H2");
    gas.mfcGasConstant.SetRawValue(1.01);
    gas.manifoldPressure.SetRawValue(800.0);
    gas.option = 1;
    gas.activeGasConcentration.SetRawValue(10.0);
    gas.compressibility->useFSCorrection = 1;
    gas.extraText1 = CStr(u"one");
    gas.extraText2 = CStr(u"two");
    const std::string current = Stored(gas);

    std::vector<std::pair<std::string, std::string>> seeds;
    seeds.emplace_back("seed-version-6", Seed(0, current));
    // Older versions: the same fields up to the version's last one.
    const std::size_t namesEnd = 2 + gas.name.GetStreamSize() + gas.shortText.GetStreamSize();
    const std::size_t ends[] = {namesEnd + 16, namesEnd + 24, namesEnd + 26, namesEnd + 34,
                                namesEnd + 34 + gas.compressibility->GetStoredSize()};
    for (int version = 1; version <= 5; ++version) {
        std::string record = current.substr(0, ends[version - 1]);
        record[1] = static_cast<char>(version);
        seeds.emplace_back("seed-version-" + std::to_string(version), Seed(0, record));
    }
    seeds.emplace_back("seed-old-form", Seed(0, "Hydrogen" + std::string(33, ' ') + "H2  "));
    std::string newer = current;
    newer[1] = 7;
    seeds.emplace_back("seed-version-7", Seed(0, newer));
    seeds.emplace_back("seed-stoichiometry", Seed(1, Stored(item)));
    const std::string oldGas = "CO" + std::string(39, ' ') + "CO  ";
    seeds.emplace_back("seed-stoichiometry-old-form", Seed(1, oldGas + std::string(8, '\0')));
    return seeds;
}
