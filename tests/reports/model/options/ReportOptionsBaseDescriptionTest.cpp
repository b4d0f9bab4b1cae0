// The member description of the report-options base: twelve members in their order,
// every one of the thirty selection slots listed, the nested overlay list.
#include <gtest/gtest.h>

#include <string>

#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "reports/model/overlay/OverlayList.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks the tree that the registered type description makes of a report-options section. Describe
// registers the overlay-list and options descriptions, finds the entry for the options base and
// runs it on a COptions object, whose report types are CNumberedReport objects. The tests then
// read labels, values and displays from the returned node, first for a reset section and then for
// one with two selected reports. Expected labels are built from numeric text ids.
class CNumberedReport : public CReportTypeBase {
public:
    CNumberedReport(CCoordSubset* owner, std::uint16_t number) : CReportTypeBase(owner, 0), m_number(number) {}
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetReportName() const override { return CStr(u"Report"); }
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(5000 + m_number); }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CNumberedReport"); }
    CStr GetOptionsTitle() const override { return CStr(u"Test"); }
    bool CanEdit() const override { return true; }

private:
    std::uint16_t m_number;
};

// Offers reports 103 and 104.
class COptions : public CReportOptionsBase {
public:
    COptions() : CReportOptionsBase(static_cast<Hub*>(nullptr))
    {
        std::vector<ReportTypeMaker> registry;
        // The braced list holds ints. Each becomes a 16-bit number that the maker captures by
        // value, so the makers stay valid after the loop.
        for (std::uint16_t number : {103, 104})
            registry.push_back([number](CCoordSubset* owner) { return new CNumberedReport(owner, number); });
        // The list has to be filled before a test selects anything, because AddSelectedReport
        // ignores a number that no listed type answers.
        m_reports.Build(registry, this);
        Reset();
    }
    std::uint16_t GetBlockId() const override { return 4990; }
    std::uint8_t GetVersion() const override { return 3; }
};

std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}

std::string WithNote(unsigned int name, unsigned int note)
{
    return Text(name) + " (" + Text(note) + ")";
}

// The node the base's description makes of the options.
NMeta::STypeValue Describe(const COptions& options)
{
    RegisterOverlayListDescription();
    // Turns a slot's number into its display: 0, an empty slot, gives text 3433, and 104 gives
    // "Report 104".
    RegisterReportOptionsBaseDescription([](int number) {
        return number == 0 ? CStr(3433u) : CStr::FromUtf8("Report " + std::to_string(number));
    });
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CReportOptionsBase)));
    NMeta::STypeValue tree;
    // The pointer is cast to the type that was looked up. An entry without a describe function
    // leaves the tree empty, which the member count in the tests then reports.
    if (description.describe)
        description.describe(NMeta::SMemberDesc{static_cast<const CReportOptionsBase*>(&options), {}}, tree);
    return tree;
}

}  // namespace

TEST(ReportOptionsBaseDescriptionTest, ResetSectionListsTwelveMembers)
{
    const COptions options;
    const NMeta::STypeValue tree = Describe(options);
    ASSERT_EQ(tree.members.size(), 12u);
    // The position here is the member's index: entry 1 is the slot list, entry 5 the title switch
    // and entry 7 the logo file.
    const std::string labels[] = {WithNote(3562, 3560), WithNote(3562, 9604), Text(9603),         Text(3554),
                                  Text(3555),           WithNote(3554, 3526), WithNote(3556, 3526), Text(3556),
                                  WithNote(3556, 3557), WithNote(3556, 3558), Text(3559),         Text(9605)};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(tree.members[i].label.ToUtf8(), labels[i]) << i;
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "0");
    const NMeta::STypeValue& slots = tree.members[1];
    ASSERT_EQ(slots.members.size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        // Slot labels count from 1, so index 0 is "1" and index 29 is "30".
        EXPECT_EQ(slots.members[i].label.ToUtf8(), std::to_string(i + 1));
        EXPECT_EQ(slots.members[i].value.ToUtf8(), "0");
    }
    EXPECT_EQ(tree.members[2].display, CStr(u"\"") + CStr(1898u) + CStr(u"\""));
    EXPECT_EQ(tree.members[5].display, CStr(1480u));  // title shown after reset
    EXPECT_EQ(tree.members[6].display, CStr(1480u));  // logo shown after reset
    EXPECT_EQ(tree.members[7].display.ToUtf8(), "\"orxlogo.emf\"");
    EXPECT_TRUE(tree.members[10].value.IsEmpty());
}

TEST(ReportOptionsBaseDescriptionTest, SelectedReportsFillTheFirstSlots)
{
    COptions options;
    // 104 goes in first although the section offers 103 first, so the slots must show the order of
    // selection.
    options.AddSelectedReport(104);
    options.AddSelectedReport(103);
    const NMeta::STypeValue tree = Describe(options);
    ASSERT_EQ(tree.members.size(), 12u);
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "2");
    const NMeta::STypeValue& slots = tree.members[1];
    ASSERT_EQ(slots.members.size(), 30u);
    EXPECT_EQ(slots.members[0].value.ToUtf8(), "104");
    EXPECT_EQ(slots.members[0].display.ToUtf8(), "Report 104");
    EXPECT_EQ(slots.members[1].display.ToUtf8(), "Report 103");
    EXPECT_EQ(slots.members[2].value.ToUtf8(), "0");
    EXPECT_EQ(slots.members[2].display, CStr(3433u));
}

}  // namespace VESTRA_TEST_FILE
