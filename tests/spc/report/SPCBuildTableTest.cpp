// The build of an SPC report's sample list over sample files written here: one sample per
// step, the values and times of each, the chart order and the x values, and a build that
// recalculates without writing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "sample/base/SampleBase.h"
#include "spc/manager/MakeSPCData.h"
#include "spc/report/SPCBuildTable.h"
#include "spc/report/SPCSampleList.h"
#include "spc/report/SPCSampleOrder.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/DeclinedBuilds.h"
#include "storage/manager/FileManager.h"
#include "tests/spc/data/SPCSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace spc_test;

// The display side of the message log while it lives: every question answered No.
class CAnsweringNo : public CLogUIInterface {
public:
    explicit CAnsweringNo(std::vector<std::string>& shown) : m_shown(shown) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-spc-build-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        m_shown.push_back(text.ToUtf8());
        return CLogMessage::No;
    }

private:
    std::vector<std::string>& m_shown;
};

class SPCBuildTableTest : public SPCSampleTest {
protected:
    SPCBuildTableTest() : factory(&Manager()), list(&Manager())
    {
        list.Append(CGasLibSPCVariable(100, 760.0, 0.0));
        list.Append(CGasLibSPCVariable(106, 760.0, 0.0));
        variables.Append(CGasLibSPCVariable(106, 760.0, 0.0).Clone());
        variables.Append(CGasLibSPCVariable(100, 760.0, 0.0).Clone());
        samples.SetSources(&factory, &Manager());
    }

    // Runs the build to its end; the number of steps it took.
    int Build(int sortKind, bool force, bool write)
    {
        CInteruptFunc* step = samples.PrepareBuild(variables, sortKind, force, write, list).release();
        int steps = 0;
        while (step) {
            step = step->Run();
            ++steps;
        }
        return steps;
    }

    CGasLibMakeSPCData factory;
    CGasLibSPCVarList list;
    CGasLibSPCVarTable variables{true};
    CSPCSampleList samples;
};

TEST_F(SPCBuildTableTest, OneSamplePerStepThenTheChartOrder)
{
    WriteBETSample("late.SMP");
    WriteBETSample("early.SMP");
    // The second file is analysed 90 s before the first.
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("early.SMP"), 4);
        sample->GetGasAdsCollectedData()->SetEndTime(kEnd - 90);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    samples.GetFiles().Append(Spec("late.SMP"));
    samples.GetFiles().Append(Spec("early.SMP"));
    // Start, one step per sample, the end of the filling, the sort.
    EXPECT_EQ(Build(spc_sort::kMinutes, false, false), 1 + 2 + 1 + 1);
    ASSERT_EQ(samples.GetSampleCount(), 2);
    EXPECT_EQ(samples.GetResult(0).time, kEnd - 90);
    EXPECT_EQ(samples.GetResult(1).time, kEnd);
    EXPECT_DOUBLE_EQ(samples.GetXValue(spc_sort::kMinutes, 0), 1.0);
    EXPECT_DOUBLE_EQ(samples.GetXValue(spc_sort::kMinutes, 1), 2.5);
    EXPECT_TRUE(samples.IsValid(0, 0));
    EXPECT_DOUBLE_EQ(samples.GetValue(0, 0).GetValue(), 760.0);
    EXPECT_DOUBLE_EQ(samples.GetValue(1, 1).GetValue(), kMass);
    EXPECT_FALSE(samples.IsValid(0, 2));
    EXPECT_EQ(samples.GetEarliestTime(), kEnd - 90);
    EXPECT_EQ(samples.GetLatestTime(), kEnd);
}

TEST_F(SPCBuildTableTest, RecalculationWithoutWritingLeavesTheFilesAsTheyWere)
{
    WriteBETSample("a.SMP");
    const std::string block = BlockBytes("a.SMP", 578);
    const CStr attribute = Attribute("a.SMP", FileAttrId::Dirty);
    samples.GetFiles().Append(Spec("a.SMP"));
    Build(spc_sort::kByTime, true, false);
    EXPECT_TRUE(samples.IsValid(0, 0));
    EXPECT_EQ(BlockBytes("a.SMP", 578), block);
    EXPECT_EQ(Attribute("a.SMP", FileAttrId::Dirty), attribute);
}

