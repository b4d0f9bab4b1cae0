// The analysis conditions' Po editor and pressure-table page in a document window: each
// opens once in a child window over its block, and the Psat table opens beside the Po
// editor once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "conditions/gui/CombinedPoAndTEditor.h"
#include "conditions/gui/ConditionPageOpeners.h"
#include "conditions/gui/GasAdsPressTableEditor.h"
#include "conditions/gui/SeparatePoAndTEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/tables/PressureTable.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "platform/gui/grid/GridControlClass.h"
#include "storage/gui/container/Container.h"
#include "tests/conditions/gui/CollPoAndTEditorSupport.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace collpot_editors;

class CDocument : public CFlagSection {
public:
    using CFlagSection::CFlagSection;
    int CreateEditors(CContainer* container) override
    {
        new ::Editor(5216, container, nullptr);
        return 1;
    }
};

class ConditionPageWindowTest : public condition_pages::CPageTest {
protected:
    ConditionPageWindowTest()
    {
        platform::RegisterGridControlClass();
        SetViewFrameMdiArea(&area);
        area.resize(1100, 800);
        testgui::ShowActive(&area);
        document = std::make_unique<CDocument>(std::vector<std::int32_t>{});
        window = new CContainer(document.get(), false);
        EXPECT_TRUE(window->CreateFrame());
    }
    ~ConditionPageWindowTest() override
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        SetViewFrameMdiArea(nullptr);
    }
    static ::Editor* EditorOf(CContainer* child) { return child ? child->GetCurrentEditor() : nullptr; }

    QMdiArea area;
    std::unique_ptr<CDocument> document;
    CContainer* window = nullptr;
    PoAndTDC block{nullptr, nullptr};
    CTableReportList reports;
    CPressureTable table{reports};
};

TEST_F(ConditionPageWindowTest, ThePoEditorOpensOnceAndItsPsatTableBesideIt)
{
    block.PoType = 2;
    block.temperatureType = 1;
    ASSERT_TRUE(OpenPoAndTEditor(block, CSubsetOptions(), *window, nullptr, CFileSpec(), false));
    ASSERT_TRUE(OpenPoAndTEditor(block, CSubsetOptions(), *window, nullptr, CFileSpec(), false));
    ASSERT_EQ(window->GetChildCount(), 1);
    CContainer* child = window->GetChild(0);
    auto* editor = dynamic_cast<CCombinedPoAndTEditor*>(EditorOf(child));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(Control(*editor, 11754)->isVisible());
    for (int i = 0; i < 2; ++i)
        Click(*editor, 11754);
    ASSERT_EQ(child->GetChildCount(), 1);
    EXPECT_NE(dynamic_cast<PSatTableEditor*>(EditorOf(child->GetChild(0))), nullptr);
}

TEST_F(ConditionPageWindowTest, Flag1044OpensTheSeparateEditor)
{
    ASSERT_TRUE(OpenPoAndTEditor(block, condition_pages::Flags({1044}), *window, nullptr, CFileSpec(), false));
    ASSERT_EQ(window->GetChildCount(), 1);
    EXPECT_NE(dynamic_cast<CSeparatePoAndTEditor*>(EditorOf(window->GetChild(0))), nullptr);
}

TEST_F(ConditionPageWindowTest, ThePressureTablePageOpensOnceOverItsTable)
{
    ASSERT_TRUE(OpenPressTableEditor(table, nullptr, *window, nullptr, CFileSpec()));
    ASSERT_TRUE(OpenPressTableEditor(table, nullptr, *window, nullptr, CFileSpec()));
    ASSERT_EQ(window->GetChildCount(), 1);
    auto* page = dynamic_cast<CGasAdsPressTableEditor*>(EditorOf(window->GetChild(0)));
    ASSERT_NE(page, nullptr);
    // The empty table got its seed row.
    EXPECT_EQ(table.GetCount(), 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
