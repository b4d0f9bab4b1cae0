// The BJH and Dollimore-Heal options record: the version-8 defaults byte for byte, the
// graph options and column choice it holds, the older versions of both families and
// what each lacks, and the records that give the defaults.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "isotherm/range/PressureRange.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/model/plot/BJHPlotData.h"
#include "reports/poresize/BJHReportTypes.h"
#include "tests/reports/poresize/BJHRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using T = CThicknessFunction;

// Writes option records to strings and compares them with bytes assembled by CBJHRecordBytes, then
// reads such bytes back and checks the fields. DefaultRecord spells out the current version's
// defaults, while Record lays out either family's versions from an SLayout. Reports are mostly
// passed through Disturb before a reset or a read, so that a field which was reset, read or left
// alone can be told apart by its value. The last test works on flags that outlive the reports and
// clears them before and after use.
template <class Record>
std::string Written(const Record& record)
{
    std::ostringstream out;
    EXPECT_TRUE(record.Write(out));
    return out.str();
}

// Read reports success as a nonzero value. Bytes left over in the stream are not noticed here.
template <class Record>
bool ReadInto(Record& record, const std::string& bytes)
{
    std::istringstream in(bytes);
    return record.Read(in) != 0;
}

std::unique_ptr<CBJHBaseReportType> Make(bool dh, bool adsorption = true)
{
    // One branch of each conditional is turned into the base pointer by hand, because the two
    // make_unique results have unrelated types and the operator needs a common one.
    if (dh)
        return adsorption ? std::unique_ptr<CBJHBaseReportType>(std::make_unique<CDHAdReportType>(nullptr, 0))
                          : std::make_unique<CDHDesReportType>(nullptr, 0);
    return adsorption ? std::unique_ptr<CBJHBaseReportType>(std::make_unique<CBJHAdReportType>(nullptr, 0))
                      : std::make_unique<CBJHDesReportType>(nullptr, 0);
}

// The version-8 record of the defaults, field by field.
CBJHRecordBytes DefaultRecord()
{
    CBJHRecordBytes bytes;
    bytes.U8(8).U16(T::HarkinsJura);
    // The order is fixed by the record: Kruk-Jaroniec-Sayari comes after the user curve, not
    // beside the other closed forms.
    bytes.DefaultCurve(HalseyEquation(), T::Halsey, 5041).DefaultCurve(HarkinsEquation(), T::HarkinsJura, 5040);
    bytes.DefaultCurve(CCarbonEquation(), T::CarbonBlack, 5047).DefaultCurve(BroekhoffDeBoerEquation(),
                                                                             T::BroekhoffDeBoer, 5048);
    // The default user curve isn't empty; it holds the single point (0, 0).
    bytes.UserCurve({{0.0, 0.0}}, CStr(5049u).Text());
    bytes.DefaultCurve(KrukJaroniecSayariEquation(), T::KrukJaroniecSayari, 5050);
    bytes.F64(17.0).F64(3000.0).F64(0.0);
    // The report switches: the table on, the six graphs and the summary off.
    bytes.U16(1);
    for (int i = 1; i < 8; ++i)
        bytes.U16(0);
    // In order: calculated intervals on, smoothing off, correction 2, and cumulative from small
    // off.
    bytes.U16(1).U16(0).U16(2).U16(0);
    bytes.FixedPores({10.0, 5.0}).Adsorbates({{"N2", 9.53}, {"Ar", 10.44}}).Columns({11, 1, 2, 3, 6, 7});
    // Graph i defaults to kind i + 2, so the six graphs store 2 to 7.
    for (std::uint16_t kind = 2; kind <= 7; ++kind)
        bytes.Graph(kind);
    return bytes.Range(0.1, 0.995);
}

