// Start's warnings of targets the analyser does not reach, in the words of what the run then
// does, for the run's only target, one of several and several. Nitrogen, p° entered at
// 750 mmHg and a bath of 77.35 K; the texts' numbers are the targets times p° (or an
// absolute table's targets times 1000).
#include "operation/analysis/RunReachChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

class RunReachChecksTest : public sample_document_test::SampleDocumentTest {
protected:
    void SetUp() override
    {
        sample = CreateGasAdsSample(Manager(), Spec("reach.SMP"), 4);
        ASSERT_TRUE(sample && sample->IsOpen());
        conditions = sample->GetAnalysisCond();
        adsorptive = sample->GetAnalysisAdsorptive();
        ASSERT_NE(conditions, nullptr);
        ASSERT_NE(adsorptive, nullptr);
        adsorptive->SetAdsorptiveName(CStr(u"N2"));
        conditions->PoAndT.PoType = 0;
        conditions->PoAndT.temperatureType = 0;
        conditions->PoAndT.SetPo(750.0);
        conditions->PoAndT.enteredTemperature.SetRawValue(77.35);
    }

    void Manifold(double limit) { adsorptive->GetData().maxManifoldPressure.SetRawValue(limit); }
    void Table(const std::vector<double>& targets, std::uint16_t absolute = 0)
    {
        conditions->IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
        conditions->AbsolutePressure = absolute;
        conditions->PressureTable.SetSize(0);
        for (double target : targets)
            ASSERT_TRUE(conditions->PressureTable.InsertRow(CPressureData(0.0, target, 0.0, 0.0, 0)));
    }
    // Rising dose rows of 1 cm³/g up to each end.
    void DoseRows(const std::vector<double>& ends)
    {
        conditions->IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
        conditions->AbsolutePressure = 0;
        CGasAdsDoseOpt& doses = conditions->DoseOptions;
        doses.ClearRows();
        for (double end : ends) {
            auto* row = new CGasAdsDoseOptEntry;
            row->DoseAmount.SetRawValue(1.0);
            row->Pressure.SetRawValue(end);
            doses.InsertRow(row, doses.GetRowCount());
        }
    }
    // What Start tells of the targets, the saturation band one p° (mmHg) throughout.
    std::vector<std::string> Warnings(double fullScale = 0.0, double po = 750.0) const
    {
        std::vector<std::string> texts;
        for (const CStr& text : RunReachWarnings(*conditions, *adsorptive, SSaturationBand{po, po, po}, fullScale))
            texts.push_back(text.ToUtf8());
        return texts;
    }

    std::unique_ptr<CGasAdsSample> sample;
    CGasAdsAnalysisCond* conditions = nullptr;
    CAnalysisCondAdsorptiveData* adsorptive = nullptr;
};

}  // namespace

