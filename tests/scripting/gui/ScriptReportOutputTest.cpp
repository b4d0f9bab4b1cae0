// The outputs of a script report document as a report model: names by output, the header
// from the script's second control set, the failed run's error output, and the warning
// without a window when there is nothing.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/Logger.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "scripting/gui/ScriptReportOutput.h"
#include "ui/frames/MdiClient.h"
#include "scripting/report/PyScript.h"
#include "scripting/report/ScriptReportDocument.h"
#include "scripting/report/ScriptReportModel.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDROutput.h"

namespace VESTRA_TEST_FILE {

namespace {

// A document of one script; its errors go to a user-defined report type's report part.
class CFakeScriptReport : public IUDRScriptReportDocument {
public:
    // The text becomes the whole script of the job; an empty one is used with noJob set, where no
    // script is built.
    explicit CFakeScriptReport(const char16_t* script) : m_script(script) {}

    const CFileSpec& GetFileSpec() const override { return m_file; }
    // Keeps the calls in order, so a test can check that busy went on first, then off, and nothing
    // more.
    void SetBusy(bool busy) override { busyCalls.push_back(busy); }
    CReport& GetReport() override { return m_report; }
    // A new job with its own empty output on each call, and with no samples or earlier results
    // behind it. With noJob set it answers null, the case of a document that has nothing to run.
    std::shared_ptr<CUDRScript> PrepareScript() override
    {
        if (noJob)
            return nullptr;
        return std::make_shared<NGasAds::CPyScript>(std::make_shared<CUDRSubReport>(), CStr(), m_script,
                                                     std::vector<std::shared_ptr<NGasAds::CPyScript::SData>>{},
                                                     std::vector<NGasAds::CPyScript::ResultsList>{},
                                                     NGasAds::CPyScript::ResultsList{});
    }

