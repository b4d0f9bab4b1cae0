// A red entry stops the step forward: the wizard's Next (its forward button) and a form
// dialog's OK go nowhere while a field of the step holds a value outside its range, the
// field's range message is shown and the field takes the focus; a valid value lets the
// step go. Back and Cancel are never held up by an entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "platform/gui/ControlInfo.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/wizard/WizardTestSupport.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/frames/VXView.h"

namespace VESTRA_TEST_FILE {

namespace {

using wizardtest::kBack;
using wizardtest::kCancel;
using wizardtest::kNext;
using wizardtest::Log;
using wizardtest::WizardWindow;

constexpr int kEntryId = 100;

// A step whose view holds one numeric entry of range 1 to 50.
class EntryStep : public wizardtest::Step {
public:
    using Step::Step;
    CVXFrameInterface* CreateView(CWizzardView* wizardView) override {
        if (!wizardView->GetFrame()) return nullptr;
        auto* view = new CVXView(wizardView->GetFrame(), 0, 0, 200, 60);
        auto* edit = new QLineEdit(view);
        edit->setGeometry(10, 10, 100, 22);
        platform::SetControlInfo(edit, kEntryId, platform::ControlClass::Edit, 0);
        edit->show();
        auto* field = new CVXNumericEditField<double>(kEntryId, &value, 8, 1);
        field->SetRange(1.0, 50.0);
        view->AddField(field);
        view->InitFields();
        return view;
    }
    double value = 5.0;
};

// Its steps write into the window's log, which outlives the wizard: the handler deletes
// its steps only after the members of this class are gone.
class EntryWizard : public wizardtest::ThreeStepWizard {
public:
    explicit EntryWizard(Log& log) : ThreeStepWizard(log), m_stepLog(log) {}
    CWizzardState* CreateState(int id) override {
        if (id < 1 || id > 3) return nullptr;
        return new EntryStep(this, id, m_stepLog);
    }

private:
    Log& m_stepLog;
};

std::unique_ptr<wizardtest::ThreeStepWizard> MakeEntryWizard(Log& log) { return std::make_unique<EntryWizard>(log); }

class WizzardEntryRefusalTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        m_saved = CLogger::Replace();
        ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "vestra.LOG", kDefaultLogLimit, shown)));
        w = std::make_unique<WizardWindow>(&MakeEntryWizard);
        ASSERT_TRUE(w->created);
        w->Click(kNext);
        WizardWindow::Settle();
        ASSERT_EQ(w->wizard->GetStateId(), 1);
    }
    void TearDown() override {
        w.reset();
        CLogger::Replace(m_saved);
    }
    QLineEdit* Entry() const { return w->StepView()->findChild<QLineEdit*>(); }
    void Type(const char* text) {
        QLineEdit* edit = Entry();
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    TempFolder folder;
    std::shared_ptr<LogUIRecord> shown = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
    std::unique_ptr<WizardWindow> w;
};

}  // namespace

TEST_F(WizzardEntryRefusalTest, NextIsRefusedWithTheRangeMessageWhileTheEntryIsRed) {
    const std::string rangeMessage = CStr(LoadFormat(1703) % CStr(u"1.0") % CStr(u"50.0")).ToUtf8();
    struct Case {
        const char* typed;
        bool refused;
    };
    // Typed and pressed at once (the entry still focused), then the same value left first.
    for (const Case& c : {Case{"9999", true}, Case{"0", true}, Case{"20", false}}) {
        SCOPED_TRACE(c.typed);
        const int before = w->wizard->GetStateId();
        shown->shown.clear();
        Type(c.typed);
        w->Click(kNext);
        WizardWindow::Settle();
        if (!c.refused) {
            EXPECT_EQ(w->wizard->GetStateId(), before + 1);
            EXPECT_TRUE(shown->shown.empty());
            continue;
        }
        EXPECT_EQ(w->wizard->GetStateId(), before);
        ASSERT_EQ(shown->shown.size(), 1u);
        EXPECT_EQ(shown->shown[0].text, rangeMessage);
        EXPECT_EQ(QApplication::focusWidget(), Entry()) << "the red entry takes the focus";
        // Left for another control first, the entry is red and still refuses.
        shown->shown.clear();
        w->Button(kCancel)->setFocus();
        QApplication::processEvents();
        w->Click(kNext);
        WizardWindow::Settle();
        EXPECT_EQ(w->wizard->GetStateId(), before);
        EXPECT_EQ(shown->shown.size(), 1u);
    }
}

TEST_F(WizzardEntryRefusalTest, BackAndCancelAreNotHeldUpByARedEntry) {
    Type("20");
    w->Click(kNext);
    WizardWindow::Settle();
    ASSERT_EQ(w->wizard->GetStateId(), 2);
    Type("9999");
    w->Click(kBack);
    WizardWindow::Settle();
    EXPECT_EQ(w->wizard->GetStateId(), 1);
    Type("9999");
    w->Click(kCancel);
    WizardWindow::Settle();
    EXPECT_EQ(w->wizard->GetStateId(), -1) << "the wizard ended";
    EXPECT_TRUE(shown->shown.empty());
}

}  // namespace VESTRA_TEST_FILE
