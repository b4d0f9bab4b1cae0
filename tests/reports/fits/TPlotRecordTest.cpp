// The t-plot options record: the version-5 defaults byte for byte, the older versions
// and what each lacks, and the records that give the defaults.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/ThicknessFunction.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "isotherm/range/PressureRange.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/model/plot/PlotData.h"
#include "tests/reports/fits/TPlotRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using T = CThicknessFunction;

std::string Written(const CTPlotReportType& tplot)
{
    std::ostringstream out;
    EXPECT_TRUE(tplot.Write(out));
    return out.str();
}

bool ReadInto(CTPlotReportType& tplot, const std::string& bytes)
{
    std::istringstream in(bytes);
    return tplot.Read(in);
}

// The version-5 record of the defaults, field by field.
CTPlotRecordBytes DefaultRecord()
{
    CTPlotRecordBytes bytes;
    bytes.U8(5).U16(T::HarkinsJura);
    bytes.DefaultCurve(HalseyEquation(), T::Halsey, 5041).DefaultCurve(HarkinsEquation(), T::HarkinsJura, 5040);
    bytes.DefaultPlot().F64(3.5).F64(5.0).F64(1.0).U16(1).U16(1);
    bytes.DefaultCurve(CCarbonEquation(), T::CarbonBlack, 5047).Range(0.05, 0.7);
    bytes.DefaultCurve(BroekhoffDeBoerEquation(), T::BroekhoffDeBoer, 5048);
    bytes.UserCurve({{0.0, 0.0}}, CStr(5049u).Text());
    bytes.DefaultCurve(KrukJaroniecSayariEquation(), T::KrukJaroniecSayari, 5050);
    bytes.U16(CTPlotReportType::BETArea).F64(1.0);
    return bytes;
}

// Options unlike the defaults and unlike every record below.
void Disturb(CTPlotReportType& tplot)
{
    tplot.SetCurveType(T::KrukJaroniecSayari);
    tplot.GetEquation(T::Halsey)->a = 99.0;
    tplot.GetEquation(T::KrukJaroniecSayari)->a = 99.0;
    tplot.SetThicknessRange(1.0, 2.0);
    tplot.SetCorrectionFactor(3.0);
    tplot.SetShowTable(0);
    tplot.SetShowGraph(0);
    tplot.SetAreaSource(CTPlotReportType::LangmuirArea);
    tplot.SetEnteredArea(77.0);
    tplot.GetPlotData().SetFlag(kPlotXAutomatic, false);
    tplot.GetPressureRange()->Set(0.3, 0.4, 1);
}

// A record of the version: curve type 2 (carbon black), Halsey 1, 2, 3, Harkins-Jura
// 4, 5, 6, a fixed y axis up to 500, no second curves, thickness 4 to 6, factor 0.5, table off and graph on; from
// version 2 carbon black 7, 8, 9 and the range 0.1 to 0.6; from version 3
// Broekhoff-de Boer 10, 11, 12, a user curve of two points, source 2 with 250 m2/g;
// from version 4 Kruk-Jaroniec-Sayari 13, 14, 15. Before version 3 the 10-byte block
// holds the summary switch 1.
CTPlotRecordBytes Record(std::uint8_t version, std::uint16_t curveType = T::CarbonBlack)
{
    CTPlotRecordBytes bytes;
    bytes.U8(version);
    if (version < 5)
        bytes.Titles();
    bytes.U16(curveType).Curve(1, 2, 3, T::Halsey, u"H").Curve(4, 5, 6, T::HarkinsJura, u"HJ");
    bytes.Plot({1, 0, 1, 0, 0}, 0, 0, 1, 500).F64(4.0).F64(6.0).F64(0.5);
    if (version >= 3)
        bytes.U16(0).U16(1);
    else
        bytes.U16(0).U16(1).U16(9).U16(1).U16(9);
    if (version >= 2)
        bytes.Curve(7, 8, 9, T::CarbonBlack, u"C").Range(0.1, 0.6);
    if (version >= 3) {
        bytes.Curve(10, 11, 12, T::BroekhoffDeBoer, u"B").UserCurve({{0.1, 4.0}, {0.5, 8.0}}, u"U");
        if (version >= 4)
            bytes.Curve(13, 14, 15, T::KrukJaroniecSayari, u"K");
        bytes.U16(CTPlotReportType::EnteredArea).F64(250.0);
    }
    return bytes;
}

