// The run of the user-defined report: which report keys it prepares, the scripts of the
// enabled configurations and their outputs as the report's pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "reports/framework/isodata/GADList.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRApprovalAsk.h"
#include "scripting/udr/UDRApprovals.h"
#include "scripting/udr/UDRState.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

std::unique_ptr<NGasAds::CUDRType> MakeType()
{
    return std::make_unique<NGasAds::CUDRType>(static_cast<CCoordSubset*>(nullptr), 0);
}

void Configure(NGasAds::CUDRType& type, int index, std::int32_t script, bool enabled, const char16_t* title = nullptr)
{
    NGasAds::SUDRConfig& config = *type.GetGasAdsState().configs[static_cast<std::size_t>(index)];
    config.enabled = enabled ? 1 : 0;
    config.scriptId = script;
    if (title != nullptr)
        config.title = CStr(title);
}

// The last page of the report, written as the generator writes it: the cells of its tables.
std::vector<std::vector<std::string>> LastPageColumns(NGasAds::CUDRType& type)
{
    table_read_back::SReportPage page;
    GADList none;
    type.WritePage(type.GetPageCount() - 1, page.model, page.page, none, nullptr);
    const std::vector<CReportTableData*> tables = table_read_back::Tables(*page.page);
    return tables.size() == 1 ? table_read_back::Columns(*tables[0]) : std::vector<std::vector<std::string>>{};
}

const std::vector<std::vector<std::string>> kNotApprovedPage{{"Foreign: not run, not approved on this computer"}};

// The approved scripts of a user of its own.
class UDRTypeRun : public ::testing::Test {
protected:
    void SetUp() override { platform::SetRegistryFile(m_folder / "registry.ini"); }
    void TearDown() override
    {
        UDRApprovalAskerHook() = nullptr;
        platform::SetRegistryFile(platform::ProgramFolder() / "registry.ini");
    }

    // A script that leaves a file behind when it runs, and draws a graph.
    CStr MarkingScript(const char* mark) const
    {
        const std::string path = (m_folder / mark).generic_string();
        return CStr::FromUtf8("open(r'" + path + "', 'w').close()\r\ngraph('G', 'x', 'y').add('c', [1, 2], [3, 4])\r\n");
    }
    bool Ran(const char* mark) const { return std::filesystem::exists(m_folder / mark); }

    TempFolder m_folder;
};

// Answers the question as told and keeps what it was asked.
struct SAsker {
    bool run = false;
    std::vector<SUDRApprovalRequest> asked;

    void Install()
    {
        UDRApprovalAskerHook() = [this](const SUDRApprovalRequest& request) {
            asked.push_back(request);
            return run;
        };
    }
};

// What the message log showed, and as which kind (3: a warning box, which takes the keyboard
// and closes with Enter or Esc; 1 and 2: a modeless message window).
struct SShownMessage {
    std::string text;
    int kind;
};

class CShownKinds : public CLogUIInterface {
public:
    explicit CShownKinds(std::vector<SShownMessage>& shown) : m_shown(shown) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-udr-run-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int kind, CWnd*, int) override
    {
        m_shown.push_back({text.ToUtf8(), kind});
        return 0;
    }

private:
    std::vector<SShownMessage>& m_shown;
};

}  // namespace

// A script that raises: one warning box for the whole run, which names each failing script
// and its report (the configuration's title, else the report's name) and whose traceback
// names the script's file, not "<string>".
TEST_F(UDRTypeRun, AScriptErrorIsOneWarningNamingTheScriptAndItsReport)
{
    auto type = MakeType();
    CUDRScripts& scripts = *type->GetGasAdsState().scripts;
    const std::int32_t broken =
        scripts.AddScript(CStr(u"Broken.py"), CStr(u"x = 1\r\n\r\n\r\nraise ValueError('no isotherm')\r\n"));
    const std::int32_t other = scripts.AddScript(CStr(u"Other.py"), CStr(u"y = [][1]\r\n"));
    Configure(*type, 0, broken, true, u"Pores");
    Configure(*type, 2, other, true);
    ASSERT_TRUE(ApproveUDRScript(scripts.GetScriptText(broken)));
    ASSERT_TRUE(ApproveUDRScript(scripts.GetScriptText(other)));
    std::vector<SShownMessage> shown;
    const std::shared_ptr<CLogger> saved = CLogger::Replace();
    CLogger::Get()->AttachUI(std::make_unique<CShownKinds>(shown));
    GADList none;
    const bool ran = type->DoInitReport(none, 0);
    CLogger::Replace(saved);
    EXPECT_TRUE(ran);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, 3);
    const std::string& text = shown[0].text;
    const std::size_t first = text.find("The script \"Broken.py\" of the report \"Pores\" stopped with this error:");
    const std::size_t second =
        text.find("The script \"Other.py\" of the report \"User-Defined Report\" stopped with this error:");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second) << text;
    EXPECT_NE(text.find("File \"Broken.py\", line 4"), std::string::npos) << text;
    EXPECT_NE(text.find("ValueError: no isotherm"), std::string::npos) << text;
    EXPECT_NE(text.find("File \"Other.py\", line 1"), std::string::npos) << text;
    EXPECT_EQ(text.find("<string>"), std::string::npos) << text;
    // The error page, which a PDF or a printout carries without the box, says the same.
    ASSERT_EQ(type->GetPageCount(), 1);
    EXPECT_EQ(type->GetPageTitle(0), CStr(u"User-Defined Report - Errors"));
    const std::vector<std::vector<std::string>> errorPage{
        {"Broken.py: stopped with an error (ValueError: no isotherm)",
         "Other.py: stopped with an error (IndexError: list index out of range)"}};
    EXPECT_EQ(LastPageColumns(*type), errorPage);
}

