// The default sample's and a method's information editors in a real document window: the
// next identifier refused with too few digits, the kind of collected data fixed for a
// method and under restricted accounts, and switched-off lines.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "core/options/OptionFlags.h"
#include "sample/idcontrol/NewSampleIDControl.h"
#include "sample/info/gui/SampleIDEditor.h"
#include "storage/gui/container/Container.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"
#include "ui/fields/VXField.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_base_test::CTestSample;
using sample_base_test::SpecOf;

// Carries the template number until the window calls CreateEditors, since that call passes only
// the container. The editor pointer stays null before then, which is why the tests check the
// result of Open first.
class CDefaultSample : public CTestSample {
public:
    CDefaultSample(CFileManager& manager, const CFileSpec& spec, unsigned templateId)
        : CTestSample(manager, spec, 4), m_templateId(templateId)
    {
    }
    int CreateEditors(CContainer* container) override
    {
        editor = new CGasAdsDefSmpInfoEditor(m_templateId, container, GetSampleIdSettings(), info, GetHub(),
                                             GetFileSpec());
        return 1;
    }
    CGasAdsDefSmpInfoEditor* editor = nullptr;

private:
    unsigned m_templateId;
};

// Owns the sample, file manager and window area for one test. Members are destroyed in reverse
// order, so the sample goes before the manager it was built with, and the temporary folder goes
// last.
class CDefaultSampleInfoEditorTest : public ::testing::Test {
protected:
    CDefaultSampleInfoEditorTest()
    {
        SetViewFrameMdiArea(&area);
        area.resize(1000, 800);
        testgui::ShowActive(&area);
    }
    ~CDefaultSampleInfoEditorTest() override
    {
        // The windows were built on the raw sample pointer, so they are deleted here, while the
        // sample member still exists.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        // processEvents alone leaves deferred deletions queued at this loop level, so they are
        // sent explicitly. Repeating the round catches deletions that were posted by earlier ones.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The area is about to be destroyed, so the frame must stop pointing at it. Option 8
        // outlives the fixture and is cleared whether or not the test set it.
        SetViewFrameMdiArea(nullptr);
        ClearOption(8);
    }
    CGasAdsDefSmpInfoEditor* Open(unsigned templateId)
    {
        sample = std::make_unique<CDefaultSample>(manager, SpecOf(folder / "default.smp"), templateId);
        // Starts from the kind that is not automatic, so a test can tell whether opening the
        // editor changed it.
        sample->info.m_collectedDataType = 1;
        auto* window = new CContainer(sample.get(), false);
        EXPECT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        QApplication::processEvents();
        return sample->editor;
    }
    // Gives null both for an unknown id and for a control of another widget class.
    template <class Widget>
    Widget* Control(int id) const
    {
        return qobject_cast<Widget*>(sample->editor->GetDlgItem(id));
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    QMdiArea area;
    std::unique_ptr<CDefaultSample> sample;
};

}  // namespace

// "A12" has only two digits. The focus loss is sent to the field directly, which makes it check
// the text without depending on the window system; the stored template must come through
// unchanged.
TEST_F(CDefaultSampleInfoEditorTest, IdentifierWithFewerThanThreeDigitsIsRefused)
{
    ASSERT_NE(Open(CGasAdsDefSmpInfoEditor::kDefaultSampleTemplate), nullptr);
    CVXField* field = sample->editor->FindField(SampleIDEditor::kNextIdField);
    auto* edit = Control<QLineEdit>(SampleIDEditor::kNextIdField);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(edit, nullptr);
    const CStr before = sample->GetSampleIdSettings().m_idTemplate;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "A12");
    field->OnKillFocus(nullptr);
    EXPECT_NE(field->GetErrorCode(), CVXField::kNoError);
    EXPECT_EQ(field->GetMessage(), CStr(NewSampleIDControl::kTooFewDigitsMessage));
    EXPECT_EQ(sample->GetSampleIdSettings().m_idTemplate, before);
}

TEST_F(CDefaultSampleInfoEditorTest, MethodKeepsTheKindAutomatic)
{
    ASSERT_NE(Open(CGasAdsDefSmpInfoEditor::kMethodTemplate), nullptr);
    // Open had set 1, so the 0 here was written by opening the method form.
    EXPECT_EQ(sample->info.m_collectedDataType, 0);
    EXPECT_TRUE(Control<QAbstractButton>(1074)->isChecked());
    EXPECT_FALSE(Control<QAbstractButton>(1075)->isEnabled());
}

TEST_F(CDefaultSampleInfoEditorTest, RestrictedAccountsKeepTheKindFixed)
{
    // Must precede Open, because the test looks at the state in which the form comes up.
    SetOption(8);
    ASSERT_NE(Open(CGasAdsDefSmpInfoEditor::kDefaultSampleTemplate), nullptr);
    EXPECT_EQ(sample->info.m_collectedDataType, 1);
    EXPECT_FALSE(Control<QAbstractButton>(1074)->isEnabled());
    EXPECT_FALSE(Control<QAbstractButton>(1075)->isEnabled());
}

TEST_F(CDefaultSampleInfoEditorTest, SwitchedOffLineDisablesItsPromptAndText)
{
    ASSERT_NE(Open(CGasAdsDefSmpInfoEditor::kDefaultSampleTemplate), nullptr);
    EXPECT_TRUE(Control<QLineEdit>(1066)->isEnabled());
    QTest::mouseClick(Control<QAbstractButton>(1167), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(sample->info.m_lineMode[1], 1);
    EXPECT_FALSE(Control<QLineEdit>(1056)->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(1066)->isEnabled());
    EXPECT_TRUE(Control<QLineEdit>(1043)->isEnabled());
}

}  // namespace VESTRA_TEST_FILE