// A pressure table's target above the manifold's maximum of 400 mmHg is passed over; a dose
// row's end above it ends the row's doses there, where the run stores its last point: 0.6,
// 0.9 and 0.99 of 750 mmHg ask for 450, 675 and 742.5 mmHg.
TEST_F(RunReachChecksTest, TargetsAboveTheManifoldsMaximumAreToldAsTheRunTakesThem)
{
    const std::string tableEnd = ": the analyser cannot dose to it (it asks for 450.000 mmHg)";
    const std::string doseEnd = ": the run doses up to 400.00 mmHg, stores its last point there, with what the sample "
                                "holds at that pressure, and names the row's end a target not reached (it asks for "
                                "742.500 mmHg).";
    const struct {
        const char* name;
        bool dosing;
        std::vector<double> targets;
        std::string text;
    } cases[] = {
        {"the table's only target", false, {0.6},
         "The run's one pressure target lies above the maximum manifold pressure of N2, 400.00 mmHg" + tableEnd +
             ", so the run stores no point."},
        {"one of the table's three", false, {0.1, 0.3, 0.6},
         "1 of the run's 3 pressure targets lies above the maximum manifold pressure of N2, 400.00 mmHg" + tableEnd +
             "."},
        {"two of the table's three", false, {0.1, 0.6, 0.9},
         "2 of the run's 3 pressure targets lie above the maximum manifold pressure of N2, 400.00 mmHg: the analyser "
         "cannot dose to them (the highest asks for 675.000 mmHg)."},
        {"the only dose row", true, {0.99},
         "The run's dose row ends above the maximum manifold pressure of N2, 400.00 mmHg" + doseEnd},
        {"one of two dose rows", true, {0.3, 0.99},
         "1 of the run's 2 dose rows ends above the maximum manifold pressure of N2, 400.00 mmHg" + doseEnd},
        {"two of three dose rows", true, {0.3, 0.6, 0.99},
         "2 of the run's 3 dose rows end above the maximum manifold pressure of N2, 400.00 mmHg: the run doses up to "
         "400.00 mmHg, stores its last point there, with what the sample holds at that pressure, and names the rows' "
         "ends targets not reached (the highest asks for 742.500 mmHg)."},
    };
    Manifold(400.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dosing)
            DoseRows(c.targets);
        else
            Table(c.targets);
        EXPECT_EQ(Warnings(), std::vector<std::string>{c.text});
    }
}

// The 10-Torr transducer's full scale (10 mmHg) against targets of 0.1 and 0.25 of an entered
// p° of 50 mmHg (5 and 12.5 mmHg), and an absolute table's 500 and 760 mmHg against nitrogen's
// 750 mmHg at the bath: one target of several, and the only one.
TEST_F(RunReachChecksTest, OneTargetAtTheTransducersEndOrTheSaturationPressureIsToldInTheSingular)
{
    Manifold(1000.0);
    conditions->PoAndT.SetPo(50.0);
    Table({0.1, 0.25});
    EXPECT_EQ(Warnings(10.0),
              std::vector<std::string>{"1 of the run's 2 pressure targets lies at or above 10.000 mmHg, the full scale "
                                       "of the 10-Torr transducer this analysis reads: the analyser cannot measure it "
                                       "(it asks for 12.500 mmHg)."});
    Table({0.25});
    EXPECT_EQ(Warnings(10.0),
              std::vector<std::string>{"The run's one pressure target lies at or above 10.000 mmHg, the full scale of "
                                       "the 10-Torr transducer this analysis reads: the analyser cannot measure it (it "
                                       "asks for 12.500 mmHg), so the run stores no point."});
    conditions->PoAndT.SetPo(750.0);
    Table({0.5, 0.76}, 1);
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{"1 of the run's 2 absolute pressure targets lies at or above 750.000 mmHg, the "
                                       "saturation pressure of N2 at the bath temperature 77.350 K: the gas condenses "
                                       "there, so the analyser cannot reach it (it asks for 760.000 mmHg)."});
    Table({0.76}, 1);
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{"The run's one absolute pressure target lies at or above 750.000 mmHg, the "
                                       "saturation pressure of N2 at the bath temperature 77.350 K: the gas condenses "
                                       "there, so the analyser cannot reach it (it asks for 760.000 mmHg), and the run "
                                       "stores no point."});
}

