// The user-defined report's options page in a sample window (offscreen), opened through
// its report type's Edit: the script combos of the five rows, the script list's import,
// replace, edit and remove, and that a script added or edited there is approved here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "reports/framework/gui/ReportOptionsEditors.h"
#include "scripting/gui/ScriptingReportEditors.h"
#include "scripting/gui/UDREditor.h"
#include "scripting/gui/UDRScriptsSubEditor.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRApprovals.h"
#include "scripting/udr/UDRScripts.h"
#include "storage/gui/container/ContainerServices.h"
#include "tests/reports/framework/IsothermReportStub.h"
#include "tests/reports/framework/gui/ReportEditorTesting.h"
#include "tests/reports/micropore/gui/OptionsEditorWindow.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/fields/lists/VXListBoxField.h"

namespace VESTRA_TEST_FILE {

using namespace report_editor_test;

namespace {

using NGasAds::CUDRType;

// Opens the options page over a new sample document and gives the tests short ways to its scripts,
// its five configurations and its controls. Everything read through report belongs to the page
// opened last.
class UDREditorTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    UDREditorTest()
    {
        InstallReportOptionsEditors();
        RegisterScriptingReportEditors();
    }
    // The table of editors outlives the fixture, so the entry for this report type is taken out
    // again.
    ~UDREditorTest() override { RegisterOptionsEditor(CUDRType::kReportNumber, nullptr); }

    // The report type over a new sample, its scripts and configurations set by prepare
    // before the page opens.
    template <class Prepare>
    CUDREditor* Open(Prepare prepare, CContainer** opened = nullptr)
    {
        // Named by the count of documents so far, u0.SMP, then u1.SMP, so a test that opens
        // several pages gets a different file each time.
        const std::string name = "u" + std::to_string(documents.size()) + ".SMP";
        documents.push_back(CreateGasAdsSample(Manager(), Spec(name), 4));
        CGasAdsSample* sample = documents.back().get();
        CReportListBase& list = EmptyReportList(*sample);
        report = new CUDRType(sample->GetReportOptions(), 0);
        // Defaults come before prepare, or they would overwrite what the test set up.
        report->SetDefaults();
        prepare(*report);
        // The list takes the report from here; the fixture keeps a plain pointer and never deletes
        // it.
        list.Add(report);
        CContainer* window = nullptr;
        CUDREditor* editor = EditInNewWindow<CUDREditor>(*report, sample, window, 900, 600);
        if (opened != nullptr)
            *opened = window;
        // Puts a function in place of the file dialog. It reads chosen when the button is used,
        // not now, so tests set the files after opening the page.
        if (editor)
            editor->GetScriptsEditor()->SetFileChooser(
                [this](const CStr&, int maxFiles, QWidget*) -> std::optional<std::vector<std::string>> {
                    askedMaxFiles = maxFiles;
                    // No files stand for a cancelled dialog.
                    if (chosen.empty())
                        return std::nullopt;
                    return chosen;
                });
        return editor;
    }

    CUDRScripts& Scripts() const { return *report->GetGasAdsState().scripts; }
    NGasAds::SUDRConfig& Config(int row) const { return *report->GetGasAdsState().configs[row]; }

