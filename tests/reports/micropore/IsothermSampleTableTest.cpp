// The isotherm table page over a sample file's own collected data, as a sample's report
// run builds its isotherm: the points as the sample reduces them with the saturation-
// pressure readings merged in by their minute, and the columns that the data mode, the
// tabular options, the point table and the adsorptive choose.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/pot/PoTempOptions.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/document/GasAdsReportGen.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_document_test::SampleDocumentTest;

// Three adsorption points (mmHg, cumulative dose in cm3 STP) at minutes 5, 12 and 20;
// saturation-pressure readings (mmHg) at minutes 0, 12 and 30.
struct SPoint {
    double pressure;
    double dosed;
    std::uint16_t minute;
};
const SPoint kPoints[] = {{50.0, 12.0, 5}, {150.0, 30.0, 12}, {300.0, 70.0, 20}};
struct SReading {
    double value;
    std::uint16_t minute;
};
const SReading kReadings[] = {{761.0, 0}, {762.0, 12}, {763.0, 30}};

// The table's columns by the start of their titles, in the table's order.
const char* const kColumnStarts[] = {"Relative Pressure", "Absolute Pressure", "Quantity Adsorbed",
                                     "Weight Percent",    "Elapsed Time",      "Time Increment",
                                     "Saturation Pressure"};
enum EColumn { A, B, C, D, E, F, G };

class IsothermSampleTable : public SampleDocumentTest {
protected:
    void SetUp() override
    {
        auto prototypes = std::make_unique<CReportListBase>();
        prototypes->SetOwning(true);
        prototypes->Add(new CIsothermReportType(nullptr, 0));
        subsystem->RegisterPrototype(CGasAdsSample::kTypeId, std::move(prototypes));
        WriteSample("t.SMP");
        sample = CreateGasAdsSample(Manager(), Spec("t.SMP"), 3);
        ASSERT_TRUE(sample && sample->IsOpen());
        isotherms = std::make_unique<CGasAdsReportGen>(*sample);
        ASSERT_EQ(isotherms->GetCount(), 1);
        ASSERT_EQ(isotherms->GetAt(0)->Points.GetCount(), static_cast<int>(points.size()));
    }
    void TearDown() override
    {
        isotherms.reset();
        sample.reset();
    }

    // The sample with Po measured for each point (the readings kept with their minutes),
    // 0.5 g, free space entered, saved; reopening reduces its points.
    void WriteSample(const std::string& name)
    {
        auto written = CreateGasAdsSample(Manager(), Spec(name), 4);
        ASSERT_TRUE(written->IsOpen());
        written->GetSmpInfo()->m_mass.m_sampleMass.SetRawValue(0.5);
        CGasAdsAnalysisCond& conditions = *written->GetAnalysisCond();
        conditions.PoAndT.PoType = static_cast<std::uint16_t>(PoEnum::MeasureEach);
        conditions.PoAndT.enteredPo.SetRawValue(760.0);
        conditions.PoAndT.temperatureType = 0;
        conditions.PoAndT.enteredTemperature.SetRawValue(77.35);
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
        conditions.FreeSpace.WarmFreeSpace.SetRawValue(16.0);
        conditions.FreeSpace.ColdFreeSpace.SetRawValue(45.0);
        const CAnalysisCondAdsorptiveData& adsorptive = *written->GetAnalysisAdsorptive();
        CGasAdsCollectedData& data = *written->GetGasAdsCollectedData();
        data.SetAnalysisConditions(conditions.PoAndT, conditions.FreeSpace, 0, 0.0, adsorptive.GetFpiFileName(),
                                   adsorptive.GetCompressibilityData(), 0.0);
        for (std::uint16_t row = 0; row < points.size(); ++row)
            data.SetPoint(row, points[row].pressure, points[row].dosed, points[row].minute, true);
        for (std::uint16_t index = 0; index < readings.size(); ++index)
            data.AddPoReading(index, readings[index].value, readings[index].minute);
        ASSERT_NE(written->Save(CFileSpec::Empty()), 0);
    }