// Dose rows ending at or above the 10-Torr transducer's full scale (10 mmHg): over an entered
// p° of 50 mmHg, 0.1 asks for 5 mmHg, 0.25 for 12.5 and 0.5 for 25. The run gives no dose
// that would carry the sample there, so the warning says so, not that the analyser cannot
// measure a target: the only row, one of two, two of three.
TEST_F(RunReachChecksTest, DoseRowsPastTheTransducersFullScaleAreToldAsTheRunTakesThem)
{
    const std::string scale = "10.000 mmHg, the full scale of the 10-Torr transducer this analysis reads, which "
                              "cannot measure a pressure there: the run gives no dose that would carry the sample to "
                              "10.000 mmHg, stores its last point below it, and names the ";
    const struct {
        std::vector<double> ends;
        std::string text;
    } cases[] = {
        {{0.25}, "The run's dose row ends at or above " + scale +
                     "row's end a target not reached (it asks for 12.500 mmHg)."},
        {{0.1, 0.25}, "1 of the run's 2 dose rows ends at or above " + scale +
                          "row's end a target not reached (it asks for 12.500 mmHg)."},
        {{0.1, 0.25, 0.5}, "2 of the run's 3 dose rows end at or above " + scale +
                               "rows' ends targets not reached (the highest asks for 25.000 mmHg)."},
    };
    Manifold(1000.0);
    conditions->PoAndT.SetPo(50.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ends.size());
        DoseRows(c.ends);
        EXPECT_EQ(Warnings(10.0), std::vector<std::string>{c.text});
    }
    // A manifold's maximum of 20 mmHg below the last end (25 mmHg): the doses stop below
    // 10 mmHg first, so the maximum is not told as where the run stores its last point.
    Manifold(20.0);
    DoseRows({0.1, 0.5});
    EXPECT_EQ(Warnings(10.0), std::vector<std::string>{"1 of the run's 2 dose rows ends at or above " + scale +
                                                       "row's end a target not reached (it asks for 25.000 mmHg)."});
}

// The 1000-Torr transducers that read a standard run's points read up to 1000 mmHg. Nitrogen
// at 87.3 K, p° entered as its 2129.8 mmHg there: 0.1, 0.3, 0.45, 0.47, 0.5 and 0.99 ask for
// 212.98, 638.94, 958.41, 1001.006, 1064.9 and 2108.502 mmHg. With the maximum manifold
// pressure at 1050 mmHg (a program flag's), or at 1000 mmHg itself, the full scale bounds the
// run first: the targets at or above it are told with it alone, and dose rows stop just below
// it. With nitrogen's 925 mmHg the maximum bounds it first and alone is told.
TEST_F(RunReachChecksTest, TargetsAtOrAboveTheThousandTorrFullScaleAreToldAsTheRunTakesThem)
{
    constexpr double kNitrogenAt87 = 2129.8;
    const auto warnings = [&]() { return Warnings(1000.0, kNitrogenAt87); };
    const std::string scale = "1000.000 mmHg, the full scale of the 1000-Torr transducers that read the sample's "
                              "pressure: ";
    const std::string rowEnd = "the run doses up to just below 1000.000 mmHg, stores its last point there, with what "
                               "the sample holds at that pressure, and names the row's end a target not reached (it "
                               "asks for 2108.502 mmHg).";
    const struct {
        const char* name;
        double manifold;
        bool dosing;
        std::vector<double> targets;
        std::string text;
    } cases[] = {
        {"two of the table's five", 1050.0, false, {0.1, 0.3, 0.45, 0.5, 0.99},
         "2 of the run's 5 pressure targets lie at or above " + scale +
             "the analyser cannot measure them, so the run passes over them, stores no point for them and names them "
             "targets not reached (the highest asks for 2108.502 mmHg)."},
        {"one of the table's two, below the maximum", 1050.0, false, {0.1, 0.47},
         "1 of the run's 2 pressure targets lies at or above " + scale +
             "the analyser cannot measure it, so the run passes over it, stores no point for it and names it a target "
             "not reached (it asks for 1001.006 mmHg)."},
        {"the table's only target", 1050.0, false, {0.99},
         "The run's one pressure target lies at or above " + scale +
             "the analyser cannot measure it (it asks for 2108.502 mmHg), so the run stores no point."},
        {"the table's only target, the maximum at the full scale", 1000.0, false, {0.99},
         "The run's one pressure target lies at or above " + scale +
             "the analyser cannot measure it (it asks for 2108.502 mmHg), so the run stores no point."},
        {"the only dose row", 1050.0, true, {0.99}, "The run's dose row ends at or above " + scale + rowEnd},
        {"one of two dose rows", 1050.0, true, {0.3, 0.99}, "1 of the run's 2 dose rows ends at or above " + scale + rowEnd},
        {"two of three dose rows", 1050.0, true, {0.3, 0.5, 0.99},
         "2 of the run's 3 dose rows end at or above " + scale +
             "the run doses up to just below 1000.000 mmHg, stores its last point there, with what the sample holds "
             "at that pressure, and names the rows' ends targets not reached (the highest asks for 2108.502 mmHg)."},
        {"the table under nitrogen's maximum", 925.0, false, {0.1, 0.3, 0.45, 0.5, 0.99},
         "3 of the run's 5 pressure targets lie above the maximum manifold pressure of N2, 925.00 mmHg: the analyser "
         "cannot dose to them (the highest asks for 2108.502 mmHg)."},
        {"the dose row under nitrogen's maximum", 925.0, true, {0.99},
         "The run's dose row ends above the maximum manifold pressure of N2, 925.00 mmHg: the run doses up to 925.00 "
         "mmHg, stores its last point there, with what the sample holds at that pressure, and names the row's end a "
         "target not reached (it asks for 2108.502 mmHg)."},
    };
    conditions->PoAndT.SetPo(kNitrogenAt87);
    conditions->PoAndT.enteredTemperature.SetRawValue(87.3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Manifold(c.manifold);
        if (c.dosing)
            DoseRows(c.targets);
        else
            Table(c.targets);
        EXPECT_EQ(warnings(), std::vector<std::string>{c.text});
    }
}

