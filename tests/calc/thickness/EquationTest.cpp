/*
 * Checks the thickness equations: their stored bytes, older and refused versions, formula texts,
 * report rows, point editing and value trees. Expected bytes are written as hex text that Join
 * decodes; Stored and ReadFrom run Write and Read over memory streams, so both are held to fixed
 * bytes and not just to each other. A closed form stores a version, three parameters, a type and a
 * name, while the user table stores a count and its points before the name. The formula test
 * changes the global unit choice and puts it back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/ThicknessDescriptions.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "core/data/TypeRegistry.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "storage/reflection/VXPoint.h"

namespace VESTRA_TEST_FILE {

namespace {

// Bytes from a hex text; blanks are ignored.
std::string Hex(const char* text)
{
    // Blanks are dropped first, so they may stand anywhere; then each pair of digits becomes one
    // byte. An odd digit at the end is ignored.
    std::string bytes;
    std::string digits;
    for (const char* p = text; *p != '\0'; ++p)
        if (*p != ' ')
            digits.push_back(*p);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Doubles as their little-endian bytes.
constexpr const char* k13_99 = "7b14ae47e1fa2b40";
constexpr const char* k0_034 = "9cc420b07268a13f";
constexpr const char* k0_5 = "000000000000e03f";
constexpr const char* k1 = "000000000000f03f";
constexpr const char* k2 = "0000000000000040";
constexpr const char* k3 = "0000000000000840";
constexpr const char* k0_1 = "9a9999999999b93f";
constexpr const char* k4 = "0000000000001040";
constexpr const char* k8 = "0000000000002040";
// CStr stored forms.
constexpr const char* kNameHJ = "e0 0100 06000000 4800 4a00 0000";
// Even the empty name takes 7 bytes; the name HJ takes 13. The sizes expected below count on both.
constexpr const char* kNameEmpty = "e0 0100 00000000";

// Decodes each part on its own, so a part must hold whole bytes: half a byte is not completed by
// the next part.
std::string Join(std::initializer_list<const char*> parts)
{
    std::string all;
    for (const char* part : parts)
        all += Hex(part);
    return all;
}

std::string Stored(const Equation& equation)
{
    std::ostringstream out;
    equation.Write(out);
    return out.str();
}

// The stream ends with the given bytes, so a shortened fixture behaves like a cut file.
void ReadFrom(Equation& equation, const std::string& bytes)
{
    std::istringstream in(bytes);
    equation.Read(in);
}

using Rows = std::vector<std::pair<std::u16string, std::u16string>>;

// Lets the equation fill a real report table, then pairs the name and value columns row by row, up
// to the shorter one.
Rows TableRows(const Equation& equation)
{
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, u"", 75, 775, model);
    equation.WriteParameterTable(table);
    Rows rows;
    const auto& names = table.GetNameColumn()->GetStrings();
    const auto& values = table.GetValueColumn()->GetStrings();
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        rows.emplace_back(names[i].Text(), values[i].Text());
    return rows;
}

// The unit choice that writes the saturation pressure Po.
constexpr std::uint16_t kPoChoice = 38;

// Looks a label up by its id, so the expected rows follow the string table and do not repeat its
// words.
std::u16string Text(unsigned int id) { return CStr(id).Text(); }

}  // namespace

TEST(Equation, StoredClosedFormIsByteExact)
{
    HarkinsEquation harkins;
    harkins.SetName(CStr(L"HJ"));
    const std::string expected = Join({"04", k13_99, k0_034, k0_5, "0100", kNameHJ});
    // One version byte, 3 * 8 for the parameters, 2 for the type and 13 for the name make 40.
    EXPECT_EQ(expected.size(), 40u);
    EXPECT_EQ(Stored(harkins), expected);
    EXPECT_EQ(harkins.GetStoredSize(), 40u);
}

TEST(Equation, StoredUserTableIsByteExact)
{
    UserDefinedEquation table;
    table.AppendPoint(0.1, 4.0);
    table.AppendPoint(0.5, 8.0);
    const std::string expected = Join({"04", "0200", "0200", k0_1, k4, "0200", k0_5, k8, kNameEmpty});
    EXPECT_EQ(Stored(table), expected);
    // The version and the count take 3 bytes, each point 2 + 2 * 8 = 18 and the empty name 7: 3 +
    // 36 + 7 = 46. A user table stores no type.
    EXPECT_EQ(table.GetStoredSize(), 3u + 2 * 18 + 7);
}

TEST(Equation, ClosedFormVersions)
{
    HalseyEquation v1;
    // Version 1 ends after the three parameters, so the name has to come from the default text and
    // the type from the class.
    ReadFrom(v1, Join({"01", k1, k2, k3}));
    EXPECT_EQ(v1.a, 1.0);
    EXPECT_EQ(v1.b, 2.0);
    EXPECT_EQ(v1.c, 3.0);
    EXPECT_EQ(v1.GetName(), CStr(5041));
    EXPECT_EQ(v1.GetType(), CThicknessFunction::Halsey);

    // A stored type never overrides the class.
    HarkinsEquation v4;
    // Harkins itself writes 0100 as its type; this fixture says 0300. The parameters and the name
    // are still taken.
    ReadFrom(v4, Join({"04", k1, k2, k3, "0300", kNameHJ}));
    EXPECT_EQ(v4.GetType(), CThicknessFunction::HarkinsJura);
    EXPECT_EQ(v4.GetName(), CStr(L"HJ"));
    EXPECT_EQ(v4.a, 1.0);

    // Version 0, version 5 and a cut body give the defaults.
    for (const std::string& bytes : {Join({"00", k1, k2, k3, "0100", kNameHJ}),
                                     Join({"05", k1, k2, k3, "0100", kNameHJ}), Join({"04", k1, "0000"})}) {
        HarkinsEquation refused;
        // The 7.0 is a marker: finding 13.99 afterwards proves that Read restored the defaults and
        // did not just leave the object alone. In the cut body the first parameter, 1, is
        // complete, and it must not survive either.
        refused.a = 7.0;
        ReadFrom(refused, bytes);
        EXPECT_EQ(refused.a, 13.99);
        EXPECT_EQ(refused.b, 0.034);
        EXPECT_EQ(refused.c, 0.5);
        EXPECT_EQ(refused.GetType(), CThicknessFunction::HarkinsJura);
    }
}

TEST(Equation, UserTableVersions)
{
    std::string ansiName = "Mine";
    // Version 3 holds the name as 40 single bytes filled up with nulls, where version 4 stores a
    // CStr.
    ansiName.resize(40, '\0');
    UserDefinedEquation v3;
    ReadFrom(v3, Join({"03", "0100", "0200", k0_1, k4}) + ansiName);
    EXPECT_EQ(v3.GetName(), CStr(L"Mine"));
    EXPECT_EQ(v3.GetPressures().GetCount(), 1u);

    UserDefinedEquation v2;
    // Version 2 stores no name. The one set here must give way to the default text and not stay on
    // from before the read.
    v2.SetName(CStr(L"old"));
    ReadFrom(v2, Join({"02", "0200", "0200", k0_1, k4, "0200", k0_5, k8}));
    EXPECT_EQ(v2.GetName(), CStr(5049));
    EXPECT_TRUE(v2.IsValid());
    EXPECT_EQ(v2.Evaluate(0.5), 8.0);
    EXPECT_EQ(v2.GetType(), CThicknessFunction::UserTable);
}

TEST(Equation, CutUserTableKeepsThePointsReadSoFar)
{
    // Three points announced, one and a half present: the reset appends its (0, 0).
    UserDefinedEquation cut;
    ReadFrom(cut, Join({"04", "0300", "0200", k0_1, k4, "0200", k0_5}));
    // The first point is whole and stays. The second has its pressure, 0.5, but no thickness, so
    // it is left out, and the point after the first is the one the reset appends.
    ASSERT_EQ(cut.GetPressures().GetCount(), 2u);
    EXPECT_EQ(cut.GetPressures()[0], 0.1);
    EXPECT_EQ(cut.GetThicknesses()[0], 4.0);
    EXPECT_EQ(cut.GetPressures()[1], 0.0);
    EXPECT_EQ(cut.GetThicknesses()[1], 0.0);
    EXPECT_EQ(cut.GetName(), CStr(5049));

    // A count of 65,535 backed by no bytes claims nothing.
    UserDefinedEquation empty;
    ReadFrom(empty, Join({"04", "ffff"}));
    // The single point is again the (0, 0) of the reset.
    EXPECT_EQ(empty.GetPressures().GetCount(), 1u);
}

TEST(Equation, FormulaTexts)
{
    // The texts as they read with the saturation pressure written Po.
    CBaseUnits& units = GetBaseUnits();
    // The unit choice is global, so the active one is remembered here and set again at the end of
    // the test; otherwise later tests would see Po in their labels.
    const std::uint16_t before = units.GetActiveChoice(GasRelativePressure_T::Instance());
    units.SetActiveChoice(GasRelativePressure_T::Instance(), kPoChoice);
    ASSERT_EQ(RelativePressureLabel(), CStr(L"P/Po"));

    HalseyEquation halsey;
    HarkinsEquation harkins;
    KrukJaroniecSayariEquation kjs;
    CCarbonEquation carbon;
    BroekhoffDeBoerEquation bdb;
    UserDefinedEquation user;
    user.SetName(CStr(L"Silica"));
    // The cases hold base pointers: ThicknessFormulaText has to find the right text from the
    // object behind an Equation reference.
    const std::pair<const Equation*, std::wstring> cases[] = {
        {&halsey, L"t = 3.54 [ -5 / ln(P/Po) ] ^ 0.333"},
        {&harkins, L"t = [ 13.99 / ( 0.034 - log(P/Po) ) ] ^ 0.5"},
        {&kjs, L"t = [ 60.65 / ( 0.03071 - log(P/Po) ) ] ^ 0.3968"},
        {&carbon, L"t = 2.98 + 6.45 (P/Po) + 0.88 (P/Po)\u00B2"},
        {&bdb, L"log(P/Po) = -16.11 / t\u00B2 + 0.1682 exp{ -0.1137 t }"},
        {&user, CStr(5051).ToWide() + L"Silica"},
    };
    for (const auto& [equation, text] : cases)
        EXPECT_EQ(ThicknessFormulaText(*equation).ToWide(), text);

    // The text follows the current parameters, b in front and a inside the brackets. Halsey rounds
    // -5.1234 to -5.12, while the Kruk-Jaroniec-Sayari text above keeps the four digits of
    // 0.03071.
    halsey.b = 3.5;
    halsey.a = -5.1234;
    const CStr text = ThicknessFormulaText(halsey);
    EXPECT_EQ(text.ToWide(), L"t = 3.5 [ -5.12 / ln(P/Po) ] ^ 0.333");
    // The null that ends the writer's output must be gone here, or it would count as a character
    // of the text.
    EXPECT_EQ(text.Find(u'\0'), -1);

    // The writer itself ends the text with a null character.
    std::wostringstream out;
    HalseyEquation::WriteFormula(out, halsey);
    EXPECT_EQ(out.str().back(), L'\0');
    units.SetActiveChoice(GasRelativePressure_T::Instance(), before);
}

TEST(Equation, ParameterTables)
{
    const std::u16string blank = u" ";
    // A heading with a blank value, then the parameters. The row of a comes before the row of b,
    // although the Halsey formula writes b first.
    EXPECT_EQ(TableRows(HalseyEquation()),
              (Rows{{Text(6391), blank}, {Text(6400), u"-5"}, {Text(6403), u"3.54"}, {Text(6402), u"0.333"}}));
    EXPECT_EQ(TableRows(HarkinsEquation()),
              (Rows{{Text(6390), blank}, {Text(6400), u"13.99"}, {Text(6401), u"0.034"}, {Text(6402), u"0.5"}}));
    // The digits shown differ by parameter: 60.65 stays as it is, while 0.03071 becomes 0.0307 and
    // 0.3968 becomes 0.397.
    EXPECT_EQ(TableRows(KrukJaroniecSayariEquation()),
              (Rows{{Text(6395), blank}, {Text(6400), u"60.65"}, {Text(6401), u"0.0307"}, {Text(6402), u"0.397"}}));
    EXPECT_EQ(TableRows(CCarbonEquation()),
              (Rows{{Text(6392), blank}, {Text(6406), u"2.98"}, {Text(6405), u"6.45"}, {Text(6404), u"0.88"}}));
    EXPECT_EQ(TableRows(BroekhoffDeBoerEquation()),
              (Rows{{Text(6393), blank}, {Text(6400), u"-16.1"}, {Text(6403), u"0.168"}, {Text(6402), u"-0.114"}}));

    UserDefinedEquation user;
    user.AppendPoint(0.1, 4.0);
    user.AppendPoint(0.5, 8.0);
    const Rows rows = TableRows(user);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::pair<std::u16string, std::u16string>(Text(6394), blank)));
    // A point's row is numbered from 1. Its name also carries the pressure, and its value the
    // thickness.
    EXPECT_EQ(rows[1].first.substr(0, 3), u"1: ");
    EXPECT_EQ(rows[2].first.substr(0, 3), u"2: ");
    EXPECT_NE(rows[1].first.find(u"0.1"), std::u16string::npos);
    EXPECT_NE(rows[2].second.find(u"8"), std::u16string::npos);
}

TEST(Equation, PointOperations)
{
    UserDefinedEquation table;
    // A new table has no name; the default text comes with the Reset at the end of this test.
    EXPECT_TRUE(table.GetName().IsEmpty());
    EXPECT_FALSE(table.IsValid());
    table.AppendPoint(0.1, 4.0);
    table.AppendPoint(0.5, 8.0);
    table.InsertPoint(0.3, 6.0, 2);  // at the count: nothing
    // InsertPoint needs the index of a point that is already there. A negative index changes
    // nothing, and adding at the end is left to AppendPoint.
    table.InsertPoint(0.3, 6.0, -1);
    EXPECT_EQ(table.GetPressures().GetCount(), 2u);
    table.InsertPoint(0.3, 6.0, 1);
    table.SetThicknessAt(6.5, 1);
    table.SetPressureAt(0.35, 1);
    // The last index is 2, so this call has no effect.
    table.SetPressureAt(9.0, 3);
    EXPECT_EQ(table.GetPressures()[1], 0.35);
    // Evaluate follows the edits: it gives the thickness set at this point and not the 6.0 it was
    // inserted with.
    EXPECT_DOUBLE_EQ(table.Evaluate(0.35), 6.5);

    TDynamicTable<CVXPoint> points;
    table.GetPoints(points);
    ASSERT_EQ(points.GetCount(), 3u);
    // X is the pressure and Y the thickness.
    EXPECT_EQ(points[2].X(), 0.5);
    EXPECT_EQ(points[2].Y(), 8.0);

    // Down to one point the table has no curve: no stale interpolation answers.
    table.DeletePoint(3);
    // Index 3 was out of range and removed nothing. Deleting index 0 twice takes away 0.1 and then
    // 0.35, which leaves (0.5, 8).
    table.DeletePoint(0);
    table.DeletePoint(0);
    EXPECT_EQ(table.GetPressures().GetCount(), 1u);
    EXPECT_FALSE(table.IsValid());
    // A curve needs two points, and -1 is the answer without one, even at the pressure of the
    // single point left.
    EXPECT_EQ(table.Evaluate(0.5), -1.0);
    table.ClearPoints();
    EXPECT_FALSE(table.IsValid());
    EXPECT_EQ(table.Evaluate(0.3), -1.0);

    table.AppendPoint(0.1, 4.0);
    table.AppendPoint(0.5, 8.0);
    table.Reset();
    // Reset does not empty the table: the two points stay and (0, 0) is appended, as after a cut
    // read.
    ASSERT_EQ(table.GetPressures().GetCount(), 3u);
    EXPECT_EQ(table.GetPressures()[2], 0.0);
    EXPECT_EQ(table.GetThicknesses()[2], 0.0);
    EXPECT_EQ(table.GetName(), CStr(5049));
}

TEST(Equation, ReflectionDescriptions)
{
    RegisterThicknessDescriptions();
    HarkinsEquation harkins;
    harkins.SetName(CStr(L"HJ"));
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(harkins);
    // The five members checked here belong to the shared Equation base, so they are found under
    // bases and not in the tree's own members.
    ASSERT_EQ(tree.bases.size(), 1u);
    const NMeta::STypeValue& equation = tree.bases[0];
    ASSERT_EQ(equation.members.size(), 5u);
    EXPECT_EQ(equation.members[0].label, CStr(3450));
    EXPECT_EQ(equation.members[0].value, CStr(L"HJ"));
    const NMeta::STypeValue& params = equation.members[1];
    ASSERT_EQ(params.members.size(), 3u);
    // The parameter labels count from 0, so the third one ends in 2.
    EXPECT_EQ(params.members[2].label, CStr(8783) + L" 2");
    EXPECT_EQ(params.members[0].value, CStr(L"13.99"));
    EXPECT_EQ(params.members[1].value, CStr(L"0.034"));
    EXPECT_EQ(params.members[2].value, CStr(L"0.5"));
    EXPECT_EQ(equation.members[2].label, CStr(3465));
    // This text differs by class: 8771 here and 3615 for the user table below.
    EXPECT_EQ(equation.members[2].display, CStr(8771));
    // A closed form has no points, so this list is empty; for the user table the same member lists
    // the pressures.
    EXPECT_EQ(equation.members[3].members.size(), 0u);

    UserDefinedEquation user;
    user.AppendPoint(0.25, 5.0);
    const NMeta::STypeValue userTree = NMeta::DescribeValueTree(user);
    ASSERT_EQ(userTree.bases.size(), 1u);
    const NMeta::STypeValue& pressures = userTree.bases[0].members[3];
    ASSERT_EQ(pressures.members.size(), 1u);
    EXPECT_EQ(pressures.members[0].value, CStr(L"0.25"));
    EXPECT_EQ(userTree.bases[0].members[2].display, CStr(3615));
}

}  // namespace VESTRA_TEST_FILE
