// The wizard frame's view entries and the header's view selector, sample buttons and
// command prompts, on a test frame with a test command target.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "instrument/config/InstConfig4810.h"
#include "operation/analysis/AnalysisStateInterface.h"
#include "operation/analysis/gui/WizardFrameBase.h"
#include "operation/analysis/gui/AnalysisStatePromptBase.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/operation/analysis/gui/CommandTargetSupport.h"
#include "tests/operation/analysis/gui/StatusViewTestSupport.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "tests/support/TempFolder.h"
#include "ui/dialogs/ModelessOwner.h"
#include "platform/gui/ResourceIcon.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/fields/choice/VXButtonField.h"

namespace VESTRA_TEST_FILE {

namespace {

using port_sample_test::CTestSample;
using statusviews::Text;

using TestTarget = TAllCommandsOffered<>;

class TestWizardFrame : public CWizardFrameBase {
public:
    TestWizardFrame() : CWizardFrameBase(nullptr) {}
    void CreateHeader() override {
        auto config = std::make_shared<CInstConfig4810>(1);
        header = new CWizardHeader(this, config, nullptr);
        SetHeader(header);
    }
    CVXFrameInterface* CreateView(int key) override {
        made.push_back(key);
        return nullptr;
    }
    std::vector<int> made;
    CWizardHeader* header = nullptr;
};

class WizardHeaderTest : public port_sample_test::CPortSampleFixture {
protected:
    std::shared_ptr<CAnalysisSamplesData> List(int ports, std::vector<int> withSamples) {
        auto list = std::make_shared<CAnalysisSamplesData>(300, ports, 0, 0);
        for (int port : withSamples) {
            auto sample = std::make_shared<CTestSample>(manager, File("p" + std::to_string(port) + ".smp"), 4);
            keep.push_back(sample);
            list->SetSample(port, sample);
            list->SetPortResult(port, 1);
        }
        return list;
    }
    TestWizardFrame* Frame() {
        auto* frame = new TestWizardFrame;
        frame->AddView(CStr(u"Setup"), 0, 1);
        frame->AddView(CStr(u"Graph"), 1, 1);
        return frame;
    }

    statusviews::Host host;
    std::vector<std::shared_ptr<CTestSample>> keep;
    TestTarget target;
};

TEST_F(WizardHeaderTest, EntriesAndSelectionBeforeAndAfterTheHeader) {
    TestWizardFrame* frame = Frame();
    EXPECT_FALSE(frame->AddView(CStr(u"Again"), 1, 0));
    EXPECT_EQ(frame->GetViewCount(), 2);
    EXPECT_EQ(Text(frame->GetViewCaption(1)), "Graph");
    EXPECT_EQ(Text(frame->GetViewCaption(7)), "Setup");
    frame->SelectView(1);
    EXPECT_EQ(frame->GetCurrentKey(), 1);
    EXPECT_TRUE(frame->made.empty());
    frame->CreateHeader();
    frame->SelectView(1);
    EXPECT_EQ(frame->made, std::vector<int>{1});
    delete frame;
}

// "View:" reads as a label beside the list, not as a framed box with its text at the top.
TEST_F(WizardHeaderTest, TheViewLabelIsAPlainTextCentredBesideTheList) {
    TestWizardFrame* frame = Frame();
    frame->CreateHeader();
    QLabel* label = nullptr;
    for (QLabel* text : frame->header->findChildren<QLabel*>())
        if (text->text() == QStringLiteral("View:")) label = text;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    delete frame;
}

TEST_F(WizardHeaderTest, SampleButtonsFollowTheList) {
    TestWizardFrame* frame = Frame();
    frame->CreateHeader();
    frame->header->ShowCommands(&target, List(6, {2, 5}));
    ASSERT_EQ(frame->header->GetSampleButtonCount(), 6);
    for (int port = 0; port < 6; ++port)
        EXPECT_EQ(frame->header->GetSampleButton(port)->IsEnabled(), port == 2 || port == 5) << port;
    delete frame;

    TestWizardFrame* single = Frame();
    single->CreateHeader();
    single->header->ShowCommands(&target, List(1, {0}));
    ASSERT_EQ(single->header->GetSampleButtonCount(), 1);
    EXPECT_TRUE(single->header->GetSampleButton(0)->IsEnabled());
    delete single;
}

TEST_F(WizardHeaderTest, ASecondPromptOrASampleButtonClosesTheFirst) {
    TestWizardFrame* frame = Frame();
    frame->CreateHeader();
    const auto list = List(6, {2});
    frame->header->ShowCommands(&target, list);
    frame->header->SetSamples(list);
    frame->header->OpenCommandPrompt(3, 2179);
    ASSERT_NE(frame->header->GetPromptOwner(), nullptr);
    CVXFormDialog* first = frame->header->GetPromptOwner()->GetDialog();
    ASSERT_NE(first, nullptr);
    frame->header->OpenCommandPromptZero();
    ASSERT_NE(frame->header->GetPromptOwner(), nullptr);
    EXPECT_NE(frame->header->GetPromptOwner()->GetDialog(), nullptr);
    // The run ends with the second prompt open: it goes, and the operator is told so once
    // the reset has returned (told here, not in whatever runs next).
    TempFolder logFolder;
    const auto shown = std::make_shared<LogUIRecord>();
    const std::shared_ptr<CLogger> saved = CLogger::Replace();
    ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(logFolder / "vestra.LOG", kDefaultLogLimit, shown)));
    frame->header->Reset();
    EXPECT_EQ(frame->header->GetPromptOwner(), nullptr);
    QCoreApplication::sendPostedEvents();
    CLogger::Replace(saved);
    EXPECT_EQ(shown->shown.size(), 1u) << "one word for the port whose question went";
    // Without a target no prompt opens.
    frame->header->OpenCommandPrompt(1, 2180);
    EXPECT_EQ(frame->header->GetPromptOwner(), nullptr);
    delete frame;
}

