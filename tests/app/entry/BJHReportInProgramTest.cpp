// The BJH and Dollimore-Heal report types in the started program: made open for the
// report-type catalogue at start, their options kept through a save, the sample's XML
// export naming the factor of its adsorptive, and, under the audit rule, a changed
// option recorded in the sample's log when its window saves it.
#include <QApplication>
#include <QMdiSubWindow>
#include <memory>
#include <pugixml.hpp>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/options/OptionFlags.h"
#include "core/xml/XmlElementWriter.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/options/ReportPrototypes.h"
#include "reports/poresize/BJHReportTypes.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/log/SampleLog.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "storage/gui/editors/Editor.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;

// Starts the program for each test and reaches the report types by number, either as the
// prototypes made at start or as the instances in a sample's own report list. The save test
// changes options on one sample, writes it, and reads them back from a second sample opened on the
// same file, which it then exports to XML. The audit test instead keeps one sample, changes it
// behind an open window and reads the sample's log. Start() has to succeed before any sample is
// made.
class BJHReportInProgramTest : public StartedProgramTest {
protected:
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((fixture / name).string())); }
    std::unique_ptr<CGasAdsSample> NewSample(const std::string& name)
    {
        return CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), SpecOf(name), 4);
    }
    static CBJHBaseReportType* Options(CGasAdsSample& sample, std::uint16_t number)
    {
        // Null when the list's entry is not a BJH-type report, so callers assert the result before
        // using it. The object belongs to the sample's list; the pointer is good only while the
        // sample lives.
        return dynamic_cast<CBJHBaseReportType*>(sample.GetReportOptions()->GetReportList().GetById(number));
    }
};

TEST_F(BJHReportInProgramTest, TheStartMakesTheFourReportTypesOpen)
{
    ASSERT_TRUE(Start()) << fixture.ReadLog();
    for (EGasAdsReportType row : {EGasAdsReportType::BJHAdsorption, EGasAdsReportType::BJHDesorption,
                                  EGasAdsReportType::DHAdsorption, EGasAdsReportType::DHDesorption})
        EXPECT_TRUE(HasGasAdsReportTypeFactory(row));
    for (std::uint16_t number : {106, 107, 120, 121}) {
        SCOPED_TRACE(number);
        const CBJHBaseReportType* prototype = nullptr;
        // A type with the right number but another class leaves the pointer null, which the
        // assertion below reports.
        for (const CReportTypeBase* type : GetReportPrototypes(kSampleDocumentType))
            if (type->GetReportNumber() == number)
                prototype = dynamic_cast<const CBJHBaseReportType*>(type);
        ASSERT_NE(prototype, nullptr);
        EXPECT_TRUE(prototype->IsOpen());
        EXPECT_TRUE(prototype->IsEnabled());
    }
}