    std::vector<bool> busyCalls;
    bool noJob = false;

private:
    CStr m_script;
    // The path has 65 characters, more than the 54 allowed in the title, so the compact form
    // really has to drop something.
    CFileSpec m_file{CStr(u"/data/reports/a-rather-long-folder-name/another-level/pores.pyrpt")};
    // The cast gives the null its pointer type; the report type stands here without any sample
    // data.
    NGasAds::CUDRType m_report{static_cast<CCoordSubset*>(nullptr), 0};
};

// The names in the model's own order, which the expected lists rely on.
std::vector<std::u16string> Names(const CReportModel& model)
{
    std::vector<std::u16string> names;
    // The declaration is also the loop's condition: the walk ends at the first null, so the model
    // has to answer null for the index after its last report.
    for (std::size_t i = 0; CReportTypeData* report = model.GetReportTypeAt(i); ++i)
        names.push_back(report->GetName().Text());
    return names;
}

// The program's own text for an id. Expected names are built from it, so the tests do not repeat
// the wording.
std::u16string Kind(unsigned int id)
{
    return CStr(id).Text();
}

// Only the difference before and after a run counts, as other frames may be open already.
std::size_t ReportFrames()
{
    return GetReportFrames().size();
}

}  // namespace

// A name used once stays as it is. Two outputs of one name but different kinds get the kind
// appended; several of one name and kind get the kind and a number counted from 1, so three graphs
// 'R' end in 1, 2 and 3.
TEST(ScriptReportOutput, OutputsOfOneNameAreToldApartByKindAndOrdinal)
{
    struct SCase {
        const char16_t* script;
        std::vector<std::u16string> names;
    };
    const std::u16string graph = Kind(3041);
    const std::u16string table = Kind(2099);
    const SCase cases[] = {
        {u"graph('R', 'x', 'y').add('c', [1, 2], [3, 4])\r\ntable('R').addtable('t').addcolumn('h', [1])\r\n",
         {u"R (" + graph + u")", u"R (" + table + u")"}},
        {u"for i in range(3):\r\n    graph('R', 'x', 'y').add('c', [1, 2], [3, i])\r\n",
         {u"R (" + graph + u" 1)", u"R (" + graph + u" 2)", u"R (" + graph + u" 3)"}},
        {u"graph('Alone', 'x', 'y').add('c', [1], [2])\r\n", {u"Alone"}},
    };
    for (const SCase& c : cases) {
        // A new document for each case, because the recorded busy calls would otherwise add up.
        CFakeScriptReport document(c.script);
        const std::shared_ptr<CReportModel> model = MakeScriptReportModel(document);
        EXPECT_EQ(Names(*model), c.names);
        EXPECT_EQ(document.busyCalls, (std::vector<bool>{true, false}));
        // The title is a fixed text followed by the path, and only the path is held to 54
        // characters.
        EXPECT_EQ(model->GetTitle().Text(), CStr(2656u).Text() + document.GetFileSpec().GetCompactPath(54).Text());
        EXPECT_LE(document.GetFileSpec().GetCompactPath(54).GetLength(), 54);
    }
}

// The header takes the report options of the script's second control set.
TEST(ScriptReportOutput, HeaderComesFromTheSecondControlSet)
{
    // The first set is present but empty, so a title found in the header can only have come from
    // the second set.
    CFakeScriptReport document(
        u"_control.append({'set id': 'main', 'control set': []})\r\n"
        u"_control.append({'set id': 'options', 'control set': [\r\n"
        u"    {'type': 'text', 'id': 'report title', 'value': 'Pore study'},\r\n"
        u"    {'type': 'checkbox', 'id': 'show title', 'value': True}]})\r\n"
        u"graph('G', 'x', 'y').add('c', [1, 2], [3, 4])\r\n");
    const std::shared_ptr<CReportModel> model = MakeScriptReportModel(document);
    ASSERT_EQ(Names(*model), std::vector<std::u16string>{u"G"});
    // The header comes back as a more general type; the cast gives null for another kind of
    // header, and the assertion then stops the test before the pointer is used.
    auto* header = dynamic_cast<CReportHeaderData*>(model->GetReportTypeAt(0)->GetHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetTitleItem()->GetText().Text(), u"Pore study");
    EXPECT_TRUE(header->IsTitleShown());
    // No control of the set speaks of a logo, so it stays off.
    EXPECT_FALSE(header->IsLogoShown());
    EXPECT_GE(header->GetParameterRows() + header->GetParameterPair(), 1) << "the date and time";
    EXPECT_GE(model->GetReportTypeAt(0)->GetItems().GetCount(), 2u) << "the header, then the graph";
}

// A script that wrote to its error stream leaves its error output only; a run without a
// job still writes one report (its header).
TEST(ScriptReportOutput, FailedRunStillWritesItsFirstOutput)
{
    // The graph is added before the script writes to its error stream, so the single report
    // expected below shows that output made earlier is dropped as well.
    CFakeScriptReport document(
        u"import sys\r\ngraph('G', 'x', 'y').add('c', [1], [2])\r\nsys.stderr.write('broken')\r\n");
    const std::shared_ptr<CReportModel> model = MakeScriptReportModel(document);
    // An assertion, because the next line takes the first name without asking whether there is
    // one.
    ASSERT_EQ(model->GetReportTypes().GetCount(), 1u);
    EXPECT_EQ(Names(*model)[0], CStr(3070u).Text());

    // The script text plays no part here: with noJob set PrepareScript answers null before using
    // it.
    CFakeScriptReport nothing(u"");
    nothing.noJob = true;
    EXPECT_EQ(MakeScriptReportModel(nothing)->GetReportTypes().GetCount(), 1u);
}

TEST(ScriptReportOutput, NothingGivesTheWarningAndNoWindow)
{
    // Report windows opened by the run land in this area. It is local, so the global pointer to it
    // has to be cleared before the test ends.
    QMdiArea area;
    SetViewFrameMdiArea(&area);
    // A fresh logger starts with no pending messages, so the count of 1 below belongs to this run;
    // the previous one is put back at the end.
    const std::shared_ptr<CLogger> previous = CLogger::Replace();
    const std::size_t framesBefore = ReportFrames();
    // The script runs without an error but makes no graph or table, so there is nothing to show.
    CFakeScriptReport empty(u"x = 1\r\n");
    EXPECT_FALSE(RunScriptReport(nullptr, empty));
    EXPECT_EQ(CLogger::Get()->GetPendingCount(), 1u) << "warning 1568";
    EXPECT_EQ(ReportFrames(), framesBefore);

    CFakeScriptReport one(u"graph('G', 'x', 'y').add('c', [1], [2])\r\n");
    EXPECT_TRUE(RunScriptReport(nullptr, one));
    EXPECT_EQ(ReportFrames(), framesBefore + 1);
    // The windows go while the area still exists. subWindowList returns a list of its own, so
    // deleting a window does not disturb the loop.
    for (QMdiSubWindow* window : area.subWindowList())
        delete window;
    SetViewFrameMdiArea(nullptr);
    CLogger::Replace(previous);
}

}  // namespace VESTRA_TEST_FILE
