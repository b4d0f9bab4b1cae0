/*
 * Checks the thickness curves against fixed numbers: the five closed-form equations, the user's
 * table of points, the texts shown for each type, the two-byte stored type and the XML output. A
 * curve is built from its type, which also sets its parameters a, b and c; a table then takes its
 * points through SetPoints before Evaluate can answer. Two results stand for no answer: 0.0 from
 * Halsey at negligible, negative or NaN pressure and from an unknown type, and -1.0 from a table
 * or from Broekhoff-de Boer without a solution. Each test builds its own curves, so the tests can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/thickness/ThicknessFunction.h"
#include "core/text/Str.h"
#include "core/xml/XmlElementWriter.h"

namespace VESTRA_TEST_FILE {

namespace {

using EType = CThicknessFunction::EType;

// Sizes the vector first and then fills it by index, so an empty list gives a vector of no
// elements.
CNumVector<double> Vec(const std::vector<double>& values)
{
    CNumVector<double> v(static_cast<unsigned>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        v[i] = values[i];
    return v;
}

// One curve type with its expected thicknesses at the five pressures; the tolerance is relative, a
// fraction of each expected value.
struct SCurveCase {
    EType type;
    double tolerance;
    double expected[5];
};

// Raw format leaves out indentation and line breaks, so the XML can be compared as one exact
// string.
std::string XmlText(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace

TEST(ThicknessFunction, DefaultCurvesAtHandCheckedPressures)
{
    const double x[5] = {0.05, 0.1, 0.3, 0.5, 0.9};
    // Carbon black at 0.5 can be checked by hand: 0.88 * 0.25 + 6.45 * 0.5 + 2.98 = 6.425.
    // Broekhoff-de Boer has a looser tolerance because its thickness is found by Newton iteration
    // and not by a direct formula.
    const SCurveCase cases[] = {
        {CThicknessFunction::Halsey, 1e-12,
         {4.198409297103151, 4.582921824731231, 5.687415012367998, 6.835422992716259, 12.799957773582758}},
        {CThicknessFunction::HarkinsJura, 1e-12,
         {3.237153888254145, 3.678312202306954, 5.012201661520927, 6.462000858614995, 13.244120292550814}},
        {CThicknessFunction::CarbonBlack, 1e-12, {3.3047, 3.6338, 4.9942, 6.425, 9.4978}},
        {CThicknessFunction::BroekhoffDeBoer, 1e-9,
         {3.3734189999543145, 3.8112912129762955, 5.109984906576293, 6.499491189083264, 14.290839194770047}},
        {CThicknessFunction::KrukJaroniecSayari, 1e-12,
         {4.550484386244945, 5.037495885469364, 6.446597595431784, 7.899046723437917, 14.140463793328385}},
    };
    for (const SCurveCase& c : cases) {
        const CThicknessFunction curve(c.type);
        EXPECT_TRUE(curve.IsValid());
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(curve.Evaluate(x[i]), c.expected[i], c.expected[i] * c.tolerance)
                << "type " << c.type << " at " << x[i];
    }
}

TEST(ThicknessFunction, EdgesOfTheClosedForms)
{
    const CThicknessFunction halsey(CThicknessFunction::Halsey);
    // Pressures too small to matter, negative ones and NaN give exactly 0.0, so callers get no NaN
    // from the logarithm here.
    EXPECT_EQ(halsey.Evaluate(1e-11), 0.0);
    EXPECT_EQ(halsey.Evaluate(-0.5), 0.0);
    EXPECT_EQ(halsey.Evaluate(std::nan("")), 0.0);
    // At 1.0 the logarithm is 0, so -5 / 0 is infinite and so is its power. At 1.5 the quotient is
    // about -12.3, and a negative base with the exponent 0.333 gives NaN.
    EXPECT_TRUE(std::isinf(halsey.Evaluate(1.0)));
    EXPECT_TRUE(std::isnan(halsey.Evaluate(1.5)));

    const CThicknessFunction harkins(CThicknessFunction::HarkinsJura);
    // The logarithm drops out at 1.0, which leaves (13.99 / 0.034) ^ 0.5 = 20.28.
    EXPECT_NEAR(harkins.Evaluate(1.0), 20.284737815295866, 20.284737815295866 * 1e-12);

    const CThicknessFunction carbon(CThicknessFunction::CarbonBlack);
    // The carbon black polynomial has no logarithm, so zero pressure is an ordinary input and
    // gives the constant term.
    EXPECT_EQ(carbon.Evaluate(0.0), 2.98);

    CThicknessFunction bdb(CThicknessFunction::BroekhoffDeBoer);
    // At 1.0 the iteration settles on a negative root; the test pins that number, so a change of
    // start value or step would show here.
    EXPECT_NEAR(bdb.Evaluate(1.0), -6.690390118322834, 6.690390118322834 * 1e-9);
    bdb.a = 2.0;
    // With a positive a, both terms of the equation are negative while the left side, log10(1 /
    // 0.5) = 0.301, is positive: no root exists and the answer is -1.0.
    EXPECT_EQ(bdb.Evaluate(0.5), -1.0);

    const CThicknessFunction unknown(static_cast<EType>(7));
    EXPECT_FALSE(unknown.IsValid());
    EXPECT_EQ(unknown.Evaluate(0.5), 0.0);
}

TEST(ThicknessFunction, BroekhoffDeBoerNeverHangs)
{
    // Parameters for which Newton's method does not settle from either start.
    CThicknessFunction bdb(CThicknessFunction::BroekhoffDeBoer);
    bdb.b = 0.0;
    bdb.c = 0.0;
    bdb.a = -1.0;
    // The inputs include NaN, both infinities and a tiny pressure, since a loop that waits only
    // for convergence might not end on them.
    for (double x : std::vector<double>{0.0, 1.0, 2.0, std::nan(""), INFINITY, -INFINITY, 1e-300})
        (void)bdb.Evaluate(x);  // returns; the value does not matter here
    bdb.a = std::nan("");
    // A NaN or infinite parameter must end in the same -1.0 as an equation without a root, not in
    // a NaN thickness.
    EXPECT_EQ(bdb.Evaluate(0.5), -1.0);
    bdb.a = -16.11;
    bdb.b = INFINITY;
    EXPECT_EQ(bdb.Evaluate(0.5), -1.0);
}

TEST(ThicknessFunction, UserTableAnswersWithinItsEnds)
{
    CThicknessFunction table(CThicknessFunction::UserTable);
    EXPECT_EQ(table.a, 0.0);
    EXPECT_EQ(table.b, 0.0);
    EXPECT_EQ(table.c, 0.0);
    EXPECT_FALSE(table.IsValid());
    // Without points a table answers -1.0, where an unknown type answers 0.0.
    EXPECT_EQ(table.Evaluate(0.3), -1.0);

    table.SetPoints(Vec({0.1, 0.5}), Vec({4.0, 8.0}));
    EXPECT_TRUE(table.IsValid());
    // The lower end has a small tolerance: 1e-8 below the first pressure still answers about 4.0,
    // while 2e-7 below it is outside. The upper end itself belongs to the table and gives its
    // exact thickness.
    EXPECT_NEAR(table.Evaluate(0.1 - 1e-8), 4.0, 1e-6);
    EXPECT_EQ(table.Evaluate(0.1 - 2e-7), -1.0);
    EXPECT_EQ(table.Evaluate(0.6), -1.0);
    EXPECT_EQ(table.Evaluate(0.5), 8.0);
}

TEST(ThicknessFunction, ShrunkenTableNeverAnswersFromOldPoints)
{
    CThicknessFunction table(CThicknessFunction::UserTable);
    table.SetPoints(Vec({0.1, 0.5}), Vec({4.0, 8.0}));
    ASSERT_TRUE(table.IsValid());

    // One point is too few for a curve. Even its own pressure, 0.2, must give -1.0; an answer near
    // 5.0 would come from the earlier points, since 0.2 lies between 0.1 and 0.5.
    table.SetPoints(Vec({0.2}), Vec({5.0}));
    EXPECT_FALSE(table.IsValid());
    EXPECT_EQ(table.Evaluate(0.2), -1.0);

    table.SetPoints(CNumVector<double>(), CNumVector<double>());
    EXPECT_FALSE(table.IsValid());
    EXPECT_EQ(table.Evaluate(0.3), -1.0);
}

TEST(ThicknessFunction, NamesAndDisplayTexts)
{
    EXPECT_EQ(ThicknessEquationName(0), "Halsey");
    EXPECT_EQ(ThicknessEquationName(1), "Harkins-Jura");
    EXPECT_EQ(ThicknessEquationName(2), "carbon-black-stsa");
    EXPECT_EQ(ThicknessEquationName(3), "broekhoff-de-boer");
    EXPECT_EQ(ThicknessEquationName(4), "Reference");
    EXPECT_EQ(ThicknessEquationName(5), "Kruk-Jaroniec-Sayari");
    // Numbers outside the known types, negative ones included, give an empty name.
    EXPECT_EQ(ThicknessEquationName(7), "");
    EXPECT_EQ(ThicknessEquationName(-1), "");

    EXPECT_EQ(ThicknessFieldText(1), CStr(8783) + L" 1");
    EXPECT_EQ(ThicknessFieldText(3), CStr(3433));
    EXPECT_EQ(ThicknessTypeText(3), CStr(8773));
    EXPECT_EQ(ThicknessTypeText(4), CStr(3615));
    EXPECT_EQ(ThicknessTypeText(6), CStr(3433));
    // Guards the comparisons above: if the texts failed to load, both sides would be empty and
    // still equal.
    EXPECT_FALSE(CStr(8773).IsEmpty());
}

TEST(ThicknessFunction, StoredTypeSelection)
{
    struct SCase {
        std::string bytes;
        EType before;
        EType after;
    };
    // The type is stored in two bytes, low byte first. Values that match no type, such as 6 or
    // 0x0105, leave the target as it was; the second shows that the high byte counts, as 5 alone
    // would be valid. An empty stream ends as Halsey. The explicit lengths keep the zero bytes in
    // the strings.
    const SCase cases[] = {
        {std::string("\x03\x00", 2), CThicknessFunction::Halsey, CThicknessFunction::BroekhoffDeBoer},
        {std::string("\x06\x00", 2), CThicknessFunction::HarkinsJura, CThicknessFunction::HarkinsJura},
        {std::string("\x05\x01", 2), CThicknessFunction::HarkinsJura, CThicknessFunction::HarkinsJura},
        {std::string(), CThicknessFunction::KrukJaroniecSayari, CThicknessFunction::Halsey},
    };
    for (const SCase& c : cases) {
        std::istringstream in(c.bytes);
        EType target = c.before;
        ReadThicknessType(in, target);
        EXPECT_EQ(target, c.after);
    }
    std::ostringstream out;
    WriteThicknessType(out, CThicknessFunction::KrukJaroniecSayari);
    // Only the low 16 bits are written: 0x12345 becomes 0x2345, stored as 45 23.
    WriteThicknessType(out, static_cast<EType>(0x12345));
    EXPECT_EQ(out.str(), std::string("\x05\x00\x45\x23", 4));
}

TEST(ThicknessFunction, XmlCurvesAndSelectionList)
{
    CXmlElementWriter writer;
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("r");

    CThicknessFunction(CThicknessFunction::Halsey).WriteXml(writer, root);
    // Each call appends its element to the root, so the last child is the curve just written.
    EXPECT_EQ(XmlText(root.last_child()),
              "<thicknessCurve><type>Halsey</type>"
              "<param0><type>float</type><value>-5</value></param0>"
              "<param1><type>float</type><value>3.54</value></param1>"
              "<param2><type>float</type><value>0.333</value></param2></thicknessCurve>");

    CThicknessFunction table(CThicknessFunction::UserTable);
    table.SetPoints(Vec({0.1, 0.5}), Vec({4.0, 8.25}));
    // A table writes its points in place of the three parameters.
    table.WriteXml(writer, root);
    EXPECT_EQ(XmlText(root.last_child()),
              "<thicknessCurve><type>Reference</type>"
              "<point><relativePressure>0.1</relativePressure><thickness>4</thickness></point>"
              "<point><relativePressure>0.5</relativePressure><thickness>8.25</thickness></point>"
              "</thicknessCurve>");

    CThicknessFunction unknown(static_cast<EType>(7));
    unknown.a = 1.5;
    unknown.WriteXml(writer, root);
    // An unknown type still writes its parameters, under an empty type name; b and c show the 0
    // they start with.
    EXPECT_EQ(XmlText(root.last_child()),
              "<thicknessCurve><type></type>"
              "<param0><type>float</type><value>1.5</value></param0>"
              "<param1><type>float</type><value>0</value></param1>"
              "<param2><type>float</type><value>0</value></param2></thicknessCurve>");

    WriteThicknessEquationList(writer, root, CThicknessFunction::BroekhoffDeBoer);
    // The list has its own order, not that of the type numbers, and marks one item as selected.
    EXPECT_EQ(XmlText(root.last_child()),
              "<selectList id=\"thicknessEquation\">"
              "<item id=\"ref\" selected=\"false\">Reference</item>"
              "<item id=\"kjs\" selected=\"false\">Kruk-Jaroniec-Sayari</item>"
              "<item id=\"hal\" selected=\"false\">Halsey</item>"
              "<item id=\"hj\" selected=\"false\">Harkins-Jura</item>"
              "<item id=\"bdb\" selected=\"true\">broekhoff-de-boer</item>"
              "<item id=\"cbs\" selected=\"false\">carbon-black-stsa</item>"
              "</selectList>");
}

}  // namespace VESTRA_TEST_FILE