TEST_F(UDRTypeRun, KeysOfEveryConfigurationArePreparedOnceInReportOrder)
{
    auto type = MakeType();
    CUDRScripts& scripts = *type->GetGasAdsState().scripts;
    const std::int32_t bet = scripts.AddScript(CStr(u"a"), CStr(u"orx.report('hk')\r\norx.report('bet')\r\n"));
    const std::int32_t again = scripts.AddScript(CStr(u"b"), CStr(u"orx.report(\"bet\")\r\n"));
    Configure(*type, 0, bet, false);  // disabled: its keys still count outside interactive mode
    Configure(*type, 3, again, true);
    GADList none;
    type->PrepareReportResults(none);
    ASSERT_EQ(type->GetReportKeys().size(), 2u);
    EXPECT_EQ(type->GetReportKeys()[0].reportNumber, 103);
    EXPECT_EQ(type->GetReportKeys()[0].key, CStr(u"bet"));
    EXPECT_EQ(type->GetReportKeys()[1].reportNumber, 108);
}

TEST_F(UDRTypeRun, EnabledScriptsBecomePagesWithTheTitlePrefix)
{
    auto type = MakeType();
    CUDRScripts& scripts = *type->GetGasAdsState().scripts;
    const std::int32_t graph =
        scripts.AddScript(CStr(u"g"), CStr(u"graph('G', 'x', 'y').add('c', [1, 2], [3, 4])\r\n"));
    const std::int32_t table =
        scripts.AddScript(CStr(u"t"), CStr(u"table('T').addtable('t').addcolumn('h', [1])\r\n"));
    Configure(*type, 0, graph, true);
    Configure(*type, 1, table, false);  // disabled: not run
    Configure(*type, 2, table, true, u"Pores");
    Configure(*type, 4, 99, true);  // names no script: not run
    ASSERT_TRUE(ApproveUDRScript(scripts.GetScriptText(graph)));
    ASSERT_TRUE(ApproveUDRScript(scripts.GetScriptText(table)));
    GADList none;
    ASSERT_TRUE(type->DoInitReport(none, 0));
    ASSERT_EQ(type->GetPageCount(), 2);
    EXPECT_EQ(type->GetPageTitle(0), CStr(u"Configuration 1 : G"));
    EXPECT_EQ(type->GetPageTitle(1), CStr(u"Pores : T"));
    EXPECT_TRUE(type->GetGasAdsState().outputs[1]->Items().empty());
}

TEST_F(UDRTypeRun, AScriptNotApprovedHereDoesNotRunAndSaysSo)
{
    auto type = MakeType();
    CUDRScripts& scripts = *type->GetGasAdsState().scripts;
    const CStr text(u"graph('G', 'x', 'y').add('c', [1, 2], [3, 4])\r\n");
    Configure(*type, 0, scripts.AddScript(CStr(u"Foreign"), text), true);
    GADList none;
    ASSERT_TRUE(type->DoInitReport(none, 0));
    // The error page alone.
    ASSERT_EQ(type->GetPageCount(), 1);
    EXPECT_EQ(type->GetPageTitle(0), CStr(u"User-Defined Report - Errors"));
    EXPECT_EQ(LastPageColumns(*type), kNotApprovedPage);

    ASSERT_TRUE(ApproveUDRScript(text));
    ASSERT_TRUE(type->DoInitReport(none, 0));
    EXPECT_EQ(type->GetPageCount(), 1);
    EXPECT_EQ(type->GetPageTitle(0), CStr(u"Configuration 1 : G"));
    EXPECT_FALSE(type->HasErrors());

    // One changed character makes another script.
    EXPECT_FALSE(IsUDRScriptApproved(CStr(u"graph('G', 'x', 'y').add('c', [1, 2], [3, 5])\r\n")));
}

