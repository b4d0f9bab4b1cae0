// The Langmuir report type's options: defaults, the stored record of every version and
// the conversion of the three legacy layouts.
#include "reports/fits/LangmuirReportType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "reports/model/reporttypes/OldReportConverter.h"
#include "tests/reports/fits/LangmuirRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

std::string Written(const CLangmuirReportType& l)
{
    std::ostringstream out;
    EXPECT_TRUE(l.Write(out));
    return out.str();
}

// Options that differ from the defaults and from every record below.
void Disturb(CLangmuirReportType& l)
{
    l.SetUseReportPressures(1);
    // Emptying the table first leaves exactly ten rows, 10 to 100. None of the table-bearing
    // records below gives that count, so ten rows after a read mean the table was left alone.
    l.GetReportPressures().SetSize(0);
    for (int i = 0; i < 10; ++i)
        l.GetReportPressures().InsertRow(CPressureData(10.0 * (i + 1)), l.GetReportPressures().GetCount());
    l.SetFitRange(11, 22);
    // The trailing 1 makes the range relative, so the IsAbsolute checks after a read show that the
    // kind was replaced together with the bounds.
    l.GetPressureRange()->Set(0.3, 0.6, 1);
    l.SetShowIsothermPlot(1);
}

bool ReadInto(CLangmuirReportType& l, const std::string& bytes)
{
    std::istringstream in(bytes);
    return l.Read(in) != 0;
}

double Pressure(const CLangmuirReportType& l, std::uint16_t row)
{
    return *l.GetReportPressures().GetAt(row).GetColumn(NPressureData::correctedPressure);
}

}  // namespace

// SetDefaults runs on disturbed options, so a field it left out would show up as wrong bytes. The
// 601 bytes are 1 for the version, 20 for the ten words, 72 for the four pairs, 471 for the table,
// 19 for the range, 16 for the two fit bounds and 2 for the report-pressure switch.
TEST(LangmuirReportType, DefaultRecordIs601BytesWithPairsNotCorners)
{
    CLangmuirReportType l(nullptr, 0);
    Disturb(l);
    l.SetDefaults();
    CLangmuirRecordBytes expected;
    expected.U8(7);
    // Langmuir x, y automatic, overlay off; isotherm overlay off, x, y automatic; pages
    // 1, 1, 0; reserved 0.
    for (std::uint16_t word : {1, 1, 0, 0, 1, 1, 1, 1, 0, 0})
        expected.U16(word);
    // (x min, x max), (y min, y max) of each plot.
    expected.Pair(0, 1).Pair(0, 1000).Pair(0, 1).Pair(0, 1000);
    const std::size_t tableAt = expected.Size();
    expected.DefaultTable();
    EXPECT_EQ(expected.Size() - tableAt, 471u);
    // The report-pressure switch is not a default: the 1 set before stays.
    expected.Range(0, 760).F64(0).F64(760).U16(1);

    EXPECT_EQ(l.GetStoredSize(), 601u);
    EXPECT_EQ(expected.Size(), 601u);
    EXPECT_EQ(Written(l), expected.Str());
    EXPECT_EQ(l.GetReportPressures().GetCount(), 6);
    EXPECT_EQ(Pressure(l, 5), 228.0);
}

