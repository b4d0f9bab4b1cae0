// The header of a sample's report pages, filled from a sample built in the test: the
// parameter rows by the file's flags, the values with their fallbacks, the
// identification, the information rows, the notes, the degas table and the logo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/points/PressureData.h"
#include "conditions/pot/PoTempOptions.h"
#include "conditions/tables/PressureTable.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/collected/LostRunEnd.h"
#include "reports/framework/reportgen/ReportHeaderFill.h"
#include "reports/framework/reportgen/ReportHeaderParameters.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportTextData.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/DegasTableEntry.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "storage/attributes/FileAttr.h"
#include "storage/options/SubsetOptions.h"
#include "storage/subset/SubsetFile.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

namespace {

using Strings = std::vector<std::string>;
using Pair = std::pair<std::string, std::string>;

std::string Text(unsigned id)
{
    return CStr(id).ToUtf8();
}

Strings Column(const CReportHeaderData& header, std::uint32_t id)
{
    Strings texts;
    if (const CDataSetColumn* column = header.FindColumn(id))
        for (const CStr& text : column->GetStrings())
            texts.push_back(text.ToUtf8());
    return texts;
}

class ReportHeaderFill : public sample_document_test::SampleDocumentTest {
protected:
    ReportHeaderFill()
    {
        sample = CreateGasAdsSample(Manager(), Spec("header.SMP"), 4);
        ClearOption(kUserAccountsOption);
    }
    ~ReportHeaderFill() override { ClearOption(kUserAccountsOption); }

    // Gives the sample's file the flags of a program of its own.
    void SetFileFlags(const std::vector<int>& ids)
    {
        static int program = 0;
        CSubsetOptions flags;
        for (const int id : ids)
            flags.SetFlag(id, true);
        const CStr name = CStr::FromUtf8("Header test program " + std::to_string(++program));
        RegisterSubsetOptions(name, std::make_shared<CSubsetOptions>(flags));
        sample->SetOptionsFor(name);
    }

    CGasAdsCollectedData& Data() { return *sample->GetGasAdsCollectedData(); }
    CGasAdsAnalysisCond& Conditions() { return *sample->GetAnalysisCond(); }
    CGasAdsSmpInfo& Info() { return *sample->GetSmpInfo(); }

    void SetFreeSpace(double warm, double cold)
    {
        Data().GetFreeSpaceBlock().SetConditions(EnumFreeSpaceType::Entered, cold, warm, 0.0, 0.0);
    }

    std::unique_ptr<CReportHeaderData> Filled()
    {
        auto header = std::make_unique<CReportHeaderData>();
        CReportHeaderFill(*sample).Fill(*header);
        return header;
    }

    // The parameter pairs in the order they were added.
    std::vector<Pair> Parameters()
    {
        const auto header = Filled();
        const Strings labels1 = Column(*header, kHeaderParamLabel1Column);
        const Strings values1 = Column(*header, kHeaderParamValue1Column);
        const Strings labels2 = Column(*header, kHeaderParamLabel2Column);
        const Strings values2 = Column(*header, kHeaderParamValue2Column);
        std::vector<Pair> pairs;
        for (std::size_t row = 0; row < labels1.size(); ++row) {
            pairs.emplace_back(labels1[row], values1[row]);
            if (row < labels2.size())
                pairs.emplace_back(labels2[row], values2[row]);
        }
        return pairs;
    }

    Strings Labels()
    {
        Strings labels;
        for (const Pair& pair : Parameters())
            labels.push_back(pair.first);
        return labels;
    }

    std::string Value(unsigned label)
    {
        for (const Pair& pair : Parameters())
            if (pair.first == Text(label))
                return pair.second;
        return "(no row)";
    }

