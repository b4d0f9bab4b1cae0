// The approval question of a report script (offscreen): what it shows, its ways out, and
// the report run that asks it - Don't Run runs nothing and lists the error, Run runs the
// script and approves it, one changed character asks again, and a run that cannot ask
// (printing, a file, the export) never shows it and never runs the script.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "reports/framework/isodata/GADList.h"
#include "scripting/gui/UDRApprovalDialog.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRApprovalAsk.h"
#include "scripting/udr/UDRApprovals.h"
#include "scripting/udr/UDRState.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

QPushButton* Button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

const SUDRApprovalRequest kRequest{CStr(u"/data/Colleague.SMP"), CStr(u"Pores"), CStr(u"x=1\r\nprint(x)\r\n")};

class UDRApproval : public ::testing::Test {
protected:
    void SetUp() override { platform::SetRegistryFile(m_folder / "registry.ini"); }
    void TearDown() override
    {
        UDRApprovalAskerHook() = nullptr;
        platform::SetRegistryFile(platform::ProgramFolder() / "registry.ini");
    }

    // A configuration whose script leaves a file behind when it runs.
    std::unique_ptr<NGasAds::CUDRType> MarkingReport()
    {
        auto type = std::make_unique<NGasAds::CUDRType>(static_cast<CCoordSubset*>(nullptr), 0);
        const std::string path = (m_folder / "ran").generic_string();
        const CStr text = CStr::FromUtf8("open(r'" + path + "', 'w').close()\r\ngraph('G', 'x', 'y').add('c', [1], [2])\r\n");
        NGasAds::SUDRConfig& config = *type->GetGasAdsState().configs[0];
        config.scriptId = type->GetGasAdsState().scripts->AddScript(CStr(u"Foreign"), text);
        config.enabled = 1;
        return type;
    }
    bool Ran() const { return std::filesystem::exists(m_folder / "ran"); }
    void Forget() const { std::filesystem::remove(m_folder / "ran"); }

    // Runs the report; the steps answer the question when one comes, and tell whether it came.
    bool RunAnswering(NGasAds::CUDRType& type, GADList& run, const char* button)
    {
        bool asked = false;
        {
            testgui::ModalSteps modal(
                [&](QWidget* dialog) {
                    asked = true;
                    QTest::mouseClick(Button(dialog, button), Qt::LeftButton);
                },
                testgui::ModalSteps::IfNoneCame::Pass);
            EXPECT_TRUE(type.DoInitReport(run, 0));
        }
        return asked;
    }

    TempFolder m_folder;
};

}  // namespace

TEST_F(UDRApproval, TheQuestionNamesFileAndScriptAndShowsTheTextOnRequest)
{
    const bool chosen = testgui::RunWhileModal([] { return AskUDRScriptApproval(kRequest); }, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Run Report Script?"));
        const QString question = dialog->findChild<QLabel*>()->text();
        EXPECT_TRUE(question.contains(QStringLiteral("/data/Colleague.SMP"))) << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("\"Pores\""))) << question.toStdString();
        EXPECT_FALSE(question.contains(QLatin1Char('\r')));
        auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("scriptText"));
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->isVisible());
        EXPECT_TRUE(text->isReadOnly());
        QPushButton* show = Button(dialog, "showScript");
        EXPECT_EQ(show->text(), QStringLiteral("Show Script"));
        QTest::mouseClick(show, Qt::LeftButton);
        EXPECT_TRUE(text->isVisible());
        EXPECT_EQ(text->toPlainText(), QStringLiteral("x=1\nprint(x)\n"));
        EXPECT_EQ(show->text(), QStringLiteral("Hide Script"));
        EXPECT_TRUE(dialog->isVisible());  // showing the text answers nothing
        EXPECT_EQ(Button(dialog, "run")->text(), QStringLiteral("Run"));
        EXPECT_EQ(Button(dialog, "dontRun")->text(), QStringLiteral("Don't Run"));
        QTest::mouseClick(Button(dialog, "run"), Qt::LeftButton);
    });
    EXPECT_TRUE(chosen);
}

TEST_F(UDRApproval, OnlyRunRunsTheScript)
{
    struct SCase {
        const char* way;
        bool run;
    };
    const std::vector<SCase> cases = {{"run", true}, {"dontRun", false}, {"escape", false}, {"enter", false}};
    for (const SCase& c : cases) {
        const std::string way = c.way;
        const bool chosen = testgui::RunWhileModal([] { return AskUDRScriptApproval(kRequest); }, [&](QWidget* dialog) {
            if (way == "escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (way == "enter")
                QTest::keyClick(dialog, Qt::Key_Return);
            else
                QTest::mouseClick(Button(dialog, c.way), Qt::LeftButton);
        });
        EXPECT_EQ(chosen, c.run) << c.way;
    }
}

TEST_F(UDRApproval, AScreenRunAsksAndAnExportRunNeverDoes)
{
    InstallUDRApprovalDialog();
    auto type = MarkingReport();
    GADList screen;
    screen.SetMayAskUser(true);

    EXPECT_TRUE(RunAnswering(*type, screen, "dontRun"));
    EXPECT_FALSE(Ran());
    EXPECT_EQ(type->GetPageCount(), 1);  // the error page
    EXPECT_EQ(type->GetErrors(), std::vector<CStr>{CStr(u"Foreign: not run, not approved on this computer")});

    EXPECT_TRUE(RunAnswering(*type, screen, "run"));
    EXPECT_TRUE(Ran());
    EXPECT_EQ(type->GetPageCount(), 1);
    EXPECT_FALSE(type->HasErrors());

    Forget();
    EXPECT_FALSE(RunAnswering(*type, screen, "dontRun"));  // approved: no question
    EXPECT_TRUE(Ran());

    // One changed character makes a script nobody approved.
    CUDRScripts& scripts = *type->GetGasAdsState().scripts;
    const std::int32_t id = type->GetGasAdsState().configs[0]->scriptId;
    scripts.Find(id)->text = scripts.GetScriptText(id) + CStr(u"#");
    Forget();
    EXPECT_TRUE(RunAnswering(*type, screen, "dontRun"));
    EXPECT_FALSE(Ran());

    GADList exported;  // printing, a file or the export command
    EXPECT_FALSE(RunAnswering(*type, exported, "run"));
    EXPECT_FALSE(Ran());
    EXPECT_EQ(type->GetErrors(), std::vector<CStr>{CStr(u"Foreign: not run, not approved on this computer")});
}

}  // namespace VESTRA_TEST_FILE
