// A frame with a form view, a button bar (a plain view) and a drawing view: Tab and
// Shift+Tab walk through the form and the bar and pass the drawing by; Alt-key mnemonics
// that the bar's own buttons do not take reach the frame's other views.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "core/text/Str.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/frames/FrameTestViews.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXDrawView.h"
#include "ui/frames/VXFormView.h"
#include "ui/frames/VXView.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using testframes::EditField;
using testframes::TestFrame;
using testgui::TestTemplate;

constexpr int kBack = 500;
constexpr int kNext = 501;

class Picture : public CVXDrawView {
public:
    using CVXDrawView::CVXDrawView;
    void Draw(QPainter&) override {}
};

class MixedViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        form.dialog.id = 9310;
        form.dialog.style.value = DS_SETFONT | DS_CONTROL | WS_CHILD;
        form.Add("Static", -1, u"&Mass:", {4, 6, 30, 8}, SS_LEFT)
            .Add("Edit", 100, u"", {40, 4, 60, 14}, WS_TABSTOP | WS_BORDER)
            .Add("Edit", 101, u"", {40, 22, 60, 14}, WS_TABSTOP | WS_BORDER);
        area.resize(600, 500);
        SetViewFrameMdiArea(&area);
        frame = new TestFrame(
            [this](TestFrame* f) {
                formView = new CVXFormView(f, form.dialog, 0, 0, 300, 60);
                formView->AddField(std::make_unique<EditField>(100));
                formView->AddField(std::make_unique<EditField>(101));
                formView->InitFields();
                f->AddView(formView);
                formView->CreateTabStops();
                // The bar gets its tab stops before its buttons: they still come first and last.
                bar = new CVXView(f, 0, 60, 300, 100);
                f->AddView(bar);
                bar->CreateTabStops();
                back = bar->AddLayoutField(
                    std::make_unique<CVXButtonField>(bar, QRect(0, 0, 70, 22), 0, CStr(u"&Back"), kBack),
                    CVXView::kAnchorLeft);
                next = bar->AddLayoutField(
                    std::make_unique<CVXButtonField>(bar, QRect(0, 0, 70, 22), 0, CStr(u"&Next"), kNext),
                    CVXView::kAnchorRight);
                picture = new Picture(f, 0, 100, 300, 160, RGB(255, 255, 255));
                f->AddView(picture);
                return true;
            },
            &log);
        ASSERT_TRUE(frame->CreateFrame(QRect(0, 0, 320, 200)));
        frame->GetSubWindow()->show();
        area.show();
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    }
    void TearDown() override { SetViewFrameMdiArea(nullptr); }

    QLineEdit* Edit(int index) const { return qobject_cast<QLineEdit*>(formView->GetDlgItem(100 + index)); }
    static QWidget* Window(CVXField* field) { return field->GetWindow(); }
    static void Focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }

    TestTemplate form{120, 40};
    std::vector<std::string> log;  // outlives the area, which deletes the frame that writes it
    QMdiArea area;
    TestFrame* frame = nullptr;
    CVXFormView* formView = nullptr;
    CVXView* bar = nullptr;
    CVXButtonField* back = nullptr;
    CVXButtonField* next = nullptr;
    Picture* picture = nullptr;
};

TEST_F(MixedViewsTest, TabWalksTheFormAndTheBarAndPassesTheDrawingBy) {
    EXPECT_TRUE(bar->AcceptsFocus());
    EXPECT_FALSE(picture->AcceptsFocus());
    Focus(Edit(1));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Window(back));
    EXPECT_EQ(frame->GetActiveView(), bar);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Window(next));
    Press(Qt::Key_Tab);  // the bar's trailing tab stop: past the drawing, round to the form
    EXPECT_EQ(QApplication::focusWidget(), Edit(0));
    EXPECT_EQ(frame->GetActiveView(), formView);

    Press(Qt::Key_Tab, Qt::ShiftModifier);  // from the form's first field back to the bar's last
    EXPECT_EQ(QApplication::focusWidget(), Window(next));
    EXPECT_EQ(frame->GetActiveView(), bar);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Edit(1));
}

TEST_F(MixedViewsTest, ClickingABarButtonMakesTheBarActive) {
    Focus(Edit(0));
    QTest::mouseClick(Window(back), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(frame->GetActiveView(), bar);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Window(next));
}

TEST_F(MixedViewsTest, AltKeysTheBarDoesNotTakeGoToTheFrame) {
    int clicks = 0;
    QObject::connect(qobject_cast<QPushButton*>(Window(next)), &QPushButton::clicked, [&clicks] { ++clicks; });
    Focus(Window(back));
    // The bar's own button.
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), Window(next));
    // The form's label: the frame offers the key to its views.
    Press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Edit(0));
    EXPECT_EQ(Edit(0)->text(), QString());
    // Nobody's: nothing happens.
    Focus(Window(back));
    Press(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Window(back));
    EXPECT_EQ(clicks, 1);
}

TEST_F(MixedViewsTest, AltKeysTheFormDoesNotTakeGoToTheFrameNotIntoTheEdit) {
    int clicks = 0;
    QObject::connect(qobject_cast<QPushButton*>(Window(next)), &QPushButton::clicked, [&clicks] { ++clicks; });
    Focus(Edit(1));
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Edit(1)->text(), QString());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