    CIsothermReportType& Report()
    {
        return dynamic_cast<CIsothermReportType&>(*sample->GetReportOptions()->GetReportList().GetById(102));
    }
    void SetTabularOptions(std::uint16_t on)
    {
        for (EIsothermTabularOptions option : {ElapsedTime, TimeIncrement, WeightPercent})
            Report().SetTabularOption(option, on);
    }
    CReportTableData* WriteTable()
    {
        if (!Report().DoInitReport(*isotherms, 1))
            return nullptr;
        CReportTypeData* page = model.AddReportType(CStr(u"table"));
        return dynamic_cast<CReportTableData*>(Report().WriteTablePage(model, page, *isotherms, nullptr));
    }
    // The letters of the shown columns, from their titles.
    static std::vector<EColumn> Shown(const CReportTableData& table)
    {
        std::vector<EColumn> shown;
        for (std::size_t position = 0; position < table.GetColumnCount(); ++position) {
            const std::string title = table.GetColumn(position)->title.ToUtf8();
            for (int letter = A; letter <= G; ++letter)
                if (title.rfind(kColumnStarts[letter], 0) == 0)
                    shown.push_back(static_cast<EColumn>(letter));
        }
        return shown;
    }
    static STableColumnInfo* Column(const CReportTableData& table, EColumn letter)
    {
        for (std::size_t position = 0; position < table.GetColumnCount(); ++position)
            if (table.GetColumn(position)->title.ToUtf8().rfind(kColumnStarts[letter], 0) == 0)
                return table.GetColumn(position);
        return nullptr;
    }

    std::vector<SPoint> points{std::begin(kPoints), std::end(kPoints)};
    std::vector<SReading> readings{std::begin(kReadings), std::end(kReadings)};
    std::unique_ptr<CGasAdsSample> sample;
    std::unique_ptr<CGasAdsReportGen> isotherms;
    CReportModel model;
};

// A run that measures p° for each point, as the analyser stores it: one reading before the
// first point, in the run's first minute, then one with each point; three points in the
// first minute and two in the second.
class IsothermSampleTableMeasuredEach : public IsothermSampleTable {
protected:
    void SetUp() override
    {
        points = {{50.0, 12.0, 0}, {100.0, 22.0, 0}, {150.0, 30.0, 0}, {200.0, 40.0, 1}, {300.0, 70.0, 1}};
        readings = {{760.0, 0}, {761.0, 0}, {762.0, 0}, {763.0, 0}, {764.0, 1}, {765.0, 1}};
        IsothermSampleTable::SetUp();
    }
};

}  // namespace

// The reading before the first point is the table's first row and the only reading row:
// one row more than the run has points, none between its first minute and its second.
TEST_F(IsothermSampleTableMeasuredEach, TheReadingBeforeTheFirstPointIsTheOnlyReadingRow)
{
    SetTabularOptions(1);
    CReportTableData* table = WriteTable();
    ASSERT_NE(table, nullptr);
    STableColumnInfo* elapsed = Column(*table, E);
    STableColumnInfo* increment = Column(*table, F);
    ASSERT_EQ(elapsed->GetRowCount(), 6u);
    const std::vector<double>& pressures = Column(*table, B)->dataSetColumn->GetNumbers();
    ASSERT_EQ(pressures.size(), 6u);
    const std::vector<std::string> times{"00:00", "00:00", "00:00", "00:00", "00:01", "00:01"};
    const std::vector<std::string> steps{"", "0000", "0000", "0000", "0001", "0000"};
    for (std::size_t row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(elapsed->GetCellText(row).ToUtf8(), times[row]);
        EXPECT_EQ(increment->GetCellText(row).ToUtf8(), steps[row]);
        if (row == 0) {
            EXPECT_TRUE(std::isnan(pressures[row]));
        } else {
            EXPECT_EQ(pressures[row], points[row - 1].pressure);
        }
    }
}

