#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/prep/PrepReportHook.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "sample/degas/ReportColumnTableHook.h"
#include "storage/options/SubsetOptions.h"

namespace {

// Records tables and rows as short lines: "P <title>", "Y <id> <0|1>", "X <id> <text>",
// "V <id> <value>", "N <id> <value> <decimals> <unit>", "C <title> <columns>",
// "H <column> <title>", "A <column> <text>".
class CParamRecorder : public IPrepReportTable {
public:
    explicit CParamRecorder(std::vector<std::string>& lines) : m_lines(lines) {}
    void AddYesNoRow(unsigned int id, bool on) override { Add("Y " + std::to_string(id) + (on ? " 1" : " 0")); }
    void AddTextRow(unsigned int id, const CStr& text) override { Add("X " + std::to_string(id) + " " + text.ToUtf8()); }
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

class CColumnRecorder : public IReportColumnTableWriter {
public:
    explicit CColumnRecorder(std::vector<std::string>& lines) : m_lines(lines) {}
    void SetColumnTitle(std::uint16_t column, const CStr& title) override
    {
        m_lines.push_back("H " + std::to_string(column) + " " + title.ToUtf8());
    }
    void AlignRight(std::uint16_t) override {}
    void AddText(std::uint16_t column, const CStr& text) override
    {
        m_lines.push_back("A " + std::to_string(column) + " " + text.ToUtf8());
    }

private:
    std::vector<std::string>& m_lines;
};

class DosingReportTest : public ::testing::Test {
protected:
    DosingReportTest()
    {
        PrepReportTableHook() = [this](const SReportTablePlace&, const CStr& title) {
            lines.push_back("P " + title.ToUtf8());
            return std::make_unique<CParamRecorder>(lines);
        };
        ReportColumnTableHook() = [this](const SReportTablePlace&, const CStr& title, std::uint16_t columns,
                                         std::int32_t left, std::int32_t right) {
            lines.push_back("C " + title.ToUtf8() + " " + std::to_string(columns) + " " + std::to_string(left) + " " +
                            std::to_string(right));
            return std::make_unique<CColumnRecorder>(lines);
        };
    }
    ~DosingReportTest() override
    {
        PrepReportTableHook() = nullptr;
        ReportColumnTableHook() = nullptr;
    }

    static CSubsetOptions Flags(std::initializer_list<int> ids)
    {
        CSubsetOptions options;
        for (int id : ids)
            options.SetFlag(id, true);
        return options;
    }
    static std::string T(unsigned int id) { return CStr(id).ToUtf8(); }

    std::vector<std::string> lines;
};

TEST_F(DosingReportTest, RowsTableShowsTheDoseOfEachType)
{
    CGasAdsDoseOpt block(nullptr);
    const std::uint16_t types[] = {0, 1, 7};
    for (std::uint16_t type : types) {
        auto* row = new CGasAdsDoseOptEntry;
        row->DoseType = static_cast<CGasAdsDoseOptEntry::EnumDoseType>(type);
        row->DosePercent = 12.5;
        block.InsertRow(row, block.GetRowCount());
    }
    block.WriteReport(SReportTablePlace{}, Flags({}));
    const CGasAdsDoseOptEntry& row = *block.GetRow(0);
    const std::string pressure = row.Pressure.GetSecondText().ToUtf8();
    const std::vector<std::string> expected = {
        "C " + T(6787) + " 3 75 775",
        "H 0 " + CStr(LoadFormat(6783) % DPressureRel().GetUnitText()).ToUtf8(),
        "H 1 " + CStr(LoadFormat(6790) % DDoseIncrement().GetUnitText()).ToUtf8(),
        "H 2 " + T(6791),
        "A 0 " + pressure, "A 1 " + row.DoseAmount.GetSecondText().ToUtf8(), "A 2  ",
        "A 0 " + pressure, "A 1  ", "A 2 12.50",
        "A 0 " + pressure, "A 1  ", "A 2  ",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(DosingReportTest, LowPressureTableOnlyWithItsCapability)
{
    CGasAdsDoseOpt block(nullptr);
    block.LowPressureDoseOn = 1;
    block.LowPressureDoseAmount = 0.25;
    block.LowPressureDoseLowerLimit = 3;
    block.LowPressureDoseUpperLimit = 600;
    block.WriteReport(SReportTablePlace{}, Flags({1034}));
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    const std::vector<std::string> expected = {
        "P " + T(6787) + " options", "Y 6661 1", "V 6662 " + std::to_string(0.25),
        "N 6663 " + std::to_string(3.0) + " 2 1450", "N 6664 " + std::to_string(600.0) + " 2 1450"};
    EXPECT_EQ(tail, expected);

    lines.clear();
    block.LowPressureDoseOn = 0;
    block.WriteReport(SReportTablePlace{}, Flags({1034}));
    EXPECT_EQ(lines.back(), "Y 6661 0");

    lines.clear();
    block.WriteReport(SReportTablePlace{}, Flags({}));
    EXPECT_EQ(lines.size(), 4u);  // the column table with its titles only
}

TEST_F(DosingReportTest, BackfillRowsByCapability)
{
    CGasAdsAnalysisBackf block(nullptr, nullptr);
    block.Reset();
    block.BackfillGasName = CStr(u"Ar");
    block.WriteReport(SReportTablePlace{}, Flags({}));
    EXPECT_EQ(lines, (std::vector<std::string>{"P " + T(6711), "Y 6712 1", "Y 6713 1", "X 6714 Ar"}));

    lines.clear();
    block.BackfillGasOn = 0;
    block.WriteReport(SReportTablePlace{}, Flags({1047}));
    EXPECT_EQ(lines, (std::vector<std::string>{"P " + T(8264), "Y 6713 0"}));

    lines.clear();
    block.BackfillGasOn = 1;
    block.WriteReport(SReportTablePlace{}, Flags({1047}));
    EXPECT_EQ(lines, (std::vector<std::string>{"P " + T(8264), "Y 6713 1", "X 6714 "}));
}

TEST(DosingReportNoHook, NothingWithoutInstalledMakers)
{
    CGasAdsDoseOpt block(nullptr);
    block.WriteReport(SReportTablePlace{});
    CGasAdsAnalysisBackf backfill(nullptr, nullptr);
    backfill.WriteReport(SReportTablePlace{});
    SUCCEED();
}

}  // namespace