// Each operator command of the header has its own picture and tooltip (Continue is not
// the stop square, which now means Cancel); Cancel is offered while any command is, and
// opens the cancel prompt, whose title is shown whole.
TEST_F(WizardHeaderTest, EachCommandHasItsOwnIconAndTooltipAndCancelFollowsTheOthers) {
    TestWizardFrame* frame = Frame();
    frame->CreateHeader();
    frame->header->ShowCommands(&target, List(6, {2}));
    struct Command {
        int id;
        unsigned icon;
        const char* tip;
    };
    // Each tooltip names the command's letter, which its picture does not show.
    const Command commands[] = {{CWizardHeader::kCommandButtonA, 2053, "Continue (Alt+T)"},
                                {CWizardHeader::kCommandButtonB, 2051, "Suspend (Alt+P)"},
                                {CWizardHeader::kCommandButtonC, 2052, "Resume (Alt+U)"},
                                {CWizardHeader::kCommandButtonCancel, CWizardHeader::kCancelIcon, "Cancel (Alt+L)"}};
    std::set<std::string> pictures;
    for (const Command& c : commands) {
        SCOPED_TRACE(c.tip);
        auto* button = qobject_cast<QAbstractButton*>(frame->header->GetDlgItem(c.id));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip().toStdString(), c.tip);
        EXPECT_FALSE(button->isEnabled()) << "nothing runs yet";
        const QImage picture = platform::LoadResourceIcon(c.icon).pixmap(32, 32).toImage();
        ASSERT_FALSE(picture.isNull());
        pictures.insert(std::string(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 4u) << "four different pictures";

    QWidget* cancel = frame->header->GetDlgItem(CWizardHeader::kCommandButtonCancel);
    frame->header->EnableCommandButtonC(true);  // a port suspended
    EXPECT_TRUE(cancel->isEnabled());
    frame->header->EnableCommandButtonC(false);
    EXPECT_FALSE(cancel->isEnabled());
    frame->header->EnableCommandButtonB(true);  // a port running
    ASSERT_TRUE(cancel->isEnabled());
    qobject_cast<QAbstractButton*>(cancel)->click();
    ASSERT_NE(frame->header->GetPromptOwner(), nullptr);
    CVXFormDialog* prompt = frame->header->GetPromptOwner()->GetDialog();
    ASSERT_NE(prompt, nullptr);
    // The title names the command alone, short enough for any title bar; the question with
    // the unit's whole name stands in the window, on as many lines as it takes.
    const QString title = prompt->GetWnd()->windowTitle();
    EXPECT_EQ(title.toStdString(), "Cancel Analysis");
    EXPECT_GT(prompt->GetWnd()->width(), QFontMetrics(QApplication::font()).horizontalAdvance(title) + 64)
        << "room for the whole title beside the title bar's icon and buttons";
    auto* question = qobject_cast<QLabel*>(prompt->GetDlgItem(CAnalysisStatePromptBase::kCaptionText));
    ASSERT_NE(question, nullptr);
    const std::string asked = question->text().toStdString();
    EXPECT_EQ(asked.rfind("Cancel the analysis on ", 0), 0u) << asked;
    EXPECT_EQ(asked.back(), '?') << asked;
    EXPECT_TRUE(question->wordWrap());
    const QFontMetrics metrics(question->font());
    EXPECT_LE(metrics.boundingRect(question->rect(), Qt::TextWordWrap, question->text()).height(),
              question->height())
        << "the whole question fits its place: " << asked;
    delete frame;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
