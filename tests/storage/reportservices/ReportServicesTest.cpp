/*
 * Covers two services: descriptions of sections chosen by dynamic type, and report destinations
 * made by a factory. A describer has to be registered for a section's exact class before
 * DescribeObject is called on it. A destination is edited on a clone, and Assign then carries the
 * edited values into another one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "storage/reportservices/ObjectDescription.h"
#include "storage/reportservices/ReportDestEditing.h"
#include "storage/sections/CoordSubset.h"

namespace VESTRA_TEST_FILE {

namespace {

// The least a concrete section needs: the overrides report success without touching the stream,
// and the title is the one value the describer reads.
class CDescribedSection : public CCoordSubset {
public:
    CDescribedSection() : CCoordSubset(static_cast<Hub*>(nullptr)) {}
    std::uint16_t GetBlockId() const override { return 4711; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr title{u"first"};
};

class CUndescribedSection : public CDescribedSection {};

TEST(ObjectDescriptionTest, DescribesByDynamicType)
{
    // The static_cast in the function relies on the lookup by exact type: a section of another
    // class, even a derived one, is not handed to it.
    RegisterObjectDescriber<CDescribedSection>([](const CCoordSubset& section) {
        SDescriptionNode node;
        node.label = CStr(u"Title");
        node.value = static_cast<const CDescribedSection&>(section).title;
        node.shownValue = node.value;
        return node;
    });
    const CDescribedSection described;
    const SDescriptionNode node = DescribeObject(described);
    EXPECT_EQ(node.value.Text(), u"first");
    EXPECT_TRUE(node.IsLeaf());
    EXPECT_TRUE(HasObjectDescriber(described));

    // A derived type without its own function is not described by its base's.
    const CUndescribedSection undescribed;
    EXPECT_FALSE(HasObjectDescriber(undescribed));
    // Callers that may meet a class without a describer have to ask HasObjectDescriber first,
    // because DescribeObject throws.
    EXPECT_THROW(DescribeObject(undescribed), std::bad_function_call);
}

TEST(ReportDestTest, MadeDestinationsAreTheStoredRecordAndEditedOnCopies)
{
    const auto screen = MakeReportDest();
    EXPECT_EQ(screen->GetDestination(), kDestinationScreen);
    EXPECT_EQ(screen->GetFileSpec().GetFullPath().Text(), u"*.rep");
    EXPECT_EQ(screen->GetCopies(), 1);

    const auto withFile = MakeReportDest(CFileSpec(u"/data/sample"));
    // A name without an extension is left alone; the *.rep pattern above stands in only where no
    // file was given.
    EXPECT_EQ(withFile->GetFileSpec().GetFullPath().Text(), u"/data/sample");
    EXPECT_EQ(MakeReportDest(CFileSpec(u"/data/sample.REP"))->GetFileSpec().GetExtension().Text(), u".REP");

    auto copy = withFile->Clone();
    // The clone owns its own file specification, so the new path must not reach withFile.
    copy->SetFilePath(CStr(u"/out/x.rep"));
    EXPECT_EQ(withFile->GetFileSpec().GetFullPath().Text(), u"/data/sample");
    auto assigned = MakeReportDest();
    assigned->Assign(*copy);
    EXPECT_EQ(assigned->GetFileSpec().GetFullPath().Text(), u"/out/x.rep");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
