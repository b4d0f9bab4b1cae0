/*
 * Checks the XML elements the writer builds in its pugixml document, mostly by comparing them as
 * one-line text. NewDocument starts over with a root that holds a type element, and the Add calls
 * then append below the element they are given. Where their result is used here it is the new
 * element, so calls can be nested; given a missing element, they add nothing and return an empty
 * one. Numbers must not depend on the locale, and texts must survive saving and reading back.
 */
#include "core/xml/XmlElementWriter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

// The document as pugixml saves it by default, without the declaration line and with
// no indentation, so the shapes compare as one line.
std::string Serialised(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

class XmlElementWriterTest : public ::testing::Test {
protected:
    CXmlElementWriter m_writer;
    // Each call starts a new document, which makes nodes taken from the last one invalid, so keep
    // the result rather than call it again.
    pugi::xml_node Root() { return m_writer.NewDocument("GasAdsSample", "1.0").GetCurrent(); }
};

TEST_F(XmlElementWriterTest, NewDocumentNamesTypeAndVersionUnderRoot) {
    pugi::xml_node root = Root();
    EXPECT_STREQ(root.name(), "root");
    EXPECT_EQ(Serialised(m_writer.GetDocument()),
              "<root><type version=\"1.0\">GasAdsSample</type></root>");

    std::ostringstream saved;  // pugixml's defaults: declaration, indented
    m_writer.GetDocument().save(saved);
    EXPECT_EQ(saved.str(),
              "<?xml version=\"1.0\"?>\n<root>\n\t<type version=\"1.0\">GasAdsSample</type>\n</root>\n");
}

TEST_F(XmlElementWriterTest, NewDocumentTwiceKeepsOnlyTheSecond) {
    m_writer.AddData(Root(), "first");
    pugi::xml_node root = m_writer.NewDocument("ReportOptions", "2.1").GetCurrent();
    EXPECT_EQ(Serialised(m_writer.GetDocument()),
              "<root><type version=\"2.1\">ReportOptions</type></root>");
    // The current element must belong to the new document; the old root went with the first one.
    EXPECT_EQ(root, m_writer.GetDocument().first_child());
}

TEST_F(XmlElementWriterTest, ElementShapes) {
    pugi::xml_node root = Root();
    // The parent check shows that the call returned the element placed directly under root, not a
    // child made along with it, such as the max of a range.
    const auto check = [&](pugi::xml_node made, const char* expected) {
        EXPECT_EQ(made.parent(), root);
        EXPECT_EQ(Serialised(made), expected);
    };
    check(m_writer.AddData(root, "adsorptivePsatVsT"), "<data id=\"adsorptivePsatVsT\"/>");
    check(m_writer.AddParamBool(root, "enteredIP", true), "<paramBool id=\"enteredIP\" value=\"true\"/>");
    check(m_writer.AddParamBool(root, "applyChenYang", false), "<paramBool id=\"applyChenYang\" value=\"false\"/>");
    check(m_writer.AddRange(root, "relativePressure", 0.05, 0.3),
          "<range id=\"relativePressure\"><min>0.05</min><max>0.3</max></range>");
    check(m_writer.AddSelectList(root, "poreGeometry"), "<selectList id=\"poreGeometry\"/>");
    check(m_writer.AddTypedElement(root, "collectedData", "CollectedData"),
          "<collectedData><type>CollectedData</type></collectedData>");

    pugi::xml_node list = root.child("selectList");
    pugi::xml_node item = m_writer.AddSelectItem(list, "slit", "Slit (original H-K)", false);
    EXPECT_EQ(item.parent(), list);
    EXPECT_EQ(Serialised(item), "<item id=\"slit\" selected=\"false\">Slit (original H-K)</item>");
    EXPECT_EQ(Serialised(m_writer.AddSelectItem(list, "sphere", CStr(L"Sphere"), true)),
              "<item id=\"sphere\" selected=\"true\">Sphere</item>");

    // The result is not used here; taking the last child also shows that the element is appended
    // at the end.
    m_writer.AddStringValue(root, "mnemonic", "N2");
    EXPECT_EQ(Serialised(root.last_child()), "<mnemonic><type>string</type><value>N2</value></mnemonic>");
}

TEST_F(XmlElementWriterTest, NumbersAreWrittenLikeADefaultStreamInAnyLocale) {
    // A user's locale with a decimal comma must not reach the file.
    const std::locale savedGlobal = std::locale();
    // setlocale returns null where the locale is not installed, and std::locale would throw for
    // it, so the name is tried here first.
    const bool haveGerman = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (haveGerman) std::locale::global(std::locale("de_DE.UTF-8"));

    struct Case { double value; const char* text; };
    // Six significant digits with trailing zeros dropped, as %g does: 1234567 becomes 1.23457e+06,
    // while 123456 fits and stays plain. The exponent form also begins below 0.0001, and 0.1 + 0.2
    // loses its rounding error.
    const Case cases[] = {
        {0.05, "0.05"}, {0.3, "0.3"}, {1234567.0, "1.23457e+06"}, {1.0, "1"}, {-2.5, "-2.5"},
        {0.0001234, "0.0001234"}, {0.00001234, "1.234e-05"}, {123456.0, "123456"}, {0.1 + 0.2, "0.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatXmlNumber(c.value), c.text) << c.text;
    EXPECT_EQ(Serialised(m_writer.AddRange(Root(), "r", 1234567.0, -0.5)),
              "<range id=\"r\"><min>1.23457e+06</min><max>-0.5</max></range>");

    // std::locale::global also sets the C locale when given a named one, so setlocale has to
    // follow it. Both come before GTEST_SKIP, which returns from the test.
    std::locale::global(savedGlobal);
    std::setlocale(LC_ALL, "C.UTF-8");
    if (!haveGerman) GTEST_SKIP() << "de_DE.UTF-8 is not installed; checked in the C locale only";
}

TEST_F(XmlElementWriterTest, CStrTextsAreWrittenAsUtf8) {
    pugi::xml_node root = Root();
    const CStr text(u"Pr\u00FCfung \u00B0C \u4E2D \U0001F600");
    m_writer.AddStringValue(root, "description", text);
    // The literals are split after BC and B0 because a hex escape takes in every hex digit that
    // follows, here f and C. The last character is a surrogate pair in UTF-16 but one four-byte
    // sequence in UTF-8.
    EXPECT_EQ(Serialised(root.child("description")),
              "<description><type>string</type><value>Pr\xC3\xBC" "fung \xC2\xB0" "C \xE4\xB8\xAD \xF0\x9F\x98\x80"
              "</value></description>");
}

TEST_F(XmlElementWriterTest, TextsThatNeedEscapingRoundTrip) {
    pugi::xml_node root = Root();
    // XML does not allow ]]> as it stands in character data, so > needs escaping there too, and a
    // bare double quote would end the id attribute.
    const CStr text(u"a & b < c > d \"quoted\" 'single' \u00E9\u20AC \U0001F600 ]]>");
    const std::string narrowId = "id \"with\" <quotes> & 'apostrophes'";
    m_writer.AddStringValue(root, "note", text);
    m_writer.AddSelectItem(m_writer.AddSelectList(root, narrowId), narrowId, text, true);

    std::ostringstream saved;
    m_writer.GetDocument().save(saved);
    pugi::xml_document reread;
    ASSERT_TRUE(reread.load_string(saved.str().c_str())) << saved.str();
    pugi::xml_node rereadRoot = reread.child("root");
    EXPECT_EQ(CStr::FromUtf8(rereadRoot.child("note").child_value("value")), text);
    pugi::xml_node item = rereadRoot.child("selectList").child("item");
    EXPECT_EQ(rereadRoot.child("selectList").attribute("id").value(), narrowId);
    EXPECT_EQ(item.attribute("id").value(), narrowId);
    EXPECT_EQ(CStr::FromUtf8(item.child_value()), text);
    EXPECT_TRUE(item.attribute("selected").as_bool());
}

TEST_F(XmlElementWriterTest, WritingIntoAMissingElementDoesNothing) {
    pugi::xml_node root = Root();
    const std::string before = Serialised(m_writer.GetDocument());
    pugi::xml_node missing = root.child("reportOptions");
    ASSERT_TRUE(missing.empty());
    EXPECT_TRUE(m_writer.AddData(missing, "x").empty());
    EXPECT_TRUE(m_writer.AddParamBool(missing, "x", true).empty());
    EXPECT_TRUE(m_writer.AddRange(missing, "x", 1, 2).empty());
    // The empty list goes straight into AddSelectItem, so a missing element passes through nested
    // calls.
    EXPECT_TRUE(m_writer.AddSelectItem(m_writer.AddSelectList(missing, "x"), "y", "z", true).empty());
    EXPECT_TRUE(m_writer.AddTypedElement(missing, "x", "y").empty());
    m_writer.AddStringValue(missing, "x", CStr(L"y"));
    EXPECT_EQ(Serialised(m_writer.GetDocument()), before);
}

TEST_F(XmlElementWriterTest, FreshWriterHasNoCurrentElement) {
    CXmlElementWriter fresh;
    EXPECT_TRUE(fresh.GetCurrent().empty());
    EXPECT_TRUE(fresh.GetDocument().first_child().empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