// The analyser's store holds 2,000 points, 1,999 for a run that reads p° with each point
// (and once before the first). A table of more targets than that is told; so are fixed
// doses so small that as many as the store holds come to less than 1 cm³/g of pores takes
// filled with liquid nitrogen, 1 / 0.0015468 = 646.4960 cm³/g STP: the tester's 0.15 cm³/g,
// 1999 x 0.15 = 299.8500 cm³/g STP; 0.32 cm³/g comes to 639.6800, 0.33 cm³/g to 659.6700.
TEST_F(RunReachChecksTest, APlanTheAnalysersStoreCannotHoldIsTold)
{
    Manifold(1000.0);
    const auto targets = [](int count) {
        std::vector<double> table;
        for (int i = 1; i <= count; ++i)
            table.push_back(0.0001 * i);
        return table;
    };
    const auto storeTexts = [&]() {
        std::vector<std::string> told;
        for (const std::string& text : Warnings())
            if (text.find("store") != std::string::npos)
                told.push_back(text);
        return told;
    };
    Table(targets(2000));
    EXPECT_TRUE(storeTexts().empty()) << "2000 targets at an entered p°";
    Table(targets(2001));
    EXPECT_EQ(storeTexts(), std::vector<std::string>{"The run has 2001 pressure targets, more than the 2000 points the "
                                                     "analyser's store holds for it: the run ends when the store is "
                                                     "full, leaving at least 1 of them without a point."});
    conditions->PoAndT.PoType = 5;  // measured with each point
    Table(targets(2000));
    EXPECT_EQ(storeTexts(), std::vector<std::string>{"The run has 2000 pressure targets, more than the 1999 points the "
                                                     "analyser's store holds for it: the run ends when the store is "
                                                     "full, leaving at least 1 of them without a point."});

    // A target above the manifold's maximum (0.5 of 750 mmHg above 300 mmHg) stores no point
    // and takes no room: 1999 within reach fit the store; 2000 do not.
    Manifold(300.0);
    std::vector<double> table = targets(1999);
    table.push_back(0.5);
    Table(table);
    EXPECT_TRUE(storeTexts().empty()) << "1999 targets within reach and one beyond";
    table = targets(2000);
    table.push_back(0.5);
    Table(table);
    EXPECT_EQ(storeTexts(), std::vector<std::string>{"2000 of the run's pressure targets lie within the analyser's "
                                                     "reach, more than the 1999 points its store holds for the run: "
                                                     "the run ends when the store is full, leaving at least 1 of them "
                                                     "without a point."});
    Manifold(1000.0);

    const auto doseRow = [&](double amount, std::uint16_t type = 0) {
        DoseRows({0.99});
        CGasAdsDoseOptEntry* row = conditions->DoseOptions.GetRow(0);
        row->DoseAmount.SetRawValue(amount);
        row->DoseType = static_cast<CGasAdsDoseOptEntry::EnumDoseType>(type);
    };
    doseRow(0.15);
    EXPECT_EQ(storeTexts(),
              std::vector<std::string>{
                  "Dosed by fixed amounts, the run stores a point with every dose, and the analyser's store holds at "
                  "most 1999 points for it: 1999 doses of 0.1500 cm³/g STP come to 299.8500 cm³/g STP, less than the "
                  "646.4960 cm³/g STP that fill 1 cm³/g of pores with liquid N2. A sample that takes more before p/p° "
                  "0.99 ends the run with the store full, short of its plan."});
    doseRow(0.32);
    EXPECT_EQ(storeTexts().size(), 1u) << "0.32 cm³/g";
    doseRow(0.33);
    EXPECT_TRUE(storeTexts().empty()) << "0.33 cm³/g";
    doseRow(0.15, 1);
    EXPECT_TRUE(storeTexts().empty()) << "a percentage of the dose, as many doses whatever the sample";
}

