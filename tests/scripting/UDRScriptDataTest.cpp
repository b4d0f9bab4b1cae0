// The data a user-defined report's script receives: the points kept by exclusions and the
// pressure range, and the dict entries the module reads, seen from inside a script.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "isotherm/range/PressureRange.h"
#include "reports/model/results/ReportResults.h"
#include "scripting/python/PyManager.h"
#include "scripting/report/PyScript.h"
#include "scripting/udr/UDROutput.h"

namespace VESTRA_TEST_FILE {

namespace {

using NGasAds::CPyScript;

// Nine rows: six adsorption rows, four desorption rows sharing the turning point (0.95).
CPyScript::SRows NineRows()
{
    CPyScript::SRows rows;
    rows.relative = {0.05, 0.10, 0.20, 0.30, 0.60, 0.95, 0.70, 0.40, 0.20};
    for (double p : rows.relative)
        rows.absolute.push_back(p * 760.0);
    rows.quantities = {30, 35, 40, 44, 52, 70, 60, 50, 42};
    return rows;
}

const std::vector<std::uint16_t> kAdsorptionFlags{0, 0, 1, 0, 0, 0};
const std::vector<std::uint16_t> kDesorptionFlags{0, 0, 0, 1};

struct SRangeCase {
    const char* name;
    CPressureRange range;
    std::vector<double> relative;
    std::vector<double> quantities;
    std::uint32_t adsorptionCount;
};

}  // namespace

TEST(UDRScriptData, KeepsThePointsTheExclusionsAndTheRangeLeave)
{
    const SRangeCase cases[] = {
        {"whole", CPressureRange(0.0, 1.0, 1), {0.05, 0.10, 0.30, 0.60, 0.95, 0.70, 0.40}, {30, 35, 44, 52, 70, 60, 50}, 5},
        {"reversed bounds", CPressureRange(0.5, 0.1, 1), {0.10, 0.30, 0.40}, {35, 44, 50}, 2},
        // An absolute range is compared with the absolute pressures (228, 456 and 304 torr).
        {"absolute", CPressureRange(100.0, 500.0, 0), {0.30, 0.60, 0.40}, {44, 52, 50}, 2},
    };
    for (const SRangeCase& c : cases) {
        CPyScript::SData data;
        CPyScript::SelectPoints(NineRows(), kAdsorptionFlags, kDesorptionFlags, c.range, data);
        EXPECT_EQ(data.relativePressures, c.relative) << c.name;
        EXPECT_EQ(data.quantities, c.quantities) << c.name;
        EXPECT_EQ(data.adsorptionCount, c.adsorptionCount) << c.name;
        ASSERT_EQ(data.absolutePressures.size(), c.relative.size()) << c.name;
        for (std::size_t i = 0; i < c.relative.size(); ++i)
            EXPECT_DOUBLE_EQ(data.absolutePressures[i], c.relative[i] * 760.0) << c.name;
    }
}

TEST(UDRScriptData, MoreFlagsThanRowsReadNoRowTwice)
{
    CPyScript::SData data;
    CPyScript::SelectPoints(NineRows(), std::vector<std::uint16_t>(12, 0), std::vector<std::uint16_t>(6, 0),
                            CPressureRange(), data);
    EXPECT_EQ(data.quantities.size(), 9u);
    EXPECT_EQ(data.adsorptionCount, 9u);
}

namespace {

class CDataJob : public CPyScript {
public:
    using CPyScript::CPyScript;
};

std::shared_ptr<CPyScript::SData> OneIsotherm(double mass)
{
    auto data = std::make_shared<CPyScript::SData>();
    data->relativePressures = {0.1, 0.2};
    data->absolutePressures = {76.0, 152.0};
    data->quantities = {10.0, 12.5};
    data->adsorptionCount = 2;
    data->warmFreeSpace = 15.0;
    data->coldFreeSpace = 45.0;
    data->numbers["sample mass"] = mass;
    data->texts["sample description"] = CStr(u"Alumina \u00e9");
    data->texts["analysis gas"] = CStr(u"N2");
    return data;
}

// Runs the script over the data and answers what it showed. Standard output is kept only
// for a failed run, so show writes to standard error (which fails the run with one text).
std::string ShownBy(const char* script, std::vector<std::shared_ptr<CPyScript::SData>> data,
                      std::vector<CPyScript::ResultsList> results, CPyScript::ResultsList imports = {})
{
    auto output = std::make_shared<CUDRSubReport>();
    auto job = std::make_shared<CPyScript>(output, CStr(u"T : "), CStr::FromUtf8(std::string("import sys\ndef show(*a):\n    sys.stderr.write(' '.join(str(x) for x in a))\n") + script), std::move(data),
                                           std::move(results), std::move(imports));
    if (!CPyManager::Instance().PostJob(job))
        return "<not posted>";
    job->Completion().Wait();
    if (!job->GetErrorText().IsEmpty())
        return "<error> " + job->GetErrorText().ToUtf8();
    if (output->Items().size() != 1 || !output->Items()[0].text)
        return "<no single text output>";
    return output->Items()[0].text->standardError.ToUtf8();
}

}  // namespace

TEST(UDRScriptData, TheSampleAloneGivesAnEmptyOverlayAndKeyZero)
{
    EXPECT_EQ(ShownBy("show(_param['Isotherm'], _param['Overlay'], list(_param['SampleInfo']), "
                        "_param['ReportData'], _param['Import'])",
                        {OneIsotherm(0.25)}, {{}}),
              "[[0.1, 0.2], [76.0, 152.0], [10.0, 12.5], 2, 15.0, 45.0, 0.25, 'Alumina \xc3\xa9'] {} [0] {0: {}} {}");
}

TEST(UDRScriptData, ReportResultsAndImportsBecomeDicts)
{
    auto bet = std::make_shared<SReportResults>(CStr(u"bet"));
    bet->values["surface area"] = 12.5;
    auto missing = std::make_shared<SReportResults>(CStr(u"hk"));
    auto bjh = std::make_shared<SReportResults>(CStr(u"bjhads"));
    bjh->text = CStr(u"incremental distribution");
    bjh->xValues = {1.0, 2.0};
    bjh->yValues = {0.5, 0.25};
    auto imported = std::make_shared<SReportResults>(CStr(u"imported data"));
    imported->text = CStr(u"Set A");
    imported->xValues = {3.0};
    imported->yValues = {0.1};
    EXPECT_EQ(ShownBy("show(_param['ReportData'][0]['bet'], _param['ReportData'][1], sorted(_param['Overlay']), "
                        "_param['SampleInfo'][1]['sample mass'], _param['Import'])",
                        {OneIsotherm(0.25), OneIsotherm(0.5)}, {{bet, missing}, {bjh}}, {imported}),
              "{'surface area': 12.5} {'bjhads': {'incremental distribution': [[1.0, 2.0], [0.5, 0.25]]}} [1] 0.5 "
              "{1: {'Set A': [[3.0], [0.1]]}}");
}

// A pore-size report's export names its record "incremental distribution"; the script
// still finds it under the report's key, as the documented call asks for it.
TEST(UDRScriptData, ExportedDistributionIsFoundUnderItsReportKey)
{
    auto bjh = std::make_shared<SReportResults>(CStr(u"bjhads"));
    bjh->name = CStr(u"incremental distribution");  // as CBJHBaseReportType::ExportResults leaves it
    bjh->xValues = {20.0, 10.0};
    bjh->yValues = {0.01, 0.02};
    CPyScript::KeepReportKey(*bjh, CStr(u"bjhads"));
    auto bet = std::make_shared<SReportResults>(CStr(u"bet"));
    bet->values["surface area"] = 12.5;
    CPyScript::KeepReportKey(*bet, CStr(u"bet"));
    EXPECT_EQ(ShownBy("import orx\n"
                        "w, v, name = orx.report('bjhads', 'incremental distribution')\n"
                        "show(w.tolist(), v.tolist(), name, orx.report('bet'), orx.report('bjhads'))",
                        {OneIsotherm(0.25)}, {{bjh, bet}}),
              "[20.0, 10.0] [0.01, 0.02] incremental distribution ['surface area'] ['incremental distribution']");
}

TEST(UDRScriptData, UnequalDataAndResultsFillNothing)
{
    // The run ends before the script: nothing is shown and nothing is harvested.
    EXPECT_EQ(ShownBy("show(_param.get('Isotherm'))", {OneIsotherm(1.0)}, {}), "<no single text output>");
}

}  // namespace VESTRA_TEST_FILE