TEST_F(BJHReportInProgramTest, ASampleKeepsItsBJHAndDollimoreHealOptionsThroughASave)
{
    ASSERT_TRUE(Start());
    const std::string name = "bjh.SMP";
    {
        // The block destroys the first sample before the file is opened again, so the values
        // checked later come from the file and not from a live object.
        std::unique_ptr<CGasAdsSample> sample = NewSample(name);
        ASSERT_TRUE(sample && sample->IsOpen());
        CBJHBaseReportType* bjh = Options(*sample, 107);
        CBJHBaseReportType* dh = Options(*sample, 120);
        ASSERT_NE(bjh, nullptr);
        ASSERT_NE(dh, nullptr);
        bjh->SetPoreRange(20.0, 2000.0);
        bjh->SetCorrection(CBJHCalc::KrukJaroniecSayari);
        bjh->GetPlot(4).graphKind = 8;
        dh->SetThicknessEquation(CThicknessFunction::Halsey);
        dh->GetFixedPoreTable().SetSize(4);
        ASSERT_TRUE(sample->Save(SpecOf(name)));
    }
    std::unique_ptr<CGasAdsSample> reopened = NewSample(name);
    ASSERT_TRUE(reopened && reopened->IsOpen());
    const CBJHBaseReportType* bjh = Options(*reopened, 107);
    const CBJHBaseReportType* dh = Options(*reopened, 120);
    ASSERT_NE(bjh, nullptr);
    ASSERT_NE(dh, nullptr);
    EXPECT_EQ(bjh->GetPoreDiameterMin().GetValue(), 20.0);
    EXPECT_EQ(bjh->GetPoreDiameterMax().GetValue(), 2000.0);
    EXPECT_EQ(bjh->GetCorrection(), CBJHCalc::KrukJaroniecSayari);
    EXPECT_EQ(bjh->GetPlot(4).graphKind, 8);
    EXPECT_EQ(dh->GetThicknessEquation(), CThicknessFunction::Halsey);
    EXPECT_EQ(dh->GetFixedPoreTable().GetCount(), 4);
    // Reports 106 and 121 were not touched above, so they must still hold their defaults: a change
    // to 107 or 120 does not spill over to its sibling.
    EXPECT_EQ(Options(*reopened, 106)->GetPoreDiameterMin().GetValue(), 17.0);
    EXPECT_EQ(Options(*reopened, 121)->GetThicknessEquation(), CThicknessFunction::HarkinsJura);

    // The export names the factor of the sample's own adsorptive.
    CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    pugi::xml_node options = writer.GetCurrent().append_child("reportOptions");
    // The report is appended under this node of the writer's document, so the writer must outlive
    // the nodes read below.
    bjh->WriteXml(writer, options);
    const pugi::xml_node report = options.child("report");
    EXPECT_STREQ(report.attribute("id").value(), "bjhdes");
    const CStr adsorptive = reopened->GetAnalysisAdsorptive()->GetAdsorptiveName();
    EXPECT_EQ(report.child("adsorbatePropertyFactor").child("value").text().as_double(),
              bjh->GetAdsorbatePropertyFactor(adsorptive))
        << adsorptive.ToUtf8();
}

TEST_F(BJHReportInProgramTest, UnderTheAuditRuleAChangedPoreMinimumIsOneLogEntry)
{
    ASSERT_TRUE(Start());
    const std::string name = "audited.SMP";
    std::unique_ptr<CGasAdsSample> sample = NewSample(name);
    ASSERT_TRUE(sample && sample->IsOpen());
    ASSERT_TRUE(sample->Save(SpecOf(name)));
    // Set only after the first save, so that just the window's save runs under the option.
    SetOption(8);
    // The sample stays owned by the unique_ptr, so the window has to be closed before the test
    // returns.
    auto* window = new CContainer(sample.get(), false);
    ASSERT_TRUE(window->CreateFrame());
    window->GetSubWindow()->show();
    QApplication::processEvents();
    ASSERT_FALSE(window->GetEditors().empty());
    // Counted once the window is up, so that entries made by opening it would not be taken for the
    // change's own.
    const std::size_t entriesBefore = sample->GetSampleLog()->GetCount();

    Options(*sample, 106)->SetPoreRange(25.0, 3000.0);
    // The option was set on the sample directly, past the editors, so an editor is marked modified
    // by hand to give the window something to save.
    window->GetEditors().front()->SetModified(true);
    EXPECT_TRUE(window->Save(false));
    // Cleared before the next assertion, since a failing ASSERT leaves the test at once and would
    // skip it.
    ClearOption(8);
    ASSERT_EQ(sample->GetSampleLog()->GetCount(), entriesBefore + 1);
    const std::string entry = sample->GetSampleLog()->GetEntries().back().GetText().ToUtf8();
    // The label is put together from three string resources in the form "name (a, b)".
    const std::string minimum = CStr(3642u).ToUtf8() + " (" + CStr(32680u).ToUtf8() + ", " + CStr(3549u).ToUtf8() + ")";
    // The change line: the option's name, the value before and the value now.
    const std::string line = CStr(LoadFormat(3664) % CStr::FromUtf8(minimum).ToWide() % L"17" % L"25").ToUtf8();
    EXPECT_NE(entry.find(line), std::string::npos) << entry;
    // Nothing else of the options changed.
    EXPECT_EQ(entry.find(CStr(3550u).ToUtf8()), std::string::npos) << entry;
    // Comes last because the checks above still use the sample the window shows.
    CloseWindow(window);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
