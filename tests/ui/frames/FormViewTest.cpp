// Form views built from templates inside a view frame: focus crossing views through the tab
// stops, messages and errors forwarded to the frame, and what makes a view focusable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <vector>

#include "core/gui/QtText.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/support/TestFields.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXFormView.h"
#include "ui/frames/VXTabField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using testgui::TestTemplate;

// The two ids must stay consecutive: `NumberView::Edit` finds its control as `kFirstEdit + index`,
// so `Edit(1)` asks for 101.
constexpr int kFirstEdit = 100;
constexpr int kSecondEdit = 101;

// A child form with a label and two number edits.
struct TwoEditForm {
    TestTemplate t{120, 40};
    TwoEditForm() {
        t.dialog.id = 9300;
        t.dialog.caption = u"";
        t.dialog.style.value = DS_SETFONT | DS_CONTROL | WS_CHILD;
        // The label comes right before the first edit, so its mnemonic leads there: Alt+M puts the
        // focus on `kFirstEdit`, which the Alt key test relies on.
        t.Add("Static", -1, u"&Mass:", {4, 6, 30, 8}, SS_LEFT)
            .Add("Edit", kFirstEdit, u"", {40, 4, 60, 14}, WS_TABSTOP | WS_BORDER)
            .Add("Edit", kSecondEdit, u"", {40, 22, 60, 14}, WS_TABSTOP | WS_BORDER);
    }
};

// A form view with a number field on each edit; it notes when its window goes.
class NumberView : public CVXFormView {
public:
    // The base takes left, top, right and bottom. The far edges are computed as left + width and
    // top + height because `QRect::right()` is one less: `QRect(0, 60, 200, 60)` must arrive as 0,
    // 60, 200, 120.
    NumberView(CVXViewFrame* frame, const res::DialogTemplate& t, QRect rect, int* destroyed = nullptr)
        : CVXFormView(frame, t, rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()),
          m_destroyed(destroyed) {
        // Each field keeps a pointer into `values`, whose initial 1 and 2 are set before this body
        // runs. Both fields are added before `InitFields`.
        AddField(std::make_unique<testui::NumberField>(kFirstEdit, &values[0]));
        AddField(std::make_unique<testui::NumberField>(kSecondEdit, &values[1]));
        InitFields();
    }
    // Null when the control does not exist or is not a line edit; `OnViewDestroy` uses that to
    // tell whether the controls are still there.
    QLineEdit* Edit(int index) const { return qobject_cast<QLineEdit*>(GetDlgItem(kFirstEdit + index)); }

    int values[2] = {1, 2};
    bool controlsAtDestroy = false;

protected:
    // Counts the call in the test's counter and looks up the first edit at that moment. A second
    // call would show as a count above the number of views.
    void OnViewDestroy() override {
        if (m_destroyed) ++*m_destroyed;
        controlsAtDestroy = Edit(0) != nullptr;
    }

private:
    // Not owned; null when the test does not count.
    int* m_destroyed;
};

// A frame with a status bar that records what its views tell it.
class RecordingFrame : public CVXViewFrame {
public:
    // `make` is stored, not called, here. It runs from `CreateViews` during `CreateFrame`, so a
    // test can finish setting up the frame before any view exists.
    explicit RecordingFrame(std::function<bool(RecordingFrame*)> make) : m_make(std::move(make)) {}

    bool CreateViews() override {
        // The status bar is made before the views because creating a form view already sets the
        // frame's status text.
        CreateStatusBar(20);
        return m_make(this);
    }
    // Records the text and still passes it on, so a test can check either the list or what the
    // real status bar shows.
    void SetStatusText(const CStr& text) override {
        statusTexts.push_back(ToQString(text));
        CVXViewFrame::SetStatusText(text);
    }
    // Unlike the status text, this is recorded without calling the base, so the base's own
    // handling of view errors does not run in these tests.
    void SetViewError(bool hasError, CVXFrameInterface* view) override { viewErrors.emplace_back(hasError, view); }

