// The demo's service-test template, as the build wrote it into the program folder's
// template folder and as the writer makes it anew: a repeat around 70 store-recording
// steps of three channels into "Continuous", a script that passes the run's trial, the
// file-name code "DS" and the report list of a log report, a data report (table, graph,
// 1-D statistics) and a summary with one result.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/records/Script4810.h"
#include "scripts/records/ScriptRecordFrame.h"
#include "scripts/records/ScriptRecordReader.h"
#include "scripts/steps/RepeatStartStep.h"
#include "scripts/steps/StoreRecordingStep.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptList.h"
#include "service/summary/ScrRptSummary.h"
#include "service/summary/ScrRptSummaryVar.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "tests/support/EnvironmentPath.h"
#include "tests/support/TempFolder.h"
#include "tools/demotemplate/DemoTemplateWriter.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

// The run's script buffer and the recordings the analyser keeps.
constexpr std::uint32_t kRunBufferBytes = 1024000;
constexpr std::size_t kMostRecordings = 128;

std::vector<std::int16_t> ChannelsOf(const CScrAnlStoreRecording& store)
{
    std::vector<std::int16_t> channels;
    for (std::size_t i = 0; i < store.data.flags.size(); ++i)
        if (store.data.flags[i] != 0)
            channels.push_back(static_cast<std::int16_t>(i));
    return channels;
}

std::uint16_t U16At(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

class DemoTemplateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The writer registers the script steps and the service-test file types.
        TempFolder scratch;
        ASSERT_EQ(demotemplate::WriteDemoTemplate(scratch.Path()), "");
    }

    std::unique_ptr<CScrSample> Open(const fs::path& file)
    {
        return std::make_unique<CScrSample>(CScrServiceTestKind::kAnalyser, &manager,
                                            CFileSpec(CStr::FromUtf8(file.string())), 3, false);
    }

    // Everything the demo relies on, checked on one file.
    void CheckTemplate(const fs::path& file)
    {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(fs::exists(file));
        // The program's own files are the ones its file lists show.
        CFAttrGroup attributes;
        ASSERT_TRUE(manager.PeekAttributes(CFileSpec(CStr::FromUtf8(file.string())), attributes));
        EXPECT_EQ(attributes.GetValue(FileAttrId::Identity), CStr(u"4850"));
        auto document = Open(file);
        ASSERT_TRUE(document->IsOpen());
        ASSERT_TRUE(document->IsComplete());
        EXPECT_EQ(document->GetState(), CSampleBase::kNoDataState);
        EXPECT_EQ(document->GetSampleInfo()->m_codeText, CStr(u"DS"));
        CheckScript(document->GetAnalysisCond()->GetScript());
        CheckReports(document->GetScrReportOpt()->GetList());
    }

    static void CheckScript(const CScrAnlScript& script)
    {
        ASSERT_EQ(script.GetStepCount(), 72);
        const auto* repeat = dynamic_cast<const CScrAnlRepeatStart*>(script.GetStep(0));
        ASSERT_NE(repeat, nullptr);
        EXPECT_EQ(repeat->repeatKind, CScrAnlRepeatStart::kCounted);
        EXPECT_EQ(repeat->repeatCount, 1);
        EXPECT_TRUE(CScrAnlScript::IsBlockStop(*script.GetStep(71)));
        for (std::uint16_t i = 1; i <= 70; ++i) {
            const auto* store = dynamic_cast<const CScrAnlStoreRecording*>(script.GetStep(i));
            ASSERT_NE(store, nullptr) << i;
            EXPECT_EQ(store->data.name, CStr(u"Continuous")) << i;
            EXPECT_EQ(ChannelsOf(*store), (std::vector<std::int16_t>{0, 15, 16})) << i;
        }
        // One recording of the three channels.
        const CRecordingRegistry& registry = script.GetRecordingRegistry();
        ASSERT_EQ(registry.GetCount(), 1u);
        EXPECT_EQ(registry.GetAt(0)->name, CStr(u"Continuous"));
        EXPECT_EQ(registry.GetAt(0)->channels.size(), 3u);

        // The run's trial: it fits the buffer and declares few recordings; the compiled
        // script stores 70 rows of three channels inside one counted repeat.
        CScrScript4810 trial(kRunBufferBytes);
        EXPECT_EQ(script.WriteBinary(trial), 1);
        EXPECT_FALSE(trial.IsOverflow());
        EXPECT_FALSE(trial.HasTooManyRecordings());
        EXPECT_LE(registry.GetCount(), kMostRecordings);
        CScrRecordReader reader(trial.GetBytes(), trial.GetUsedLength());
        SScrRecord record;
        int stores = 0;
        int repeatDepth = 0;
        std::vector<std::int32_t> controls;
        while (reader.Next(record) == CScrRecordReader::kRecord) {
            if (record.opcode == ScrFrame::kRepeatStartCounted) {
                EXPECT_EQ(U16At(record.payload), 1);
                ++repeatDepth;
            } else if (record.opcode == ScrFrame::kRepeatStop) {
                --repeatDepth;
            } else if (record.opcode == ScrFrame::kStoreRecording) {
                ++stores;
                EXPECT_EQ(repeatDepth, 1);
                EXPECT_EQ(U16At(record.payload + 2), 3);
                EXPECT_EQ(static_cast<std::int16_t>(U16At(record.payload + 10)), 15);
            }
        }
        EXPECT_EQ(stores, 70);
        EXPECT_EQ(repeatDepth, 0);
        EXPECT_EQ(reader.GetOffset(), trial.GetUsedLength());
    }

    static void CheckReports(const CScrRptList& list)
    {
        ASSERT_EQ(list.GetCount(), 3);
        EXPECT_EQ(list.GetAt(0)->GetKind(), CScrRpt::kLog);
        ASSERT_EQ(list.GetAt(1)->GetKind(), CScrRpt::kData);
        ASSERT_EQ(list.GetAt(2)->GetKind(), CScrRpt::kSummary);
        EXPECT_EQ(list.CountEnabled(), 3);
        const auto& data = static_cast<const CScrRptData&>(*list.GetAt(1));
        EXPECT_EQ(data.tableName, CStr(u"Continuous"));
        std::vector<std::uint16_t> kinds;
        for (const auto& item : data.GetItems())
            kinds.push_back(item->GetKind());
        EXPECT_EQ(kinds, (std::vector<std::uint16_t>{0, 1, 2}));
        const auto& summary = static_cast<const CScrRptSummary&>(*list.GetAt(2));
        ASSERT_EQ(summary.subReports.size(), 1u);
        ASSERT_EQ(summary.variables.size(), 1u);
        EXPECT_EQ(summary.variables[0]->tableName, CStr(u"Continuous"));
    }

    CFileManager manager{CStr(u"4850"), true};
};