    // Written in binary, so line ends and byte order marks reach the import exactly as given. The
    // stream closes within the statement, before the path is returned.
    std::string File(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (program / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // All entries from top to bottom, the one for no script included.
    static std::vector<std::string> ComboTexts(const CVXBaseView& view, int id)
    {
        auto* combo = static_cast<QComboBox*>(Control(view, id));
        std::vector<std::string> texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.push_back(combo->itemText(i).toStdString());
        return texts;
    }

    // Setting the index acts like a choice by the user; the events are then worked off, so that
    // reactions waiting in the queue are done before the test checks.
    static void Choose(const CVXBaseView& view, int id, int index)
    {
        static_cast<QComboBox*>(Control(view, id))->setCurrentIndex(index);
        QApplication::processEvents();
    }

    // Set by Open and null before it; Scripts and Config follow it without a check.
    CUDRType* report = nullptr;
    std::vector<std::string> chosen;
    // -1 means that the file dialog was not asked for; otherwise the most files it was told to
    // accept.
    int askedMaxFiles = -1;
};

}  // namespace

TEST_F(UDREditorTest, CombosOfferNoneThenTheScriptsAndResetAConfigurationWhoseScriptIsGone)
{
    CUDREditor* editor = Open([](CUDRType& type) {
        CUDRScripts& scripts = *type.GetGasAdsState().scripts;
        scripts.AddScript(CStr(u"A"), CStr(u"x=1\r\n"));
        const std::int32_t pores = scripts.AddScript(CStr(u"Pores"), CStr(u"print(1)\r\n"));
        type.GetGasAdsState().configs[0]->enabled = 1;
        type.GetGasAdsState().configs[0]->scriptId = pores;
        type.GetGasAdsState().configs[2]->enabled = 1;
        // Only two scripts were added, so no script has this id.
        type.GetGasAdsState().configs[2]->scriptId = 7;  // removed long ago
    });
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTemplateId(), 5550);
    // Each of the five combos starts with the entry for no script, followed by the scripts in list
    // order.
    const std::vector<std::string> expected{CStr(2841).ToUtf8(), "A", "Pores"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(ComboTexts(*editor, 2565 + row), expected) << row;
    // Row 0 uses Pores: index 0 is no script, 1 is A and 2 is Pores. Row 2 shows index 0, because
    // its script does not exist.
    EXPECT_EQ(static_cast<QComboBox*>(Control(*editor, 2565))->currentIndex(), 2);
    EXPECT_EQ(static_cast<QComboBox*>(Control(*editor, 2567))->currentIndex(), 0);
    // Opening the page changes the configuration itself and not only what the combo shows.
    EXPECT_EQ(Config(2).enabled, 0);
    EXPECT_EQ(Config(2).scriptId, 0);
    // A row's button, box and title are enabled only with a script.
    struct SRow {
        int row;
        bool enabled;
    };
    // A control's id is its base plus the row, so row 1 has button 2571, box 2581 and title 2551.
    for (const SRow& c : {SRow{0, true}, SRow{1, false}, SRow{2, false}})
        for (int base : {2570, 2580, 2550})
            EXPECT_EQ(IsEnabled(*editor, base + c.row), c.enabled) << base + c.row;
}

TEST_F(UDREditorTest, ChoosingAScriptEnablesTheRowAndNoneDisablesIt)
{
    CUDREditor* editor = Open([](CUDRType& type) { type.GetGasAdsState().scripts->AddScript(CStr(u"A"), CStr(u"a")); });
    ASSERT_NE(editor, nullptr);
    // 2566 is the combo of row 1, and index 1 is A, the first script, whose id is 1.
    Choose(*editor, 2566, 1);
    EXPECT_EQ(Config(1).enabled, 1);
    EXPECT_EQ(Config(1).scriptId, 1);
    EXPECT_TRUE(IsEnabled(*editor, 2571));
    EXPECT_TRUE(editor->IsModified());
    Choose(*editor, 2566, 0);
    EXPECT_EQ(Config(1).enabled, 0);
    EXPECT_EQ(Config(1).scriptId, 0);
    EXPECT_FALSE(IsEnabled(*editor, 2551));
}

TEST_F(UDREditorTest, AComboWithMoreItemsThanTheListCanHoldIsNoChoice)
{
    // Ten scripts and the entry for none make 11 items, as many as a full list can give.
    CUDREditor* editor = Open([](CUDRType& type) {
        for (int i = 0; i < 10; ++i)
            type.GetGasAdsState().scripts->AddScript(CStr(u"s"), CStr(u"x"));
    });
    ASSERT_NE(editor, nullptr);
    CUDRScriptsCombo* combo = editor->GetCombo(0);
    struct SCase {
        int items;
        std::int32_t id;
    };
    // Index 10 is chosen both times. With 11 items it is the tenth script, id 10; with a twelfth
    // item the choice counts as none and the configuration is switched off.
    for (const SCase& c : {SCase{11, 10}, SCase{12, 0}}) {
        // Adds nothing in the first case. The extra item carries the valid id 10 too, so the
        // refusal comes from the number of items and not from the id.
        while (combo->GetCount() < c.items)
            combo->SetItemData(combo->AddString(CStr(u"extra")), 10);
        combo->SetCurSel(10);
        combo->TakeChoice();
        EXPECT_EQ(Config(0).scriptId, c.id) << c.items;
        EXPECT_EQ(Config(0).enabled, c.id != 0 ? 1 : 0) << c.items;
    }
}

TEST_F(UDREditorTest, ImportAddsTheFilesWithFreshIdsAndApprovesThem)
{
    CUDREditor* editor = Open([](CUDRType& type) {
        CUDRScripts& scripts = *type.GetGasAdsState().scripts;
        scripts.AddScript(CStr(u"one"), CStr(u"1"));
        scripts.AddScript(CStr(u"two"), CStr(u"2"));
        scripts.AddScript(CStr(u"three"), CStr(u"3"));
        // Leaves two scripts but uses up id 3, so the next ones get 4 and 5.
        scripts.RemoveScript(3);
    });
    ASSERT_NE(editor, nullptr);
    // The first file has a byte order mark and bare line feeds, the second an extension in
    // capitals; the mark and extension must go and the line ends become CR LF.
    chosen = {File("Fit.py", "\xEF\xBB\xBFx = 2\ny = 3\n"), File("Plot.PY", "z=1\r\n")};
    Click(*editor, 2591);
    // A list holds ten scripts and two are there, which leaves eight.
    EXPECT_EQ(askedMaxFiles, 8);
    ASSERT_EQ(Scripts().GetCount(), 4);
    EXPECT_EQ(Scripts().GetScriptName(4), CStr(u"Fit"));  // id 3 is never given again
    EXPECT_EQ(Scripts().GetScriptText(4), CStr(u"x = 2\r\ny = 3\r\n"));
    EXPECT_EQ(Scripts().GetScriptName(5), CStr(u"Plot"));
    EXPECT_TRUE(IsUDRScriptApproved(Scripts().GetScriptText(4)));
    EXPECT_TRUE(IsUDRScriptApproved(Scripts().GetScriptText(5)));
    // Script 1 came with the report and was not imported here, so approving the new files must not
    // cover it.
    EXPECT_FALSE(IsUDRScriptApproved(Scripts().GetScriptText(1)));
    EXPECT_EQ(editor->GetScriptsEditor()->GetList()->GetCount(), 4);
    // The combo of the last row, to show that the change reaches all the way down the page.
    EXPECT_EQ(ComboTexts(*editor, 2569).back(), "Plot");
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(UDREditorTest, ImportCases)
{
    using namespace std::string_literals;
    struct SCase {
        const char* label;
        int scriptsBefore;
        std::vector<std::pair<std::string, std::string>> files;
        int maxFiles;        // what the dialog was asked for; -1: not opened
        int scriptsAfter;
    };
    // One unreadable file rejects the whole choice, also the good files before and after it. The s
    // suffix keeps the zero byte in the big-endian text; as a plain literal the string would end
    // there.
    const std::vector<SCase> cases = {
        {"9 of 10 take one file", 9, {{"A.py", "a=1\n"}}, 1, 10},
        {"big-endian beside good files adds nothing", 0,
         {{"A.py", "a=1\n"}, {"B.py", "\xFE\xFF\0b"s}, {"C.py", "c=1\n"}}, 10, 0},
        {"invalid UTF-8 adds nothing", 0, {{"A.py", "\xEF\xBB\xBF\xC3("s}}, 10, 0},
        {"non-ASCII goes on", 0, {{"A.py", "\xEF\xBB\xBF# \xC3\xA9\n"s}}, 10, 1},
        {"cancelled", 0, {}, 10, 0},
        {"full list: the button does nothing", 10, {{"A.py", "a=1\n"}}, -1, 10},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case opens a page of its own, so the counts do not carry over from the case before.
        CUDREditor* editor = Open([&c](CUDRType& type) {
            for (int i = 0; i < c.scriptsBefore; ++i)
                type.GetGasAdsState().scripts->AddScript(CStr(u"s"), CStr(u"x"));
        });
        ASSERT_NE(editor, nullptr);
        chosen.clear();
        for (const auto& [name, bytes] : c.files)
            chosen.push_back(File(name, bytes));
        // Reset for each case, or the last case would see the number left by the one before.
        askedMaxFiles = -1;
        EXPECT_EQ(IsEnabled(*editor, 2591), c.scriptsBefore < 10);
        // Called directly because the button is disabled with ten scripts; this shows that the
        // import itself also refuses, without opening the dialog.
        editor->GetScriptsEditor()->OnImport(nullptr);
        EXPECT_EQ(askedMaxFiles, c.maxFiles);
        EXPECT_EQ(Scripts().GetCount(), c.scriptsAfter);
    }
}

TEST_F(UDREditorTest, ReplaceKeepsTheNameAndMovesTheConfigurations)
{
    CUDREditor* editor = Open([](CUDRType& type) {
        SUDRGasAdsState& state = type.GetGasAdsState();
        state.scripts->AddScript(CStr(u"Keep"), CStr(u"old"));
        state.scripts->AddScript(CStr(u"Other"), CStr(u"o"));
        // Two rows share script 1, so both have to follow when it is replaced.
        for (int row : {1, 3}) {
            state.configs[row]->enabled = 1;
            state.configs[row]->scriptId = 1;
        }
    });
    ASSERT_NE(editor, nullptr);
    editor->GetScriptsEditor()->GetList()->SetCurSel(0);
    chosen = {File("NewName.py", "new=1\n")};
    Click(*editor, 2593);
    // A replacement takes a single file, however much room the list has.
    EXPECT_EQ(askedMaxFiles, 1);
    // The new text comes in under a new id, 3 after 1 and 2, and the old id is gone;
    // configurations still holding 1 would point to nothing.
    EXPECT_FALSE(Scripts().HasScript(1));
    EXPECT_EQ(Scripts().GetScriptName(3), CStr(u"Keep"));
    EXPECT_EQ(Scripts().GetScriptText(3), CStr(u"new=1\r\n"));
    EXPECT_EQ(Config(1).scriptId, 3);
    EXPECT_EQ(Config(3).scriptId, 3);
    EXPECT_EQ(Config(1).enabled, 1);
    // The combo keeps its choice although the id behind the entry has changed.
    EXPECT_EQ(static_cast<QComboBox*>(Control(*editor, 2566))->currentText().toStdString(), "Keep");
    EXPECT_TRUE(IsUDRScriptApproved(CStr(u"new=1\r\n")));
}

TEST_F(UDREditorTest, EditWritesBackAndApprovesWhileCancelChangesNothing)
{
    CUDREditor* editor = Open([](CUDRType& type) { type.GetGasAdsState().scripts->AddScript(CStr(u"A"), CStr(u"a=1")); });
    ASSERT_NE(editor, nullptr);
    CUDRScriptsSubEditor* scripts = editor->GetScriptsEditor();
    scripts->GetList()->SetCurSel(0);
    // The runner stands in for the edit dialog. It changes both texts and then answers false, so
    // the page must not let the changes through to the script.
    scripts->SetEditRunner([](CStr& name, CStr& text) {
        name = CStr(u"B");
        text = CStr(u"a=2");
        return false;
    });
    Click(*editor, 2596);
    EXPECT_EQ(Scripts().GetScriptName(1), CStr(u"A"));
    EXPECT_EQ(Scripts().GetScriptText(1), CStr(u"a=1"));
    EXPECT_FALSE(IsUDRScriptApproved(CStr(u"a=2")));
    scripts->SetEditRunner([](CStr& name, CStr& text) {
        name = CStr(u"B");
        text = CStr(u"a=2");
        return true;
    });
    Click(*editor, 2596);
    // Unlike a replacement, an edit keeps the id, so configurations using the script need no
    // change.
    EXPECT_EQ(Scripts().GetScriptName(1), CStr(u"B"));
    EXPECT_EQ(Scripts().GetScriptText(1), CStr(u"a=2"));
    EXPECT_TRUE(IsUDRScriptApproved(CStr(u"a=2")));
    EXPECT_EQ(ComboTexts(*editor, 2565).back(), "B");
}

TEST_F(UDREditorTest, RemoveDisablesTheConfigurationsThatUsedTheScript)
{
    CUDREditor* editor = Open([](CUDRType& type) {
        SUDRGasAdsState& state = type.GetGasAdsState();
        state.scripts->AddScript(CStr(u"A"), CStr(u"a"));
        state.configs[4]->enabled = 1;
        state.configs[4]->scriptId = 1;
    });
    ASSERT_NE(editor, nullptr);
    // Replace, edit and remove work on the selected script, so one has to be selected first.
    editor->GetScriptsEditor()->GetList()->SetCurSel(0);
    Click(*editor, 2594);
    EXPECT_EQ(Scripts().GetCount(), 0);
    EXPECT_EQ(Config(4).enabled, 0);
    EXPECT_EQ(Config(4).scriptId, 0);
    // Only the entry for no script is left.
    EXPECT_EQ(ComboTexts(*editor, 2569).size(), 1u);
    // With the list empty there is no script for replace, edit or remove to act on; import stays
    // available.
    for (int id : {2593, 2596, 2594})
        EXPECT_FALSE(IsEnabled(*editor, id)) << id;
    EXPECT_TRUE(IsEnabled(*editor, 2591));
}

TEST_F(UDREditorTest, DiscardingThePagePutsTheScriptsAndConfigurationsBack)
{
    CUDREditor* editor = Open([](CUDRType& type) { type.GetGasAdsState().scripts->AddScript(CStr(u"A"), CStr(u"a")); });
    ASSERT_NE(editor, nullptr);
    // Two changes are made, a chosen script and then its removal, and one revert has to undo both.
    Choose(*editor, 2565, 1);
    editor->GetScriptsEditor()->GetList()->SetCurSel(0);
    Click(*editor, 2594);
    editor->RevertChanges();
    EXPECT_EQ(Scripts().GetCount(), 1);
    // 0 is the state in which the page was opened, not the choice made in between.
    EXPECT_EQ(Config(0).scriptId, 0);
    // The combo is filled again as well: the entry for none and A.
    EXPECT_EQ(ComboTexts(*editor, 2565).size(), 2u);
}

TEST_F(UDREditorTest, TheViewListShowsTheTitlesOfTheConfigurations)
{
    // Sample windows offer report pages, as the program's sample services say.
    struct SOfferPages {
        // Copied before the constructor's body runs, so it holds the services as they were; the
        // destructor puts them back even when an assertion leaves the test early.
        SSampleDocumentServices saved = GetSampleDocumentServices();
        SOfferPages()
        {
            // Starts from a copy, so that the other services stay as they are.
            SSampleDocumentServices services = saved;
            services.offersReportPages = [](CCoordSubset&) { return true; };
            SetSampleDocumentServices(services);
        }
        ~SOfferPages() { SetSampleDocumentServices(saved); }
    } offerPages;
    CContainer* window = nullptr;
    CUDREditor* editor = Open(
        [this](CUDRType& type) {
            const std::int32_t id = type.GetGasAdsState().scripts->AddScript(CStr(u"A"), CStr(u"a"));
            type.GetGasAdsState().configs[0]->enabled = 1;
            type.GetGasAdsState().configs[0]->scriptId = id;
            // Open has just added this document, and the user-defined report joins the list only
            // after this function, so the stub's page comes first.
            CGasAdsReportOpt* options = documents.back()->GetReportOptions();
            options->GetReportList().Add(new CIsothermReportStub(options));
        },
        &window);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(window->GetViewSelector(), nullptr);
    // The views after the isotherm report's page: one per configuration with a script.
    auto* combo = qobject_cast<QComboBox*>(window->GetViewSelector()->GetWindow());
    ASSERT_NE(combo, nullptr);
    // At the start one configuration has a script, so the last entry is its page and those before
    // it stay fixed. Counting from here leaves them out of the comparisons.
    const int fixed = combo->count() - 1;
    auto pages = [combo, fixed] {
        std::vector<std::string> texts;
        for (int i = fixed; i < combo->count(); ++i)
            texts.push_back(combo->itemText(i).toStdString());
        return texts;
    };
    // The name of a page without a title; it counts from 1, so row 0 is configuration 1.
    const std::string first = "User-Defined Report, configuration 1";
    EXPECT_EQ(pages(), std::vector<std::string>{first});
    Enter(*editor, 2550, "Pores", 2565);
    // A title replaces the default name in the list at once, and the revert below brings the
    // default back.
    EXPECT_EQ(pages(), std::vector<std::string>{"Pores"});
    editor->RevertChanges();
    EXPECT_EQ(pages(), std::vector<std::string>{first});
    // Choosing a script for configuration 3 offers its page at once; none takes it away.
    Choose(*editor, 2567, 1);
    // The outer parentheses are needed: the macro would take the comma inside the braces as the
    // start of another argument.
    EXPECT_EQ(pages(), (std::vector<std::string>{first, "User-Defined Report, configuration 3"}));
    Choose(*editor, 2567, 0);
    EXPECT_EQ(pages(), std::vector<std::string>{first});
}

}  // namespace VESTRA_TEST_FILE
