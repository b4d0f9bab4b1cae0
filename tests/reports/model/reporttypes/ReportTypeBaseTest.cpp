// The report-type base: a section of its owner with an error list, available by its
// program option flag.
#include <gtest/gtest.h>

#include "core/options/OptionFlags.h"
#include "reports/model/reporttypes/ReportTypeBase.h"

namespace VESTRA_TEST_FILE {

namespace {

// The smallest section that can own a report type. The cast gives the null hub a pointer type, so
// the section stands without one.
class COwnerSection : public CCoordSubset {
public:
    COwnerSection() : CCoordSubset(static_cast<Hub*>(nullptr)) {}
    std::uint16_t GetBlockId() const override { return 4800; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
};

// The report type under test. Its storage overrides are fixed results, as nothing here reads or
// writes a record.
class CTestReportType : public CReportTypeBase {
public:
    CTestReportType(CCoordSubset* owner, std::uint32_t optionIndex) : CReportTypeBase(owner, optionIndex) {}
    std::uint16_t GetReportNumber() const override { return 103; }
    CStr GetReportName() const override { return CStr(u"Test"); }
    std::uint16_t GetBlockId() const override { return 4801; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CTestReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Test"); }
    bool CanEdit() const override { return canEdit; }
    unsigned int GetEditorTemplateId() const override { return editorTemplate; }
    // Both are public so that a test can change them on an existing object. With the default
    // template of 0, the type offers no options even though it can be edited.
    bool canEdit = true;
    unsigned int editorTemplate = 0;
};

// Restores an option flag the test changes.
class OptionGuard {
public:
    // The state is taken before the test changes it, so the guard has to be created ahead of the
    // first SetOption or ClearOption.
    explicit OptionGuard(int index) : m_index(index), m_was(IsOptionSet(index)) {}
    // Runs on every way out of the test, including an early return from a failed assertion, so
    // that later tests find the flag as it was.
    ~OptionGuard() { m_was ? SetOption(m_index) : ClearOption(m_index); }

private:
    int m_index;
    bool m_was;
};

}  // namespace

// Joins the two sides of the base: a parent and option index from the section side, and the
// collected errors from the report side.
TEST(ReportTypeBase, IsASectionOfItsOwnerWithAnErrorList)
{
    COwnerSection owner;
    CTestReportType type(&owner, 3);
    EXPECT_EQ(type.GetParent(), &owner);
    EXPECT_EQ(type.GetOptionIndex(), 3u);
    EXPECT_TRUE(type.ErrorNoSampleData());
    EXPECT_EQ(type.GetErrors()[0].Text(), u"1001-  INTERNAL ERROR: No sample data items passed to class CTestReportType");
}

TEST(ReportTypeBase, IsEnabledWhileItsOptionFlagIsSet)
{
    constexpr int kFlag = 21;
    OptionGuard guard(kFlag);
    COwnerSection owner;
    CTestReportType type(&owner, kFlag);
    // The flag is changed after construction, so IsEnabled must look it up on each call and not
    // remember it from the constructor.
    SetOption(kFlag);
    EXPECT_TRUE(type.IsEnabled());
    ClearOption(kFlag);
    EXPECT_FALSE(type.IsEnabled());
}

// Such an index must give false instead of reading outside the flags.
TEST(ReportTypeBase, AnIndexBeyondTheFlagsIsNeverEnabled)
{
    COwnerSection owner;
    // 28 is the nearest index tried beyond the flags. The other two become negative as 32-bit
    // signed ints, so a signed check against the upper limit alone would let them through.
    for (std::uint32_t index : {28u, 0x80000000u, 0xFFFFFFFFu}) {
        CTestReportType type(&owner, index);
        EXPECT_FALSE(type.IsEnabled()) << index;
    }
}

// An editor without a template has nothing to open, and a template without an editor is not used,
// so both conditions must hold.
TEST(ReportTypeBase, OffersOptionsOnlyWithAnEditorAndItsTemplate)
{
    struct Case {
        bool canEdit;
        unsigned int editorTemplate;
        bool hasOptions;
    };
    COwnerSection owner;
    for (const Case& c : {Case{true, 5144, true}, Case{false, 5144, false}, Case{true, 0, false}}) {
        // Option index 0 plays no part here; HasOptions is varied only through the two fields.
        CTestReportType type(&owner, 0);
        type.canEdit = c.canEdit;
        type.editorTemplate = c.editorTemplate;
        EXPECT_EQ(type.HasOptions(), c.hasOptions) << c.canEdit << ' ' << c.editorTemplate;
    }
}

}  // namespace VESTRA_TEST_FILE