double DefaultA(Equation&& curve)
{
    curve.Reset();
    return curve.a;
}

}  // namespace

TEST(TPlotRecord, DefaultRecordByteForByte)
{
    CTPlotReportType tplot(nullptr, 0);
    Disturb(tplot);
    tplot.SetDefaults();
    const CTPlotRecordBytes expected = DefaultRecord();
    std::size_t names = 0;
    for (unsigned int id : {5041u, 5040u, 5047u, 5048u, 5049u, 5050u})
        names += CStr(id).Text().size();
    EXPECT_EQ(expected.Size(), 317u + 2 * names);
    EXPECT_EQ(tplot.GetStoredSize(), expected.Size());
    EXPECT_EQ(Written(tplot), expected.Str());
}

struct SVersionCase {
    std::uint8_t version;
    double carbonA;          // 0: the curve's defaults
    double rangeLower, rangeUpper;  // 0, 0: the range's own defaults
    double broekhoffA;       // 0: defaults
    unsigned userPoints;
    double kjsA;             // 0: defaults
    std::uint16_t source;
    double entered;
    std::uint16_t summarySwitch;
};

TEST(TPlotRecord, EachVersionFillsWhatItLacks)
{
    const SVersionCase cases[] = {
        {1, 0, 0, 0, 0, 1, 0, 0, 1.0, 1},
        {2, 7, 0.1, 0.6, 0, 1, 0, 0, 1.0, 1},
        {3, 7, 0.1, 0.6, 10, 2, 0, 2, 250.0, 0},
        {4, 7, 0.1, 0.6, 10, 2, 13, 2, 250.0, 0},
        {5, 7, 0.1, 0.6, 10, 2, 13, 2, 250.0, 0},
    };
    const CPressureRange freshRange;
    for (const SVersionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.version));
        CTPlotReportType tplot(nullptr, 0);
        Disturb(tplot);
        SetLastReadSummaryFlag(ELegacySummaryType::TPlot, 0);
        ASSERT_TRUE(ReadInto(tplot, Record(c.version).Str()));
        EXPECT_EQ(tplot.GetCurveType(), T::CarbonBlack);
        EXPECT_EQ(tplot.GetEquation(T::Halsey)->a, 1.0);
        EXPECT_EQ(tplot.GetEquation(T::Halsey)->c, 3.0);
        EXPECT_EQ(tplot.GetEquation(T::HarkinsJura)->a, 4.0);
        EXPECT_FALSE(tplot.GetPlotData().IsYAutomatic());
        EXPECT_FALSE(tplot.GetPlotData().GetFlag(kPlotSecondCurves));
        EXPECT_EQ(tplot.GetThicknessMin(), 4.0);
        EXPECT_EQ(tplot.GetThicknessMax(), 6.0);
        EXPECT_EQ(tplot.GetCorrectionFactor(), 0.5);
        EXPECT_EQ(tplot.GetShowTable(), 0);
        EXPECT_EQ(tplot.GetShowGraph(), 1);
        EXPECT_EQ(tplot.GetEquation(T::CarbonBlack)->a, c.carbonA != 0 ? c.carbonA : DefaultA(CCarbonEquation()));
        EXPECT_EQ(tplot.GetPressureRange()->GetMin(), c.rangeUpper != 0 ? c.rangeLower : freshRange.GetMin());
        EXPECT_EQ(tplot.GetPressureRange()->GetMax(), c.rangeUpper != 0 ? c.rangeUpper : freshRange.GetMax());
        EXPECT_EQ(tplot.GetEquation(T::BroekhoffDeBoer)->a,
                  c.broekhoffA != 0 ? c.broekhoffA : DefaultA(BroekhoffDeBoerEquation()));
        // The user curve: its count, 18 bytes a point and its name ("U" or the default's).
        const Equation& user = *tplot.GetEquation(T::UserTable);
        EXPECT_EQ(user.GetName(), c.userPoints == 2 ? CStr(u"U") : CStr(5049u));
        EXPECT_EQ(user.GetStoredSize(), 3u + 18u * c.userPoints + static_cast<std::size_t>(user.GetName().GetStreamSize()));
        EXPECT_EQ(tplot.GetEquation(T::KrukJaroniecSayari)->a,
                  c.kjsA != 0 ? c.kjsA : DefaultA(KrukJaroniecSayariEquation()));
        EXPECT_EQ(tplot.GetAreaSource(), c.source);
        EXPECT_EQ(tplot.GetEnteredArea(), c.entered);
        EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::TPlot), c.summarySwitch);
    }
    SetLastReadSummaryFlag(ELegacySummaryType::TPlot, 0);
}

