// The rules of the document window that need no window: the change record of the audit
// rule, the fitting of the caption and the choice of the document icon.
#include <gtest/gtest.h>

#include "core/files/FileSpec.h"
#include "storage/gui/container/CaptionFit.h"
#include "storage/gui/container/ChangeAudit.h"
#include "storage/gui/container/DocumentIcon.h"
#include "storage/reportservices/ObjectDescription.h"

namespace VESTRA_TEST_FILE {

namespace {

SDescriptionNode Leaf(const char* label, const char* value)
{
    SDescriptionNode node;
    node.label = CStr::FromUtf8(label);
    node.value = CStr::FromUtf8(value);
    node.shownValue = CStr::FromUtf8(std::string(value) + " g");
    return node;
}

SDescriptionNode Group(const char* label, std::vector<SDescriptionNode> items)
{
    SDescriptionNode node;
    node.label = CStr::FromUtf8(label);
    node.items = std::move(items);
    return node;
}

SDescriptionNode Document(std::vector<SDescriptionNode> groups)
{
    SDescriptionNode node;
    node.groups = std::move(groups);
    return node;
}

TEST(ChangeAuditTest, NothingChangedGivesNoText)
{
    const SDescriptionNode tree = Document({Group("Sample", {Leaf("Mass", "1.5")})});
    EXPECT_TRUE(DescribeChanges(tree, tree).IsEmpty());
}

TEST(ChangeAuditTest, AChangedValueIsWrittenUnderItsHeadingsOnce)
{
    const SDescriptionNode before = Document(
        {Group("Sample", {Leaf("Mass", "1.5"), Leaf("Density", "2"), Group("Tube", {Leaf("Volume", "9")})})});
    const SDescriptionNode after = Document(
        {Group("Sample", {Leaf("Mass", "1.6"), Leaf("Density", "3"), Group("Tube", {Leaf("Volume", "10")})})});
    EXPECT_EQ(DescribeChanges(before, after).ToUtf8(),
              "Sample\r\n"
              "  Mass: 1.5 g changed to 1.6 g\r\n"
              "  Density: 2 g changed to 3 g\r\n"
              "  Tube\r\n"
              "    Volume: 9 g changed to 10 g\r\n");
}

TEST(ChangeAuditTest, ComparedValuesDecideNotTheShownTexts)
{
    SDescriptionNode before = Document({Group("Sample", {Leaf("Mass", "1.5")})});
    SDescriptionNode after = before;
    after.groups[0].items[0].shownValue = CStr(u"1.50 g");
    EXPECT_TRUE(DescribeChanges(before, after).IsEmpty());
}

TEST(ChangeAuditTest, AddedAndRemovedItemsListTheirValues)
{
    const SDescriptionNode before = Document({Group("Log", {Leaf("Entry", "a"), Group("Old", {Leaf("X", "1")})})});
    const SDescriptionNode after =
        Document({Group("Log", {Leaf("Entry", "a"), Group("Old", {Leaf("X", "1")}), Leaf("Added", "2")})});
    EXPECT_EQ(DescribeChanges(before, after).ToUtf8(),
              "Added: Added\r\n"
              "Log\r\n"
              "  Added: 2 g (added)\r\n");
    EXPECT_EQ(DescribeChanges(after, before).ToUtf8(),
              "Removed: Added\r\n"
              "Log\r\n"
              "  Added: 2 g (removed)\r\n");

    const SDescriptionNode shorter = Document({Group("Log", {Leaf("Entry", "a")})});
    EXPECT_EQ(DescribeChanges(before, shorter).ToUtf8(),
              "Removed: Old\r\n"
              "Log\r\n"
              "  Old\r\n"
              "    X: 1 g (removed)\r\n");
}

TEST(CaptionFitTest, ShrinksToTheCompactedPathAndEndsWithTheBareName)
{
    const CFileSpec file(CStr(u"/data/samples/project-alpha/run-0042.smp"));
    const CStr full(CStr(u"/data/samples/project-alpha/run-0042.smp Instrument: Vestra 4850"));
    auto limit = [](int chars) {
        return [chars](const CStr& text) { return text.GetLength() <= chars; };
    };
    EXPECT_EQ(FitDocumentCaption(file, full, limit(200)), full);
    EXPECT_EQ(FitDocumentCaption(file, full, limit(50)), file.GetFullPath());
    const CStr compact = FitDocumentCaption(file, full, limit(30));
    EXPECT_EQ(compact, file.GetCompactPath(30));
    EXPECT_LE(compact.GetLength(), 30);
    // A compacted path at most 6 characters longer than the name gains nothing.
    EXPECT_EQ(FitDocumentCaption(file, full, limit(18)), CStr(u"run-0042.smp"));
}

TEST(DocumentIconTest, ServiceTestsAndProgramKindsChooseTheIcon)
{
    const FileAttrList descriptors = {SFileAttr(0, CStr(u"Vestra 4850"), 1), SFileAttr(0, CStr(u"Vestra 4810"), 2),
                                      SFileAttr(0, CStr(u"Q38"), 4), SFileAttr(0, CStr(u"Prep"), 5),
                                      SFileAttr(0, CStr(u"Other"), 7)};
    struct Case {
        std::uint16_t block;
        const char16_t* program;
        unsigned int icon;
    };
    const Case cases[] = {{1050, u"Vestra 4850", 200}, {1620, u"Q38", 200}, {300, u"Vestra 4850", 202},
                          {300, u"Vestra 4810", 201},  {300, u"Q38", 210},   {300, u"Prep", 219},
                          {300, u"Other", 200},        {300, u"vestra 4850", 200}, {300, u"", 200}};
    for (const Case& c : cases)
        EXPECT_EQ(ChooseDocumentIcon(c.block, CStr(c.program), descriptors), c.icon)
            << c.block << " " << CStr(c.program).ToUtf8();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
