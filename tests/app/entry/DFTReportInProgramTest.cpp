// The DFT report types in the started program: made open for the report-type catalogue
// at start, and their options kept through a save of the sample.
#include <memory>

#include "reports/model/options/ReportList.h"
#include "reports/model/options/ReportPrototypes.h"
#include "reports/poresize/DFTReportTypes.h"
#include "reports/poresize/DFTSubReports.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;

// Checks the DFT report types at two levels: the prototypes the start makes, and the instances a
// sample holds in its own report list. In the save test each of the three reports gets a different
// kind of change, the sample is written and destroyed, and a second sample on the same file must
// show the same values. Reports are found by number: 118 carries the regularization and result
// table changes, 125 the dual-model ones and 119 the sub-report selection.
class DFTReportInProgramTest : public StartedProgramTest {
protected:
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((fixture / name).string())); }
    std::unique_ptr<CGasAdsSample> NewSample(const std::string& name)
    {
        return CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), SpecOf(name), 4);
    }
    static CDFTReportType* Options(CGasAdsSample& sample, std::uint16_t number)
    {
        // The cast yields null for a report of another class, which is why each result is asserted
        // before its options are touched.
        return dynamic_cast<CDFTReportType*>(sample.GetReportOptions()->GetReportList().GetById(number));
    }
};

TEST_F(DFTReportInProgramTest, TheStartMakesTheThreeReportTypesOpen)
{
    ASSERT_TRUE(Start()) << fixture.ReadLog();
    for (EGasAdsReportType row :
         {EGasAdsReportType::DFTDualModel, EGasAdsReportType::DFTPoreSize, EGasAdsReportType::DFTSurfaceEnergy})
        EXPECT_TRUE(HasGasAdsReportTypeFactory(row));
    for (std::uint16_t number : {118, 119, 125}) {
        // Names the report number in a failure message, as the three rounds share the same
        // assertions.
        SCOPED_TRACE(number);
        const CDFTReportType* prototype = nullptr;
        for (const CReportTypeBase* type : GetReportPrototypes(kSampleDocumentType))
            if (type->GetReportNumber() == number)
                prototype = dynamic_cast<const CDFTReportType*>(type);
        ASSERT_NE(prototype, nullptr);
        EXPECT_TRUE(prototype->IsOpen());
    }
}

TEST_F(DFTReportInProgramTest, ASampleKeepsItsDFTOptionsThroughASave)
{
    ASSERT_TRUE(Start());
    const std::string name = "dft.SMP";
    {
        // This sample ends with the block, so the later reads can only be served by what Save
        // wrote.
        std::unique_ptr<CGasAdsSample> sample = NewSample(name);
        ASSERT_TRUE(sample && sample->IsOpen());
        CDFTReportType* pore = Options(*sample, 118);
        CDFTReportType* dual = Options(*sample, 125);
        CDFTReportType* energy = Options(*sample, 119);
        ASSERT_NE(pore, nullptr);
        ASSERT_NE(dual, nullptr);
        ASSERT_NE(energy, nullptr);
        pore->GetRegularization().SetType(8);
        // The static_cast needs sub-report 0 of report 118 to be the pore result table. Column 5
        // is set to 9 and read back through the same path.
        static_cast<CDFTPoreResultTable*>(pore->GetSubReports().GetAt(0))->GetColumns().SetColumn(5, 9);
        // The test makes no such file; only the stored path is compared after reopening.
        dual->SetDualSampleFile(CStr(u"/data/second.SMP"));
        dual->GetDualRelativePressure().Set(0.01, 0.6, 1);
        // Only sub-report 6 is deselected. Its neighbour 5 is checked after reopening and must
        // still be selected, which shows that the flags are kept one by one.
        energy->GetSubReports().GetAt(6)->SetSelected(false);
        ASSERT_TRUE(sample->Save(SpecOf(name)));
    }
    std::unique_ptr<CGasAdsSample> reopened = NewSample(name);
    ASSERT_TRUE(reopened && reopened->IsOpen());
    const CDFTReportType* pore = Options(*reopened, 118);
    const CDFTReportType* dual = Options(*reopened, 125);
    const CDFTReportType* energy = Options(*reopened, 119);
    ASSERT_NE(pore, nullptr);
    ASSERT_NE(dual, nullptr);
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(pore->GetRegularization().GetType(), 8);
    EXPECT_EQ(static_cast<const CDFTPoreResultTable*>(pore->GetSubReports().GetAt(0))->GetColumns().GetColumn(5), 9);
    EXPECT_EQ(dual->GetDualSampleFile(), CStr(u"/data/second.SMP"));
    // Of the three values set (0.01, 0.6, 1), the maximum stands for the range here.
    EXPECT_EQ(dual->GetDualRelativePressure().GetMax(), 0.6);
    EXPECT_FALSE(energy->GetSubReports().GetAt(6)->IsSelected());
    EXPECT_TRUE(energy->GetSubReports().GetAt(5)->IsSelected());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
