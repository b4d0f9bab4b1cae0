// The BJH settings of the oldest sample formats: the sample record and the report block
// through the converter, records too short for what a conversion reads, and the
// Dollimore-Heal types, which have no converter.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "reports/model/reporttypes/OldReportConverter.h"
#include "reports/poresize/BJHReportTypes.h"

namespace VESTRA_TEST_FILE {

namespace {

using T = CThicknessFunction;

std::string Written(const CBJHBaseReportType& bjh)
{
    std::ostringstream out;
    bjh.Write(out);
    return out.str();
}

template <typename V>
void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, V value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

}  // namespace

TEST(BJHLegacyImport, SampleRecordOfEachCurve)
{
    struct SCase {
        const char* what;
        bool desorption;
        std::uint8_t halseyByte;
        T::EType curve;
        double a, b, c;  // of the chosen curve
        std::uint16_t graphs[6];
    };
    const SCase cases[] = {
        // The Halsey record keeps its exponent's sign the other way round.
        {"adsorption, Halsey", false, 1, T::Halsey, -5.0, 3.54f, 0.333f, {1, 2, 3, 4, 5, 6}},
        {"desorption, Harkins-Jura", true, 0, T::HarkinsJura, 3.54f, 5.0, 0.333f, {11, 12, 13, 14, 15, 16}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> record(19604, 0);
        record[8358] = c.halseyByte;
        Put(record, 8360, 3.54f);
        Put(record, 8364, 5.0f);
        Put(record, 8368, 0.333f);
        Put(record, 8350, 20.0f);
        Put(record, 8354, 2000.0f);
        // Graphs 1 to 6 of the adsorption and the desorption report.
        const std::size_t adsorption[] = {8472, 8478, 8482, 8474, 8476, 8480};
        const std::size_t desorption[] = {8486, 8490, 8494, 8484, 8488, 8492};
        for (int i = 0; i < 6; ++i) {
            Put(record, adsorption[i], static_cast<std::uint16_t>(i + 1));
            Put(record, desorption[i], static_cast<std::uint16_t>(i + 11));
        }
        std::unique_ptr<CBJHBaseReportType> bjh;
        if (c.desorption)
            bjh = std::make_unique<CBJHDesReportType>(nullptr, 0);
        else
            bjh = std::make_unique<CBJHAdReportType>(nullptr, 0);
        bjh->SetTabularIntervals(0);
        bjh->CreateOldConverter()->ConvertFormat1(record);
        EXPECT_EQ(bjh->GetThicknessEquation(), c.curve);
        const Equation& curve = *bjh->GetSelectedEquation();
        EXPECT_EQ(curve.a, c.a);
        EXPECT_EQ(curve.b, c.b);
        EXPECT_EQ(curve.c, c.c);
        EXPECT_EQ(bjh->GetTabularIntervals(), 1);
        EXPECT_EQ(bjh->GetPoreDiameterMin().GetValue(), 20.0);
        EXPECT_EQ(bjh->GetPoreDiameterMax().GetValue(), 2000.0);
        EXPECT_EQ(bjh->GetReportSelection(0), 1);
        EXPECT_EQ(bjh->GetReportSelection(7), 1);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(bjh->GetReportSelection(i + 1), c.graphs[i]) << i;
    }
}

TEST(BJHLegacyImport, ReportBlock)
{
    std::vector<std::uint8_t> block(288, 0);
    block[132] = 0;  // Halsey
    Put(block, 133, 3.54f);
    Put(block, 137, 5.0f);
    Put(block, 141, 0.333f);
    Put(block, 146, 15.0f);
    Put(block, 150, 2500.0f);
    Put(block, 154, 0.25f);
    const std::size_t switches[] = {158, 168, 188, 208, 228, 248, 268};
    for (std::size_t offset : switches)
        block[offset] = 1;
    block[188] = 0;  // graph 2 off (its block's axis byte 1 stays 0: a logarithmic axis)
    block[33] = 1;
    const std::int8_t columns[] = {10, 1, 2, 3, 4, 5};
    std::memcpy(block.data() + 162, columns, sizeof columns);
    // Graph 1: a linear axis (byte 1) over fixed x from 10 to 500, y automatic, points only.
    block[169] = 1;
    Put(block, 170, 10.0f);
    Put(block, 174, 500.0f);
    block[186] = 1;

    CBJHAdReportType bjh(nullptr, 0);
    CStr messages(u"before");
    bjh.CreateOldConverter()->ConvertFormat3(block, messages);
    EXPECT_EQ(messages.ToUtf8(), "before");
    EXPECT_EQ(bjh.GetThicknessEquation(), T::Halsey);
    // Halsey's first two parameters were stored the other way round.
    EXPECT_EQ(bjh.GetSelectedEquation()->a, 5.0);
    EXPECT_EQ(bjh.GetSelectedEquation()->b, 3.54f);
    EXPECT_EQ(bjh.GetSelectedEquation()->c, 0.333f);
    EXPECT_EQ(bjh.GetPoreDiameterMin().GetValue(), 15.0);
    EXPECT_EQ(bjh.GetPoreDiameterMax().GetValue(), 2500.0);
    EXPECT_EQ(bjh.GetStoredPoreFraction(), 0.25);
    const std::uint16_t selection[] = {1, 1, 0, 1, 1, 1, 1, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bjh.GetReportSelection(i), selection[i]) << i;
    // A first column of 10 is the diameter range, 11.
    const std::uint16_t expectedColumns[] = {11, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bjh.GetColumns().GetColumn(i), expectedColumns[i]) << i;
    const CBJHPlotData& graph1 = bjh.GetPlot(0);
    EXPECT_EQ(graph1.xAxis, 1);
    EXPECT_FALSE(graph1.IsXAutomatic());
    EXPECT_EQ(graph1.GetMinimum().X(), 10.0);
    EXPECT_EQ(graph1.GetMaximum().X(), 500.0);
    EXPECT_TRUE(graph1.IsYAutomatic());
    EXPECT_FALSE(graph1.GetFlag(kPlotFirstCurves));
    EXPECT_TRUE(graph1.GetFlag(kPlotSecondCurves));
    EXPECT_EQ(bjh.GetPlot(1).xAxis, 0);

    // Harkins-Jura from byte 132 = 1, in order; byte 159 = 1 adds the note.
    block[132] = 1;
    block[159] = 1;
    CStr notes;
    bjh.CreateOldConverter()->ConvertFormat3(block, notes);
    EXPECT_EQ(bjh.GetThicknessEquation(), T::HarkinsJura);
    EXPECT_EQ(bjh.GetSelectedEquation()->a, 3.54f);
    EXPECT_EQ(bjh.GetSelectedEquation()->b, 5.0);
    EXPECT_EQ(notes.ToUtf8(), CStr(6602u).ToUtf8());
    bjh.CreateOldConverter()->ConvertFormat3(block, notes);
    EXPECT_EQ(notes.ToUtf8(), CStr(6602u).ToUtf8() + "\n" + CStr(6602u).ToUtf8());
}

TEST(BJHLegacyImport, ShortRecordsAndDollimoreHealConvertNothing)
{
    CBJHAdReportType bjh(nullptr, 0);
    const std::string before = Written(bjh);
    // One byte short of the last each conversion reads.
    std::vector<std::uint8_t> record(8495, 1);
    std::vector<std::uint8_t> block(287, 1);
    CStr messages;
    bjh.CreateOldConverter()->ConvertFormat1(record);
    bjh.CreateOldConverter()->ConvertFormat3(block, messages);
    EXPECT_EQ(Written(bjh), before);
    EXPECT_TRUE(messages.IsEmpty());

    EXPECT_EQ(CDHAdReportType(nullptr, 0).CreateOldConverter(), nullptr);
    EXPECT_EQ(CDHDesReportType(nullptr, 0).CreateOldConverter(), nullptr);
    EXPECT_NE(CBJHDesReportType(nullptr, 0).CreateOldConverter(), nullptr);
}

}  // namespace VESTRA_TEST_FILE
