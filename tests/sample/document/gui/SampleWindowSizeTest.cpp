// A sample's and a method's window open at the size their form asks: the form's template in
// dialog units at the dialog font's base units, with the button bar and the status line
// below it, inside the MDI area; not collapsed to the button bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/gui/DialogUnits.h"
#include "resources/ResourceModule.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsSample.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/Editor.h"
#include "ui/frames/VXView.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

struct SSizeCase {
    const char* name;
    bool method;
    unsigned templateId;
    // The form in dialog units (template 5431, resp. 5541) and, worked out by hand at the
    // base units 6 x 13 of the dialog font (8-point Tahoma at 96 dpi), in pixels:
    // 330 * 6 / 4 = 495; 250 * 13 / 8 = 406.25 -> 406; 254 * 13 / 8 = 412.75 -> 413.
    QSize templateUnits;
    QSize formPixels;
};

class SampleWindowSizeTest : public sample_window_test::TSampleWindowTest<CGasAdsSample>,
                             public ::testing::WithParamInterface<SSizeCase> {};

TEST_P(SampleWindowSizeTest, OpensAtItsFormsSizeInsideTheArea)
{
    const SSizeCase& c = GetParam();
    testgui::EnsureDialogFonts();
    const res::DialogTemplate* form = res::FindDialog(c.templateId);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(QSize(form->rect.cx, form->rect.cy), c.templateUnits);
    const platform::DialogBaseUnits units = platform::DialogBaseUnits::OfFont(platform::TemplateFont(form->font));
    ASSERT_EQ(units.x, 6);
    ASSERT_EQ(units.y, 13);

    documents.push_back(c.method ? CreateGasAdsMethod(Manager(), Spec("m.MTH"), 4)
                                 : CreateGasAdsSample(Manager(), Spec("s.SMP"), 4));
    ASSERT_TRUE(documents.back() && documents.back()->IsOpen());
    // The window as the document's open-window operation makes it.
    auto* window = new CContainer(documents.back().get(), false);
    ASSERT_TRUE(window->CreateFrame());
    QApplication::processEvents();
    ASSERT_EQ(window->GetView(), 0);

    Editor* editor = window->GetCurrentEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTemplateId(), static_cast<int>(c.templateId));
    EXPECT_EQ(editor->GetTemplateSize(), c.formPixels);
    // The whole form shows, with the window's 4 pixels of room, above the bar and status line.
    EXPECT_EQ(editor->size(), c.formPixels + QSize(4, 4));
    EXPECT_TRUE(editor->isVisible());
    QWidget* bar = window->GetButtonBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry().bottom(), window->height() - 1);
    EXPECT_GE(window->height(), editor->height() + bar->height());

    QMdiSubWindow* sub = window->GetSubWindow();
    EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry())) << sub->geometry().width() << "x"
                                                                   << sub->geometry().height();
}

INSTANTIATE_TEST_SUITE_P(Forms, SampleWindowSizeTest,
                         ::testing::Values(SSizeCase{"Sample", false, 5431, QSize(330, 250), QSize(495, 406)},
                                           SSizeCase{"Method", true, 5541, QSize(330, 254), QSize(495, 413)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace VESTRA_TEST_FILE
