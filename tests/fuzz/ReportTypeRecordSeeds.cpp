// Seeds of the report-type record fuzz target: BET options records of every version
// and damaged variants, each behind the byte that chooses the BET report type.
#include "tests/fuzz/ReportTypeRecordFuzzTarget.h"
#include "tests/reports/fits/BETRecordBytes.h"

namespace {

constexpr char kBET = '\0';

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeReportTypeRecordSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    const std::string v7 = CBETRecordBytes::Head(7).Range(0.05, 0.3).F64(0.05).F64(0.3).U16(0).Str();
    seeds.emplace_back("bet_v7", kBET + v7);
    seeds.emplace_back("bet_v6", kBET + CBETRecordBytes::Head(6).Range(0.02, 0.4).F64(0.1).F64(0.2).U16(1).Str());
    seeds.emplace_back("bet_v5", kBET + CBETRecordBytes::Head(5).Range(0.02, 0.4).Range(0.07, 0.25).U16(1).Str());
    seeds.emplace_back("bet_v4", kBET + CBETRecordBytes::Head(4).Str());
    seeds.emplace_back("bet_v3", kBET + CBETRecordBytes::Head(3).Str());
    seeds.emplace_back("bet_v1", kBET + CBETRecordBytes::Head(1).Str());
    seeds.emplace_back("bet_v8", kBET + std::string(1, '\x08') + v7.substr(1));
    seeds.emplace_back("bet_cut", kBET + v7.substr(0, v7.size() / 2));
    return seeds;
}