    std::unique_ptr<CGasAdsSample> sample;
};

Strings LabelTexts(const std::vector<unsigned>& ids)
{
    Strings texts;
    for (unsigned id : ids)
        texts.push_back(Text(id));
    return texts;
}

TEST_F(ReportHeaderFill, ParameterRowsByFileFlags)
{
    using Method = CGasAdsAnalysisEquil::EnumAnalysisMethod;
    struct SCase {
        const char* what;
        std::vector<int> flags;
        int method;
        bool userAccounts;
        std::vector<unsigned> labels;
    } const cases[] = {
        {"other files", {}, 0, false, {6864, 6865, 6866, 6867, 6870, 6930, 6871, 6872, 6873, 6874, 6937, 6876, 6877, 6900, 6901}},
        {"other files, user accounts",
         {},
         0,
         true,
         {6864, 6865, 6866, 6867, 6870, 8823, 6930, 6871, 6872, 6873, 6874, 6937, 6876, 6877, 6900, 6901}},
        {"model files, interval, user accounts",
         {1030},
         0,
         true,
         {6864, 6865, 6866, 6941, 6870, 8823, 6930, 6872, 6940, 6937, 6900, 6921, 6942}},
        {"model files, time value", {1030}, 1, false, {6864, 6865, 6866, 6912, 6870, 6930, 6872, 6940, 6937, 6900, 6921, 6942}},
        {"model files, another method", {1030}, 2, false, {6864, 6865, 6866, 6870, 6930, 6872, 6940, 6937, 6900, 6921, 6942}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetFileFlags(c.flags);
        Conditions().Equilibration.SetAnalysisMethod(static_cast<Method>(c.method));
        c.userAccounts ? SetOption(kUserAccountsOption) : ClearOption(kUserAccountsOption);
        EXPECT_EQ(Labels(), LabelTexts(c.labels));
    }
}

TEST_F(ReportHeaderFill, EquilibrationValues)
{
    Conditions().Equilibration.SetMethodParameter(15);
    SetFileFlags({1030});
    Conditions().Equilibration.SetAnalysisMethod(CGasAdsAnalysisEquil::EnumAnalysisMethod::Parameter);
    EXPECT_EQ(Value(6912), "15 min");
    // The conditions' interval (5 s unless set).
    Conditions().Equilibration.SetAnalysisMethod(CGasAdsAnalysisEquil::EnumAnalysisMethod::Interval);
    EXPECT_EQ(Value(6941), "5 s");

    // Without flag 1030 the per-point intervals of the pressure table give the range
    // when flag 1047 is set; else both ends are the interval.
    SetFileFlags({});
    EXPECT_EQ(Value(6876), "5 s");
    SetFileFlags({1047});
    for (const std::uint16_t interval : {7, 20, 12}) {
        CPressureData row;
        row.GetEquilibrationInterval() = interval;
        Conditions().PressureTable.InsertRow(row);
    }
    EXPECT_EQ(Value(6876), "7 to 20 s");
}

TEST_F(ReportHeaderFill, FreeSpaceRows)
{
    struct SCase {
        const char* what;
        double warm;
        double cold;
        std::vector<int> flags;
        std::vector<Pair> rows;
    } const cases[] = {
        // Each value on its row, the method on its own row after them.
        {"both zero", 0.0, 0.0, {}, {{"Free space method:", "entered"}}},
        {"cold only", 0.0, 12.5, {}, {{"Cold free space:", "12.5000 cm\u00b3"}, {"Free space method:", "entered"}}},
        {"both",
         30.25,
         12.5,
         {},
         {{"Warm free space:", "30.2500 cm\u00b3"}, {"Cold free space:", "12.5000 cm\u00b3"}, {"Free space method:", "entered"}}},
        {"both, alternative model",
         30.25,
         12.5,
         {7180},
         {{"Ambient free space:", "30.2500 cm\u00b3"}, {"Analysis free space:", "12.5000 cm\u00b3"},
          {"Free space method:", "entered"}}},
        {"both zero, alternative model", 0.0, 0.0, {7180}, {{"Free space method:", "entered"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetFileFlags(c.flags);
        SetFreeSpace(c.warm, c.cold);
        std::vector<Pair> rows;
        for (const Pair& pair : Parameters())
            if (pair.first == Text(6873) || pair.first == Text(6874) || pair.first == Text(8149) ||
                pair.first == Text(8150) || pair.first == Text(6937))
                rows.push_back(pair);
        EXPECT_EQ(rows, c.rows);
    }
}

// A run of the preset type hands the preset pair to the analyser, which measures nothing:
// the header names the pair the run used as the preset one, not as "not yet measured".
TEST_F(ReportHeaderFill, APresetFreeSpaceIsNamedAsThePresetPair)
{
    Data().GetFreeSpaceBlock().SetConditions(EnumFreeSpaceType::MeasuredPreset, 45.0, 16.0, 0.0, 0.0);
    EXPECT_EQ(Value(6873), "16.0000 cm\u00b3");
    EXPECT_EQ(Value(6874), "45.0000 cm\u00b3");
    EXPECT_EQ(Value(6937), "preset values");
}

// A Po option that measures Po with none of its readings names the entered Po that stood
// in, after the report time; points at or above the Po they are reduced with (997.9 mmHg
// over the 760 that stood in, 1.3130) get a row of their own. Neither row without cause.
TEST_F(ReportHeaderFill, AnUnmeasuredPoAndPointsAbovePoAreNamed)
{
    CGasCollPoAndT& po = Data().GetPoAndT();
    po.PoType = 1;
    po.enteredPo.SetRawValue(760.0);
    const std::vector<double> none(2, 0.0);
    Data().GetPressTable().ReplacePoints({380.0, 997.9}, none, none, {10.0, 20.0}, 1);
    Data().Recalculate(false);
    EXPECT_EQ(Value(6930), "760.000 mmHg entered (not measured by the run)");
    EXPECT_EQ(Value(38175), "1 of 2 (p/p° up to 1.3130)");
    const Strings labels = Labels();
    ASSERT_GE(labels.size(), 6u);
    EXPECT_EQ(labels[4], Text(6870));
    EXPECT_EQ(labels[5], Text(6930));

    po.measureIntervalTable.SetPoint(0, 997.9, 0);
    Data().Recalculate(false);
    EXPECT_EQ(Value(6930), "997.900 mmHg (Measured at intervals)");
    EXPECT_EQ(Value(38175), "1 of 2 (p/p° up to 1.0000)");
    po.measureIntervalTable.SetPoint(0, 1000.0, 0);
    Data().Recalculate(false);
    EXPECT_EQ(Value(38175), "(no row)");
}

// Every run names the p° it was reduced with and how it was obtained, whatever the p° option,
// beside its bath temperature (an entered 760 mmHg at 90 K among them).
TEST_F(ReportHeaderFill, EveryPoOptionNamesThePoTheRunUsed)
{
    struct SCase {
        const char* what;
        PoEnum option;
        std::vector<double> readings;  // of the option's own table, one a minute
        bool absolute;
        std::string po;
    } const cases[] = {
        {"entered", PoEnum::Enter, {}, false, "760.000 mmHg (Entered)"},
        {"measured for each point", PoEnum::MeasureEach, {758.0, 761.25}, false,
         "758.000 mmHg to 761.250 mmHg (Measured for each point)"},
        {"measured once, in the sample tube", PoEnum::MeasureSample, {759.5}, false,
         "759.500 mmHg (Measured in sample tube)"},
        {"absolute table", PoEnum::Enter, {}, true, "760.000 mmHg entered (absolute pressure table)"},
        // Nitrogen's own p° at 90 K (about 3.6 bar, 2700 mmHg; its saturation table gives
        // 2730.392), not the entered 760 the run does not use.
        {"calculated from the bath temperature", PoEnum::CalculateFromTemperature, {}, false,
         "2730.392 mmHg (Calculated from analysis temperature)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CGasCollPoAndT& po = Data().GetPoAndT();
        po.Reset();
        po.PoType = static_cast<std::uint16_t>(c.option);
        po.enteredPo.SetRawValue(760.0);
        po.enteredTemperature.SetRawValue(90.0);
        for (std::size_t i = 0; i < c.readings.size(); ++i) {
            if (c.option == PoEnum::MeasureSample)
                po.SetPoOverSample(c.readings[i], 0);
            else
                po.SetRunReading(static_cast<std::uint16_t>(i), c.readings[i], static_cast<std::uint16_t>(i));
        }
        const std::vector<double> none(1, 0.0);
        Data().GetPressTable().ReplacePoints({380.0}, none, none, {0.5}, 0);
        Data().GetPressTable().GetPoints().SetAbsoluteOnly(c.absolute);
        Data().Recalculate(false);
        EXPECT_EQ(Value(6930), c.po);
        EXPECT_EQ(Value(6867), "90.000 K");
    }
}

// A whole run of a table of five targets (0.1, 0.2, 0.3, then 0.5 and 0.4 down) that stored
// three points: the analyser reached three, and the header says that 2 of the 5 have no
// point. A run with a point for every target, a cancelled one (its own note says it is
// part of a run), entered data and a run dosed by increments whose points carry no p/p° to
// set its rows' ends against have no such row.
TEST_F(ReportHeaderFill, TargetsTheRunDidNotReachAreCounted)
{
    CPressureTable& table = Conditions().PressureTable;
    table.Clear();
    for (const double target : {0.1, 0.2, 0.3, 0.5, 0.4})
        ASSERT_TRUE(table.InsertRow(CPressureData(0, target, 0, 0, 0)));
    const std::vector<double> none(3, 0.0);
    ASSERT_TRUE(Data().GetPressTable().ReplacePoints({75.0, 150.0, 300.0}, none, none, {10.0, 20.0, 30.0}, 2));
    sample->SetState(1);
    EXPECT_EQ(Value(39303), "2 of 5, no point stored for them (the sample log names them and why)");
    for (const std::uint16_t state : {128, 4}) {
        sample->SetState(state);
        EXPECT_EQ(Value(39303), "(no row)") << state;
    }
    sample->SetState(1);
    Conditions().IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
    EXPECT_EQ(Value(39303), "(no row)");
    Conditions().IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
    const std::vector<double> five(5, 0.0);
    ASSERT_TRUE(Data().GetPressTable().ReplacePoints({75.0, 150.0, 225.0, 375.0, 300.0}, five, five, {1, 2, 3, 4, 5}, 3));
    EXPECT_EQ(Value(39303), "(no row)");
}

// The tester's dose run: 0.1000 g, one row to 0.99, p° entered as 2129.8 mmHg; nitrogen's
// maximum manifold pressure of 925 mmHg stopped its doses there, so the row's end, 0.99 x
// 2129.8 = 2108.502 mmHg, has no point: 1 of its 1 row's ends, as a table run's header says
// of its targets. With rows to 0.3 (638.94 mmHg, a point there) and 0.99, 1 of 2; a last
// point at 0.4 (851.92 mmHg) reaches a row to 0.4, and a cancelled run has no such row.
TEST_F(ReportHeaderFill, DoseRowsEndsTheRunDidNotReachAreCounted)
{
    Conditions().IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
    const auto rows = [&](const std::vector<double>& ends) {
        CGasAdsDoseOpt& doses = Conditions().DoseOptions;
        doses.ClearRows();
        for (const double end : ends) {
            auto* row = new CGasAdsDoseOptEntry;
            row->DoseAmount.SetRawValue(20.0);
            row->Pressure.SetRawValue(end);
            doses.InsertRow(row, doses.GetRowCount());
        }
    };
    const auto points = [&](const std::vector<double>& pressures) {
        std::vector<double> relative;
        for (const double pressure : pressures)
            relative.push_back(pressure / 2129.8);
        const std::vector<double> none(pressures.size(), 0.0);
        ASSERT_TRUE(Data().GetPressTable().ReplacePoints(pressures, relative, none, none,
                                                         static_cast<std::uint16_t>(pressures.size() - 1)));
    };
    sample->SetState(1);
    rows({0.99});
    points({212.98, 425.96, 638.94, 851.92, 925.0});
    EXPECT_EQ(Value(39303), "1 of 1, no point stored for them (the sample log names them and why)");
    rows({0.3, 0.99});
    EXPECT_EQ(Value(39303), "1 of 2, no point stored for them (the sample log names them and why)");
    rows({0.3, 0.4});
    EXPECT_EQ(Value(39303), "(no row)") << "every row's end reached";
    rows({0.99});
    sample->SetState(128);
    EXPECT_EQ(Value(39303), "(no row)") << "a cancelled run";
}

// The tester's dose run (one row of 0.15 cm³/g up to 0.99, p° measured with each point)
// filled the analyser's store: 1,999 points, the last at 718 mmHg and p/p° 0.970270, with
// 2,000 p° readings (one before the first point). The row's end, 0.99 of the last point's p°
// 718 / 0.970270 = 740 mmHg, is 732.6 mmHg: one target after the last point. The header says
// where the run ended. One point and one reading fewer leave the store with room: no row; so
// does a last point at the row's end. A table of 2,001 targets run with an entered p° stored
// 2,000 points, the store's whole room: the 2,001st (0.2001 of 760 mmHg) has none.
TEST_F(ReportHeaderFill, ARunThatFilledTheAnalysersStoreSaysWhereItEnded)
{
    sample->SetState(1);
    CGasAdsDoseOpt& doses = Conditions().DoseOptions;
    doses.ClearRows();
    auto* row = new CGasAdsDoseOptEntry;
    row->DoseAmount.SetRawValue(0.15);
    row->Pressure.SetRawValue(0.99);
    doses.InsertRow(row, 0);
    Conditions().IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
    CGasCollPoAndT& po = Data().GetPoAndT();
    po.PoType = static_cast<std::uint16_t>(PoEnum::MeasureEach);
    const auto run = [&](std::size_t points, double lastRelative) {
        for (std::size_t i = 0; i <= points; ++i)
            po.SetRunReading(static_cast<std::uint16_t>(i), 740.0, static_cast<std::uint16_t>(i / 60));
        std::vector<double> pressures(points);
        std::vector<double> relative(points);
        for (std::size_t i = 0; i < points; ++i) {
            relative[i] = lastRelative * static_cast<double>(i + 1) / static_cast<double>(points);
            pressures[i] = relative[i] * 740.0;
        }
        const std::vector<double> none(points, 0.0);
        ASSERT_TRUE(Data().GetPressTable().ReplacePoints(pressures, relative, none, none,
                                                         static_cast<std::uint16_t>(points - 1)));
    };
    run(1999, 718.0 / 740.0);
    EXPECT_EQ(Value(39930), "after 1999 points, the most it holds for the run; the last at 718.000 mmHg, p/p° "
                            "0.970270, with 1 of the run's targets after it not reached (the sample log names them)");
    run(1999, 0.99);
    EXPECT_EQ(Value(39930), "(no row)") << "the row's end reached";
    po.Reset();
    po.PoType = static_cast<std::uint16_t>(PoEnum::MeasureEach);
    run(1998, 718.0 / 740.0);
    EXPECT_EQ(Value(39930), "(no row)") << "room for another point";

    po.Reset();
    po.PoType = static_cast<std::uint16_t>(PoEnum::Enter);
    po.enteredPo.SetRawValue(760.0);
    Conditions().IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
    CPressureTable& table = Conditions().PressureTable;
    table.Clear();
    for (int i = 1; i <= 2001; ++i)
        ASSERT_TRUE(table.InsertRow(CPressureData(0, 0.0001 * i, 0, 0, 0)));
    std::vector<double> pressures(2000);
    std::vector<double> relative(2000);
    for (std::size_t i = 0; i < 2000; ++i) {
        relative[i] = 0.0001 * static_cast<double>(i + 1);
        pressures[i] = relative[i] * 760.0;
    }
    const std::vector<double> none(2000, 0.0);
    ASSERT_TRUE(Data().GetPressTable().ReplacePoints(pressures, relative, none, none, 1999));
    EXPECT_EQ(Value(39930), "after 2000 points, the most it holds for the run; the last at 152.000 mmHg, p/p° "
                            "0.200000, with 1 of the run's targets after it not reached (the sample log names them)");
    EXPECT_EQ(Value(39303), "1 of 2001, no point stored for them (the sample log names them and why)");
}

TEST_F(ReportHeaderFill, InstrumentModelText)
{
    const std::vector<std::pair<char16_t, std::string>> cases{
        {u'L', "P724"}, {u'M', "P722"},     {u'N', "P714"},     {u'S', "P718"},
        {u'T', "P716C"}, {u'U', "P716"},    {u'V', "P712"},     {u'a', "4790 a"},
        {u'p', "4790 p"}, {u't', "4790 t"}, {u'Q', "INTERNAL: Not Palisade"}, {u'Z', "INTERNAL: Not Palisade"},
    };
    for (const auto& [letter, text] : cases)
        EXPECT_EQ(::InstrumentModelText(letter).ToUtf8(), text) << static_cast<char>(letter);
    // Through the collected data's instrument code.
    SetFileFlags({1030});
    Data().SetInstrumentTypeCode('p');
    EXPECT_EQ(Value(6942), "4790 p");
    Data().SetInstrumentTypeCode(11);  // 'A' + 11
    EXPECT_EQ(Value(6942), "P724");
}

TEST_F(ReportHeaderFill, OtherValues)
{
    // The adsorptive is the sample's, empty without one; the thermal correction is the
    // report options'.
    EXPECT_EQ(Value(6865), "");
    sample->GetAnalysisAdsorptive()->SetAdsorptiveName(CStr(u"Ar"));
    EXPECT_EQ(Value(6865), "Ar");
    EXPECT_EQ(Value(6871), Text(1481));
    sample->GetReportOptions()->SetUseThermTransCorrection(1);
    EXPECT_EQ(Value(6871), Text(1480));
    EXPECT_EQ(Value(6877), Text(6890));
    EXPECT_EQ(Value(6901), Text(1481));
    Info().m_flagWord = 1;
    EXPECT_EQ(Value(6901), Text(1480));
    SetOption(kUserAccountsOption);
    EXPECT_EQ(Value(8823), "Unknown user");
    EXPECT_FALSE(Value(6870).empty());
}

TEST_F(ReportHeaderFill, SampleIdText)
{
    struct SCase {
        const char16_t* id;
        const char16_t* original;
        const char16_t* identity;
        const char* shown;
    } const cases[] = {
        {u"S-1", u"Original", u"Identity", "S-1"},
        {u"", u"Original", u"Identity", "Original"},
        {u"", u"", u"Identity", "Identity"},
        {u"", u"", u"", ""},
    };
    for (const SCase& c : cases) {
        sample->SetSampleID(CStr(c.id));
        sample->GetFile()->SetAttribute(FileAttrId::OriginalIdentity, CStr(c.original));
        sample->GetFile()->SetAttribute(FileAttrId::Identity, CStr(c.identity));
        EXPECT_EQ(CReportHeaderFill::GetSampleIdText(*sample).ToUtf8(), c.shown) << c.shown;
    }
}

// Identification cell: the id text, then the serial number and the numbers; the number
// is left out for entered data, the port without flag 1046.
TEST_F(ReportHeaderFill, Identification)
{
    sample->SetSampleID(CStr(u"S-1"));
    sample->SetSerialNumber(CStr(u"SN7"));
    sample->SetInstrumentNumber(3);
    Data().SetPortNumber(2);
    struct SCase {
        const char* what;
        std::vector<int> flags;
        std::uint16_t dataType;
        Strings cell;
    } const cases[] = {
        {"measured", {}, 0, {"S-1", "S/N: SN7  Sample No. 3"}},
        {"with the port", {1046}, 0, {"S-1", "S/N: SN7  Sample No. 3  Port 2"}},
        {"entered data", {1046}, 4, {"S-1", "S/N: SN7  Port 2"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetFileFlags(c.flags);
        Info().m_collectedDataType = c.dataType;
        const auto header = Filled();
        EXPECT_EQ(Column(*header, kHeaderSampleColumn), c.cell);
        EXPECT_EQ(Column(*header, kHeaderPageColumn), Strings{"Page 1"});
        EXPECT_EQ(Column(*header, kHeaderProgramColumn).front(), "Vestra 4850");
    }
}

TEST_F(ReportHeaderFill, ProgramNameDropsTheFirstMakerText)
{
    struct SCase {
        const char16_t* name;
        const char16_t* part;
        const char* shown;
    } const cases[] = {
        {u"Tolvane Vestra 4850", u"Tolvane ", "Vestra 4850"},
        {u"A Tolvane B Tolvane C", u"Tolvane ", "A B Tolvane C"},
        {u"Vestra 4850", u"Tolvane ", "Vestra 4850"},
        {u"Vestra 4850", u"", "Vestra 4850"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(WithoutFirstOccurrence(CStr(c.name), CStr(c.part)).ToUtf8(), c.shown);
}

TEST_F(ReportHeaderFill, InformationRowsAndTheFile)
{
    CGasAdsSmpInfo& info = Info();
    for (int line = 0; line < 4; ++line) {
        info.m_prompt[line] = CStr::FromUtf8("Prompt " + std::to_string(line + 1));
        info.m_description[line] = CStr::FromUtf8("Line " + std::to_string(line + 1));
    }
    info.m_lineMode[0] = 0;  // line 2
    info.m_lineMode[1] = 1;  // line 3 off
    info.m_lineMode[2] = 0;  // line 4
    const auto header = Filled();
    const std::string path = Spec("header.SMP").GetFullPath().ToUtf8();
    EXPECT_EQ(Column(*header, kHeaderInfoLabelColumn), (Strings{"Prompt 1", "Prompt 2", "Prompt 4", Text(2183)}));
    EXPECT_EQ(Column(*header, kHeaderInfoValueColumn), (Strings{"Line 1", "Line 2", "Line 4", path}));
}

TEST_F(ReportHeaderFill, ALongPathIsCutToOneHundredCharacters)
{
    const std::string name = std::string(120, 'n') + ".SMP";
    sample = CreateGasAdsSample(Manager(), Spec(name), 4);
    const auto header = Filled();
    const std::string shown = Column(*header, kHeaderInfoValueColumn).back();
    EXPECT_LE(CStr::FromUtf8(shown).GetLength(), 100);
    EXPECT_NE(shown, Spec(name).GetFullPath().ToUtf8());
}

TEST_F(ReportHeaderFill, CommentAndNotes)
{
    struct SCase {
        const char* what;
        std::uint16_t dataType;
        bool warning;
        Strings notes;
    } const cases[] = {
        {"measured", 0, false, {}},
        {"entered", 4, false, {Text(1496) + Text(2549)}},
        {"entered with warnings", 4, true, {Text(1496) + Text(2549), Text(1496) + Text(6875)}},
        {"warnings", 1, true, {Text(1496) + Text(6875)}},
    };
    Info().m_comment = CStr(u"Dried overnight");
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Info().m_collectedDataType = c.dataType;
        Data().SetBaseFlag(c.warning ? 1 : 0);
        const auto header = Filled();
        EXPECT_EQ(Column(*header, kHeaderNotesColumn), c.notes);
        EXPECT_EQ(header->GetRemark()->GetText().ToUtf8(), "Comments: Dried overnight");
    }
}

// The third row and the notes say how the run ended, on every page: a complete run's end
// time as "Completed"; a run cancelled or cut short (the sample state that Open and Export
// list as incomplete) never as complete: its end time under a label of its own, and a note
// that the results hold only the points measured; a run under way has no end time yet (its
// stamp is cleared, which as a time would read 1970).
TEST_F(ReportHeaderFill, TheEndRowAndTheNotesTellHowTheRunEnded)
{
    const UtcTimeZone utc;
    constexpr std::int64_t kEnded = 1773500966;  // 2026-03-14 15:09:26 UTC
    const std::string endText = "03/14/26 15:09:26";
    const std::string incompleteNote = Text(1496) + Text(37741);
    struct SCase {
        const char* what;
        std::uint16_t state;
        bool ended;
        Pair row;
        Strings notes;
    } const cases[] = {
        {"complete", 1, true, {Text(6866), endText}, {}},
        {"entered", 4, true, {Text(6866), endText}, {}},
        {"cancelled or interrupted", 128, true, {Text(37740), endText}, {incompleteNote}},
        {"under way", 2, false, {Text(6866), Text(37742)}, {}},
    };
    // The program that started the run is named as its ender when it ends (and already
    // when it starts), whether it completed or was cancelled.
    Data().SetEndProgramText(CStr(u"Vestra 4850"));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        sample->SetState(c.state);
        if (c.ended)
            Data().SetEndTime(kEnded);
        else
            Data().ClearEndTime();
        const std::vector<Pair> pairs = Parameters();
        ASSERT_GE(pairs.size(), 3u);
        EXPECT_EQ(pairs[2], c.row);
        if (c.state == 128)
            for (const Pair& pair : pairs)
                EXPECT_NE(pair.first, Text(6866)) << "a run that did not end is never called completed";
        EXPECT_EQ(Column(*Filled(), kHeaderNotesColumn), c.notes);
    }
    // With warnings too, the incomplete note follows the header's own notes.
    sample->SetState(128);
    Data().SetBaseFlag(1);
    EXPECT_EQ(Column(*Filled(), kHeaderNotesColumn), (Strings{Text(1496) + Text(6875), incompleteNote}));
    // A run lost while the program was not running names no ender: its end is the last the
    // program knew of the run, and the row says so.
    CTimeStamp lastSeen;
    lastSeen.SetTime(kEnded);
    EndLostRunRecord(Data(), lastSeen);
    const std::vector<Pair> lost = Parameters();
    ASSERT_GE(lost.size(), 3u);
    EXPECT_EQ(lost[2], (Pair{Text(37740), CStr(LoadFormat(38400) % CStr::FromUtf8(endText).ToWide()).ToUtf8()}));
    EXPECT_EQ(lost[2].second, endText + " (last seen running)");
    EXPECT_EQ(Column(*Filled(), kHeaderNotesColumn), (Strings{Text(1496) + Text(6875), incompleteNote}));
}

TEST_F(ReportHeaderFill, DegasTable)
{
    CDegasTable& steps = sample->GetDegasCond()->GetDegasTable();
    steps.Clear();
    for (const double temperature : {90.0, 350.0}) {
        CDegasTableEntry step;
        step.SetSoakTemp(temperature);
        step.SetSoakTime(static_cast<std::uint16_t>(temperature / 10));
        ASSERT_TRUE(steps.Insert(step, steps.GetCount()));
    }
    struct SCase {
        const char* what;
        std::uint16_t tubeMode;
        std::uint16_t degasSwitch;
        bool shown;
    } const cases[] = {
        {"mode 0", 0, 1, true},
        {"mode 2", 2, 1, true},
        {"mode 1", 1, 1, false},
        {"switch off", 0, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        sample->GetSampleTube()->GetTubeData().SetTubeType(c.tubeMode);
        Info().m_flagWord = c.degasSwitch;
        const auto header = Filled();
        if (!c.shown) {
            EXPECT_EQ(header->GetPrepColumnCount(), 0);
            continue;
        }
        ASSERT_EQ(header->GetPrepColumnCount(), 4);
        std::vector<Strings> columns;
        for (std::uint32_t column = 0; column < 4; ++column)
            columns.push_back(Column(*header, kHeaderFirstPrepColumn + column));
        EXPECT_EQ(columns[0], (Strings{Text(8325), "1", "2"}));
        // Each value in its report format (temperatures in kelvin unless the user chose).
        EXPECT_EQ(columns[1], (Strings{"Soak Temperature (K)", "363", "623"}));
        EXPECT_EQ(columns[2].front(), "Ramp Rate (K/min)");
        EXPECT_EQ(columns[3], (Strings{Text(8328), "    9", "   35"}));
    }
}

// The logo: the options' file when it is there, else the same name in the program folder,
// never a file in the working folder; found, it is shown by the switch and sized.
TEST_F(ReportHeaderFill, Logo)
{
    const std::filesystem::path elsewhere = program / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    const auto write = [](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << "BM logo"; };
    write(elsewhere / "own.bmp");
    write(program / "shared.bmp");
    write(elsewhere / "cwd.bmp");
    const std::filesystem::path savedWorkingFolder = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere);
    struct SCase {
        std::string file;
        bool shown;
        std::string loaded;  // empty: no logo
    } const cases[] = {
        {(elsewhere / "own.bmp").string(), true, (elsewhere / "own.bmp").string()},
        {(elsewhere / "own.bmp").string(), false, (elsewhere / "own.bmp").string()},
        {"shared.bmp", true, (program / "shared.bmp").string()},
        {(elsewhere / "gone" / "shared.bmp").string(), true, (program / "shared.bmp").string()},
        {"cwd.bmp", true, ""},
        {"orxlogo.emf", true, ""},
        {"", true, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file);
        sample->GetReportOptions()->SetLogo(c.shown, 2.0, 0.5, CStr::FromUtf8(c.file));
        const auto header = Filled();
        EXPECT_EQ(header->GetLogo()->GetPath().ToUtf8(), c.loaded);
        EXPECT_EQ(header->IsLogoShown(), !c.loaded.empty() && c.shown);
        if (!c.loaded.empty()) {
            const SReportRect rect = header->GetLogo()->GetRect();
            EXPECT_EQ((std::vector<int>{rect.left, rect.top, rect.right, rect.bottom}),
                      (std::vector<int>{325, 25, 525, 75}));
        }
    }
    std::filesystem::current_path(savedWorkingFolder);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
