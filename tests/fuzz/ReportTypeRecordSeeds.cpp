// Seeds of the report-type record fuzz target: BET options records of every version
// and damaged variants, each behind the byte that chooses the BET report type.
#include "tests/fuzz/ReportTypeRecordFuzzTarget.h"
#include "tests/reports/fits/BETRecordBytes.h"

namespace {

constexpr char kBET = '\0';

// The flags, points and table every version holds; `graphWords` and `pageWords` are how
// many flags of each the version stores.
CBETRecordBytes Head(std::uint8_t version, int graphWords, int pageWords)
{
    CBETRecordBytes bytes;
    bytes.U8(version);
    if (version < 7)
        bytes.Titles();
    for (int i = 0; i < graphWords; ++i)
        bytes.U16(i % 2);
    for (int i = 0; i < pageWords; ++i)
        bytes.U16(1);
    bytes.Point(0, 0).Point(1, 50);
    if (graphWords == 6)
        bytes.Point(0, 0).Point(1, 900);
    if (version >= 2)
        bytes.DefaultTable();
    return bytes;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeReportTypeRecordSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    const std::string v7 = Head(7, 6, 4).Range(0.05, 0.3).F64(0.05).F64(0.3).U16(0).Str();
    seeds.emplace_back("bet_v7", kBET + v7);
    seeds.emplace_back("bet_v6", kBET + Head(6, 6, 4).Range(0.02, 0.4).F64(0.1).F64(0.2).U16(1).Str());
    seeds.emplace_back("bet_v5", kBET + Head(5, 6, 4).Range(0.02, 0.4).Range(0.07, 0.25).U16(1).Str());
    seeds.emplace_back("bet_v4", kBET + Head(4, 6, 4).Str());
    seeds.emplace_back("bet_v3", kBET + Head(3, 3, 3).Str());
    seeds.emplace_back("bet_v1", kBET + Head(1, 3, 3).Str());
    seeds.emplace_back("bet_v8", kBET + std::string(1, '\x08') + v7.substr(1));
    seeds.emplace_back("bet_cut", kBET + v7.substr(0, v7.size() / 2));
    return seeds;
}
