// A cancel at the end of a run, on the simulated analyser in port 1's window: the operator
// presses Cancel as the run ends. Whether the prompt is still open when the run ends, or is
// confirmed after the analyser ended the run, the operator is told that the run was not
// cancelled, the sample reads complete, and its log says which happened. A Suspend or
// Continue prompt open as the run ends goes with a word as well.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "operation/analysis/gui/AnalysisStatePromptBase.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "platform/gui/ControlInfo.h"
#include "sample/ports/OperationSamplesData.h"
#include "tests/instrument/system/gui/AnalysisDemoRunFixture.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/dialogs/VXFormDialog.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr std::uint16_t kPortFinished = 5;

class LateCancelTest : public analysis_demo_test::AnalysisDemoRunTest {
protected:
    LateCancelTest() { StartSystem(); }
    // The wizard's Cancel pressed: its prompt opens with port 1 ticked.
    static CAnalysisStatePromptBase* OpenCancelPrompt(CAnalysisWizard* wizard)
    {
        wizard->GetState()->OnButton2();
        QApplication::processEvents();
        CModelessOwner* owner = wizard->GetHeader() ? wizard->GetHeader()->GetPromptOwner() : nullptr;
        return owner ? dynamic_cast<CAnalysisStatePromptBase*>(owner->GetDialog()) : nullptr;
    }
    static bool ClickOk(QWidget* window)
    {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (platform::ControlIdOf(button) == CVXFormDialog::IDOK) {
                button->click();
                return true;
            }
        return false;
    }
    void RunUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 6000 && !done(); ++i) {
            loop.Run(100);
            QApplication::processEvents();
        }
    }
    // A header command pressed near the run's end, its prompt left open until the run has
    // ended: the prompt goes, the operator reads the text, and the sample holds the whole run.
    void EndWithPromptOpen(int button, unsigned text)
    {
        const CFileSpec spec = WriteSample();
        CAnalysisWizard* wizard = StartRun(spec);
        ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << wizard->GetPostedErrors().ToUtf8() << warnings;
        RunUntilPoints(wizard, 5);
        ASSERT_NE(wizard->GetHeader(), nullptr);
        bool pressed = false;
        for (QAbstractButton* control : wizard->GetHeader()->GetWnd()->findChildren<QAbstractButton*>())
            if (platform::ControlIdOf(control) == button && control->isEnabled()) {
                control->click();
                pressed = true;
                break;
            }
        ASSERT_TRUE(pressed) << "button " << button;
        QApplication::processEvents();
        ASSERT_NE(wizard->GetHeader()->GetPromptOwner(), nullptr);
        shown->texts.clear();
        RunUntil([&] { return wizard->GetStateId() == CAnalysisWizard::kReview; });
        ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
        QApplication::processEvents();
        EXPECT_EQ(wizard->GetHeader()->GetPromptOwner(), nullptr);
        EXPECT_TRUE(shown->Showed(CStr(LoadFormat(text) % spec.GetFullPath() % 1).ToUtf8())) << text;
        EXPECT_FALSE(shown->Showed(CStr(LoadFormat(36213) % spec.GetFullPath() % 1).ToUtf8())) << "not a cancel";
        std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
        ASSERT_TRUE(stored && stored->IsOpen());
        EXPECT_EQ(stored->GetState(), 1);
        EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 6);
    }
};

// The header's Continue and Suspend buttons.
constexpr int kContinueButton = 500;
constexpr int kSuspendButton = 501;

}  // namespace

// The run ends while the cancel prompt is open: the prompt goes, and the operator reads that
// the run ended before the cancel was confirmed.
TEST_F(LateCancelTest, APromptOpenAsTheRunEndsGoesWithAWord)
{
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = StartRun(spec);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << wizard->GetPostedErrors().ToUtf8() << warnings;
    RunUntilPoints(wizard, 5);
    ASSERT_NE(OpenCancelPrompt(wizard), nullptr);
    shown->texts.clear();
    RunUntil([&] { return wizard->GetStateId() == CAnalysisWizard::kReview; });
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
    QApplication::processEvents();
    EXPECT_EQ(wizard->GetHeader()->GetPromptOwner(), nullptr);
    EXPECT_TRUE(shown->Showed(CStr(LoadFormat(36213) % spec.GetFullPath() % 1).ToUtf8()));
    std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 1);
    EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 6);
}

// The run ends while the Suspend prompt is open: the question does not vanish without a word.
TEST_F(LateCancelTest, ASuspendPromptOpenAsTheRunEndsGoesWithAWord)
{
    EndWithPromptOpen(kSuspendButton, 37510);
}

// The run ends while the Continue prompt is open: the operator reads that it ended on its own.
TEST_F(LateCancelTest, AContinuePromptOpenAsTheRunEndsGoesWithAWord)
{
    EndWithPromptOpen(kContinueButton, 37512);
}

// The cancel is confirmed after the analyser ended the port's run (its points are stored,
// the window not yet on its review): nothing is cancelled, the operator reads so, and the
// sample's log says so instead of a cancel request.
TEST_F(LateCancelTest, ACancelConfirmedAfterTheRunEndedIsNotLost)
{
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = StartRun(spec);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << wizard->GetPostedErrors().ToUtf8() << warnings;
    RunUntilPoints(wizard, 5);
    CAnalysisStatePromptBase* prompt = OpenCancelPrompt(wizard);
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(wizard->GetSamples()->GetPortFlag(0), 1);
    RunUntil([&] { return wizard->GetSamples()->GetPortResult(0) == kPortFinished; });
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << "the window is not yet on its review";
    shown->texts.clear();
    ASSERT_TRUE(ClickOk(prompt->GetWnd()));
    RunUntil([&] { return wizard->GetStateId() == CAnalysisWizard::kReview; });
    QApplication::processEvents();
    const std::string late = CStr(LoadFormat(36212) % spec.GetFullPath() % 1).ToUtf8();
    EXPECT_TRUE(shown->Showed(late));
    EXPECT_FALSE(shown->Showed(CStr(LoadFormat(36213) % spec.GetFullPath() % 1).ToUtf8())) << "told once";
    std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 1);
    const std::vector<std::string> texts = LogTextsOf(*stored);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), late), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CStr(LoadFormat(2635) % spec.GetFullPath() % 1).ToUtf8()), 0);
}

}  // namespace VESTRA_TEST_FILE