TEST_F(IsothermSampleTable, ReadingRowsMergeWithThePointsByTheirMinute)
{
    ASSERT_EQ(sample->GetDataMark(), 0);
    SetTabularOptions(1);
    CReportTableData* table = WriteTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(Shown(*table), (std::vector<EColumn>{A, B, C, D, E, F, G}));

    // The reading at minute 0 comes first: no numbers, time 00:00, no increment; the
    // reading at minute 12 sits in the second point's row; the one at minute 30, after
    // the last point, is not written.
    STableColumnInfo* elapsed = Column(*table, E);
    STableColumnInfo* increment = Column(*table, F);
    STableColumnInfo* saturation = Column(*table, G);
    STableColumnInfo* relative = Column(*table, A);
    ASSERT_EQ(elapsed->GetRowCount(), 4u);
    const std::vector<std::string> times{"00:00", "00:05", "00:12", "00:20"};
    const std::vector<std::string> steps{"", "0005", "0007", "0008"};
    for (std::size_t row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(elapsed->GetCellText(row).ToUtf8(), times[row]);
        EXPECT_EQ(increment->GetCellText(row).ToUtf8(), steps[row]);
    }
    // Every point's row shows the p° it was reduced with: between readings the line through
    // them by whole minutes, 762 - 7/12 = 761.416667 mmHg at minute 5 and 763 - 10/18 =
    // 762.444444 at minute 20.
    const std::vector<double>& readings = saturation->dataSetColumn->GetNumbers();
    ASSERT_EQ(readings.size(), 4u);
    EXPECT_EQ(readings[0], 761.0);
    EXPECT_NEAR(readings[1], 761.416667, 1e-6);
    EXPECT_EQ(readings[2], 762.0);
    EXPECT_NEAR(readings[3], 762.444444, 1e-6);
    // The point rows carry the reduced points of the sample's own isotherm.
    const std::vector<double>& pressures = relative->dataSetColumn->GetNumbers();
    EXPECT_TRUE(std::isnan(pressures[0]));
    const GAD& isotherm = *isotherms->GetAt(0);
    for (std::uint16_t point = 0; point < 3; ++point)
        EXPECT_DOUBLE_EQ(pressures[point + 1u], *isotherm.Points.GetRow(point).GetColumn(1)) << point;
    EXPECT_EQ(Column(*table, B)->dataSetColumn->GetNumbers()[1], 50.0);
    EXPECT_GT(Column(*table, C)->dataSetColumn->GetNumbers()[3], 0.0);
}

// An entered p° has no readings: each point's row shows the p° it was reduced with (745.5
// mmHg entered, at 90 K), and no reading row comes before the points.
TEST_F(IsothermSampleTable, AnEnteredPoStandsInEveryPointsRow)
{
    CGasCollPoAndT& po = sample->GetGasAdsCollectedData()->GetPoAndT();
    po.PoType = static_cast<std::uint16_t>(PoEnum::Enter);
    po.enteredPo.SetRawValue(745.5);
    po.enteredTemperature.SetRawValue(90.0);
    SetTabularOptions(1);
    CReportTableData* table = WriteTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(Shown(*table), (std::vector<EColumn>{A, B, C, D, E, F, G}));
    EXPECT_EQ(Column(*table, E)->GetCellText(0).ToUtf8(), "00:05");
    EXPECT_EQ(Column(*table, G)->dataSetColumn->GetNumbers(), (std::vector<double>{745.5, 745.5, 745.5}));
}

