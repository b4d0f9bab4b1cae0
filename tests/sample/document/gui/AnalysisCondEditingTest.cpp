// Editing a sample's analysis conditions through its document window: the conditions'
// form opens in the sample's window, its pages change the blocks, the sample is saved,
// closed and opened again; the values are there and the stored conditions are what the
// record writes for them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/gui/AnalysisCondEditorRegistration.h"
#include "conditions/gui/AnalysisCondPages.h"
#include "conditions/gui/EquilIntTableEditor.h"
#include "conditions/gui/GasAdsAnalysisCondEditor.h"
#include "conditions/gui/GasAdsAnalysisEquilEditor.h"
#include "conditions/gui/PTAnalysisCondEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "core/log/Logger.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/grid/GridControlClass.h"
#include "sample/document/GasAdsSample.h"
#include "storage/gui/container/Container.h"
#include "storage/options/SubsetOptions.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

// A sample whose document window shows its analysis conditions' form, as the sample's
// section editors open it.
class CConditionsWindowSample : public CGasAdsSample {
public:
    using CGasAdsSample::CGasAdsSample;
    int CreateBasicEditor(CContainer* container) override
    {
        CWnd parent(container);
        return container && GetAnalysisCond()->OpenEditor(&parent) ? 1 : 0;
    }
};

class AnalysisCondEditingTest : public sample_document_test::SampleDocumentTest {
protected:
    AnalysisCondEditingTest() : m_savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(program / "test.LOG", kDefaultLogLimit, record));
        platform::RegisterGridControlClass();
        RegisterAnalysisCondEditors();
        SetViewFrameMdiArea(&area);
        area.resize(1200, 900);
        testgui::ShowActive(&area);
    }
    ~AnalysisCondEditingTest() override
    {
        CloseWindows();
        SetViewFrameMdiArea(nullptr);
        CLogger::Replace(m_savedLogger);
    }
    void CloseWindows()
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    static void Click(::Editor* view, int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(view->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }
    // The values the test gives the conditions through the form.
    static void CheckEdited(const CGasAdsAnalysisCond& conditions)
    {
        EXPECT_EQ(conditions.AbsolutePressure, 1);
        ASSERT_EQ(conditions.Equilibration.GetEntryCount(), 2);
        EXPECT_DOUBLE_EQ(conditions.Equilibration.GetEntry(1).PressureLimit, 0.5);
        EXPECT_EQ(conditions.Equilibration.GetEntry(1).Interval, 5);
    }

    std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();
    QMdiArea area;

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

TEST_F(AnalysisCondEditingTest, EditsMadeOnTheFormAndItsPagesSurviveSaveAndReopen)
{
    WriteNewSample("a.SMP");
    {
        auto sample = std::make_unique<CConditionsWindowSample>(Manager(), Spec("a.SMP"), 4);
        sample->PostOpen(true);
        ASSERT_TRUE(sample->IsOpen());
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.Equilibration.SetSingleInterval(5);
        auto* window = new CContainer(sample.get(), false);
        ASSERT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(1000, 800);
        QApplication::processEvents();
        ASSERT_FALSE(window->GetEditors().empty());
        ::Editor* form = window->GetEditors().front();
        // The form the document's model takes: the main form or the pressure-table form.
        auto* own = dynamic_cast<CGasAdsAnalysisCondEditor*>(form);
        auto* withTable = dynamic_cast<CPTAnalysisCondEditor*>(form);
        ASSERT_TRUE(own || withTable);
        CAnalysisCondPages& pages = own ? own->GetPages() : withTable->GetPages();

        // The preparation, free-space and equilibration pages open; opening a page changes
        // nothing by itself. (The Po-and-temperature page completes its block's gas values
        // when it opens; the form tests open it.)
        for (int id : {11510, 11511, 11513})
            Click(form, id);
        EXPECT_EQ(window->GetChildCount(), 3);
        ASSERT_NE(pages.GetEquilibration(), nullptr);
        ASSERT_NE(pages.GetEquilibration()->GetIntervalGrid(), nullptr);
        EXPECT_TRUE(pages.GetEquilibration()->GetIntervalGrid()->AppendRow());
        Click(form, 11515);
        EXPECT_TRUE(pages.GetEquilibration()->IsAbsolute());
        CheckEdited(conditions);

        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
        CloseWindows();
    }
    auto reopened = CreateGasAdsSample(Manager(), Spec("a.SMP"), 3);
    ASSERT_TRUE(reopened->IsOpen());
    CheckEdited(*reopened->GetAnalysisCond());
    // What the record writes for the values it read is what the window's save wrote.
    ASSERT_NE(reopened->SaveAs(Spec("b.SMP"), 1), 0);
    EXPECT_EQ(BlockBytes("a.SMP", CGasAdsAnalysisCond::kTypeId), BlockBytes("b.SMP", CGasAdsAnalysisCond::kTypeId));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
