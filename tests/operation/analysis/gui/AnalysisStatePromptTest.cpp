// The operator-command prompt: which ports it offers and enables for a command, and what
// OK runs and writes into the sample logs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <set>

#include "core/text/Format.h"
#include <memory>
#include <string>
#include <vector>

#include "operation/analysis/AnalysisStateInterface.h"
#include "operation/analysis/gui/AnalysisStatePromptBase.h"
#include "platform/gui/WindowText.h"
#include "sample/log/SampleLog.h"
#include "sample/log/SampleLogItem.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "tests/operation/analysis/gui/StatusViewTestSupport.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "ui/fields/VXField.h"
#include "ui/dialogs/VXFormDialog.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "ui/frames/WindowKeyboard.h"

namespace VESTRA_TEST_FILE {

namespace {

using port_sample_test::CTestSample;
using statusviews::Text;

// Notes the commands it runs; answers the offers and applicability it was given.
class FakeTarget : public CAnalysisStateInterface {
public:
    void CancelPorts() override { calls.push_back("cancel"); }
    void SuspendPorts() override { calls.push_back("suspend"); }
    void ResumePorts() override { calls.push_back("resume"); }
    void ContinuePorts() override { calls.push_back("continue"); }
    bool IsCommandApplicable(int, int port) override { return applicable.count(port) != 0; }
    bool IsCancelOffered() override { return offer; }
    bool IsSuspendResumeOffered() override { return offer; }
    bool IsContinueOffered() override { return offer; }

    std::vector<std::string> calls;
    std::set<int> applicable;
    bool offer = true;
};

// A prompt that answers the tests' questions about its boxes, and presses OK.
class Prompt : public CAnalysisStatePromptBase {
public:
    using CAnalysisStatePromptBase::CAnalysisStatePromptBase;
    bool BoxEnabled(int port) { return FindField(kFirstPortBox + port)->IsEnabled(); }
    bool BoxHidden(int port) { return GetDlgItem(kFirstPortBox + port)->isHidden(); }
    bool PressOK() { return CanCloseOnOK(); }
    bool PressNo() { return CanCancel(); }
};

class AnalysisStatePromptTest : public port_sample_test::CPortSampleFixture {
protected:
    // Six ports; samples on the given ports with their run states.
    std::shared_ptr<CAnalysisSamplesData> List(int ports, std::vector<std::pair<int, int>> states) {
        auto list = std::make_shared<CAnalysisSamplesData>(300, ports, 0, 0);
        for (const auto& [port, state] : states) {
            auto sample = std::make_shared<CTestSample>(manager, File("port" + std::to_string(port) + ".smp"), 4);
            keep.push_back(sample);
            list->SetSample(port, sample);
            list->SetPortResult(port, static_cast<std::uint16_t>(state));
        }
        return list;
    }
    std::unique_ptr<Prompt> Open(int kind, std::shared_ptr<CAnalysisSamplesData> list) {
        auto prompt = std::make_unique<Prompt>(nullptr, kind, CStr(u"Command"), nullptr, &target, list);
        prompt->SetModeless(false);
        EXPECT_TRUE(prompt->CreateModeless(nullptr));
        prompt->SetModeless(false);  // the test deletes it
        return prompt;
    }