// Options are created and disturbed anew for each record. A refused record leaves the defaults,
// not half-read values: the cut one stops after 200 bytes, past the 93 that hold the version,
// switches and plot pairs, yet the Langmuir x maximum comes back as 1 and not 800.
TEST(LangmuirReportType, OlderVersionsAndRefusedRecords)
{
    struct SCase {
        const char* name;
        std::string bytes;
        bool read;
        // What comes back.
        std::uint16_t langmuirXAuto, isothermOverlay, showIsotherm;
        double langmuirXMax, isothermYMax;
        double rangeLow, rangeHigh, fitLow, fitHigh;
        std::uint16_t useReportPressures;  // 1 set before stays when not stored
        std::uint16_t tableRows;
    };
    // Versions 4 to 7 keep the plot values (x maximum 800), 3 and 1 fall back to the plot defaults
    // (1). Version 5 takes its fit bounds from a second range, 20 to 300, while 4, 3 and 1 give 0
    // to 1000 rather than the default 0 to 760. The report-pressure switch reads back as 0 from
    // version 5 on and keeps Disturb's 1 before that; version 1 also keeps Disturb's ten table
    // rows.
    const SCase cases[] = {
        {"v7", CLangmuirRecordBytes::Head(7).Range(5, 600, 1).F64(50).F64(400).U16(0).Str(), true, 0, 1, 1, 800, 300,
         5, 600, 50, 400, 0, 6},
        {"v6 titles", CLangmuirRecordBytes::Head(6).Range(5, 600).F64(50).F64(400).U16(0).Str(), true, 0, 1, 1, 800,
         300, 5, 600, 50, 400, 0, 6},
        {"v5 fit from a range", CLangmuirRecordBytes::Head(5).Range(5, 600).Range(20, 300).U16(0).Str(), true, 0, 1, 1,
         800, 300, 5, 600, 20, 300, 0, 6},
        {"v4", CLangmuirRecordBytes::Head(4).Str(), true, 0, 1, 1, 800, 300, 10, 500, 0, 1000, 1, 6},
        {"v3 drops plot values", CLangmuirRecordBytes::Head(3).Str(), true, 1, 0, 0, 1, 1000, 10, 500, 0, 1000, 1, 6},
        {"v1 no table", CLangmuirRecordBytes::Head(1).Str(), true, 1, 0, 0, 1, 1000, 10, 500, 0, 1000, 1, 10},
        {"v0", std::string(1, '\0') + CLangmuirRecordBytes::Head(7).Str().substr(1), false, 1, 0, 0, 1, 1000, 0, 760, 0,
         760, 1, 6},
        {"v8", std::string(1, '\x08') + CLangmuirRecordBytes::Head(7).Str().substr(1), false, 1, 0, 0, 1, 1000, 0, 760,
         0, 760, 1, 6},
        {"cut", CLangmuirRecordBytes::Head(7).Str().substr(0, 200), false, 1, 0, 0, 1, 1000, 0, 760, 0, 760, 1, 6},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CLangmuirReportType l(nullptr, 0);
        Disturb(l);
        const bool read = ReadInto(l, c.bytes);
        EXPECT_EQ(read, c.read);
        const SLangmuirPlotOptions& langmuir = l.GetPlot(CLangmuirReportType::LangmuirPlot);
        const SLangmuirPlotOptions& isotherm = l.GetPlot(CLangmuirReportType::IsothermPlot);
        EXPECT_EQ(langmuir.xAutomatic, c.langmuirXAuto);
        EXPECT_EQ(isotherm.showOverlays, c.isothermOverlay);
        EXPECT_EQ(l.GetShowIsothermPlot(), c.showIsotherm);
        EXPECT_EQ(langmuir.maximum.X(), c.langmuirXMax);
        EXPECT_EQ(isotherm.maximum.Y(), c.isothermYMax);
        EXPECT_EQ(l.GetPressureRange()->GetMin(), c.rangeLow);
        EXPECT_EQ(l.GetPressureRange()->GetMax(), c.rangeHigh);
        EXPECT_TRUE(l.GetPressureRange()->IsAbsolute());
        EXPECT_EQ(l.GetFitMinimum(), c.fitLow);
        EXPECT_EQ(l.GetFitMaximum(), c.fitHigh);
        EXPECT_EQ(l.GetUseReportPressures(), c.useReportPressures);
        EXPECT_EQ(l.GetReportPressures().GetCount(), c.tableRows);
        if (c.read) {
            // Stored y pair (2, 40) of the Langmuir plot, where kept.
            if (c.langmuirXAuto == 0) {
                EXPECT_EQ(langmuir.minimum.Y(), 2.0);
            }
        }
    }
}

TEST(LangmuirReportType, StoredTableTakesItsPressuresFromTheMeasuredColumn)
{
    // A row's stored form holds columns 0 to 2 only: a table read back has no pressures of
    // its own, takes the measured ones and becomes absolute (kind 1), whatever it was.
    const std::string bytes = CLangmuirRecordBytes::Head(7).Str().substr(0, 1 + 20 + 72) +
                              CLangmuirRecordBytes().Table({{50, 0}, {70, 0}}, 0).Str() +
                              CLangmuirRecordBytes().Range(0, 760).F64(0).F64(760).U16(0).Str();
    CLangmuirReportType l(nullptr, 0);
    ASSERT_TRUE(ReadInto(l, bytes));
    ASSERT_EQ(l.GetReportPressures().GetCount(), 2);
    EXPECT_EQ(Pressure(l, 0), 50.0);
    EXPECT_EQ(Pressure(l, 1), 70.0);
    EXPECT_EQ(l.GetReportPressures().GetPressureMode(), 1);
}

