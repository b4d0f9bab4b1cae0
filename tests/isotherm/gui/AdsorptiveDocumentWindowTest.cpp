// An adsorptive file opened as a document: its window shows the full form, whose Psat table
// button opens one child window over the record's table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "isotherm/adsorptive/AdsorptiveEditorMaker.h"
#include "isotherm/gui/AdsorptiveEditorRegistration.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/DocumentWindows.h"
#include "storage/sections/SectionServices.h"
#include "tests/isotherm/gui/AdsorptiveEditorFixture.h"
#include "ui/frames/MdiClient.h"

namespace adsorptive_editor {
namespace {

class AdsorptiveDocumentWindowTest : public AdsorptiveEditorTest {
protected:
    AdsorptiveDocumentWindowTest()
    {
        InstallDocumentWindowFactory();
        RegisterAdsorptiveEditors();
        SetViewFrameMdiArea(&area);
        area.resize(1000, 800);
        testgui::ShowActive(&area);
    }
    ~AdsorptiveDocumentWindowTest() override
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        Settle();
        SetViewFrameMdiArea(nullptr);
        SetDocumentWindowFactory({});
        SetAdsorptiveEditorMakers({});
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QMdiArea area;
};

TEST_F(AdsorptiveDocumentWindowTest, FormOpensInTheDocumentWindowWithOnePsatTableWindow)
{
    OpenSubset({});
    Data().longName = CStr(u"Nitrogen");
    CAdsorptiveDataSubset* document = subset.get();
    CContainer* window = document->OpenWindow();
    ASSERT_NE(window, nullptr);
    subset.release();  // the window owns the document now
    auto* form = dynamic_cast<CAdsorptiveDataEditor*>(window->GetCurrentEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(&form->GetSubset(), document);

    QWidget* button = form->GetDlgItem(CAdsorptiveDataEditor::kPsatTableButton);
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < 2; ++i) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }
    ASSERT_EQ(window->GetChildCount(), 1);
    CContainer* child = window->GetChild(0);
    ASSERT_NE(child, nullptr);
    auto* table = dynamic_cast<PSatTableEditor*>(child->GetCurrentEditor());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetWindowText().ToUtf8(), "Psat Table - Nitrogen");
    EXPECT_GE(window->FindChild(static_cast<int>(PSatTableEditor::kTemplateId)), 0);
}

}  // namespace
}  // namespace adsorptive_editor
