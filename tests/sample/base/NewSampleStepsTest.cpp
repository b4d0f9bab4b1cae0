// The steps the file commands take with sample documents, and the sample test the
// sample documents install for the file layer's windows.
#include <gtest/gtest.h>

#include "sample/base/NewSampleSteps.h"
#include "storage/sections/SampleDocumentOps.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace sample_base_test;

namespace {

// A section that is no sample.
class CPlainSection : public CCoordSubset {
public:
    // Built with a null Hub, so the section needs no document behind it and serves purely as the
    // non-sample case for the steps below.
    CPlainSection() : CCoordSubset(static_cast<Hub*>(nullptr)) {}
    std::uint16_t GetBlockId() const override { return 302; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
};

}  // namespace

TEST(NewSampleSteps, NewSampleTakesTheNextIdentifierAndTheDefaultAdvances)
{
    // The installed operations are shared by the whole program, so a copy is kept here and put
    // back on the last line. The checks in between are all EXPECT, which go on after a failure, so
    // the restore is still reached.
    const SSampleDocumentOps saved = GetSampleDocumentOps();
    InstallSampleDocumentTest();
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};

    CTestSample defaults(manager, SpecOf(folder / "default.smp"), 4);
    defaults.GetSampleIdSettings().m_runningNumber = 12;
    CTestSample sample(manager, SpecOf(folder / "000-012.SMP"), 4);
    sample.GetSampleIdSettings().m_runningNumber = 12;  // taken over from the default document
    sample.info.SetDescription(1, CStr(u"$"));

    EXPECT_TRUE(IsSampleDocument(sample));
    EXPECT_FALSE(IsSampleDocument(CPlainSection()));
    // The running number moves from 12 to 13, and the new identifier comes back as text.
    EXPECT_EQ(AdvanceDefaultSampleId(defaults, true), CStr(u"000-013"));
    {
        // A second document opened on the same file sees 13, which shows that the advance reached
        // the disk and not just the memory of defaults.
        CTestSample reader(manager, SpecOf(folder / "default.smp"), 3);
        EXPECT_EQ(reader.GetSampleIdSettings().m_runningNumber, 13u);
    }
    StartSampleFromDefault(sample);
    ApplySampleIdentification(sample, CStr());
    // The sample keeps its own number 12 although the default document has moved on to 13, so the
    // "$" in its first description becomes 000-012, the same as its file name.
    EXPECT_EQ(sample.GetSampleID(), CStr(u"000-012"));
    EXPECT_EQ(sample.info.m_methodName, CStr(1833u));
    EXPECT_EQ(SampleStateOf(sample), 8);
    EXPECT_EQ(SampleStatusCodeOf(sample), 5);
    EXPECT_EQ(SampleStateOf(CPlainSection()), 0);
    CPlainSection plain;
    // With a section that is no sample there is no number to advance, and the answer is an empty
    // text.
    EXPECT_EQ(AdvanceDefaultSampleId(plain, true), CStr());
    SetSampleDocumentOps(saved);
}

}  // namespace VESTRA_TEST_FILE
