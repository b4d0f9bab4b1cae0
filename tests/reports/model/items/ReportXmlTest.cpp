// The XML elements of a report model.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"

namespace VESTRA_TEST_FILE {

TEST(ReportXml, ModelReportsAndTextsElementByElement)
{
    CReportModel model;
    // Titles go in as UTF-16 and come out as UTF-8: U+00C5 becomes the two bytes C3 85.
    model.SetTitle(u"Reports of \u00c5.SMP");
    CReportTypeData* first = model.AddReportType(u"key-one");
    first->SetTitle(u"Isotherm & <Table>");
    first->AddTextItem()->SetText(u"Line \u00b5");
    // A text item without text must still write its element, or the items in the export would no
    // longer match those of the report.
    first->AddTextItem()->SetText(u"");
    CReportTypeData* second = model.AddReportType(u"key-two");
    second->SetTitle(u"Empty");
    const double values[] = {1.5};
    model.NewDataSetColumn()->GetObject()->SetValues(values, 1);  // columns write no element

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("root");
    model.WriteXml(root);

    pugi::xml_node element = root.first_child();
    ASSERT_STREQ(element.name(), "reportmodel");
    // The model adds exactly one element to the parent it is given, and that element has no
    // attributes.
    EXPECT_FALSE(element.next_sibling());
    EXPECT_FALSE(element.first_attribute());

    pugi::xml_node child = element.first_child();
    EXPECT_STREQ(child.name(), "title");
    // The value is wrapped in a std::string because EXPECT_EQ on two character pointers compares
    // addresses, not text.
    EXPECT_EQ(std::string(child.text().get()), "Reports of \xc3\x85.SMP");

    child = child.next_sibling();
    EXPECT_STREQ(child.name(), "reporttype");
    // The ampersand and the angle brackets appear plain here: pugixml holds the unescaped value in
    // the tree and escapes it on saving.
    EXPECT_EQ(std::string(child.attribute("name").value()), "Isotherm & <Table>");
    EXPECT_FALSE(child.attribute("name").next_attribute());
    pugi::xml_node item = child.first_child();
    EXPECT_STREQ(item.name(), "text");
    EXPECT_EQ(std::string(item.text().get()), "Line \xc2\xb5");
    item = item.next_sibling();
    EXPECT_STREQ(item.name(), "text");
    EXPECT_EQ(std::string(item.text().get()), "");
    EXPECT_FALSE(item.next_sibling());

    child = child.next_sibling();
    EXPECT_STREQ(child.name(), "reporttype");
    EXPECT_EQ(std::string(child.attribute("name").value()), "Empty");
    // A report without items still appears, as an element with its name and no children. Being the
    // last child, it also shows that the data set column left nothing behind it.
    EXPECT_FALSE(child.first_child());
    EXPECT_FALSE(child.next_sibling());
}

// Reports were added untitled, so the export named none of them: each carries the name it
// was added under (a repeated one numbered as in the window), and a report read from an
// older file, which has no title, its name.
TEST(ReportXml, EveryReportIsNamedInTheExport)
{
    CReportModel model;
    model.AddReportType(u"Summary Report");
    model.AddReportType(u"BET Surface Area Report")->AddTextItem()->SetText(u"BET");
    // The name is already taken, so this report gets a numbered title while the first keeps its
    // own unchanged.
    model.AddReportType(u"Summary Report");
    EXPECT_EQ(model.GetReportTypeAt(0)->GetTitle(), CStr(u"Summary Report"));
    EXPECT_EQ(model.GetReportTypeAt(2)->GetTitle(), CStr(u"Summary Report (2)"));

    pugi::xml_document document;
    model.WriteXml(document);
    std::vector<std::string> names;
    // Asking for the children by name skips the title element, which comes before the reports.
    for (const pugi::xml_node report : document.child("reportmodel").children("reporttype"))
        names.emplace_back(report.attribute("name").value());
    EXPECT_EQ(names, (std::vector<std::string>{"Summary Report", "BET Surface Area Report", "Summary Report (2)"}));

    // Built directly and not through the model, this report never gets a title, so the export has
    // to fall back to the name it was made with.
    const CReportTypeData untitled(CStr(u"Isotherm Tabular Report"));
    pugi::xml_document read;
    untitled.WriteXml(read);
    EXPECT_STREQ(read.child("reporttype").attribute("name").value(), "Isotherm Tabular Report");
}

TEST(ReportXml, EmptyModelAndNullParent)
{
    CReportModel model;
    pugi::xml_document document;
    model.WriteXml(document);
    pugi::xml_node element = document.child("reportmodel");
    ASSERT_TRUE(element);
    // Even a model with no title and no reports writes its title element, and nothing after it.
    EXPECT_STREQ(element.first_child().name(), "title");
    EXPECT_FALSE(element.first_child().next_sibling());

    model.WriteXml(pugi::xml_node());  // nothing to write into: nothing happens
}

}  // namespace VESTRA_TEST_FILE
