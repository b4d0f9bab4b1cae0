#include "tests/fuzz/GasFuzzTargets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/gas/GasPropertyFile.h"
#include "isotherm/massspec/MassSpecDefinitionFile.h"
#include "isotherm/massspec/MassSpecList.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string Stored(const CGasCompressibilityTable& table)
{
    std::ostringstream out(std::ios::binary);
    Check(table.WriteBinary(out), "a table writes");
    return out.str();
}

// A small table whose stored form shows whether a refused read changed it.
CGasCompressibilityTable Sentinel()
{
    SGasPropertyData d;
    d.molecularWeight = 28.0134;
    d.pressures.SetSize(2);
    d.pressures[0] = 0;
    d.pressures[1] = 100;
    d.temperatures.SetSize(1);
    d.temperatures[0] = 77;
    d.z.Resize(2, 1);
    d.z.At(0, 0) = 1;
    d.z.At(1, 0) = 0.99;
    CGasCompressibilityTable table;
    table.SetData(std::move(d));
    return table;
}

// Asks every question a caller asks, at the table's own values and around them;
// the answers only have to arrive.
void AskEverything(const CGasCompressibilityTable& table)
{
    const SGasPropertyData& d = table.GetData();
    std::vector<double> pressures{-1, 0, 1, 760, 1e6};
    std::vector<double> temperatures{-1, 0, 77.35, 300, 1e6};
    for (unsigned i = 0; i < d.pressures.GetCount() && i < 8; ++i)
        pressures.push_back(d.pressures[i]);
    for (unsigned i = 0; i < d.temperatures.GetCount() && i < 8; ++i)
        temperatures.push_back(d.temperatures[i]);
    for (double p : pressures) {
        for (double t : temperatures) {
            double used = 0;
            (void)table.Compressibility(p, t);
            (void)table.CompressibilityAt(p, t, &used);
        }
    }
    for (double t : temperatures) {
        double out = 0;
        (void)table.SaturationPressure(out, t, false);
        (void)table.SaturationPressure(out, t, true);
        (void)table.LiquidMolarVolume(t);
    }
    for (double p : pressures) {
        double out = 0;
        (void)table.SaturationTemperature(out, p, false);
        (void)table.SaturationTemperature(out, p, true);
    }
    std::vector<std::uint8_t> image(CGasCompressibilityTable::SetupImageSize);
    const bool fits = d.pressures.GetCount() <= CGasCompressibilityTable::SetupMaxPressures &&
                      d.temperatures.GetCount() <= CGasCompressibilityTable::SetupMaxTemperatures;
    Check(table.FillSetupImage(image) == fits, "the set-up image takes exactly the tables that fit");
}

}  // namespace

int FuzzGasTable(const std::uint8_t* data, std::size_t size)
{
    CGasCompressibilityTable table = Sentinel();
    const std::string before = Stored(table);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    if (!table.ReadBinary(in)) {
        Check(Stored(table) == before, "a refused stored form leaves the table as it was");
        return 0;
    }
    AskEverything(table);
    const std::string first = Stored(table);
    Check(first.size() == table.GetStoredSize(), "the stored size is what is written");
    CGasCompressibilityTable again;
    std::istringstream back(first, std::ios::binary);
    Check(again.ReadBinary(back), "what the table writes it reads");
    Check(Stored(again) == first, "written again it gives the same bytes");
    return 0;
}

int FuzzGasPropertyFile(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SGasPropertyData read;
    const int status = NGasPropertyFile::Parse(text, read);
    Check(status >= NGasFileStatus::Ok && status <= NGasFileStatus::TooLarge, "the status is a known one");
    if (status > NGasFileStatus::LastReadable)
        return 0;
    CGasCompressibilityTable table;
    table.SetData(read);
    AskEverything(table);

    const std::optional<std::string> first = NGasPropertyFile::Format(read);
    if (!first)
        return 0;  // a number that is not finite: never written
    SGasPropertyData reread;
    Check(NGasPropertyFile::Parse(*first, reread) == NGasFileStatus::Ok, "a written file reads without remark");
    const std::optional<std::string> second = NGasPropertyFile::Format(reread);
    Check(second && *second == *first, "a written file written again gives the same text");
    return 0;
}

int FuzzMassSpecDefinition(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    CMassSpecList list;
    const SMassSpecDefinitionResult result = ReadMassSpecDefinition(in, list);
    Check(result.gases >= list.GetCount(), "every gas in the list came from a record");
    for (int i = 0; i < list.GetCount(); ++i)
        Check(list.GetAt(i).IsValid(), "only valid gases enter the list");

    std::ostringstream out(std::ios::binary);
    Check(list.Write(out) != 0, "the list writes");
    Check(out.str().size() == list.GetStoredSize(), "the stored size is what is written");
    CMassSpecList again;
    std::istringstream back(out.str(), std::ios::binary);
    Check(again.Read(back) != 0, "what the list writes it reads");
    Check(again.GetCount() == list.GetCount(), "every gas reads back");
    for (int i = 0; i < list.GetCount(); ++i)
        Check(again.GetAt(i) == list.GetAt(i), "each gas reads back unchanged");
    return 0;
}