// p° calculated from a Psat gas: nitrogen's readings (table 700 mmHg at 76 K, 800 at 78 K)
// give the bath, krypton's table (2 mmHg at 76 K, 4 at 78 K) the p° there. Both fits are lines
// of ln p over 1/T, so p° = 2 (P / 700)^(ln 2 / ln(8/7)): 2.861316 mmHg for the reading 750 at
// minute 0 and 3.064966 for 760 at minute 12. The saturation column shows those p°, not the
// nitrogen readings, and the point of minute 12 was reduced with 3.064966: its 1 mmHg over it
// is its p/p°. The point of minute 5 shows the p° of the reading 760 - 7 x 10/12 = 754.166667
// its minute has between them: 2.944798 mmHg.
TEST_F(IsothermSampleTable, ThePsatGasReadingsShowAsTheAdsorptivesPo)
{
    {
        auto written = CreateGasAdsSample(Manager(), Spec("psat.SMP"), 4);
        ASSERT_TRUE(written->IsOpen());
        written->GetSmpInfo()->m_mass.m_sampleMass.SetRawValue(0.5);
        CGasAdsAnalysisCond& conditions = *written->GetAnalysisCond();
        conditions.PoAndT.PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromPsat);
        conditions.PoAndT.temperatureType = 0;
        conditions.PoAndT.enteredTemperature.SetRawValue(77.0);
        conditions.PoAndT.psatGasPsatVsT.Clear();
        conditions.PoAndT.psatGasPsatVsT.Add(700.0, 76.0);
        conditions.PoAndT.psatGasPsatVsT.Add(800.0, 78.0);
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
        conditions.FreeSpace.WarmFreeSpace.SetRawValue(16.0);
        conditions.FreeSpace.ColdFreeSpace.SetRawValue(45.0);
        CAnalysisCondAdsorptiveData& adsorptive = *written->GetAnalysisAdsorptive();
        adsorptive.GetPsatVsT().Clear();
        adsorptive.GetPsatVsT().Add(2.0, 76.0);
        adsorptive.GetPsatVsT().Add(4.0, 78.0);
        CGasAdsCollectedData& data = *written->GetGasAdsCollectedData();
        data.SetAnalysisConditions(conditions.PoAndT, conditions.FreeSpace, 0, 0.0, adsorptive.GetFpiFileName(),
                                   adsorptive.GetCompressibilityData(), 0.0);
        const SPoint points[] = {{0.5, 5.0, 5}, {1.0, 8.0, 12}};
        const SReading readings[] = {{750.0, 0}, {760.0, 12}};
        for (std::uint16_t row = 0; row < 2; ++row) {
            data.SetPoint(row, points[row].pressure, points[row].dosed, points[row].minute, true);
            data.AddPoReading(row, readings[row].value, readings[row].minute);
        }
        ASSERT_NE(written->Save(CFileSpec::Empty()), 0);
    }
    auto psat = CreateGasAdsSample(Manager(), Spec("psat.SMP"), 3);
    ASSERT_TRUE(psat && psat->IsOpen());
    CGasAdsReportGen psatIsotherms(*psat);
    ASSERT_EQ(psatIsotherms.GetCount(), 1);
    auto& report = dynamic_cast<CIsothermReportType&>(*psat->GetReportOptions()->GetReportList().GetById(102));
    ASSERT_TRUE(report.DoInitReport(psatIsotherms, 1));
    CReportTypeData* page = model.AddReportType(CStr(u"psat table"));
    auto* table = dynamic_cast<CReportTableData*>(report.WriteTablePage(model, page, psatIsotherms, nullptr));
    ASSERT_NE(table, nullptr);
    const std::vector<double>& saturation = Column(*table, G)->dataSetColumn->GetNumbers();
    const std::vector<double>& relative = Column(*table, A)->dataSetColumn->GetNumbers();
    const std::vector<double>& pressure = Column(*table, B)->dataSetColumn->GetNumbers();
    // The reading of minute 0 in its own row, the first point (minute 5), the second with the
    // reading of minute 12.
    ASSERT_EQ(saturation.size(), 3u);
    EXPECT_NEAR(saturation[0], 2.861316, 2e-4);
    EXPECT_NEAR(saturation[1], 2.944798, 2e-4);
    EXPECT_NEAR(saturation[2], 3.064966, 2e-4);
    EXPECT_NEAR(pressure[1] / saturation[1], relative[1], 1e-9);
    EXPECT_NEAR(pressure[2] / saturation[2], relative[2], 1e-9);
}