    FakeTarget target;
    std::vector<std::shared_ptr<CTestSample>> keep;
    statusviews::Host host;
};

TEST_F(AnalysisStatePromptTest, EnablesThePortsTheCommandCanReach) {
    // States: 1 running, 2 suspended, 5 finished, 0 none; port 4 has no sample.
    const auto list = [&] { return List(6, {{0, 1}, {1, 2}, {2, 5}, {3, 0}, {5, 1}}); };
    struct Case {
        int kind;
        std::vector<bool> enabled;
    } const cases[] = {
        {2, {false, true, false, false, false, false}},  // resume: suspended ports only
        {1, {true, false, false, false, false, true}},   // suspend: never a suspended port
        {0, {true, true, false, false, false, true}},
        {3, {true, true, false, false, false, true}},
    };
    for (const Case& c : cases) {
        auto prompt = Open(c.kind, list());
        ASSERT_TRUE(prompt->OffersPorts());
        EXPECT_EQ(prompt->GetDialogTemplateId(), CAnalysisStatePromptBase::kPortsTemplate);
        for (int g = 0; g < 6; ++g) EXPECT_EQ(prompt->BoxEnabled(g), c.enabled[g]) << c.kind << " port " << g;
    }
}

// Enter in the cancel prompt keeps the run: Cancel is its default button; the other
// commands keep OK as theirs.
TEST_F(AnalysisStatePromptTest, TheCancelPromptDefaultsToCancel) {
    for (int kind : {0, 1, 2, 3}) {
        for (const bool ports : {true, false}) {
            target.offer = ports;
            auto prompt = Open(kind, List(6, {{0, 1}}));
            auto* ok = qobject_cast<QPushButton*>(prompt->GetDlgItem(CVXFormDialog::IDOK));
            auto* cancel = qobject_cast<QPushButton*>(prompt->GetDlgItem(CVXFormDialog::IDCANCEL));
            ASSERT_TRUE(ok && cancel);
            EXPECT_EQ(cancel->isDefault(), kind == 0) << "kind " << kind << (ports ? " with ports" : "");
            EXPECT_EQ(ok->isDefault(), kind != 0) << "kind " << kind << (ports ? " with ports" : "");
        }
    }
}

// The prompt asks "Cancel the analysis on ...?" and the like: its buttons answer Yes and No.
// A button "Cancel" under "Cancel the analysis?" would keep the run while it reads as the
// command.
TEST_F(AnalysisStatePromptTest, ItsButtonsAnswerTheQuestionYesOrNo) {
    for (int kind : {0, 1, 2, 3}) {
        for (const bool ports : {true, false}) {
            target.offer = ports;
            auto prompt = Open(kind, List(6, {{0, 1}}));
            QWidget* yes = prompt->GetDlgItem(CVXFormDialog::IDOK);
            QWidget* no = prompt->GetDlgItem(CVXFormDialog::IDCANCEL);
            ASSERT_TRUE(yes && no);
            EXPECT_EQ(platform::GetWindowText(yes).toStdString(), "&Yes") << "kind " << kind;
            EXPECT_EQ(platform::GetWindowText(no).toStdString(), "&No") << "kind " << kind;
        }
    }
}

TEST_F(AnalysisStatePromptTest, BoxesBeyondThePortCountAreHidden) {
    auto prompt = Open(3, List(4, {{0, 1}}));
    for (int g = 4; g < 6; ++g) EXPECT_TRUE(prompt->BoxHidden(g));
    EXPECT_FALSE(prompt->BoxHidden(3));
}

TEST_F(AnalysisStatePromptTest, WithoutAPortChoiceTheCaptionIsShown) {
    target.offer = false;
    auto prompt = Open(1, List(6, {{0, 1}}));
    EXPECT_FALSE(prompt->OffersPorts());
    EXPECT_EQ(prompt->GetDialogTemplateId(), CAnalysisStatePromptBase::kPlainTemplate);
    EXPECT_EQ(Text(prompt->FindField(CAnalysisStatePromptBase::kCaptionText)->GetText()), "Command");
}

TEST_F(AnalysisStatePromptTest, OkWithNoPortTickedRunsAndLogsNothing) {
    const auto list = List(6, {{2, 1}});
    auto prompt = Open(3, list);
    list->SetPortFlag(2, 0);
    EXPECT_TRUE(prompt->PressOK());
    EXPECT_TRUE(target.calls.empty());
    EXPECT_EQ(keep[0]->GetSampleLog()->GetCount(), 0u);
}

TEST_F(AnalysisStatePromptTest, ContinueOnPortTwoRunsAndLogsIt) {
    const auto list = List(6, {{2, 1}, {4, 1}});
    target.applicable = {2};
    auto prompt = Open(3, list);
    // The applicable port starts ticked, the other not.
    EXPECT_EQ(list->PortFlagRef(2), 1);
    EXPECT_EQ(list->PortFlagRef(4), 0);
    EXPECT_TRUE(prompt->PressOK());
    EXPECT_EQ(target.calls, std::vector<std::string>{"continue"});
    ASSERT_EQ(keep[0]->GetSampleLog()->GetCount(), 1u);
    const std::string expected = Text(CStr(LoadFormat(2523) % keep[0]->GetFileSpec().GetFullPath() % 3));
    EXPECT_EQ(Text(keep[0]->GetSampleLog()->GetEntries()[0].GetText()), expected);
    EXPECT_EQ(keep[1]->GetSampleLog()->GetCount(), 0u);
    EXPECT_FALSE(prompt->GetOkButtonField()->IsEnabled());
}

TEST_F(AnalysisStatePromptTest, CancelMarksTheListAndLogsEachChosenPort) {
    const auto list = List(6, {{0, 1}, {1, 2}});
    target.applicable = {0, 1};
    auto prompt = Open(0, list);
    EXPECT_TRUE(prompt->PressOK());
    EXPECT_EQ(target.calls, std::vector<std::string>{"cancel"});
    EXPECT_EQ(Text(keep[1]->GetSampleLog()->GetEntries().at(0).GetText()),
              Text(CStr(LoadFormat(2635) % keep[1]->GetFileSpec().GetFullPath() % 2)));
}

// A command without a port choice (a krypton run's suspend and resume) goes to the run as a
// whole: every port with a sample that it applies to is marked and its sample logged.
TEST_F(AnalysisStatePromptTest, WithoutAPortChoiceEveryPortTheCommandAppliesToIsLogged) {
    target.offer = false;
    const auto list = List(6, {{0, 1}, {1, 1}, {3, 2}});
    target.applicable = {0, 1};
    auto prompt = Open(1, list);
    EXPECT_TRUE(prompt->PressOK());
    EXPECT_EQ(target.calls, std::vector<std::string>{"suspend"});
    for (int i : {0, 1}) {
        ASSERT_EQ(keep[static_cast<std::size_t>(i)]->GetSampleLog()->GetCount(), 1u) << i;
        EXPECT_EQ(Text(keep[static_cast<std::size_t>(i)]->GetSampleLog()->GetEntries()[0].GetText()),
                  Text(CStr(LoadFormat(2525) % keep[static_cast<std::size_t>(i)]->GetFileSpec().GetFullPath() % (i + 1))));
        EXPECT_EQ(list->PortFlagRef(i), 1) << i;
    }
    EXPECT_EQ(keep[2]->GetSampleLog()->GetCount(), 0u);
    EXPECT_EQ(list->PortFlagRef(3), 0);
}

// A cancel confirmed after the analyser ended the ticked port's run runs no command there:
// the sample's log says the cancel came after the end, not that it was requested.
TEST_F(AnalysisStatePromptTest, ACancelForAPortThatEndedMeanwhileIsNotRunAndSaysSo) {
    const auto list = List(6, {{0, 1}});
    target.applicable = {0};
    auto prompt = Open(0, list);
    ASSERT_EQ(list->PortFlagRef(0), 1);
    target.applicable.clear();
    EXPECT_TRUE(prompt->PressOK());
    EXPECT_TRUE(target.calls.empty());
    ASSERT_EQ(keep[0]->GetSampleLog()->GetCount(), 1u);
    EXPECT_EQ(Text(keep[0]->GetSampleLog()->GetEntries()[0].GetText()),
              Text(CStr(LoadFormat(36212) % keep[0]->GetFileSpec().GetFullPath() % 1)));
    EXPECT_EQ(list->PortFlagRef(0), 0);
    QApplication::processEvents();
}

// No leaves the run's window as it was: whatever window the workspace put in front while the
// prompt was open (the keyboard passed on from a command greyed meanwhile, into the next
// window), the run's window is in front again, maximised as it was, with the keyboard on the
// control that had it as the prompt opened.
TEST_F(AnalysisStatePromptTest, NoGivesTheRunsWindowTheKeyboardBack) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* other = area.addSubWindow(new QPushButton("other"));
    auto* runPage = new QWidget;
    auto* suspend = new QPushButton("Suspend", runPage);
    auto* run = area.addSubWindow(runPage);
    other->show();
    run->show();
    run->showMaximized();
    area.setActiveSubWindow(run);
    suspend->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(window_keyboard::KeyboardIn(runPage), suspend);

