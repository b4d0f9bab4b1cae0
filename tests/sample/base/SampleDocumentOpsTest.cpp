// The shell's sample operations as the sample documents install them.
#include <gtest/gtest.h>

#include "sample/base/SampleDocumentOpsInstall.h"
#include "storage/sections/SampleDocumentOps.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

using namespace sample_base_test;

namespace {

// A section that is no sample.
class CPlainSection : public CCoordSubset {
public:
    CPlainSection() : CCoordSubset(static_cast<Hub*>(nullptr)) {}
    std::uint16_t GetBlockId() const override { return 302; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
};

}  // namespace

TEST(SampleDocumentOpsTest, NewSampleTakesTheNextIdentifierAndTheDefaultAdvances)
{
    // A copy, not a reference, because the next line replaces the operations for the whole
    // program; the last line puts this copy back for the tests that follow.
    const SSampleDocumentOps saved = GetSampleDocumentOps();
    InstallSampleDocumentOps();
    const SSampleDocumentOps& ops = GetSampleDocumentOps();
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};

    CTestSample defaults(manager, SpecOf(folder / "default.smp"), 4);
    defaults.GetSampleIdSettings().m_runningNumber = 12;
    CTestSample sample(manager, SpecOf(folder / "000-012.SMP"), 4);
    sample.GetSampleIdSettings().m_runningNumber = 12;  // taken over from the default document
    sample.info.SetDescription(1, CStr(u"$"));

    EXPECT_TRUE(ops.isSample(sample));
    EXPECT_FALSE(ops.isSample(CPlainSection()));
    // From 12 the default document advances to 13 and answers with the identifier of the new
    // number.
    EXPECT_EQ(ops.advanceSampleId(defaults, true), CStr(u"000-013"));
    {
        // Reads the file through a separate document while defaults is still open, so 13 must have
        // been saved and not just set in memory.
        CTestSample reader(manager, SpecOf(folder / "default.smp"), 3);
        EXPECT_EQ(reader.GetSampleIdSettings().m_runningNumber, 13u);
    }
    // The sample is started from the default document before its texts are filled in. Its own
    // number is still 12, so the "$" in description 1 becomes 000-012 even though the default
    // already stands at 13.
    ops.initFromDefault(sample, defaults);
    ops.setIdentificationTexts(sample, CStr());
    EXPECT_EQ(sample.GetSampleID(), CStr(u"000-012"));
    EXPECT_EQ(sample.info.m_methodName, CStr(1833u));
    EXPECT_EQ(ops.state(sample), 8);
    EXPECT_EQ(ops.statusCode(sample), 5);
    // A section that is no sample gives 0 and not an error, so a caller can ask about any section.
    EXPECT_EQ(ops.state(CPlainSection()), 0);
    SetSampleDocumentOps(saved);
}