// Options unlike the defaults and unlike every record below.
void Disturb(CBJHBaseReportType& bjh)
{
    bjh.SetThicknessEquation(T::KrukJaroniecSayari);
    // 99 occurs in no record and no default checked here, so a curve that a read or reset missed
    // stands out.
    for (int type = 0; type < T::TypeCount; ++type)
        bjh.GetEquation(type)->a = 99.0;
    // A second point, so that a reset has to cut the table back to one.
    static_cast<UserDefinedEquation*>(bjh.GetEquation(T::UserTable))->AppendPoint(0.3, 3.0);
    bjh.SetPoreRange(1.0, 2.0);
    bjh.SetPoreFraction(0.9);
    bjh.SetSmoothDerivative(0);
    // Standard is neither what the records store nor what a record without the field gives, so
    // both outcomes can be seen.
    bjh.SetCorrection(CBJHCalc::Standard);
    bjh.SetCumulativeFromSmall(1);
    bjh.SetTabularIntervals(1);
    bjh.GetAdsorbateParameters().SetEntry(CStr(u"Kr"), 1.0, 0.0);
    bjh.GetColumns().SetColumn(3, 9);
    for (int index = 0; index < 6; ++index)
        bjh.GetPlot(index).graphKind = 8;
    bjh.GetPressureRange()->Set(0.3, 0.4, 1);
}

// Which fields a version of a family carries.
struct SLayout {
    // Version numbers count separately in each family. BJH 6 carries a fraction, a correction and
    // the old kinds; Dollimore-Heal 6 carries none of the three.
    bool dh;
    std::uint8_t version;
    bool newCurves;  // carbon black, Broekhoff-de Boer, user-defined
    bool kjs;
    bool fraction;
    bool smoothing;
    bool correction;
    bool cumulative;
    bool range;
    bool oldKinds;  // the trailing block of old graph kinds
};

// A record laid out as the layout says: curve type 2, Halsey 1, 2, 3, Harkins-Jura 4,
// 5, 6, carbon black 7, 8, 9, Broekhoff-de Boer 10, 11, 12, a user curve of two
// points, Kruk-Jaroniec-Sayari 13, 14, 15, pores 20 to 2500, fraction 0.4, the tabular
// page, graph 2 and the summary switch on, fixed intervals, smoothing on, correction
// 1, cumulative from small, fixed sizes 30, 20, 10, CO2 with 5.5, columns 1 to 6,
// graphs of kinds 7 down to 2 with the overlays on a linear axis, range 0.2 to 0.9,
// old kinds 0, 3, 0, 9, 1, 6, 0, 0. `graphVersion` and `selector` vary the record.
CBJHRecordBytes Record(const SLayout& layout, std::uint8_t graphVersion = 2, std::uint16_t selector = T::CarbonBlack,
                       std::array<std::uint16_t, 6> kinds = {7, 6, 5, 4, 3, 2})
{
    CBJHRecordBytes bytes;
    bytes.U8(layout.version);
    // Versions before 8 store titles between the version byte and the curve selector.
    if (layout.version < 8)
        bytes.Titles();
    bytes.U16(selector).Curve(1, 2, 3, T::Halsey, u"H").Curve(4, 5, 6, T::HarkinsJura, u"HJ");
    if (layout.newCurves)
        bytes.Curve(7, 8, 9, T::CarbonBlack, u"C")
            .Curve(10, 11, 12, T::BroekhoffDeBoer, u"B")
            .UserCurve({{0.1, 4.0}, {0.5, 8.0}}, u"U");
    if (layout.kjs)
        bytes.Curve(13, 14, 15, T::KrukJaroniecSayari, u"K");
    bytes.F64(20).F64(2500);
    if (layout.fraction)
        bytes.F64(0.4);
    // Eight switches, of which 0, 2 and 7 are on, and then the interval choice as the ninth word.
    bytes.U16(1).U16(0).U16(1).U16(0).U16(0).U16(0).U16(0).U16(1).U16(0);
    if (layout.smoothing)
        bytes.U16(1);
    if (layout.correction)
        bytes.U16(1);
    if (layout.cumulative)
        bytes.U16(1);
    bytes.FixedPores({30, 20, 10}).Adsorbates({{"CO2", 5.5}}).Columns({1, 2, 3, 4, 5, 6});
    // With graph version 1 the kind isn't written at all, so the value passed for it has no
    // effect.
    for (std::uint16_t kind : kinds)
        bytes.Graph(kind, 1, 1, graphVersion);
    if (layout.range)
        bytes.Range(0.2, 0.9);
    // Eight words in the order of the switches, so words 1 to 6 belong to graphs 1 to 6.
    if (layout.oldKinds)
        bytes.U16(0).U16(3).U16(0).U16(9).U16(1).U16(6).U16(0).U16(0);
    return bytes;
}