    const auto list = List(6, {{0, 1}});
    target.applicable = {0};
    auto prompt = std::make_unique<Prompt>(runPage, 0, CStr(u"Command"), nullptr, &target, list);
    area.setActiveSubWindow(other);
    other->widget()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(area.activeSubWindow(), other);

    EXPECT_TRUE(prompt->PressNo());
    QApplication::processEvents();
    EXPECT_EQ(area.activeSubWindow(), run);
    EXPECT_TRUE(run->isMaximized());
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).back(), run);
    EXPECT_EQ(window_keyboard::KeyboardIn(runPage), suspend);
    EXPECT_TRUE(target.calls.empty()) << "No runs no command";

    // The control greyed while the prompt was open (the run no longer offers it): the run's
    // window takes the keyboard itself, none of the other window's controls.
    prompt = std::make_unique<Prompt>(runPage, 0, CStr(u"Command"), nullptr, &target, list);
    suspend->setEnabled(false);
    area.setActiveSubWindow(other);
    other->widget()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(prompt->PressNo());
    QApplication::processEvents();
    EXPECT_EQ(area.activeSubWindow(), run);
    QWidget* keyboard = area.window()->focusWidget();
    EXPECT_TRUE(keyboard && run->isAncestorOf(keyboard)) << "the keyboard left in the other window";
}

TEST_F(AnalysisStatePromptTest, LogTextsByCommand) {
    EXPECT_EQ(CAnalysisStatePromptBase::LogTextId(0), 2635u);
    EXPECT_EQ(CAnalysisStatePromptBase::LogTextId(1), 2525u);
    EXPECT_EQ(CAnalysisStatePromptBase::LogTextId(2), 2527u);
    EXPECT_EQ(CAnalysisStatePromptBase::LogTextId(3), 2523u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
