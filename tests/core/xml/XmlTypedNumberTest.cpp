/*
 * Builds small pugixml trees with the number writers and compares their raw printed form with the
 * exact text expected. A typed writer adds a named element with a type and a value child, the
 * plain writer an element with bare text, and neither adds anything when the parent is null.
 */
#include "core/xml/XmlTypedNumber.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace VESTRA_TEST_FILE {

namespace {

// Raw format adds no indentation or line breaks, so the result can be compared as one exact
// string.
std::string Xml(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

TEST(XmlTypedNumberTest, TypedDoubles)
{
    struct Case {
        double value;
        const char* text;
    };
    // The texts keep six significant digits: 1234567 becomes 1.23457e+06, and 0.00001 takes an
    // exponent where 0.0001 does not.
    const Case cases[] = {
        {0.1, "0.1"}, {1234567.0, "1.23457e+06"}, {-2.5, "-2.5"}, {0.0001, "0.0001"}, {0.00001, "1e-05"}, {42.0, "42"},
    };
    for (const Case& c : cases) {
        pugi::xml_document document;
        pugi::xml_node parent = document.append_child("sampleInformation");
        XmlWriteTypedDouble(parent, "insideDiameterOfTube", &c.value);
        EXPECT_EQ(Xml(parent), std::string("<sampleInformation><insideDiameterOfTube><type>float</type><value>") +
                                   c.text + "</value></insideDiameterOfTube></sampleInformation>")
            << c.value;
    }
}

TEST(XmlTypedNumberTest, IntegersAndPlainDoubles)
{
    pugi::xml_document document;
    pugi::xml_node parent = document.append_child("p");
    const int count = -7;
    XmlWriteTypedInt(parent, "count", &count);
    XmlWriteDouble(parent, "mass", 0.125);
    EXPECT_EQ(Xml(parent), "<p><count><type>int</type><value>-7</value></count><mass>0.125</mass></p>");
}

TEST(XmlTypedNumberTest, NothingWithoutParentOrNumber)
{
    pugi::xml_document document;
    pugi::xml_node parent = document.append_child("p");
    XmlWriteTypedDouble(parent, "none", nullptr);
    XmlWriteTypedInt(parent, "none", nullptr);
    EXPECT_EQ(Xml(parent), "<p/>");

    const double value = 1.0;
    const int count = 1;
    XmlWriteTypedDouble(pugi::xml_node(), "x", &value);  // an element another part did not create
    XmlWriteTypedInt(pugi::xml_node(), "x", &count);
    XmlWriteDouble(pugi::xml_node(), "x", value);
    EXPECT_EQ(Xml(document.first_child()), "<p/>");
    // A single top-level node shows that no element was attached to the document in place of its
    // null parent.
    EXPECT_EQ(document.first_child(), document.last_child());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