    // Adds a view under the last one, registers it and gives it its tab stops.
    NumberView* AddNumberView(const res::DialogTemplate& t, int* destroyed = nullptr) {
        auto* view = new NumberView(this, t, QRect(0, nextTop, 200, 60), destroyed);
        // With a height of 60 each, three views start at 0, 60 and 120.
        nextTop += 60;
        AddView(view);
        // The view's constructor has already added its edits, so the stops go around them: leading
        // stop, 100, 101, trailing stop.
        view->CreateTabStops();
        return view;
    }

    std::vector<QString> statusTexts;
    std::vector<std::pair<bool, CVXFrameInterface*>> viewErrors;
    int nextTop = 0;

private:
    std::function<bool(RecordingFrame*)> m_make;
};

class FormViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        area.resize(600, 500);
        // Must come before a test calls `CreateFrame`, as the frame's subwindow is placed in this
        // area.
        SetViewFrameMdiArea(&area);
    }
    // The area is a member of the fixture and dies with it, so the shared pointer is cleared
    // first; otherwise it would dangle into the next test.
    void TearDown() override { SetViewFrameMdiArea(nullptr); }

    // A shown, active frame with three number views.
    bool MakeThreeViews() {
        // Filling `views` by reference keeps creation order, so `views[0]` is the first stop of
        // the Tab order and `views[2]` the last.
        frame = new RecordingFrame([this](RecordingFrame* f) {
            for (NumberView*& view : views) view = f->AddNumberView(form.t.dialog, &destroyed);
            return true;
        });
        if (!frame->CreateFrame()) return false;
        frame->GetSubWindow()->show();
        area.show();
        area.activateWindow();
        // Without an active window `QApplication::focusWidget()` is null and the focus checks mean
        // nothing. On a timeout this returns false and the caller's `ASSERT_TRUE` ends the test.
        return QTest::qWaitForWindowActive(&area);
    }
    static void Focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // Looks up the focus widget on every call, so successive presses follow the focus. The
    // assertion returns from this helper alone; the calling test goes on to its own checks.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }

    QMdiArea area;
    TwoEditForm form;
    RecordingFrame* frame = nullptr;
    NumberView* views[3] = {};
    int destroyed = 0;
};

// Three views with two edits each make a ring of six fields, so the six forward presses end on the
// edit they started from.
TEST_F(FormViewTest, TabAndShiftTabCrossTheViewsThroughTheirTabStops) {
    ASSERT_TRUE(MakeThreeViews());
    Focus(views[0]->Edit(0));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), views[0]->Edit(1));
    Press(Qt::Key_Tab);  // lands on 2141 of the first view
    EXPECT_EQ(QApplication::focusWidget(), views[1]->Edit(0));
    EXPECT_EQ(frame->GetActiveView(), views[1]);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), views[2]->Edit(0));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);  // from the last view round to the first
    EXPECT_EQ(QApplication::focusWidget(), views[0]->Edit(0));
    EXPECT_EQ(frame->GetActiveView(), views[0]);

    Press(Qt::Key_Tab, Qt::ShiftModifier);  // 2140 of the first view: the last view's last field
    EXPECT_EQ(QApplication::focusWidget(), views[2]->Edit(1));
    EXPECT_EQ(frame->GetActiveView(), views[2]);
    // Starting from the last view's second edit, the first press reaches its first edit and the
    // second crosses back into the middle view.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), views[1]->Edit(1));

    // The tab stops never became current fields.
    for (NumberView* view : views) {
        EXPECT_NE(view->GetCurrentField(), view->FindField(kLeadingTabStopId));
        EXPECT_NE(view->GetCurrentField(), view->FindField(kTrailingTabStopId));
    }
}

TEST_F(FormViewTest, ClickingIntoAViewMakesItTheActiveView) {
    ASSERT_TRUE(MakeThreeViews());
    QTest::mouseClick(views[2]->Edit(1), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(frame->GetActiveView(), views[2]);
    // Wrapping to the first view shows that the click also set the field from which Tab moves on.
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), views[0]->Edit(0));
}