// Takes a temporary and resets it, so the value returned is the reset one, whatever the
// constructor leaves.
double DefaultA(Equation&& curve)
{
    curve.Reset();
    return curve.a;
}

}  // namespace

TEST(BJHRecord, DefaultRecordByteForByte)
{
    for (bool dh : {false, true}) {
        SCOPED_TRACE(dh ? "Dollimore-Heal" : "BJH");
        auto bjh = Make(dh);
        Disturb(*bjh);
        // Reset from a disturbed state, so the comparison also shows that SetDefaults reaches the
        // fields Disturb changed.
        bjh->SetDefaults();
        const CBJHRecordBytes expected = DefaultRecord();
        std::size_t curves = 0;
        for (int type = 0; type < T::TypeCount; ++type)
            curves += bjh->GetEquation(type)->GetStoredSize();
        // 635 bytes are independent of the curves. Curve sizes are added separately because they
        // include names, whose length depends on the text loaded: 48 + 68 + 70 + 70 + 60 + 76 =
        // 392, and 635 + 392 = 1027.
        EXPECT_EQ(expected.Size(), 635u + curves);
        // Halsey 48, Harkins-Jura 68, carbon black 70, Broekhoff-de Boer 70, the user
        // curve with its one point 60, Kruk-Jaroniec-Sayari 76, with today's names.
        EXPECT_EQ(expected.Size(), 1027u);
        EXPECT_EQ(bjh->GetStoredSize(), expected.Size());
        EXPECT_EQ(Written(*bjh), expected.Str());
        // A second reset gives the same record: the user curve keeps one point.
        bjh->SetDefaults();
        EXPECT_EQ(Written(*bjh), expected.Str());
    }
}

TEST(BJHRecord, GraphOptionsAndColumnsByteForByte)
{
    OverlayPlotData<BJHPlotDataEnum> overlay;
    overlay.overlaySelection = 5;
    overlay.SetDefaults();
    // One version byte, 46 bytes of plot body (five flags, two counts and four doubles: 10 + 4 +
    // 32) and two for the overlay make 49.
    EXPECT_EQ(overlay.GetStoredSize(), 49u);
    EXPECT_EQ(Written(overlay), CBJHRecordBytes().U8(1).PlotBody().U16(0).Str());

    CBJHPlotData plot;
    plot.graphKind = 7;
    plot.xAxis = 1;
    plot.SetDefaults();
    // The 49 bytes of the overlay options plus two words, the axis and the kind.
    EXPECT_EQ(plot.GetStoredSize(), 53u);
    EXPECT_EQ(Written(plot), CBJHRecordBytes().U8(2).PlotBody().U16(0).U16(0).U16(2).Str());

    BJHColumnArray columns;
    columns.SetColumn(0, 4);
    columns.SetDefaults();
    // The length is given because the bytes contain zeros, at which a plain literal would end.
    // After the version byte come six little-endian words: 0B 00 is column value 11.
    EXPECT_EQ(Written(columns), std::string("\x01\x0B\x00\x01\x00\x02\x00\x03\x00\x06\x00\x07\x00", 13));
}