TEST_F(UDRTypeRun, TheOptionsListingNamesEachConfiguration)
{
    auto type = MakeType();
    const std::int32_t id = type->GetGasAdsState().scripts->AddScript(CStr(u"Pores"), CStr(u"x = 1\r\n"));
    Configure(*type, 1, id, true, u"Mine");
    type->GetGasAdsState().configs[1]->overlays = 1;
    table_read_back::SReportPage page;
    CExportOptions options;
    options.flags[0] = 1;
    type->AddOptionsSummary(page.page, page.model, options, nullptr);
    const std::vector<CReportTableData*> tables = table_read_back::Tables(*page.page);
    ASSERT_EQ(tables.size(), 1u);
    const auto rows = table_read_back::Rows(*tables[0]);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Configuration 1 : ", "No"}));
    EXPECT_EQ(rows[2], (std::pair<std::string, std::string>{"Configuration 2 : ", "Yes"}));
    EXPECT_EQ(rows[3], (std::pair<std::string, std::string>{"Title:", "Mine"}));
    EXPECT_EQ(rows[4], (std::pair<std::string, std::string>{"Script:", "Pores"}));
    EXPECT_EQ(rows[5], (std::pair<std::string, std::string>{"Overlay files included:", "Yes"}));
}

TEST_F(UDRTypeRun, AScreenRunAsksOncePerScriptAndRunApprovesIt)
{
    auto type = MakeType();
    CUDRScripts& scripts = *type->GetGasAdsState().scripts;
    const CStr text = MarkingScript("ran");
    const std::int32_t id = scripts.AddScript(CStr(u"Foreign"), text);
    Configure(*type, 0, id, true);
    Configure(*type, 3, id, true);  // the same script twice: one question
    SAsker asker;
    asker.Install();
    GADList screen;
    screen.SetMayAskUser(true);

    // Don't Run: nothing runs, the error page says so once.
    ASSERT_TRUE(type->DoInitReport(screen, 0));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].scriptName, CStr(u"Foreign"));
    EXPECT_EQ(asker.asked[0].scriptText, text);
    EXPECT_EQ(asker.asked[0].sampleFile, type->GetFileSpec().GetFullPath());
    EXPECT_FALSE(Ran("ran"));
    ASSERT_EQ(type->GetPageCount(), 1);
    EXPECT_EQ(LastPageColumns(*type), kNotApprovedPage);
    EXPECT_FALSE(IsUDRScriptApproved(text));

    // Run: both configurations run and the script is approved.
    asker.run = true;
    ASSERT_TRUE(type->DoInitReport(screen, 0));
    EXPECT_EQ(asker.asked.size(), 2u);
    EXPECT_TRUE(Ran("ran"));
    EXPECT_EQ(type->GetPageCount(), 2);
    EXPECT_FALSE(type->HasErrors());
    EXPECT_TRUE(IsUDRScriptApproved(text));

    // The next run asks nothing.
    ASSERT_TRUE(type->DoInitReport(screen, 0));
    EXPECT_EQ(asker.asked.size(), 2u);
    EXPECT_EQ(type->GetPageCount(), 2);

    // One changed character asks again.
    scripts.Find(id)->text = text + CStr(u" ");
    asker.run = false;
    ASSERT_TRUE(type->DoInitReport(screen, 0));
    EXPECT_EQ(asker.asked.size(), 3u);
    EXPECT_EQ(LastPageColumns(*type), kNotApprovedPage);
}

TEST_F(UDRTypeRun, ARunThatCannotAskNeverAsksAndNeverRunsIt)
{
    auto type = MakeType();
    CUDRScripts& scripts = *type->GetGasAdsState().scripts;
    Configure(*type, 1, scripts.AddScript(CStr(u"Foreign"), MarkingScript("ran")), true);
    SAsker asker;
    asker.run = true;
    asker.Install();
    GADList printed;  // printing, a file or the export: the run may not ask
    ASSERT_TRUE(type->DoInitReport(printed, 0));
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_FALSE(Ran("ran"));
    ASSERT_EQ(type->GetPageCount(), 1);
    EXPECT_EQ(LastPageColumns(*type), kNotApprovedPage);

    // Without a question box a screen run cannot ask either.
    UDRApprovalAskerHook() = nullptr;
    GADList screen;
    screen.SetMayAskUser(true);
    ASSERT_TRUE(type->DoInitReport(screen, 0));
    EXPECT_FALSE(Ran("ran"));
    EXPECT_TRUE(type->HasErrors());
}

}  // namespace VESTRA_TEST_FILE
