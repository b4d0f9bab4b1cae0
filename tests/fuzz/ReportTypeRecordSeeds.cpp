// Seeds of the report-type record fuzz target: BET options records of every version
// and damaged variants, the summary's record and pass/fail bodies, F-plot records of
// every version and damaged ones, each behind the byte that chooses its kind.
#include "tests/fuzz/ReportTypeRecordFuzzTarget.h"

#include <sstream>

#include "reports/fits/SummaryPassFail.h"
#include "reports/fits/SummaryReportType.h"
#include "tests/reports/fits/BETRecordBytes.h"
#include "tests/reports/fits/FPlotRecordBytes.h"

namespace {

constexpr char kBET = '\0';
constexpr char kSummary = '\1';
constexpr char kPassFail = '\2';
constexpr char kFPlot = '\x08';

// A pass/fail body of the stored version: the test on for item 1 with both limits.
std::string PassFailBody(std::uint8_t version)
{
    CSummaryPassFail test;
    test.testOn = 1;
    test.item = CSummaryPassFail::BETSurfaceArea;
    test.lowerOn = 1;
    test.upperOn = 1;
    test.upperMessage = CStr(u"too high");
    std::ostringstream out;
    test.WriteBody(out);
    std::string bytes = out.str();
    bytes[0] = static_cast<char>(version);
    return bytes;
}

std::string SummaryRecord()
{
    CSummaryReportType summary(static_cast<CCoordSubset*>(nullptr), 0);
    summary.passFail[0].testOn = 1;
    summary.passFail[0].item = CSummaryPassFail::BETSurfaceArea;
    std::ostringstream out;
    summary.Write(out);
    return out.str();
}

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
    const std::string summary = SummaryRecord();
    seeds.emplace_back("summary_v10", kSummary + summary);
    seeds.emplace_back("summary_cut", kSummary + summary.substr(0, summary.size() - 40));
    seeds.emplace_back("summary_v9", kSummary + std::string(1, '\x09') + summary.substr(1));
    seeds.emplace_back("passfail_v2", kPassFail + PassFailBody(2));
    // The oldest body kept two 80-byte texts in place of the stream form.
    seeds.emplace_back("passfail_v1", kPassFail + std::string(1, '\x01') + std::string(40, '\0') +
                                          std::string(80, 'a') + std::string(80, '\0'));
    seeds.emplace_back("passfail_item40", kPassFail + PassFailBody(2).replace(3, 1, 1, '\x28'));
    for (std::uint8_t version = 1; version <= 4; ++version)
        seeds.emplace_back("fplot_v" + std::to_string(version), kFPlot + CFPlotRecordBytes::Record(version).Str());
    const std::string fplot = CFPlotRecordBytes::Record(4).Str();
    seeds.emplace_back("fplot_cut", kFPlot + fplot.substr(0, fplot.size() - 30));
    seeds.emplace_back("fplot_count_beyond", kFPlot + fplot.substr(0, 1) + "\x60\xEA" + fplot.substr(3));
    return seeds;
}