TEST_F(SPCBuildTableTest, WithoutAFactoryASampleGetsNoValues)
{
    WriteBETSample("a.SMP");
    samples.SetSources(nullptr, &Manager());
    samples.GetFiles().Append(Spec("a.SMP"));
    Build(spc_sort::kByTime, false, false);
    ASSERT_EQ(samples.GetSampleCount(), 1);
    EXPECT_FALSE(samples.IsValid(0, 0));
    EXPECT_EQ(samples.GetResult(0).time, 0);
}

// A sample whose analysis did not complete (state 128: cancelled, or cut short) holds part
// of an isotherm: it is listed with its time, but none of its values is charted or counted,
// its time moves neither the first nor the last analysis, and each page's header names it
// as left out.
TEST_F(SPCBuildTableTest, AnIncompleteSampleIsLeftOutAndNamed)
{
    WriteBETSample("whole.SMP");
    WriteBETSample("cut.SMP");
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("cut.SMP"), 4);
        sample->GetGasAdsCollectedData()->SetEndTime(kEnd + 3600);
        sample->SetState(CSampleBase::kIncompleteState);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    ASSERT_EQ(Attribute("cut.SMP", FileAttrId::Status), CStr(u"128"));
    samples.GetFiles().Append(Spec("cut.SMP"));
    samples.GetFiles().Append(Spec("whole.SMP"));
    Build(spc_sort::kByTime, false, false);
    ASSERT_EQ(samples.GetSampleCount(), 2);
    // In time order: the whole one, then the cut one an hour later.
    EXPECT_FALSE(samples.GetResult(0).incomplete);
    EXPECT_TRUE(samples.IsValid(0, 0));
    EXPECT_TRUE(samples.IsValid(0, 1));
    EXPECT_TRUE(samples.GetResult(1).incomplete);
    EXPECT_EQ(samples.GetResult(1).time, kEnd + 3600);
    EXPECT_FALSE(samples.IsValid(1, 0));
    EXPECT_FALSE(samples.IsValid(1, 1));
    EXPECT_EQ(samples.GetEarliestTime(), kEnd);
    EXPECT_EQ(samples.GetLatestTime(), kEnd);

    CReportModel model;
    CReportTypeData* page = model.AddReportType(CStr(u"SPC Chart"));
    ASSERT_NE(page, nullptr);
    samples.WriteHeader(*page, true, CStr(u"Title"), false, CStr(), 1.0, 1.0);
    const auto* header = dynamic_cast<const CReportHeaderData*>(page->GetHeader());
    ASSERT_NE(header, nullptr);
    const CDataSetColumn* notes = header->FindColumn(kHeaderNotesColumn);
    ASSERT_NE(notes, nullptr);
    ASSERT_EQ(notes->GetStrings().size(), 1u);
    EXPECT_EQ(notes->GetStrings()[0], CStr(1496u) + CStr(LoadFormat(38402) % std::wstring(L"cut.SMP")));
    EXPECT_EQ(notes->GetStrings()[0].ToUtf8(),
              "Note: Left out of the charts and statistics, as their analyses did not complete: cut.SMP.");
}

TEST_F(SPCBuildTableTest, AllSamplesTakesTheSampleFilesOfTheFolder)
{
    // The program's own files are those of its family (attribute 0), as at start-up; a
    // folder's cache takes the list when it is made, so the samples get a folder of their own.
    Manager().SetAttributeList({SFileAttr(FileAttrId::Identity, CStr(u"4850"))});
    std::filesystem::create_directories(std::filesystem::path(Spec("sub").GetFullPath().ToUtf8()));
    WriteBETSample("sub/a.SMP");
    WriteBETSample("sub/b.SMP");
    WriteBETSample("sub/c.SMP");
    samples.GetFiles().Append(Spec("sub/gone.SMP"));
    const CStr folder = Spec("sub/a.SMP").GetDirectory();
    // Not a sample file: left out by its extension.
    std::filesystem::copy_file(std::filesystem::path(Spec("sub/a.SMP").GetFullPath().ToUtf8()),
                               std::filesystem::path(Spec("sub/a.BAK").GetFullPath().ToUtf8()));

    samples.RefreshFromDirectory(folder);
    EXPECT_EQ(samples.GetFiles().GetCount(), 1);

    samples.SetAllSamples(true);
    samples.RefreshFromDirectory(folder);
    std::vector<CStr> names;
    for (std::uint16_t i = 0; i < samples.GetFiles().GetCount(); ++i)
        names.push_back(samples.GetFiles()[i].GetFileName());
    std::sort(names.begin(), names.end(), [](const CStr& x, const CStr& y) { return x.CompareNoCase(y) < 0; });
    EXPECT_EQ(names, (std::vector<CStr>{CStr(u"a.SMP"), CStr(u"b.SMP"), CStr(u"c.SMP")}));
}