// Nitrogen's saturation pressure at 75 K in its property file (data/gas/N2.FPI): 570.366757
// mmHg. A p° entered as 760 mmHg there does not move where the gas condenses: targets of
// 0.76 and 0.9 ask for 577.6 and 684 mmHg, at or above 570.367 mmHg, and 0.5 for 380 mmHg
// below it; dose rows to 0.99 ask for 752.4 mmHg. The table's targets are passed over, the
// dose rows stop below it. The maximum manifold pressure of 600 mmHg lies above 570.367
// mmHg: the rows stop at the saturation pressure first, so only it is told.
TEST_F(RunReachChecksTest, TargetsAtOrAboveTheBathsSaturationPressureAreToldOverAnEnteredPo)
{
    constexpr double kNitrogenAt75 = 570.366757;
    const auto warnings = [&]() { return Warnings(0.0, kNitrogenAt75); };
    const std::string at = "taken at the entered p° 760.000 mmHg, ";
    const std::string where = "570.367 mmHg, the saturation pressure of N2 at the bath temperature 75.000 K: the gas "
                              "condenses there, so ";
    const std::string rowEnd = "the run doses no further than just below it, stores its last point there and names "
                               "the row's end a target not reached (it asks for 752.400 mmHg).";
    const struct {
        const char* name;
        bool dosing;
        std::vector<double> targets;
        std::string text;
    } cases[] = {
        {"two of the table's three", false, {0.5, 0.76, 0.9},
         "2 of the run's 3 pressure targets, " + at + "lie at or above " + where +
             "the analyser cannot reach them, stores no point for them and names them targets not reached (the "
             "highest asks for 684.000 mmHg)."},
        {"one of the table's two", false, {0.5, 0.76},
         "1 of the run's 2 pressure targets, " + at + "lies at or above " + where +
             "the analyser cannot reach it, stores no point for it and names it a target not reached (it asks for "
             "577.600 mmHg)."},
        {"the table's only target", false, {0.9},
         "The run's one pressure target, " + at + "lies at or above " + where +
             "the analyser cannot reach it (it asks for 684.000 mmHg), and the run stores no point."},
        {"the only dose row", true, {0.99}, "The run's dose row, " + at + "ends at or above " + where + rowEnd},
        {"one of two dose rows", true, {0.3, 0.99},
         "1 of the run's 2 dose rows, " + at + "ends at or above " + where + rowEnd},
        {"two of three dose rows", true, {0.3, 0.8, 0.99},
         "2 of the run's 3 dose rows, " + at + "end at or above " + where +
             "the run doses no further than just below it, stores its last point there and names the rows' ends "
             "targets not reached (the highest asks for 752.400 mmHg)."},
    };
    Manifold(600.0);
    conditions->PoAndT.SetPo(760.0);
    conditions->PoAndT.enteredTemperature.SetRawValue(75.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dosing)
            DoseRows(c.targets);
        else
            Table(c.targets);
        const std::vector<std::string> told = warnings();
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), c.text);
        // A table's targets above the manifold's maximum are told as well; a dose row's are not.
        EXPECT_EQ(told.size(), c.dosing || c.targets.back() * 760.0 <= 600.0 ? 1u : 2u);
    }

    // A p° at or below the bath's saturation pressure, or one the bath is found from, leaves
    // every target below where the gas condenses.
    Manifold(1000.0);
    Table({0.5, 0.76, 0.9});
    conditions->PoAndT.SetPo(560.0);
    EXPECT_TRUE(warnings().empty());
    conditions->PoAndT.SetPo(760.0);
    conditions->PoAndT.temperatureType = 1;
    EXPECT_TRUE(warnings().empty());
}