TEST_F(DemoTemplateTest, TheBuildWroteTheTemplateIntoTheTemplateFolder)
{
    CheckTemplate(PathFromEnvironment("VESTRA_PROGRAM_DIR") / "service" / "template" / "Demo store.SVT");
}

TEST_F(DemoTemplateTest, TheWriterMakesTheTemplateAndLeavesNothingElse)
{
    TempFolder folder;
    const fs::path target = folder.Path() / "template";
    ASSERT_EQ(demotemplate::WriteDemoTemplate(target), "");
    // Written again over an existing template: still the one file and nothing beside it.
    ASSERT_EQ(demotemplate::WriteDemoTemplate(target), "");
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(target))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Demo store.SVT"});
    CheckTemplate(target / "Demo store.SVT");
}

TEST_F(DemoTemplateTest, AFolderThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    TempFolder folder;
    const fs::path blocked = folder.Path() / "file";
    { std::ofstream(blocked) << "x"; }
    EXPECT_NE(demotemplate::WriteDemoTemplate(blocked / "template"), "");
    EXPECT_FALSE(fs::exists(blocked / "template"));
}

TEST_F(DemoTemplateTest, RunFilesMadeFromTheTemplateStartWithItsCode)
{
    TempFolder folder;
    ASSERT_EQ(demotemplate::WriteDemoTemplate(folder.Path()), "");
    auto document = Open(folder.Path() / "Demo store.SVT");
    CFileSpec spec;
    std::uint16_t counter = 0;
    document->MakeFileName(spec, &counter, CStr(u"DEMO"), CStr::FromUtf8(folder.Path().string()));
    EXPECT_EQ(spec.GetFileName(), CStr(u"DSDEMO00000.SVT"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