TEST(TPlotRecord, Version5IsWrittenInFieldOrder)
{
    CTPlotReportType tplot(nullptr, 0);
    const CTPlotRecordBytes v5 = Record(5);
    ASSERT_TRUE(ReadInto(tplot, v5.Str()));
    EXPECT_EQ(tplot.GetStoredSize(), v5.Size());
    EXPECT_EQ(Written(tplot), v5.Str());
}

TEST(TPlotRecord, StoredCurveTypeAboveFiveIsIgnored)
{
    for (std::uint16_t stored : {6, 7, 0xffff}) {
        SCOPED_TRACE(stored);
        CTPlotReportType tplot(nullptr, 0);
        tplot.SetCurveType(T::BroekhoffDeBoer);
        ASSERT_TRUE(ReadInto(tplot, Record(5, stored).Str()));
        EXPECT_EQ(tplot.GetCurveType(), T::BroekhoffDeBoer);
        EXPECT_EQ(tplot.GetEquation(T::Halsey)->a, 1.0);
    }
}

TEST(TPlotRecord, UnreadableRecordsGiveTheDefaults)
{
    const std::string v5 = Record(5).Str();
    // The offsets of the sub-records' version bytes in the version-5 record: a curve
    // is 27 bytes and its name (11 for one character, 13 for two).
    const std::size_t halsey = 3;
    const std::size_t plot = halsey + 38 + 40;       // "H" and "HJ"
    const std::size_t range = plot + 47 + 24 + 4 + 38;  // plot, values, flags, carbon "C"
    const std::size_t user = range + 19 + 38;           // range, Broekhoff-de Boer "B"
    struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"version 0", std::string(1, '\0') + v5.substr(1)},
        {"version 6", std::string(1, '\x06') + v5.substr(1)},
        {"refused curve", v5.substr(0, halsey) + '\0' + v5.substr(halsey + 1)},
        {"refused plot options", v5.substr(0, plot) + '\0' + v5.substr(plot + 1)},
        {"refused range", v5.substr(0, range) + '\0' + v5.substr(range + 1)},
        {"refused user curve", v5.substr(0, user) + '\0' + v5.substr(user + 1)},
        {"cut", v5.substr(0, v5.size() - 3)},
    };
    ASSERT_EQ(static_cast<unsigned char>(v5[halsey]), 4);
    ASSERT_EQ(static_cast<unsigned char>(v5[plot]), 1);
    ASSERT_EQ(static_cast<unsigned char>(v5[range]), 2);
    ASSERT_EQ(static_cast<unsigned char>(v5[user]), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTPlotReportType tplot(nullptr, 0);
        Disturb(tplot);
        EXPECT_FALSE(ReadInto(tplot, c.bytes));
        EXPECT_EQ(Written(tplot), DefaultRecord().Str());
    }
}

}  // namespace VESTRA_TEST_FILE
