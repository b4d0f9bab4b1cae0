// An adsorptive file opened as a document: its window shows the full form, whose Psat table
// button opens one child window over the record's table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveEditorMaker.h"
#include "platform/gui/DialogUnits.h"
#include "resources/ResourceModule.h"
#include "storage/gui/editors/Editor.h"
#include "isotherm/gui/AdsorptiveEditorRegistration.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/DocumentWindows.h"
#include "storage/sections/SectionServices.h"
#include "tests/isotherm/gui/AdsorptiveEditorFixture.h"
#include "ui/frames/MdiClient.h"

namespace adsorptive_editor {
namespace VESTRA_TEST_FILE {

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

// The window opens at its form's size: template 1380 is 400 x 318 dialog units, at the
// dialog font's base units 6 x 13 worked out by hand 400 * 6 / 4 = 600 and
// 318 * 13 / 8 = 516.75 -> 517 pixels; the form shows whole (with the window's 4 pixels of
// room) inside the area.
TEST_F(AdsorptiveDocumentWindowTest, OpensAtItsFormsSizeInsideTheArea)
{
    const res::DialogTemplate* form = res::FindDialog(CAdsorptiveDataSubset::kFormId);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(QSize(form->rect.cx, form->rect.cy), QSize(400, 318));
    const platform::DialogBaseUnits units = platform::DialogBaseUnits::OfFont(platform::TemplateFont(form->font));
    ASSERT_EQ(units.x, 6);
    ASSERT_EQ(units.y, 13);

    OpenSubset({});
    CContainer* window = subset->OpenWindow();
    ASSERT_NE(window, nullptr);
    subset.release();  // the window owns the document now
    QApplication::processEvents();
    Editor* editor = window->GetCurrentEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTemplateSize(), QSize(600, 517));
    EXPECT_EQ(editor->size(), QSize(604, 521));
    EXPECT_TRUE(area.viewport()->rect().contains(window->GetSubWindow()->geometry()));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_editor