TEST(BJHRecord, GraphOptionsOfTheOldestVersionKeepTheirKind)
{
    CBJHPlotData plot;
    plot.graphKind = 5;
    // A version 1 record ends after the axis, so the 5 set above has to survive the read. The
    // overlay and axis are replaced as usual.
    ASSERT_TRUE(ReadInto(plot, CBJHRecordBytes().Graph(0, 8, 3, 1).Str()));
    EXPECT_EQ(plot.graphKind, 5);
    EXPECT_EQ(plot.overlaySelection, 8);
    EXPECT_EQ(plot.xAxis, 3);
    ASSERT_TRUE(ReadInto(plot, CBJHRecordBytes().Graph(6, 1, 0, 2).Str()));
    EXPECT_EQ(plot.graphKind, 6);
}

TEST(BJHRecord, WideOverlaySelectionsTakeTheStoredSign)
{
    // A 32-bit enum is wider than the two stored bytes, so reading has to extend the sign: FFFE
    // becomes -2.
    enum class EWide : std::int32_t { None = 0 };
    OverlayPlotData<EWide> wide;
    ASSERT_TRUE(ReadInto(wide, CBJHRecordBytes().U8(1).PlotBody().U16(0xFFFE).Str()));
    EXPECT_EQ(wide.overlaySelection, -2);
    OverlayPlotData<BJHPlotDataEnum> narrow;
    ASSERT_TRUE(ReadInto(narrow, CBJHRecordBytes().U8(1).PlotBody().U16(0xFFFE).Str()));
    EXPECT_EQ(narrow.overlaySelection, 0xFFFE);
    // Writing keeps the low 16 bits, and those of -2 are FFFE again, so both widths give the same
    // record.
    EXPECT_EQ(Written(wide), Written(narrow));
}

