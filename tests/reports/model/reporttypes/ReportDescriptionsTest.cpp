// Report objects in value trees: a sub-report by its switch, a report list by its report
// types in order, each described by its own class and named by its position.
#include "reports/model/reporttypes/ReportDescriptions.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "core/data/MemberDescribers.h"
#include "core/data/TypeRegistry.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/reporttypes/BaseReport.h"
#include "reports/model/reporttypes/ReportTypeBase.h"

namespace VESTRA_TEST_FILE {

namespace {

// A report type that describes itself by one named value.
class CNamedReportType : public CReportTypeBase {
public:
    // The cast gives the null owner a pointer type for the base constructor. This type stands
    // alone, without an owning section.
    explicit CNamedReportType(const char16_t* name) : CReportTypeBase(static_cast<CCoordSubset*>(nullptr), 0), m_name(name) {}
    std::uint16_t GetBlockId() const override { return 0; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return m_name; }
    CStr GetOptionsTitle() const override { return m_name; }
    bool CanEdit() const override { return false; }
    CStr GetReportName() const override { return m_name; }
    std::uint16_t GetReportNumber() const override { return 103; }

    // Public so that the registered describer, which is not a member, can read it.
    CStr m_name;
};

// Supplies the two parts a tree node needs: name gives the class's label text, and describe fills
// in the node's members from the object itself.
void RegisterNamedReportType()
{
    NMeta::SMemberInfo description;
    description.name = [] { return CStr(u"BET"); };
    description.describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        // The address comes without a checked type. The cast is valid because this describer is
        // registered only under the typeid of CNamedReportType.
        const auto& type = *static_cast<const CNamedReportType*>(desc.address);
        node.members.emplace_back(type.m_name, type.m_name, [] { return CStr(u"name"); });
        return node;
    };
    RegisterTypeDescription(std::type_index(typeid(CNamedReportType)), std::move(description));
}

// The switch is the only member shown; the name "Summary" does not appear. It is set to false so
// that the value "0" differs from the default state.
TEST(ReportDescriptions, ASubReportShowsItsSwitch)
{
    RegisterBaseReportDescription();
    CBaseReport report(u"Summary");
    report.SetSelected(false);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(report);
    ASSERT_EQ(tree.members.size(), 1u);
    EXPECT_EQ(tree.members[0].label, CStr(3634u));
    EXPECT_EQ(tree.members[0].value.Text(), u"0");
}

// Both entries are of one class, so their labels differ only by position: "1, BET" and "2, BET".
// Their order in the list therefore decides which is which, and the inner value "second" confirms
// it.
TEST(ReportDescriptions, AReportListShowsItsTypesByPositionAndOwnName)
{
    // The list and its entries have separate descriptions, and both must be in the registry before
    // the tree is built.
    RegisterReportListBaseDescription();
    RegisterNamedReportType();
    CReportListBase list;
    // Nothing else deletes the two report types, so the list has to own them. ASSERT_TRUE stops
    // the test if one was not accepted.
    list.SetOwning(true);
    ASSERT_TRUE(list.Add(new CNamedReportType(u"first")));
    ASSERT_TRUE(list.Add(new CNamedReportType(u"second")));
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(list);
    ASSERT_EQ(tree.members.size(), 2u);
    EXPECT_EQ(tree.members[0].label.Text(), u"1, BET");
    EXPECT_EQ(tree.members[1].label.Text(), u"2, BET");
    ASSERT_EQ(tree.members[1].members.size(), 1u);
    EXPECT_EQ(tree.members[1].members[0].value.Text(), u"second");
    // The list's own name is a string resource, looked up through the registry entry rather than
    // through the tree.
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CReportListBase))).name(), CStr(3635u));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