// The tester's run with p° measured in the sample tube: one reading, 52.369870 mmHg at the
// run's first minute, and points at minutes 0, 0, 1 and 3. Every point was reduced with that
// p°, so every row shows it (before, only the row of the reading's minute did), and each
// point's p/p° is its pressure over it.
TEST_F(IsothermSampleTable, APoMeasuredInTheSampleTubeStandsInEveryPointsRow)
{
    {
        auto written = CreateGasAdsSample(Manager(), Spec("tube.SMP"), 4);
        ASSERT_TRUE(written->IsOpen());
        written->GetSmpInfo()->m_mass.m_sampleMass.SetRawValue(0.5);
        CGasAdsAnalysisCond& conditions = *written->GetAnalysisCond();
        conditions.PoAndT.PoType = static_cast<std::uint16_t>(PoEnum::MeasureSample);
        conditions.PoAndT.temperatureType = 0;
        conditions.PoAndT.enteredTemperature.SetRawValue(60.0);
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
        conditions.FreeSpace.WarmFreeSpace.SetRawValue(16.0);
        conditions.FreeSpace.ColdFreeSpace.SetRawValue(45.0);
        const CAnalysisCondAdsorptiveData& adsorptive = *written->GetAnalysisAdsorptive();
        CGasAdsCollectedData& data = *written->GetGasAdsCollectedData();
        data.SetAnalysisConditions(conditions.PoAndT, conditions.FreeSpace, 0, 0.0, adsorptive.GetFpiFileName(),
                                   adsorptive.GetCompressibilityData(), 0.0);
        data.SetMeasuredPo(52.369870, 0);
        const SPoint points[] = {{2.0, 5.0, 0}, {5.0, 9.0, 0}, {10.0, 14.0, 1}, {20.0, 20.0, 3}};
        std::uint16_t row = 0;
        for (const SPoint& point : points)
            data.SetPoint(row++, point.pressure, point.dosed, point.minute, true);
        ASSERT_NE(written->Save(CFileSpec::Empty()), 0);
    }
    auto tube = CreateGasAdsSample(Manager(), Spec("tube.SMP"), 3);
    ASSERT_TRUE(tube && tube->IsOpen());
    CGasAdsReportGen tubeIsotherms(*tube);
    ASSERT_EQ(tubeIsotherms.GetCount(), 1);
    auto& report = dynamic_cast<CIsothermReportType&>(*tube->GetReportOptions()->GetReportList().GetById(102));
    ASSERT_TRUE(report.DoInitReport(tubeIsotherms, 1));
    CReportTypeData* page = model.AddReportType(CStr(u"tube table"));
    auto* table = dynamic_cast<CReportTableData*>(report.WriteTablePage(model, page, tubeIsotherms, nullptr));
    ASSERT_NE(table, nullptr);
    const std::vector<double>& saturation = Column(*table, G)->dataSetColumn->GetNumbers();
    const std::vector<double>& relative = Column(*table, A)->dataSetColumn->GetNumbers();
    const std::vector<double>& pressure = Column(*table, B)->dataSetColumn->GetNumbers();
    ASSERT_EQ(saturation.size(), 4u);
    for (std::size_t row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_NEAR(saturation[row], 52.369870, 1e-9);
        EXPECT_NEAR(pressure[row] / saturation[row], relative[row], 1e-9);
    }
}

TEST_F(IsothermSampleTable, ColumnsByDataModeTabularOptionsPointsAndAdsorptive)
{
    struct SCase {
        const char* what;
        std::uint16_t tabular;
        std::uint16_t dataMode;
        bool absoluteOnlyPoints;
        bool nonCondensing;
        std::vector<EColumn> shown;
    };
    const SCase cases[] = {
        {"all tabular options off, data mode 0", 0, 0, false, false, {A, B, C, G}},
        {"all on, data mode 0", 1, 0, false, false, {A, B, C, D, E, F, G}},
        {"data mode 1: no absolute pressure nor optional columns", 1, 1, false, false, {A, C, G}},
        {"data mode 1 over points kept in absolute pressure only", 1, 1, true, false, {A, B, C, G}},
        {"an adsorptive without saturation pressure: no relative nor saturation column", 0, 0, false, true,
         {B, C}},
    };
    CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
    CPressureTable& points = isotherms->GetAt(0)->Points;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetTabularOptions(c.tabular);
        data.SetRunMark(c.dataMode);
        ASSERT_EQ(sample->GetDataMark(), c.dataMode);
        points.SetAbsoluteOnly(c.absoluteOnlyPoints);
        ASSERT_NE(data.GetAdsorptive(), nullptr);
        data.GetAdsorptive()->GetNonCondensingRef() = c.nonCondensing ? 1 : 0;
        CReportTableData* table = WriteTable();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(Shown(*table), c.shown);
    }
}

}  // namespace VESTRA_TEST_FILE