TEST(BJHRecord, EachVersionOfEachFamilyReadsWhatItCarries)
{
    //                 dh   v  curves kjs  frac  smooth corr  cum   range  old kinds
    const SLayout layouts[] = {
        {false, 8, true, true, true, true, true, true, true, false},
        {false, 6, true, true, true, true, true, true, true, true},
        {false, 5, true, true, true, true, true, false, true, true},
        {false, 4, true, false, true, true, false, false, true, true},
        {false, 3, false, false, true, true, false, false, true, true},
        {false, 2, false, false, true, true, false, false, false, false},
        {false, 1, false, false, true, false, false, false, false, false},
        {true, 8, true, true, true, true, true, true, true, false},
        {true, 7, true, true, true, true, true, true, true, false},
        {true, 6, true, true, false, true, false, true, true, false},
        {true, 3, true, true, false, true, false, true, true, false},
        {true, 2, true, true, false, true, false, true, true, true},
        {true, 1, true, true, false, true, false, false, true, true},
    };
    // The values expected for versions that carry no pressure range, taken from the class and not
    // written out here.
    CPressureRange freshRange;
    freshRange.SetDefaults();
    for (const SLayout& l : layouts) {
        SCOPED_TRACE(std::string(l.dh ? "DH" : "BJH") + " version " + std::to_string(l.version));
        auto bjh = Make(l.dh);
        // Without this, a field missing from an old version couldn't be told from one that was
        // reset to its default.
        Disturb(*bjh);
        const std::string bytes = Record(l).Str();
        ASSERT_TRUE(ReadInto(*bjh, bytes));
        EXPECT_EQ(bjh->GetThicknessEquation(), T::CarbonBlack);
        EXPECT_EQ(bjh->GetEquation(T::Halsey)->a, 1.0);
        EXPECT_EQ(bjh->GetEquation(T::HarkinsJura)->c, 6.0);
        EXPECT_EQ(bjh->GetEquation(T::CarbonBlack)->a, l.newCurves ? 7.0 : DefaultA(CCarbonEquation()));
        EXPECT_EQ(bjh->GetEquation(T::BroekhoffDeBoer)->a, l.newCurves ? 10.0 : DefaultA(BroekhoffDeBoerEquation()));
        // The record's curve has two points. A version without it must give the default's single
        // point, not the two that Disturb left.
        EXPECT_EQ(bjh->GetEquation(T::UserTable)->GetPressures().GetCount(), l.newCurves ? 2u : 1u);
        EXPECT_EQ(bjh->GetEquation(T::KrukJaroniecSayari)->a, l.kjs ? 13.0 : DefaultA(KrukJaroniecSayariEquation()));
        EXPECT_EQ(bjh->GetPoreDiameterMin().GetValue(), 20.0);
        EXPECT_EQ(bjh->GetPoreDiameterMax().GetValue(), 2500.0);
        // The fraction differs from the other missing fields: a record without it leaves the 0.9
        // set by Disturb, whereas curves, smoothing, correction and range return to their
        // defaults.
        EXPECT_EQ(bjh->GetStoredPoreFraction(), l.fraction ? 0.4 : 0.9);
        EXPECT_EQ(bjh->GetReportSelection(0), 1);
        EXPECT_EQ(bjh->GetReportSelection(2), 1);
        EXPECT_EQ(bjh->GetReportSelection(7), 1);
        EXPECT_EQ(bjh->GetTabularIntervals(), 0);
        EXPECT_EQ(bjh->GetSmoothDerivative(), l.smoothing ? 1 : 0);
        EXPECT_EQ(bjh->GetCorrection(), l.correction ? CBJHCalc::KrukJaroniecSayari : CBJHCalc::Faas);
        EXPECT_EQ(bjh->GetCumulativeFromSmall(), l.cumulative ? 1 : 0);
        EXPECT_EQ(bjh->GetFixedPoreTable().GetCount(), 3);
        // Names are matched without regard to case: the record says "CO2".
        EXPECT_EQ(bjh->GetAdsorbatePropertyFactor(CStr(u"co2")), 5.5);
        // The stored table replaces the old entries as a whole, so the default N2 is gone, and an
        // unknown name gives 0.
        EXPECT_EQ(bjh->GetAdsorbatePropertyFactor(CStr(u"N2")), 0.0);
        EXPECT_EQ(bjh->GetColumns().GetColumn(3), 4);
        // Stored kinds 7 to 2; the old kinds 3, 1 and 6 make graphs 1, 4 and 5 show 4, 2 and 7.
        const std::array<std::uint16_t, 6> kinds =
            l.oldKinds ? std::array<std::uint16_t, 6>{4, 6, 5, 2, 7, 2} : std::array<std::uint16_t, 6>{7, 6, 5, 4, 3, 2};
        // An old kind k becomes k + 1, so 3, 1 and 6 turn into 4, 2 and 7. Old kinds 0 and 9
        // change nothing: graph 3 stays at 5.
        for (int index = 0; index < 6; ++index) {
            EXPECT_EQ(bjh->GetPlot(index).graphKind, kinds[static_cast<std::size_t>(index)]) << index;
            EXPECT_EQ(bjh->GetPlot(index).overlaySelection, 1);
            EXPECT_EQ(bjh->GetPlot(index).xAxis, 1);
        }
        EXPECT_EQ(bjh->GetPressureRange()->GetMin(), l.range ? 0.2 : freshRange.GetMin());
        EXPECT_EQ(bjh->GetPressureRange()->GetMax(), l.range ? 0.9 : freshRange.GetMax());
        // Writing produces version 8, so only a version 8 record can come back unchanged.
        if (l.version == 8) {
            // The current version comes back byte for byte.
            EXPECT_EQ(Written(*bjh), bytes);
            EXPECT_EQ(bjh->GetStoredSize(), bytes.size());
        }
    }
}