TEST_F(FormViewTest, MessagesAndErrorsGoToTheFrame) {
    ASSERT_TRUE(MakeThreeViews());
    NumberView* view = views[1];
    view->ShowMessage(CStr(u"Range: 0 to 1000"));
    EXPECT_EQ(frame->GetStatusBar()->currentMessage(), QStringLiteral("Range: 0 to 1000"));

    // Drops what building the views may have recorded, so the entries checked below come from the
    // focus change and the typing.
    frame->viewErrors.clear();
    Focus(view->Edit(0));
    QTest::keyClick(view->Edit(0), Qt::Key_X);  // "1x": refused
    ASSERT_FALSE(frame->viewErrors.empty());
    EXPECT_EQ(frame->viewErrors.back(), std::make_pair(true, static_cast<CVXFrameInterface*>(view)));
    QTest::keyClick(view->Edit(0), Qt::Key_Backspace);
    // The pair names the view as well as the flag, so the frame can tell which of its views
    // reported or cleared an error.
    EXPECT_EQ(frame->viewErrors.back(), std::make_pair(false, static_cast<CVXFrameInterface*>(view)));
    EXPECT_TRUE(view->HasFields());
}

TEST_F(FormViewTest, TabStopsAreMadeOnceAndAloneMakeNoFocusableView) {
    // A template with a label only: the view holds nothing but its tab stops.
    TestTemplate labelOnly{120, 20};
    labelOnly.dialog.id = 9301;
    labelOnly.dialog.style.value = DS_SETFONT | DS_CONTROL | WS_CHILD;
    labelOnly.Add("Static", -1, u"Status", {4, 4, 60, 8}, SS_LEFT);
    CVXFormView* empty = nullptr;
    CVXFormView* plain = nullptr;
    // The lambda captures locals by reference, which works because `CreateFrame` runs it while
    // they are still in scope.
    frame = new RecordingFrame([&](RecordingFrame* f) {
        views[0] = f->AddNumberView(form.t.dialog);
        // Again left, top, right, bottom: 60 to 80 makes a strip 20 high directly under the number
        // view.
        empty = new CVXFormView(f, labelOnly.dialog, 0, 60, 200, 80);
        f->AddView(empty);
        empty->CreateTabStops();
        plain = new CVXFormView(f, form.t.dialog, 0, 80, 200, 140);
        f->AddView(plain);
        plain->CreateTabStops();
        return true;
    });
    ASSERT_TRUE(frame->CreateFrame());

    EXPECT_FALSE(empty->HasFields());
    EXPECT_FALSE(empty->AcceptsFocus());
    // The template's two edits exist as controls, but only fields count.
    EXPECT_FALSE(plain->HasFields());  // no field of its own yet
    plain->AddField(std::make_unique<testui::NumberField>(kFirstEdit, &views[0]->values[0]));
    plain->InitFields();
    EXPECT_TRUE(plain->AcceptsFocus());
    // Leading stop, the new field, trailing stop. The assertion guards the index used next.
    ASSERT_EQ(plain->GetFieldCount(), 3);
    EXPECT_EQ(plain->GetField(1)->GetControlId(), kFirstEdit);  // added before 2141

    // A second call must add nothing: the count stays at 4, with one stop at each end.
    views[0]->CreateTabStops();
    ASSERT_EQ(views[0]->GetFieldCount(), 4);
    EXPECT_EQ(views[0]->GetField(0)->GetControlId(), kLeadingTabStopId);
    EXPECT_EQ(views[0]->GetField(3)->GetControlId(), kTrailingTabStopId);
    EXPECT_EQ(views[0]->GetFirstField(), views[0]->FindField(kFirstEdit));
    EXPECT_EQ(views[0]->GetLastField(), views[0]->FindField(kSecondEdit));
    EXPECT_EQ(frame->GetFirstFocusView(), views[0]);
    // `plain` qualifies as the last focus view because it was given a field above; with its tab
    // stops alone it would be passed over like `empty`.
    EXPECT_EQ(frame->GetLastFocusView(), plain);
}

