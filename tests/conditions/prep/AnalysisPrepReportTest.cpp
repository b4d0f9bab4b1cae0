#include "conditions/prep/GasAdsAnalysisPrep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/prep/PrepReportHook.h"
#include "core/text/Str.h"
#include "sample/degas/ReportColumnTableHook.h"
#include "storage/options/SubsetOptions.h"

namespace {

// Records every table and row as a short line: "T <title id or ->", "Y <id> <0|1>",
// "X <id>", "V <id> <value>", "N <id> <value> <decimals> <unit id>", "D" for the
// ramp table.
class CRecorder : public IPrepReportTable {
public:
    explicit CRecorder(std::vector<std::string>& lines) : m_lines(lines) {}
    void AddYesNoRow(unsigned int id, bool on) override { Add("Y " + std::to_string(id) + (on ? " 1" : " 0")); }
    void AddTextRow(unsigned int id, const CStr&) override { Add("X " + std::to_string(id)); }
    void AddValueRow(unsigned int id, const TFormattedNumeric<double>& value) override
    {
        Add("V " + std::to_string(id) + " " + std::to_string(value.GetValue()));
    }
    void AddNumberRow(unsigned int id, double value, int decimals, unsigned int unit) override
    {
        Add("N " + std::to_string(id) + " " + std::to_string(value) + " " + std::to_string(decimals) + " " +
            std::to_string(unit));
    }

private:
    void Add(std::string line) { m_lines.push_back(std::move(line)); }
    std::vector<std::string>& m_lines;
};

class AnalysisPrepReportTest : public ::testing::Test {
protected:
    AnalysisPrepReportTest()
    {
        PrepReportTableHook() = [this](const SReportTablePlace&, const CStr& title) {
            lines.push_back(title.IsEmpty() ? "T -" : "T " + title.ToUtf8());
            return std::make_unique<CRecorder>(lines);
        };
        ReportColumnTableHook() = [this](const SReportTablePlace&, const CStr&, std::uint16_t, std::int32_t,
                                         std::int32_t) -> std::unique_ptr<IReportColumnTableWriter> {
            lines.push_back("D");
            return nullptr;
        };
        block.EvacRate = 7;
        block.EvacPress = 8;
        block.EvacTime = 2.5;
        block.EvacRateMin = 17;
        block.TimedStepTime = 45;
    }
    ~AnalysisPrepReportTest() override
    {
        PrepReportTableHook() = nullptr;
        ReportColumnTableHook() = nullptr;
    }

    std::vector<std::string> Report(std::initializer_list<int> flags)
    {
        CSubsetOptions capabilities;
        for (int id : flags)
            capabilities.SetFlag(id, true);
        lines.clear();
        block.WriteReportSection(SReportTablePlace{}, capabilities);
        return lines;
    }
    static std::string V(int id, double value) { return "V " + std::to_string(id) + " " + std::to_string(value); }

    CGasAdsAnalysisPrep block{nullptr, nullptr};
    std::vector<std::string> lines;
    const std::string title = CStr(6665u).ToUtf8();
};

TEST_F(AnalysisPrepReportTest, PerMinuteRateWithBackfillAndHeating)
{
    block.HeatingMantleOn = 1;
    block.ElevatorOperation = CGasAdsAnalysisPrep::eElevatorOperation1;
    const std::vector<std::string> expected{
        "T " + title, "Y 8253 1", "X 6714", V(6667, 17), V(6717, block.VacuumLevel.GetValue()),
        "N 6671 2.500000 2 1452", "Y 8254 1", V(8339, block.TempTarget.GetValue()),
        V(8338, block.HeatingRampRate.GetValue()), V(8347, block.HoldPress.GetValue()), "D", "T -", "X 8255"};
    EXPECT_EQ(Report({1030, 1042}), expected);
    block.HeatingMantleOn = 0;
    const std::vector<std::string> off{"T " + title, "Y 8253 1", "X 6714", V(6667, 17),
                                       V(6717, block.VacuumLevel.GetValue()), "N 6671 2.500000 2 1452",
                                       "Y 8254 0", "T -", "X 8255"};
    EXPECT_EQ(Report({1030, 1042, 1038}), off);
}

TEST_F(AnalysisPrepReportTest, WithoutFlagsTheRateSwitchDecides)
{
    EXPECT_EQ(Report({}), (std::vector<std::string>{"T " + title, "Y 6666 0", "N 6671 2.500000 2 1450", "T -"}));
    block.EvacRateOff = 1;
    block.TimedStepOn = 1;
    EXPECT_EQ(Report({1037, 1040, 1033, 1038}),
              (std::vector<std::string>{"T " + title, "Y 6666 1", V(6716, block.VacuumSetpoint.GetValue()),
                                        "N 6671 2.500000 2 1450", "T -", "Y 6680 1", "N 6681 45.000000 0 1451",
                                        "Y 6718 0"}));
    block.EvacRateOff = 0;
    EXPECT_EQ(Report({1037, 1040}),
              (std::vector<std::string>{"T " + title, "Y 6666 0", V(6667, 7), V(6670, 8),
                                        V(6716, block.VacuumSetpoint.GetValue()), "N 6671 2.500000 2 1450", "T -"}));
}

TEST_F(AnalysisPrepReportTest, PerMinuteAloneHasNoSwitchRows)
{
    EXPECT_EQ(Report({1030}), (std::vector<std::string>{"T " + title, V(6667, 17), "N 6671 2.500000 2 1452", "T -"}));
}

TEST_F(AnalysisPrepReportTest, NoMakerNoTables)
{
    PrepReportTableHook() = nullptr;
    EXPECT_TRUE(Report({1042}).empty());
}

}  // namespace
