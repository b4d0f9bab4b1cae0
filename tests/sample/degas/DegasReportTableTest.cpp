// The report table of a degas table, as the report side receives it through the
// installed column-table maker: titles with the temperature unit, right-aligned
// columns and one row of report-format texts per step.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "sample/degas/DegasTable.h"
#include "sample/degas/ReportColumnTableHook.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace {

constexpr std::uint16_t kCelsius = 53;
constexpr std::uint16_t kKelvin = 54;

struct SMadeTable {
    std::string title;
    std::uint16_t columns = 0;
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::map<std::uint16_t, std::string> titles;
    std::set<std::uint16_t> rightAligned;
    std::map<std::uint16_t, std::vector<std::string>> cells;
};

class CRecordingWriter : public IReportColumnTableWriter {
public:
    explicit CRecordingWriter(SMadeTable& table) : m_table(table) {}
    void SetColumnTitle(std::uint16_t column, const CStr& title) override { m_table.titles[column] = title.ToUtf8(); }
    void AlignRight(std::uint16_t column) override { m_table.rightAligned.insert(column); }
    void AddText(std::uint16_t column, const CStr& text) override { m_table.cells[column].push_back(text.ToUtf8()); }

private:
    SMadeTable& m_table;
};

class DegasReportTableTest : public ActiveUnitsTest {
protected:
    void SetUp() override
    {
        ActiveUnitsTest::SetUp();
        m_saved = ReportColumnTableHook();
        ReportColumnTableHook() = [this](const SReportTablePlace& place, const CStr& title, std::uint16_t columns,
                                         std::int32_t left, std::int32_t right) {
            EXPECT_EQ(place.model, m_place.model);
            SMadeTable& made = m_made.emplace_back();
            made.title = title.ToUtf8();
            made.columns = columns;
            made.left = left;
            made.right = right;
            return std::make_unique<CRecordingWriter>(made);
        };
    }
    void TearDown() override
    {
        ReportColumnTableHook() = m_saved;
        ActiveUnitsTest::TearDown();
    }

    static CDegasTable TwoSteps(EDegasType kind)
    {
        CDegasTable table(kind);
        CDegasTableEntry step;
        step.SetSoakTemp(120.0);
        step.SetOBRampRate(15.0);
        step.SetKTRampRate(2.5);
        step.SetHeatingMantleRampRate(17.5);
        step.SetSoakTime(60);
        EXPECT_TRUE(table.Insert(step, 0));
        step.SetSoakTemp(350.0);
        step.SetSoakTime(1200);
        EXPECT_TRUE(table.Insert(step, 1));
        return table;
    }

    SReportTablePlace m_place;
    std::vector<SMadeTable> m_made;  // stable while the writers fill it: one table per test

private:
    ReportColumnTableMaker m_saved;
};

std::string Utf8(const boost::wformat& format)
{
    return CStr(format).ToUtf8();
}

TEST_F(DegasReportTableTest, TitlesColumnsAndOneRowPerStep)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Use(AbsTempInternalC_T::Instance(), kCelsius);
    m_made.reserve(1);
    TwoSteps(eDegasVacuumStation).WriteReportTable(m_place, CStr::FromUtf8("Degas"));
    ASSERT_EQ(m_made.size(), 1u);
    const SMadeTable& made = m_made[0];
    EXPECT_EQ(made.title, "Degas");
    EXPECT_EQ(made.columns, 4);
    EXPECT_EQ(made.left, 75);
    EXPECT_EQ(made.right, 775);

    const std::string celsius = DSoakTemp::StaticFormatter().GetUnitsText().ToUtf8();
    ASSERT_FALSE(celsius.empty());
    EXPECT_EQ(made.titles.at(0), CStr(8325u).ToUtf8());
    EXPECT_EQ(made.titles.at(1), Utf8(LoadFormat(8326) % CStr::FromUtf8(celsius)));
    EXPECT_EQ(made.titles.at(2), Utf8(LoadFormat(8327) % CStr::FromUtf8(celsius)));
    EXPECT_NE(made.titles.at(1).find(celsius), std::string::npos);
    EXPECT_EQ(made.titles.at(3), CStr(8328u).ToUtf8());
    EXPECT_EQ(made.rightAligned, (std::set<std::uint16_t>{0, 1, 2, 3}));

    EXPECT_EQ(made.cells.at(0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(made.cells.at(1), (std::vector<std::string>{"120", "350"}));
    EXPECT_EQ(made.cells.at(2), (std::vector<std::string>{"2.5", "2.5"}));
    EXPECT_EQ(made.cells.at(3), (std::vector<std::string>{"   60", "1,200"}));
}

TEST_F(DegasReportTableTest, RampRateColumnFollowsTheKind)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const std::pair<std::uint16_t, std::vector<std::string>> kinds[] = {
        {0, {"15", "15"}}, {1, {"2.5", "2.5"}}, {2, {"2.5", "2.5"}}, {3, {"17.5", "17.5"}}, {9, {}}};
    m_made.reserve(std::size(kinds));
    for (const auto& [kind, rates] : kinds) {
        TwoSteps(static_cast<EDegasType>(kind)).WriteReportTable(m_place, CStr());
        const SMadeTable& made = m_made.back();
        const auto column = made.cells.find(2);
        EXPECT_EQ(column == made.cells.end() ? std::vector<std::string>{} : column->second, rates) << kind;
        EXPECT_EQ(made.cells.at(0).size(), 2u) << "the other columns have their rows: " << kind;
    }
}

TEST_F(DegasReportTableTest, ValuesShownInTheActiveTemperatureUnit)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Use(AbsTempInternalC_T::Instance(), kKelvin);
    m_made.reserve(1);
    TwoSteps(eDegasPrepStation).WriteReportTable(m_place, CStr());
    const SMadeTable& made = m_made.at(0);
    const std::string kelvin = DSoakTemp::StaticFormatter().GetUnitsText().ToUtf8();
    EXPECT_NE(made.titles.at(1).find(kelvin), std::string::npos);
    EXPECT_EQ(made.cells.at(1), (std::vector<std::string>{"393", "623"}));
}

TEST_F(DegasReportTableTest, OnlyTheStepsInUse)
{
    CDegasTable table = TwoSteps(eDegasPrepStation);
    table.Clear();
    m_made.reserve(1);
    table.WriteReportTable(m_place, CStr());
    ASSERT_EQ(m_made.size(), 1u);
    EXPECT_TRUE(m_made[0].cells.empty());
    EXPECT_EQ(m_made[0].titles.size(), 4u);
}

TEST_F(DegasReportTableTest, NothingWithoutAMaker)
{
    ReportColumnTableHook() = nullptr;
    TwoSteps(eDegasPrepStation).WriteReportTable(m_place, CStr());
    ReportColumnTableHook() = [](const SReportTablePlace&, const CStr&, std::uint16_t, std::int32_t, std::int32_t) {
        return std::unique_ptr<IReportColumnTableWriter>();
    };
    TwoSteps(eDegasPrepStation).WriteReportTable(m_place, CStr());
    EXPECT_TRUE(m_made.empty());
}

}  // namespace
