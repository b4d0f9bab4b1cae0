#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/adsorptive/AdsorptiveProperties.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/ReportParamTableHook.h"
#include "core/text/Format.h"
#include "storage/options/SubsetOptions.h"
#include "tests/conditions/adsorptive/AdsorptiveTestSupport.h"
#include "tests/conditions/pot/PotTestSupport.h"

namespace {

using namespace pot_test;
using adsorptive_test::CGasDocument;

class PoReportTest : public adsorptive_test::AdsorptiveTest {
protected:
    PoReportTest()
    {
        InstallFakePsatTable();
        document.psat->GetProperties()->SetDescription(CStr(u"Nitrogen gas"));
    }
    ~PoReportTest() override { ReportParamTableHook() = {}; }

    // The document takes the flags of a creating program of its own.
    void SetDocumentFlags(const std::vector<std::int32_t>& flags)
    {
        auto record = std::make_shared<CSubsetOptions>();
        for (const std::int32_t flag : flags)
            record->SetFlag(flag, true);
        static int program = 0;
        const CStr name = CStr(u"Po report test ") + CStr(std::to_wstring(++program).c_str());
        RegisterSubsetOptions(name, record);
        document.SetOptionsFor(name);
    }

    std::vector<std::pair<CStr, CStr>> Rows() const { return block.BuildOptionsReportTable(true).rows; }
    CStr WithUnit(unsigned int id) const { return CStr(LoadFormat(id) % PoUnitLabel().ToWide()); }

    CGasDocument document{manager, SpecOf("po.SMP"), 4};
    PoAndTDC block{&document, document.psat.get()};
};

TEST_F(PoReportTest, EnteredPoShowsItsValueAndTheEnteredTemperature)
{
    const SReportParamTable table = block.BuildOptionsReportTable(false);
    EXPECT_EQ(table.title, WithUnit(6230));
    EXPECT_EQ(table.left, 75);
    EXPECT_EQ(table.right, 775);
    EXPECT_FALSE(table.visible);
    const std::vector<std::pair<CStr, CStr>> expected{
        {WithUnit(6231), CStr(6232u)},
        {WithUnit(6237), block.enteredPo.FormatWithUnits(0)},
        {CStr(8263u), CStr(6232u)},
        {CStr(6335u), block.enteredTemperature.FormatWithUnits(0)},
    };
    EXPECT_EQ(table.rows, expected);
}

TEST_F(PoReportTest, ValueRowByOption)
{
    block.PoType = 1;
    EXPECT_EQ(Rows()[1], std::make_pair(CStr(6240u), block.measurementInterval.FormatWithUnits(0)));
    block.PoType = 2;
    EXPECT_EQ(Rows()[1], std::make_pair(CStr(6332u), CStr(u"Nitrogen gas")));
    block.PoType = 4;
    EXPECT_EQ(Rows()[1], std::make_pair(WithUnit(8262), block.measureSamplePo.FormatWithUnits(0)));
    // Options without a value, and a value beyond the table, have no value row.
    for (const std::uint16_t po : {3, 5, 6, 7, 8, 12}) {
        block.PoType = po;
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 3u) << po;
        EXPECT_EQ(rows[0].second, PoTypeReportText(po, false)) << po;
        EXPECT_EQ(rows[1].first, CStr(8263u)) << po;
    }
}

TEST_F(PoReportTest, MeasureIntervalWithFlag1032HasItsOwnTextAndNoIntervalRow)
{
    SetDocumentFlags({1032});
    block.PoType = 1;
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].second, CStr(6334u));
    EXPECT_EQ(rows[1].first, CStr(8263u));
}

TEST_F(PoReportTest, CalculatedTemperatureDropsTheTemperatureRowAndFlag1051AddsAmbient)
{
    SetDocumentFlags({1051});
    block.temperatureType = 1;
    block.ambientTemperature.SetRawValue(300.0);
    EXPECT_DOUBLE_EQ(block.GetAmbientTemperature(), 300.0);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], std::make_pair(CStr(8263u), WithUnit(6333)));
    EXPECT_EQ(rows[3], std::make_pair(CStr(6252u), block.ambientTemperature.FormatWithUnits(0)));
}

TEST_F(PoReportTest, WithoutAPsatSectionRecordOptionTwoHasNoValueRow)
{
    PoAndTDC detached(&document, nullptr);
    detached.PoType = 2;
    EXPECT_EQ(detached.BuildOptionsReportTable(true).rows.size(), 3u);
}

TEST_F(PoReportTest, WriteOptionsReportHandsTheTableToTheInstalledWriter)
{
    EXPECT_EQ(block.WriteOptionsReport(nullptr, nullptr, nullptr, true), nullptr);

    int argument = 0;
    auto* const after = reinterpret_cast<CReportItem*>(0x10);
    auto* const made = reinterpret_cast<CReportItem*>(0x20);
    SReportParamTable seen;
    ReportParamTableHook() = [&](void* itemArgument, CReportModel*, CReportItem* previous,
                                 const SReportParamTable& table) -> CReportItem* {
        EXPECT_EQ(itemArgument, &argument);
        EXPECT_EQ(previous, after);
        seen = table;
        return made;
    };
    EXPECT_EQ(block.WriteOptionsReport(&argument, nullptr, after, false), made);
    EXPECT_FALSE(seen.visible);
    EXPECT_EQ(seen.rows, block.BuildOptionsReportTable(false).rows);
}

}  // namespace