TEST(LangmuirReportType, LegacyLayouts)
{
    CLangmuirReportType l(nullptr, 0);
    Disturb(l);
    // Creating the converter already changes the options, before any layout is converted: the
    // isotherm switch goes from 1 to 0, the fit maximum from 22 to 1000 (not the default 760), and
    // the isotherm's x maximum is 1000 where the default record has 1.
    auto converter = l.CreateOldConverter();
    ASSERT_NE(converter, nullptr);
    // What no layout carries.
    EXPECT_EQ(l.GetShowIsothermPlot(), 0);
    EXPECT_EQ(l.GetFitMaximum(), 1000.0);
    EXPECT_EQ(l.GetPlot(CLangmuirReportType::IsothermPlot).maximum.X(), 1000.0);

    std::vector<std::uint8_t> sample(8470, 0);
    sample[8468] = 3;
    // Cleared first, so the 1 checked below can only come from the conversion, which reads the 3
    // at offset 8468.
    l.SetShowResultsPage(0);
    converter->ConvertFormat1(sample);
    EXPECT_EQ(l.GetShowResultsPage(), 1);
    EXPECT_EQ(l.GetShowLangmuirPlot(), 1);
    EXPECT_EQ(l.GetPlot(CLangmuirReportType::LangmuirPlot).xAutomatic, 1);

    // Layout 2: switches at 88 and 90, the plot block's four bounds from 92.
    std::vector<std::uint8_t> two(120, 0);
    two[88] = 0;
    two[90] = 1;
    // An axis whose two stored bounds are both 0 becomes automatic; otherwise the bounds are taken
    // over and the axis is fixed. Here x becomes 10 to 500 and y automatic. The four floats fill
    // offsets 92 to 107, inside the 120 bytes.
    const float bounds[] = {10.0f, 500.0f, 0.0f, 0.0f};
    std::memcpy(two.data() + 92, bounds, sizeof bounds);
    // Set to 1 beforehand because the conversion of layout 2 must leave the overlay switch as it
    // finds it.
    l.GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = 1;
    converter->ConvertFormat2(two);
    const SLangmuirPlotOptions& plot = l.GetPlot(CLangmuirReportType::LangmuirPlot);
    EXPECT_EQ(l.GetShowResultsPage(), 0);
    EXPECT_EQ(l.GetShowLangmuirPlot(), 1);
    EXPECT_EQ(plot.xAutomatic, 0);
    EXPECT_EQ(plot.minimum.X(), 10.0);
    EXPECT_EQ(plot.maximum.X(), 500.0);
    EXPECT_EQ(plot.yAutomatic, 1);
    EXPECT_EQ(plot.showOverlays, 1);

    // Layout 3: switches at 70 and 71, bounds from 72; overlays off.
    std::vector<std::uint8_t> three(100, 0);
    three[70] = 1;
    three[71] = 0;
    // The reverse of layout 2: x is automatic and y is fixed at 1 to 30, so swapped axes would be
    // noticed. The overlay switch is still 1 from before, which makes the 0 expected below a
    // result of this conversion.
    const float bounds3[] = {0.0f, 0.0f, 1.0f, 30.0f};
    std::memcpy(three.data() + 72, bounds3, sizeof bounds3);
    CStr messages;
    converter->ConvertFormat3(three, messages);
    EXPECT_EQ(l.GetShowResultsPage(), 1);
    EXPECT_EQ(l.GetShowLangmuirPlot(), 0);
    EXPECT_EQ(plot.xAutomatic, 1);
    EXPECT_EQ(plot.yAutomatic, 0);
    EXPECT_EQ(plot.maximum.Y(), 30.0);
    EXPECT_EQ(plot.showOverlays, 0);
}

}  // namespace VESTRA_TEST_FILE
