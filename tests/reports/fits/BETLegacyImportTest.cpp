// The BET options of the oldest sample formats, taken over as the report options of an
// imported sample hand their blocks to each report type's converter.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "reports/fits/BETReportType.h"
#include "reports/model/options/ReportList.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace VESTRA_TEST_FILE {

namespace {

class BETLegacyImport : public testing::Test {
protected:
    // The cast gives the null pointer the type Hub*, which a bare nullptr would not carry into the
    // choice of constructor. The one factory in the list makes the BET report type, so that is the
    // type the import has to work on.
    BETLegacyImport()
        : options(static_cast<Hub*>(nullptr),
                  {[](CCoordSubset* owner) -> CReportTypeBase* { return new CBETReportType(owner, 0); }})
    {
        // A borrowed pointer to the report type held in the report list of options; nothing here
        // deletes it. The defaults come first, because SetDefaults after the lines below could
        // undo what they set.
        bet = dynamic_cast<CBETReportType*>(options.GetReportList().GetById(103));
        bet->SetDefaults();
        // What no legacy record holds, set otherwise beforehand.
        bet->SetGraphFlag(CBETReportType::Overlay, 1);
        // These settings are the opposite of what ExpectConverterDefaults asks for, so it can pass
        // only if the import really wrote them. Max2, for one, has to go from (0.5, 5.0) to (1.0,
        // 9999.9999).
        bet->SetPageFlag(CBETReportType::IsothermPlot, 1);
        bet->SetGraphFlag(CBETReportType::AutoX2, 0);
        bet->SetGraphFlag(CBETReportType::Overlay2, 1);
        bet->SetScalePoint(CBETReportType::Max2, CVXPoint(0.5, 5.0));
    }

    static void PutFloat(std::vector<std::uint8_t>& block, std::size_t at, float value)
    {
        // Copies the four bytes of the float as they lie in memory, which works at offsets that
        // are not aligned for a float. The index is not checked: at + 4 must not exceed the
        // block's size.
        std::memcpy(&block[at], &value, 4);
    }

    // What every converter sets before it reads its block.
    void ExpectConverterDefaults() const
    {
        EXPECT_EQ(bet->GetGraphFlag(CBETReportType::Overlay), 0);
        EXPECT_EQ(bet->GetPageFlag(CBETReportType::IsothermPlot), 0);
        EXPECT_EQ(bet->GetGraphFlag(CBETReportType::AutoX2), 1);
        EXPECT_EQ(bet->GetGraphFlag(CBETReportType::AutoY2), 1);
        EXPECT_EQ(bet->GetGraphFlag(CBETReportType::Overlay2), 0);
        EXPECT_EQ(bet->GetScalePoint(CBETReportType::Min2).X(), 0.0);
        EXPECT_EQ(bet->GetScalePoint(CBETReportType::Max2).X(), 1.0);
        EXPECT_EQ(bet->GetScalePoint(CBETReportType::Max2).Y(), 9999.9999);
        EXPECT_EQ(bet->GetFitLower(), 0.0);
        EXPECT_EQ(bet->GetFitUpper(), 1.0);
    }

    CGasAdsReportOpt options;
    CBETReportType* bet = nullptr;
};

}  // namespace

TEST_F(BETLegacyImport, LayoutOneTakesTheBETPlotSwitchOfTheSampleRecord)
{
    std::vector<std::uint8_t> record(19604, 0);
    record[8296] = 1;   // BET selected
    record[8466] = 0;   // no BET plot
    // Switched off so that the 1 expected below has to come from the import; the record itself
    // holds nothing set for it here.
    bet->SetPageFlag(CBETReportType::Table, 0);
    ASSERT_TRUE(options.SelectFromOldFormat1(record));
    EXPECT_TRUE(options.IsSelected(103));
    ExpectConverterDefaults();
    EXPECT_EQ(bet->GetPageFlag(CBETReportType::Table), 1);
    EXPECT_EQ(bet->GetPageFlag(CBETReportType::SummaryItem), 1);
    EXPECT_EQ(bet->GetPageFlag(CBETReportType::BETPlot), 0);
    EXPECT_EQ(bet->GetGraphFlag(CBETReportType::AutoX), 1);

    // The two bytes form one little-endian number, 3 + 1 x 256 = 259. Finding 259 in the page flag
    // shows that both bytes are read and that the value is kept as it is, not reduced to 0 or 1.
    // The second import also has to replace the 0 left by the first.
    record[8466] = 3;
    record[8467] = 1;  // u16 259
    ASSERT_TRUE(options.SelectFromOldFormat1(record));
    EXPECT_EQ(bet->GetPageFlag(CBETReportType::BETPlot), 259);
}

