#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/options/OptionFlags.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "logs/eventlog/EventTypes.h"
#include "logs/eventlog/TaggedText.h"
#include "logs/eventlog/ValueExpansion.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr std::uint16_t kMmHg = 34;  // the unit the analyser reports pressures in
constexpr std::uint16_t kKPa = 32;

class AnalyserLogTextsTest : public ActiveUnitsTest {
protected:
    void SetUp() override
    {
        ActiveUnitsTest::SetUp();
        RegisterAnalyserLogTexts();
        RegisterAnalyserLogTexts();  // a second call adds nothing
        Use(GasPressure_T::Instance(), kMmHg);
    }

    static CStr Expand(const char16_t* templateText, const std::vector<double>& values,
                       const NInstLog::CUnitConfig* unit = nullptr)
    {
        return CTaggedText::FromTemplate(templateText, values, unit).GetText();
    }
};

// A degassing station's configuration stands for "a configuration of another kind".
class OtherKindConfig : public CInstConfigBase {
public:
    OtherKindConfig() : CInstConfigBase(1, u"Dravel", u"Dravel %d", 3100) {}
};

}  // namespace

TEST_F(AnalyserLogTextsTest, CodesSelectStringIdsThroughTheFourRanges)
{
    struct Case { int code; int stringId; };
    const Case cases[] = {
        {0, 30280},   {5, 30285},   {28, 30308},  {29, 0},     {100, 0},     {199, 0},
        {200, 30328}, {244, 30372}, {245, 0},     {1000, 30223}, {1019, 30242}, {1020, 0},
        {1100, 30250}, {1125, 30275}, {1126, 0},  {-1, 0},     {65535, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTaggedText::StringIdOf(c.code), c.stringId) << c.code;

    // The text of a code is its string's; a code outside every range gives an empty text.
    EXPECT_EQ(CTaggedText(5, std::vector<double>{}, nullptr).GetText(), CStr(30285u));
    EXPECT_FALSE(CStr(30285u).IsEmpty());
    EXPECT_TRUE(CTaggedText(100, std::vector<double>{}, nullptr).GetText().IsEmpty());
    EXPECT_TRUE(MakeLogText(29, 0, nullptr, nullptr).IsEmpty());
    EXPECT_TRUE(MakeLogText(1126, 0, nullptr, nullptr).IsEmpty());
}

TEST_F(AnalyserLogTextsTest, ValueAndUnitTagsInTheUsersUnits)
{
    const CStr mmHg = DPressure0().GetUnitText();
    ASSERT_FALSE(mmHg.IsEmpty());
    struct Case { const char16_t* templateText; std::vector<double> values; CStr text; };
    const Case cases[] = {
        {u"[PR3]", {1.5}, u"1.500"},
        {u"[PR0]", {2.6}, u"3"},
        {u"[pr1]", {2.26}, u"2.3"},
        {u"[PR2] [PR-U]", {1.5}, CStr(u"1.50 ") + mmHg},
        {u"[PR-U]", {}, mmHg},
        {u"[0]", {7.4}, u"7"},
        {u"[PR5]", {}, u"[PR5]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.templateText, c.values), c.text) << CStr(c.templateText).ToUtf8();

    // The unit tag takes no value: one value item only.
    const CTaggedText text = CTaggedText::FromTemplate(u"[PR2] [PR-U]", std::vector<double>{1.5}, nullptr);
    ASSERT_EQ(text.GetItems().size(), 1u);
    EXPECT_EQ(text.GetItems()[0].GetValue(), 1.5);
}

TEST_F(AnalyserLogTextsTest, AStoredEventShowsTheUnitChosenLater)
{
    const CTaggedText atTheTime = CTaggedText::FromTemplate(u"[PR2] [PR-U]", std::vector<double>{750.0}, nullptr);
    EXPECT_EQ(atTheTime.GetText(), CStr(u"750.00 ") + DPressure0().GetUnitText());

    Use(GasPressure_T::Instance(), kKPa);
    const CStr kPa = DPressure0().GetUnitText();
    const CTaggedText shown = CTaggedText::FromTemplate(u"[PR2] [PR-U]", atTheTime.GetItems(), nullptr);
    // 750 mmHg = 99.99 kPa; the second format shows one decimal more for a unit ten times larger.
    EXPECT_EQ(shown.GetText(), DPressure2().GetFormatter().FormatSecond(750.0) + u" " + kPa);
    EXPECT_NE(kPa, atTheTime.GetText().Mid(7, 100));
    EXPECT_EQ(shown.GetText().Left(2), CStr(u"99"));

    // The event log does the same with an event written from raw values.
    NInstLog::SEventDesc desc;
    desc.code = 259;  // no text: the stored text stays
    NInstLog::SEvent event;
    event.desc = std::make_shared<const NInstLog::SEventDesc>(desc);
    event.text = u"kept";
    EXPECT_EQ(NInstLog::ExpandEventText(event, nullptr), CStr(u"kept"));
}

TEST_F(AnalyserLogTextsTest, TheEventLogExpandsTheAnalysersEventsFromTheirValues)
{
    NInstLog::SEventDesc desc;
    desc.code = 1000;  // "Degas port [0]: degas started."
    desc.params = {{1, 11, nullptr}};
    const auto expansion = NInstLog::ExpandEventValues(desc, {std::bit_cast<std::uint64_t>(3.0)}, nullptr);
    EXPECT_EQ(expansion.text, CStr(u"Degas port 3: degas started."));
    ASSERT_EQ(expansion.values.size(), 1u);
    EXPECT_FALSE(expansion.values[0].isText);
    EXPECT_EQ(expansion.values[0].number, 3.0);

    NInstLog::SEvent event;
    event.desc = std::make_shared<const NInstLog::SEventDesc>(desc);
    NInstLog::ApplyExpansion(event, desc, expansion);
    EXPECT_EQ(NInstLog::ExpandEventText(event, nullptr), CStr(u"Degas port 3: degas started."));
}

TEST_F(AnalyserLogTextsTest, TheGasTagNamesAnInletOfAnAnalyser)
{
    CInstConfig4810 analyser(1);
    for (std::uint16_t i = 0; i < 6; ++i)
        analyser.SetInletName(i, CStr(MakeFormat(u"gas%d") % i));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double number; CStr text; };
    const Case cases[] = {
        {2.0, u"gas2"}, {2.9, u"gas2"}, {0.0, u"gas0"}, {5.0, u"gas5"},
        {6.0, u""}, {7.0, u""}, {-1.0, u""}, {65538.0, u""}, {1e300, u""},
        {nan, u"gas1"},  // NaN counts as 1, never reaching an integer conversion
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GasInletName(c.number, &analyser), c.text) << c.number;
        EXPECT_EQ(Expand(u"[G]", {c.number}, &analyser), c.text) << c.number;
    }
    // An inlet without a name is told by its number (counted from 1), never left blank.
    analyser.SetInletName(3, CStr());
    EXPECT_EQ(GasInletName(3.0, &analyser), CStr(u"4"));
    EXPECT_EQ(Expand(u"Gas inlet [G]: no flow.", {3.0}, &analyser), CStr(u"Gas inlet 4: no flow."));
    OtherKindConfig other;
    EXPECT_TRUE(GasInletName(2.0, &other).IsEmpty());
    EXPECT_EQ(Expand(u"[G]", {2.0}, &other), CStr());
    EXPECT_TRUE(GasInletName(2.0, nullptr).IsEmpty());
    // Without a configuration the tag stays.
    EXPECT_EQ(Expand(u"[G]", {2.0}), CStr(u"[G]"));
}

TEST_F(AnalyserLogTextsTest, MakeLogTextWidensTheFloats)
{
    auto analyser = std::make_shared<CInstConfig4810>(1);
    analyser->SetInletName(2, u"N2");
    const float values[] = {2.0f, 4.0f};
    // Code 1004 is "Degas port [0]: heater off.", 1008 "... backfill started with [G]."
    EXPECT_EQ(MakeLogText(1004, 1, values + 1, analyser), CStr(u"Degas port 4: heater off."));
    const float backfill[] = {1.0f, 2.0f};
    EXPECT_EQ(MakeLogText(1008, 2, backfill, analyser), CStr(u"Degas port 1: backfill started with N2."));
    EXPECT_EQ(MakeLogText(1008, 2, backfill, nullptr), CStr(u"Degas port 1: backfill started with [G]."));
}

// Codes 12 and 13 are what the analyser reports for a port it evacuates (its rate, the
// pressure it evacuates to, the pressure now, the pressure it started from): the text says
// so, and names no gas inlet whatever the first value would number.
TEST_F(AnalyserLogTextsTest, APortsEvacuationReadsAsOneWhateverInletItsRateWouldNumber)
{
    auto analyser = std::make_shared<CInstConfig4810>(1);
    analyser->SetInletName(0, u"N2");
    analyser->SetInletName(1, u"He");
    const CStr mmHg = DPressure0().GetUnitText();
    const float values[] = {5.0f, 5.0f, 188.0f, 350.0f};
    EXPECT_EQ(MakeLogText(13, 4, values, analyser),
              CStr(u"Evacuating at 5.0 ") + mmHg + u"/s to 5.0 " + mmHg + u": now 188.0 " + mmHg + u".");
    EXPECT_EQ(MakeLogText(12, 4, values, analyser),
              CStr(u"Evacuating unrestricted (rate 5.0 ") + mmHg + u"/s set) to 5.0 " + mmHg + u": now 188.0 " +
                  mmHg + u".");
}

TEST_F(AnalyserLogTextsTest, MakeFormatRaisesNoErrorForSurplusArguments)
{
    EXPECT_EQ(CStr(MakeFormat(u"port %1%") % 3 % 4), CStr(u"port 3"));
    EXPECT_EQ(CStr(MakeFormat(u"%1% and %2%") % 3), CStr(u"3 and "));
}

}  // namespace VESTRA_TEST_FILE
