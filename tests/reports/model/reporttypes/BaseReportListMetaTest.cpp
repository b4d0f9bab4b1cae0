// The sub-report list in the reflection registry: an iterable of its sub-reports.
#include <gtest/gtest.h>

#include <typeindex>

#include "core/data/TypeRegistry.h"
#include "reports/model/reporttypes/BaseReportList.h"

namespace VESTRA_TEST_FILE {

namespace {

// A sub-report class that describes itself by its name.
class CNamedSubReport : public CBaseReport {
public:
    using CBaseReport::CBaseReport;
};

// Entries are described by their own class, so this class needs a registration of its own under
// its typeid.
void RegisterNamedSubReport()
{
    NMeta::SMemberInfo description;
    description.name = &NMeta::NoName;
    description.describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        // The cast has no runtime check; it holds because the description is registered for this
        // very class.
        const auto& report = *static_cast<const CNamedSubReport*>(desc.address);
        node.members.emplace_back(report.GetName(), report.GetName(), [] { return CStr(u" name"); });
        return node;
    };
    RegisterTypeDescription(std::type_index(typeid(CNamedSubReport)), std::move(description));
}

}  // namespace

TEST(BaseReportListMeta, DescribesEachSubReportByPositionAndEmptyEntriesByThePlaceholder)
{
    // Both descriptions must be registered before the tree is built, as it is put together from
    // them.
    RegisterBaseReportListDescription();
    RegisterNamedSubReport();
    // Slot 1 is never set and stays null. The list owns the two objects put into slots 0 and 2 and
    // deletes them.
    CBaseReportList list(3);
    list.SetAt(0, new CNamedSubReport(u"Pore Results"));
    list.SetAt(2, new CNamedSubReport(u"Goodness of Fit"));

    const NMeta::STypeValue tree = NMeta::DescribeValueTree(list);
    ASSERT_EQ(tree.members.size(), 3u);
    EXPECT_EQ(tree.members[0].label.Text(), u"1");
    ASSERT_EQ(tree.members[0].members.size(), 1u);
    EXPECT_EQ(tree.members[0].members[0].value.Text(), u"Pore Results");
    EXPECT_EQ(tree.members[1].label.Text(), u"2");
    // An empty entry keeps its place, so labels are the index plus one: slot 1 is "2" and shows
    // the placeholder instead of members.
    EXPECT_EQ(tree.members[1].value, NMeta::LoadElementName());
    EXPECT_EQ(tree.members[2].members[0].value.Text(), u"Goodness of Fit");
}

}  // namespace VESTRA_TEST_FILE
