/*
 * Reads arbitrary bytes as a collected-data section and, if they are accepted, takes the result
 * through two more rounds of reading and writing. Each round uses a fresh section, so values left
 * from an earlier read cannot hide a loss. The seed maker supplies a record for each version from
 * 1 to kVersion and a variant of version 9.
 */
#include "tests/fuzz/CollectedDataFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/isotherm/collected/CollectedDataFixture.h"

namespace {

std::string Stored(const CGasAdsCollectedData& section)
{
    std::ostringstream out(std::ios::binary);
    Check(section.Write(out) != 0, "a section writes");
    return out.str();
}

// A section outside any file, whose Psat-gas section looks nothing up.
struct SSection {
    // Members are built in this order, so the guard and the report list exist before the section
    // is constructed and outlive it.
    CAdsorptiveLibraryGuard noLibrary;
    SSampleReports reports;
    CGasAdsCollectedData section{nullptr, reports.List()};
};

}  // namespace

int FuzzCollectedData(const std::uint8_t* data, std::size_t size)
{
    SSection read;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    if (read.section.Read(in) == 0)
        return 0;
    // The answers are thrown away; the calls only have to cope with whatever values the input set.
    CGasAdsCollectedData& section = read.section;
    (void)section.IsEmpty();
    (void)section.GetInstrumentTypeLetter();
    (void)section.GetPressTable().GetFirstDesorptionIndex();
    (void)section.IsRefpropData();

    const std::string first = Stored(section);
    Check(first.size() == section.GetStoredSize(), "the stored size is what is written");
    // The points table gives each point without a start pressure the previous point's
    // relative pressure when it reads them, so the first rewrite may differ there;
    // from then on the bytes stay.
    SSection again;
    std::istringstream back(first, std::ios::binary);
    Check(again.section.Read(back) != 0, "what the section writes it reads");
    const std::string second = Stored(again.section);
    Check(second.size() == first.size(), "read back it keeps its size");
    SSection third;
    std::istringstream backAgain(second, std::ios::binary);
    Check(third.section.Read(backAgain) != 0, "what the section writes it reads");
    // The bytes are compared from the second write on; the first and second are matched in size
    // alone.
    Check(Stored(third.section) == second, "written again it gives the same bytes");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeCollectedDataSeeds()
{
    SSampleReports reports;
    std::vector<std::pair<std::string, std::string>> seeds;
    // The bound is kVersion itself, so raising it adds a seed.
    for (int version = 1; version <= CGasAdsCollectedData::kVersion; ++version) {
        seeds.emplace_back("seed-version-" + std::to_string(version),
                           collected_fixture::Record(reports.List(), static_cast<std::uint8_t>(version)));
    }
    seeds.emplace_back("seed-version-9-legacy-name", collected_fixture::Record(reports.List(), 9, true));
    return seeds;
}
