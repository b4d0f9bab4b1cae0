// Plain views: the row of fields laid out by anchor across the view's width, again on every
// size change.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "core/text/Str.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/frames/FrameTestViews.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXView.h"

namespace VESTRA_TEST_FILE {

namespace {

using testframes::TestFrame;

class PlainViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        SetViewFrameMdiArea(&area);
        frame = new TestFrame([](TestFrame*) { return true; }, &log);
        ASSERT_TRUE(frame->CreateFrame(QRect(0, 0, 600, 300)));
        // Shown, so that size changes reach the views at once.
        frame->GetSubWindow()->show();
        area.show();
        view = new CVXView(frame, 0, 0, 400, 40);
        frame->AddView(view);
    }
    void TearDown() override { SetViewFrameMdiArea(nullptr); }

    // A button of the given width (21 pixels high) in the row.
    CVXButtonField* Add(int id, int width, int anchor) {
        return view->AddLayoutField(
            std::make_unique<CVXButtonField>(view, QRect(0, 0, width, 21), 0, CStr(u"Button"), id), anchor);
    }
    static QRect At(const CVXField* field) { return field->GetWindow()->geometry(); }

    std::vector<std::string> log;  // outlives the area, which deletes the frame that writes it
    QMdiArea area;
    TestFrame* frame = nullptr;
    CVXView* view = nullptr;
};

TEST_F(PlainViewTest, RightFieldsStackFromTheRightAndLeftFieldsKeepTheirOrder) {
    CVXField* a = Add(500, 60, CVXView::kAnchorRight);
    CVXField* b = Add(501, 60, CVXView::kAnchorRight);
    CVXField* c = Add(502, 60, CVXView::kAnchorLeft);
    CVXField* d = Add(503, 60, CVXView::kAnchorLeft);
    // 400 wide, 240 of fields: room for gaps of 46, but a row that does not spread keeps 10.
    EXPECT_EQ(At(b), QRect(330, 10, 60, 21));  // added last of the right ones: rightmost
    EXPECT_EQ(At(a), QRect(260, 10, 60, 21));
    EXPECT_EQ(At(c), QRect(10, 10, 60, 21));
    EXPECT_EQ(At(d), QRect(80, 10, 60, 21));
    EXPECT_EQ(view->GetLayoutField(0), b);
    EXPECT_EQ(view->GetLayoutField(1), a);
}

TEST_F(PlainViewTest, ASpreadingRowFillsTheWidthAndFollowsEveryResize) {
    CVXField* fields[3] = {Add(500, 60, CVXView::kAnchorSpread), Add(501, 60, CVXView::kAnchorSpread),
                           Add(502, 60, CVXView::kAnchorSpread)};
    // (400 - 180 - 20) / 2 = 100 between the fields.
    EXPECT_EQ(At(fields[0]).left(), 10);
    EXPECT_EQ(At(fields[1]).left(), 170);
    EXPECT_EQ(At(fields[2]).left(), 330);

    view->resize(500, 61);
    EXPECT_EQ(At(fields[1]).left(), 220);
    EXPECT_EQ(At(fields[2]), QRect(430, 20, 60, 21));  // 10 from the right, centred on 30

    // An empty view keeps the row where it was.
    view->resize(0, 61);
    EXPECT_EQ(At(fields[2]).left(), 430);
}

TEST_F(PlainViewTest, OtherAnchorsShareThePlaceOfTheFieldBeforeAndOverflowKeepsTheMargins) {
    CVXField* left = Add(500, 60, CVXView::kAnchorLeft);
    CVXField* shared = Add(501, 30, 0);
    EXPECT_EQ(At(shared).left(), At(left).left());
    EXPECT_EQ(At(shared).width(), 60);

    // Wider than the view: the fields start at both margins, side by side.
    CVXView narrow(frame, 0, 50, 100, 90);
    CVXField* first = narrow.AddLayoutField(
        std::make_unique<CVXButtonField>(&narrow, QRect(0, 0, 60, 21), 0, CStr(u"A"), 600), CVXView::kAnchorLeft);
    CVXField* second = narrow.AddLayoutField(
        std::make_unique<CVXButtonField>(&narrow, QRect(0, 0, 60, 21), 0, CStr(u"B"), 601), CVXView::kAnchorRight);
    EXPECT_EQ(At(first).left(), 10);
    EXPECT_EQ(At(second).left(), 30);
}

TEST_F(PlainViewTest, AFieldWhoseIdIsTakenIsRefusedAndTheRowMakesTheViewFocusable) {
    EXPECT_FALSE(view->AcceptsFocus());
    Add(500, 60, CVXView::kAnchorLeft);
    EXPECT_TRUE(view->AcceptsFocus());
    auto again = std::make_unique<CVXButtonField>(view, QRect(0, 0, 60, 21), 0, CStr(u"Again"), 500);
    EXPECT_FALSE(view->AddLayoutField(again.get(), CVXView::kAnchorRight));
    EXPECT_EQ(view->GetLayoutCount(), 1);
    EXPECT_EQ(view->GetFieldCount(), 1);
}

TEST_F(PlainViewTest, AMinimisedFrameLeavesTheRowAlone) {
    CVXField* field = Add(500, 60, CVXView::kAnchorRight);
    const QRect before = At(field);
    frame->GetSubWindow()->show();
    frame->GetSubWindow()->showMinimized();
    view->resize(300, 40);
    EXPECT_EQ(At(field), before);
    frame->GetSubWindow()->showNormal();
    view->resize(300, 40);
    view->LayoutFields();
    EXPECT_EQ(At(field).left(), 230);
}

TEST_F(PlainViewTest, AnEmptyRectangleTakesTheFramesClientArea) {
    CVXView whole(frame, 0, 0, 0, 0);
    EXPECT_EQ(whole.geometry(), frame->rect());
    EXPECT_EQ(whole.GetViewWindow(), &whole);
    EXPECT_EQ(whole.GetBackgroundColor(), whole.palette().color(QPalette::Button));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