// Every sample of the folder with the flag set, after a No to building the folder's cache:
// 120 analysed samples and one without data (state 8, left out), 121 files. The samples
// the cache did not read are taken too (the one without data is left out whether the cache
// read it or not), and each gives the chart its own description. Answered No at the
// cache's question, the cache reads 101 files (or 103, with the two written through the
// program); declined earlier in the same action, it reads none and holds only the sample
// written through the program, the 119 copies and the copied-in sample without data not.
TEST_F(SPCBuildTableTest, AfterANoToTheCachesQuestionEverySampleOfTheFolderIsTaken)
{
    namespace fs = std::filesystem;
    Manager().SetAttributeList({SFileAttr(FileAttrId::Identity, CStr(u"4850"))});
    fs::create_directories(fs::path(Spec("elsewhere").GetFullPath().ToUtf8()));
    WriteBETSample("elsewhere/empty.SMP");
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("elsewhere/empty.SMP"), 4);
        sample->SetState(CSampleBase::kNoDataState);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    for (const bool declinedBefore : {false, true}) {
        SCOPED_TRACE(declinedBefore ? "declined earlier in the action" : "No to the question");
        const std::string folder = declinedBefore ? "declined" : "asked";
        fs::create_directories(fs::path(Spec(folder).GetFullPath().ToUtf8()));
        const std::string firstName = folder + "/s1000.SMP";
        WriteBETSample(firstName);
        {
            auto sample = CreateGasAdsSample(Manager(), Spec(firstName), 4);
            sample->GetSmpInfo()->SetSampleID(CStr(u"Silica lot 7"));
            ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
        }
        const fs::path first(Spec(firstName).GetFullPath().ToUtf8());
        for (int i = 1; i < 120; ++i)
            fs::copy_file(first, first.parent_path() / ("s" + std::to_string(1000 + i) + ".SMP"));
        fs::copy_file(fs::path(Spec("elsewhere/empty.SMP").GetFullPath().ToUtf8()), first.parent_path() / "empty.SMP");

        std::vector<std::string> shown;
        const std::shared_ptr<CLogger> saved = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<CAnsweringNo>(shown));
        {
            const CDeclinedBuildScope action;
            if (declinedBefore)
                CDeclinedBuildScope::NoteDeclined(Spec(firstName).GetLocation());
            samples.SetAllSamples(true);
            samples.RefreshFromDirectory(Spec(firstName).GetDirectory());
        }
        CLogger::Replace(saved);

        EXPECT_EQ(shown, declinedBefore ? std::vector<std::string>{} : std::vector<std::string>{CStr(1395u).ToUtf8()});
        std::vector<std::string> names;
        for (std::uint16_t i = 0; i < samples.GetFiles().GetCount(); ++i)
            names.push_back(samples.GetFiles()[i].GetFileName().ToUtf8());
        std::sort(names.begin(), names.end());
        ASSERT_EQ(names.size(), 120u);
        for (int i = 0; i < 120; ++i)
            EXPECT_EQ(names[static_cast<std::size_t>(i)], "s" + std::to_string(1000 + i) + ".SMP");

        Build(spc_sort::kByTime, false, false);
        ASSERT_EQ(samples.GetSampleCount(), 120);
        for (std::uint16_t i = 0; i < 120; ++i) {
            EXPECT_EQ(samples.GetResult(i).description.ToUtf8(), "Silica lot 7") << i;
            EXPECT_TRUE(samples.IsValid(i, 0)) << i;
        }
    }
}
}  // namespace

}  // namespace VESTRA_TEST_FILE