TEST_F(BETLegacyImport, LayoutOneShorterThanTheBETSwitchLeavesItOff)
{
    // The report options need 8,373 bytes; the switch lies past them at 8,466.
    std::vector<std::uint8_t> record(8373, 0);
    // The last valid index is 8,372, so the switch lies wholly outside the record. The import must
    // still succeed, with the plot off and the table on.
    ASSERT_TRUE(options.SelectFromOldFormat1(record));
    EXPECT_EQ(bet->GetPageFlag(CBETReportType::BETPlot), 0);
    EXPECT_EQ(bet->GetPageFlag(CBETReportType::Table), 1);
}

// One case per layout: where its fields lie, and the bounds it stores.
struct SLayoutCase {
    // The offsets count bytes from the start of the block. bounds is where four floats begin, in
    // the order x minimum, x maximum, y minimum, y maximum, so they end at 70 + 16 = 86 of 91
    // bytes in layout 2 and at 54 + 16 = 70 of 72 in layout 3.
    int layout;
    std::size_t size, table, plot, summary, bounds;
    float xMin, xMax, yMin, yMax;
    std::uint16_t autoX, autoY;
};

TEST_F(BETLegacyImport, LayoutsTwoAndThreeTakeSignedSwitchesAndBounds)
{
    const SLayoutCase cases[] = {
        // Both x bounds 0: x scales itself, the bounds are kept all the same.
        {2, 91, 66, 68, 43, 70, 0.0f, 0.0f, 1.5f, 20.0f, 1, 0},
        {2, 91, 66, 68, 43, 70, 0.1f, 0.9f, 0.0f, 0.0f, 0, 1},
        {3, 72, 52, 53, 33, 54, 0.0f, 0.0f, 2.5f, 30.0f, 1, 0},
        {3, 72, 52, 53, 33, 54, 0.0f, 0.5f, 0.0f, 0.0f, 0, 1},
    };
    // All cases import into the same options. The expected AutoX runs 1, 0, 1, 0 and AutoY the
    // reverse, so a value left over from the case before would show. The last case has a lower x
    // bound of 0 and an upper of 0.5: one zero bound does not make the axis scale itself.
    for (const SLayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " x " << c.xMin << ".." << c.xMax);
        std::vector<std::uint8_t> block(c.size, 0);
        block[c.table] = 1;
        block[c.plot] = 0xFF;  // signed -1
        block[c.summary] = 0;
        PutFloat(block, c.bounds, c.xMin);
        PutFloat(block, c.bounds + 4, c.xMax);
        PutFloat(block, c.bounds + 8, c.yMin);
        PutFloat(block, c.bounds + 12, c.yMax);
        CStr messages;
        ASSERT_TRUE(c.layout == 2 ? options.SelectFromOldFormat2(block, CStr(u"T"))
                                  : options.SelectFromOldFormat3(block, CStr(u"T"), messages));
        ExpectConverterDefaults();
        EXPECT_EQ(bet->GetPageFlag(CBETReportType::Table), 1);
        // The single byte 0xFF is taken as -1 and widened with its sign, which as an unsigned
        // 16-bit flag is 0xFFFF. Read without a sign it would be 255.
        EXPECT_EQ(bet->GetPageFlag(CBETReportType::BETPlot), 0xFFFF);
        EXPECT_EQ(bet->GetPageFlag(CBETReportType::SummaryItem), 0);
        EXPECT_EQ(bet->GetGraphFlag(CBETReportType::AutoX), c.autoX);
        EXPECT_EQ(bet->GetGraphFlag(CBETReportType::AutoY), c.autoY);
        // The bounds are stored as floats, and 0.1f widened to double is not the double 0.1.
        // Casting the same float makes the exact comparison valid.
        EXPECT_EQ(bet->GetScalePoint(CBETReportType::Min).X(), static_cast<double>(c.xMin));
        EXPECT_EQ(bet->GetScalePoint(CBETReportType::Max).X(), static_cast<double>(c.xMax));
        EXPECT_EQ(bet->GetScalePoint(CBETReportType::Min).Y(), static_cast<double>(c.yMin));
        EXPECT_EQ(bet->GetScalePoint(CBETReportType::Max).Y(), static_cast<double>(c.yMax));
    }
}

}  // namespace VESTRA_TEST_FILE