// The p° transducer reads up to its full scale of 1000 mmHg, as every 1000-Torr transducer
// of the analyser. Nitrogen's saturation pressure is 2703.6573 mmHg at 90 K and 755.08 mmHg at
// 77.3 K (data/gas/N2.FPI): a run that measures p° at a 90 K bath, or calculates it from a
// Psat gas of nitrogen read there (its table through 2589.7118 mmHg at 89.5 K and 2703.6573 at
// 90 K), is refused; one that takes p° as entered or from the bath temperature, or an
// absolute table's, which reads none, is not, nor is one at 77.3 K.
TEST_F(RunReachChecksTest, APoThePoTransducerCannotReadIsRefused)
{
    const std::string refusal = "The analyser cannot measure p° at the bath temperature 90.000 K: the saturation "
                                "pressure of N2 there, 2703.657 mmHg, lies at or above 1000.000 mmHg, the full scale of "
                                "the transducer that reads p°, which reads the scale's end there. Enter p°, or "
                                "calculate it from the bath temperature.";
    PoAndTDC& po = conditions->PoAndT;
    po.enteredTemperature.SetRawValue(90.0);
    po.psatGasName = CStr(u"N2");
    po.psatGasPsatVsT.Clear();
    po.psatGasPsatVsT.Add(2589.7118, 89.5);
    po.psatGasPsatVsT.Add(2703.6573, 90.0);
    Table({0.1});
    const SSaturationBand at90{2703.6573, 2703.6573, 2703.6573};
    const struct {
        std::uint16_t option;
        std::uint16_t absolute;
        double bath;
        bool refused;
    } cases[] = {
        {5, 0, 90.0, true},  {1, 0, 90.0, true},  {3, 0, 90.0, true},  {4, 0, 90.0, true},  {6, 0, 90.0, true},
        {8, 0, 90.0, true},  {2, 0, 90.0, true},  {0, 0, 90.0, false}, {7, 0, 90.0, false}, {5, 1, 90.0, false},
        {5, 0, 77.3, false}, {2, 0, 77.3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " absolute " << c.absolute << " bath " << c.bath);
        po.PoType = c.option;
        conditions->AbsolutePressure = c.absolute;
        po.enteredTemperature.SetRawValue(c.bath);
        const std::optional<CStr> told =
            PoPastTransducerRefusal(*conditions, *adsorptive,
                                    c.bath == 90.0 ? at90 : SSaturationBand{755.08, 755.08, 755.08});
        ASSERT_EQ(told.has_value(), c.refused);
        if (told)
            EXPECT_EQ(told->ToUtf8(), refusal);
    }
    // A bath found from the p° read is not known before the run.
    po.PoType = 5;
    po.temperatureType = 1;
    po.enteredTemperature.SetRawValue(90.0);
    EXPECT_FALSE(PoPastTransducerRefusal(*conditions, *adsorptive, at90));
}

}  // namespace VESTRA_TEST_FILE
