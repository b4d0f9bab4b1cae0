// Alt+letter in a document window of the main frame: a letter that a control of the window
// shows (on the view with the keyboard or on another view of the frame, as a sample window's
// Reports button or a wizard's Finish) reaches that control before the main window's menu bar,
// as a dialog's letter does while it has the keyboard; a letter no control shows opens the menu.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>

#include "core/text/Str.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/frames/FrameTestViews.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXView.h"

namespace VESTRA_TEST_FILE {

namespace {

using testframes::TestFrame;

class FrameMnemonicKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        for (const char* title : {"&File", "&Reports", "&Help"}) {
            QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
            menu->addAction(QStringLiteral("&Open"));
            menus.push_back(menu);
        }
        window.setCentralWidget(area);
        SetViewFrameMdiArea(area);
        frame = new TestFrame([](TestFrame*) { return true; }, &log);
        ASSERT_TRUE(frame->CreateFrame(QRect(0, 0, 600, 300)));
        frame->GetSubWindow()->show();
        page = new CVXView(frame, 0, 0, 500, 40);
        frame->AddView(page);
        bar = new CVXView(frame, 0, 60, 500, 100);
        frame->AddView(bar);
        freeSpace = Add(page, 500, u"&Free Space...");
        plain = Add(page, 501, u"Plain");
        reports = Add(bar, 600, u"&Reports");
        window.resize(800, 600);
        ASSERT_TRUE(testgui::ShowActive(&window));
    }
    void TearDown() override {
        for (QMenu* menu : menus) menu->hide();
        SetViewFrameMdiArea(nullptr);
    }

    // A button of the view, counting its clicks.
    QAbstractButton* Add(CVXView* view, int id, const char16_t* caption) {
        CVXField* field = view->AddLayoutField(
            std::make_unique<CVXButtonField>(view, QRect(0, 0, 100, 21), 0, CStr(caption), id), CVXView::kAnchorLeft);
        auto* button = qobject_cast<QAbstractButton*>(field->GetWindow());
        QObject::connect(button, &QAbstractButton::clicked, button, [this, id] { ++clicks[id]; });
        return button;
    }
    // Alt+letter on the page's plain button, then what was posted.
    void AltOnThePage(Qt::Key key) {
        plain->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QApplication::processEvents();
    }

    std::vector<std::string> log;  // outlives the area, which deletes the frame that writes it
    QMainWindow window;
    QMdiArea* area = new QMdiArea;
    std::vector<QMenu*> menus;
    TestFrame* frame = nullptr;
    CVXView* page = nullptr;
    CVXView* bar = nullptr;
    QAbstractButton* freeSpace = nullptr;
    QAbstractButton* plain = nullptr;
    QAbstractButton* reports = nullptr;
    std::map<int, int> clicks;
};

}  // namespace

TEST_F(FrameMnemonicKeysTest, ThePagesLetterWinsOverTheMenuBar) {
    AltOnThePage(Qt::Key_F);
    EXPECT_EQ(clicks[500], 1) << "Alt+F is the page's Free Space...";
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr) << "and File stays shut";
}

TEST_F(FrameMnemonicKeysTest, AnotherViewsButtonOfTheWindowWinsOverTheMenuBar) {
    AltOnThePage(Qt::Key_R);
    EXPECT_EQ(clicks[600], 1) << "Alt+R is the window's Reports button";
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr) << "and the Reports menu stays shut";
}

TEST_F(FrameMnemonicKeysTest, ALetterNoControlShowsOpensItsMenu) {
    AltOnThePage(Qt::Key_H);
    EXPECT_EQ(window.menuBar()->activeAction(), menus[2]->menuAction()) << "Alt+H opens Help";
    EXPECT_TRUE(clicks.empty() || (clicks[500] == 0 && clicks[600] == 0));
}

TEST_F(FrameMnemonicKeysTest, AHiddenOrDisabledControlLeavesTheMenuItsLetter) {
    reports->setEnabled(false);
    AltOnThePage(Qt::Key_R);
    EXPECT_EQ(clicks[600], 0);
    EXPECT_EQ(window.menuBar()->activeAction(), menus[1]->menuAction()) << "Alt+R opens Reports";
}

}  // namespace VESTRA_TEST_FILE
