// The analysis conditions' Po editor and pressure-table page in a document window: each
// opens once in a child window over its block, and the Psat table opens beside the Po
// editor once. The pressure-table page's message line shows its longest refusal whole,
// the page laid out round it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <string>
#include <vector>

#include "conditions/gui/CombinedPoAndTEditor.h"
#include "conditions/gui/ConditionPageOpeners.h"
#include "conditions/gui/GasAdsPressTableEditor.h"
#include "conditions/gui/PTable.h"
#include "conditions/gui/SeparatePoAndTEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/tables/PressureTable.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "platform/gui/grid/GridControlClass.h"
#include "storage/gui/container/Container.h"
#include "tests/conditions/gui/CollPoAndTEditorSupport.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "tests/core/quantities/ThreadLocale.h"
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

    // The pressure-table page opened in its child window over rows rising through `targets`,
    // each row's previous pressure the row before's target.
    void OpenPageOver(const std::vector<double>& targets, CContainer*& child, CGasAdsPressTableEditor*& page)
    {
        for (std::size_t i = 0; i < targets.size(); ++i)
            table.InsertRow(Row(targets[i], 0.0, i == 0 ? 0.0 : targets[i - 1]), static_cast<std::uint16_t>(i));
        ASSERT_TRUE(OpenPressTableEditor(table, nullptr, *window, nullptr, CFileSpec()));
        child = window->GetChild(0);
        page = dynamic_cast<CGasAdsPressTableEditor*>(EditorOf(child));
        ASSERT_NE(page, nullptr);
    }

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

// The longest refusal the page words (a paste refused for a dip, every number at full
// length) wraps over the lines it needs: the message line's label holds all of it, and the
// window lays out again so that the grid, the row buttons, the message line and the button
// bar lie apart, at the window's size and after it is made narrower and wider.
TEST_F(ConditionPageWindowTest, ThePressureTablePagesLongestRefusalShowsWhole)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CContainer* child = nullptr;
    CGasAdsPressTableEditor* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenPageOver({0.05, 0.10, 0.15, 0.20, 0.25}, child, page));
    ASSERT_TRUE(page->GetTable()->PasteCells({{2, 0, CStr(u"0.01")}, {3, 0, CStr(u"0.22")}}));
    const QString refusal = "Nothing was pasted. Row 3, Relative Pressure: \"0.01\" would lie below both its "
                            "neighbours, 0.100000000 (row 2) and 0.220000000 (row 4): the table rises, then may only "
                            "fall.";
    QStatusBar* line = child->GetStatusBar();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->currentMessage(), refusal);
    auto* label = line->findChild<QLabel*>("messageLine");
    ASSERT_NE(label, nullptr);
    const auto rectOf = [page](int id) {
        const QWidget* control = Control(*page, id);
        return control ? QRect(control->mapTo(page, QPoint(0, 0)), control->size()) : QRect();
    };
    const auto expectLaidOut = [&](const std::string& step) {
        QApplication::processEvents();
        EXPECT_TRUE(label->isVisible()) << step;
        EXPECT_EQ(label->text(), refusal) << step;
        const QRect inside = label->rect();
        const QRect needed = label->fontMetrics().boundingRect(inside, Qt::TextWordWrap, refusal);
        EXPECT_TRUE(inside.contains(needed)) << step << ": the text needs " << needed.width() << " x "
                                             << needed.height() << ", the label holds " << inside.width() << " x "
                                             << inside.height();
        EXPECT_GT(needed.height(), label->fontMetrics().height()) << step << ": the message wraps at this width";
        EXPECT_TRUE(line->rect().contains(label->geometry())) << step;
        // The page ends where the message line starts; the line ends where the button bar starts.
        EXPECT_LE(page->geometry().bottom(), line->geometry().top() - 1) << step;
        EXPECT_LE(line->geometry().bottom(), child->height() - 1) << step;
        for (const QWidget* other : child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != line && other->isVisible()) {
                EXPECT_FALSE(other->geometry().intersects(line->geometry()))
                    << step << ": " << other->metaObject()->className();
            }
        }
        // Inside the page the grid and the row buttons lie apart and in sight.
        const QRect grid = rectOf(CGasAdsPressTableEditor::kGridId);
        for (const int id : {CGasAdsPressTableEditor::kInsertButtonId, CGasAdsPressTableEditor::kDeleteButtonId,
                             CGasAdsPressTableEditor::kClearButtonId, CGasAdsPressTableEditor::kAppendButtonId}) {
            const QRect button = rectOf(id);
            EXPECT_FALSE(button.intersects(grid)) << step << ", button " << id;
            EXPECT_TRUE(page->rect().contains(button)) << step << ", button " << id << " in sight";
        }
        EXPECT_GT(grid.height(), 0) << step;
    };
    expectLaidOut("at the window's size");
    QMdiSubWindow* sub = child->GetSubWindow();
    ASSERT_NE(sub, nullptr);
    sub->resize(sub->width() - 60, sub->height());
    expectLaidOut("narrower");
    sub->resize(sub->width() + 260, sub->height() + 120);
    expectLaidOut("wider and taller");
    // The table is as it was: nothing was pasted.
    ASSERT_EQ(table.GetCount(), 5);
    EXPECT_DOUBLE_EQ(*table.GetRow(2).GetColumn(NPressureData::relativePressure), 0.15);
}

// A word of junk wider than the page, pasted or typed, is quoted by its two ends: the
// message line's label holds the whole refusal within the page, its row, column and reason
// in sight.
TEST_F(ConditionPageWindowTest, ARefusalQuotingAWordWiderThanThePageShowsWhole)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CContainer* child = nullptr;
    CGasAdsPressTableEditor* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenPageOver({0.05, 0.10, 0.15}, child, page));
    const std::string junk = std::string(150, 'a') + std::string(150, 'z');
    ASSERT_TRUE(page->GetTable()->PasteCells({{1, 0, CStr::FromUtf8(junk)}}));
    QStatusBar* line = child->GetStatusBar();
    ASSERT_NE(line, nullptr);
    const QString quoted = "\"" + QString(20, 'a') + QChar(0x2026) + QString(19, 'z') + "\"";
    EXPECT_EQ(line->currentMessage(), "Nothing was pasted. Row 2, Relative Pressure: " + quoted +
                                          " is not a number. Enter a value from 0.000000001 to 1.000000000.");
    auto* label = line->findChild<QLabel*>("messageLine");
    ASSERT_NE(label, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(label->isVisible());
    const QRect inside = label->rect();
    const QRect needed = label->fontMetrics().boundingRect(inside, Qt::TextWordWrap, label->text());
    EXPECT_TRUE(inside.contains(needed)) << "the text needs " << needed.width() << " x " << needed.height()
                                         << ", the label holds " << inside.width() << " x " << inside.height();
    EXPECT_LE(label->mapTo(child, QPoint(label->width(), 0)).x(), child->width());
    for (const char* words : {"Row 2", "Relative Pressure", "is not a number"})
        EXPECT_TRUE(label->text().contains(words)) << words;
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_DOUBLE_EQ(*table.GetRow(1).GetColumn(NPressureData::relativePressure), 0.10);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