TEST(BJHRecord, RecordsThatGiveTheDefaultsOrKeepAValue)
{
    const SLayout current{false, 8, true, true, true, true, true, true, true, false};
    const std::string good = Record(current).Str();
    auto fresh = Make(false);
    const std::string defaults = Written(*fresh);
    struct SCase {
        const char* what;
        std::string bytes;
    };
    // The shortened record ends inside the pressure range, its last field, so the read fails after
    // nearly everything else has been taken in.
    const SCase refused[] = {
        {"version 0", std::string(1, '\0') + good.substr(1)},
        {"version 9", std::string(1, '\x09') + good.substr(1)},
        {"a graph of version 3", Record(current, 3).Str()},
        {"cut short", good.substr(0, good.size() - 5)},
    };
    for (const SCase& c : refused) {
        SCOPED_TRACE(c.what);
        auto bjh = Make(false);
        Disturb(*bjh);
        EXPECT_FALSE(ReadInto(*bjh, c.bytes));
        // A failed read leaves neither the disturbed values nor a partly read record, but the full
        // defaults.
        EXPECT_EQ(Written(*bjh), defaults);
    }

    // A selector past the last curve keeps the one there.
    auto bjh = Make(false);
    Disturb(*bjh);
    // The read still succeeds. Only the selector is passed over, so the choice made by Disturb
    // stays while the rest of the record is taken.
    ASSERT_TRUE(ReadInto(*bjh, Record(current, 2, 6).Str()));
    EXPECT_EQ(bjh->GetThicknessEquation(), T::KrukJaroniecSayari);

    // Kinds 1 and 9 are no graph kinds: graph i shows kind i + 2 instead.
    ASSERT_TRUE(ReadInto(*bjh, Record(current, 2, T::Halsey, {1, 9, 5, 8, 0, 2}).Str()));
    // Traced by index: 1 at index 0 becomes 2, 9 at index 1 becomes 3, and 0 at index 4 becomes 6.
    // Kind 8 is accepted as it stands, though no graph has it by default.
    const std::uint16_t expected[] = {2, 3, 5, 8, 6, 2};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(bjh->GetPlot(index).graphKind, expected[index]) << index;
}

TEST(BJHRecord, OnlyABJHRecordLeavesItsSummarySwitch)
{
    struct SCase {
        bool dh;
        bool adsorption;
        std::uint16_t adsorptionFlag, desorptionFlag;
    };
    const SCase cases[] = {{false, true, 1, 0}, {false, false, 0, 1}, {true, true, 0, 0}, {true, false, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dh) + std::to_string(c.adsorption));
        // The flags outlive each report, so they are cleared in every round; otherwise a
        // Dollimore-Heal case could see the value a BJH case left.
        SetLastReadSummaryFlag(ELegacySummaryType::BJHAdsorption, 0);
        SetLastReadSummaryFlag(ELegacySummaryType::BJHDesorption, 0);
        auto bjh = Make(c.dh, c.adsorption);
        // Record stores the summary switch as 1 in all four cases, so the differing flags come
        // from the type of the report that reads it.
        ASSERT_TRUE(ReadInto(*bjh, Record({c.dh, 8, true, true, true, true, true, true, true, false}).Str()));
        EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::BJHAdsorption), c.adsorptionFlag);
        EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::BJHDesorption), c.desorptionFlag);
    }
    SetLastReadSummaryFlag(ELegacySummaryType::BJHAdsorption, 0);
    SetLastReadSummaryFlag(ELegacySummaryType::BJHDesorption, 0);

    // Any of the four marks both BJH types in the legacy selection.
    for (bool dh : {false, true}) {
        SetLegacySelectedFlag(ELegacySummaryType::BJHAdsorption, 0);
        SetLegacySelectedFlag(ELegacySummaryType::BJHDesorption, 0);
        // The report is a temporary that is gone after this statement, while the flags it sets
        // remain. A desorption type marks the adsorption flag too, in either family.
        Make(dh, false)->SetLegacySelected(true);
        EXPECT_EQ(GetLegacySelectedFlag(ELegacySummaryType::BJHAdsorption), 1);
        EXPECT_EQ(GetLegacySelectedFlag(ELegacySummaryType::BJHDesorption), 1);
    }
    // Cleared again so that later tests in the same process don't find them set.
    SetLegacySelectedFlag(ELegacySummaryType::BJHAdsorption, 0);
    SetLegacySelectedFlag(ELegacySummaryType::BJHDesorption, 0);
}

}  // namespace VESTRA_TEST_FILE