TEST_F(FormViewTest, SizesFromItsTemplateWhenGivenNoRectangle) {
    frame = new RecordingFrame([](RecordingFrame*) { return true; });
    ASSERT_TRUE(frame->CreateFrame());
    // A local view, not registered with `AddView`; it is destroyed at the end of the test, before
    // the fixture's area.
    CVXFormView view(frame, form.t.dialog);
    ASSERT_TRUE(view.IsCreated());
    const SDialogTemplateSize measured = GetDialogTemplateSize(form.t.dialog);
    ASSERT_TRUE(measured.created);
    EXPECT_GT(measured.width, 0);
    EXPECT_EQ(view.geometry(), QRect(0, 0, measured.width, measured.height));
    EXPECT_EQ(view.GetTemplateSize(), QSize(measured.width, measured.height));
    EXPECT_EQ(view.GetViewWindow(), &view);
    EXPECT_EQ(frame->statusTexts.back(), QString());  // creation clears the frame's status text

    CVXFormView placed(frame, form.t.dialog, 10, 20, 110, 70);
    // The given rectangle wins over the template's size: 110 - 10 = 100 wide and 70 - 20 = 50
    // high.
    EXPECT_EQ(placed.geometry(), QRect(10, 20, 100, 50));
}

TEST_F(FormViewTest, ATemplateThatCannotBeBuiltLeavesAViewWithoutWindow) {
    TestTemplate broken{100, 30};
    broken.dialog.id = 9302;
    broken.dialog.style.value = DS_SETFONT | DS_CONTROL | WS_CHILD;
    broken.Add("NoSuchControlClass", 100, u"", {4, 4, 40, 12}, WS_TABSTOP);
    const SDialogTemplateSize measured = GetDialogTemplateSize(broken.dialog);
    EXPECT_FALSE(measured.created);
    EXPECT_EQ(measured.width, 0);
    EXPECT_FALSE(GetDialogTemplateSize(65002u).created);  // not in the resource module
    EXPECT_EQ(GetDialogTemplateExtent(65002u), QSize(0, 0));

    frame = new RecordingFrame([](RecordingFrame*) { return true; });
    ASSERT_TRUE(frame->CreateFrame());
    auto* view = new CVXFormView(frame, broken.dialog);
    frame->AddView(view);
    // Registering the view and asking for tab stops must both get through without a window; the
    // checks below then expect each request to be refused.
    view->CreateTabStops();
    EXPECT_FALSE(view->IsCreated());
    EXPECT_EQ(view->GetWnd(), nullptr);
    EXPECT_EQ(view->GetViewWindow(), nullptr);
    EXPECT_FALSE(view->AcceptsFocus());
    EXPECT_FALSE(view->ActivateView());
    EXPECT_FALSE(view->InitFields());
    delete view;
    // The slot stays in the list and becomes null instead of being erased, so code that walks
    // `GetViews()` has to expect null entries.
    EXPECT_EQ(frame->GetViews().front(), nullptr);  // it left the frame
}

TEST_F(FormViewTest, TheViewsHearTheFrameGoWhileTheirControlsExist) {
    ASSERT_TRUE(MakeThreeViews());
    // A `QPointer` turns null when its widget is deleted, so it can be tested after the raw
    // pointers in `views` dangle.
    QPointer<QWidget> window = views[0];
    frame->DestroyFrame();
    EXPECT_EQ(destroyed, 3);
    // Reads the views after `DestroyFrame` but before the deferred deletion is delivered; once
    // that has run they may not be touched.
    for (NumberView* view : views) EXPECT_TRUE(view->controlsAtDestroy);
    QTest::qWait(0);
    // Deferred deletions are delivered explicitly, since ordinary event processing may leave them
    // pending.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());  // the views went with the frame
    // Deleting the views must not announce their destruction a second time.
    EXPECT_EQ(destroyed, 3);
}

TEST_F(FormViewTest, AltKeysReachTheViewsControls) {
    ASSERT_TRUE(MakeThreeViews());
    // "&Mass:" in every view: the first view that accepts the focus takes it.
    EXPECT_TRUE(frame->PassMnemonic(QChar(u'm')));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), views[0]->Edit(0));
    // No control shows this letter, so no view takes it and the frame reports that to its caller.
    EXPECT_FALSE(frame->PassMnemonic(QChar(u'q')));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
