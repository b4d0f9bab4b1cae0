// The instrument windows' controllers and frames over a real main frame: command ids, the
// open flag across a restart, the minimised title, a close that presses a wizard button,
// the simple frame's stack of views, the warning of a grayed command and a frame that
// outlives its controller.
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest/QTest>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "instrument/config/InstConfigBase.h"
#include "operation/gui/controllers/InstrumentSimpleController.h"
#include "operation/gui/frames/InstrumentSimpleFrame.h"
#include "platform/WindowHandles.h"
#include "sample/document/InstrumentWindowDesc.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "ui/wizard/WizzardButtonView.h"
#include "ui/wizard/WizzardHandler.h"
#include "ui/wizard/WizzardPlaces.h"

namespace VESTRA_TEST_FILE {

namespace {

// Drives controllers and their frames inside a shown main frame, processing Qt's events by hand
// between an action and its check. A test opens a window through Start, Show, StartFromPlacement
// or a main frame command, and the controller then calls back into the test classes, which build
// the frame, decide whether the command is enabled and record how the frame was opened. GetFrame
// is the usual probe: it is null while no window is open. The unit's title is a fixed text that
// the title test expects word for word.
class CTestUnit : public CInstConfigBase {
public:
    explicit CTestUnit(std::uint16_t unit) : CInstConfigBase(unit, CStr(), CStr(u"Unit %d"), 0) {}
    CStr GetTitle() const override { return CStr(u"Unit 2: S/N 17"); }
};

// Gives the frame a fixed preferred client size, so no real view is needed to work one out.
class CTestFrame : public CInstrumentSystemFrame {
public:
    explicit CTestFrame(CInstrumentControllerBase* controller) : CInstrumentSystemFrame(controller) {}
    int GetPreferredClientHeight() const override { return 200; }
    int GetPreferredClientWidth() const override { return 300; }
};

// A wizard that counts its button presses.
class CCountingWizard : public CWizzardHandler {
public:
    void OnButton2() override { ++pressed2; }
    void OnButton3() override { ++pressed3; }
    int pressed2 = 0;
    int pressed3 = 0;
};

// Passes the protocol between controller and frame on to the tests: the flag "available" steers
// the command's state and "opened" collects one entry for each opened frame.
class CTestController : public CInstrumentControllerBase {
public:
    CTestController(std::shared_ptr<CInstConfigBase> config, const SInstrumentWindowDesc& desc, bool simple = false)
        : CInstrumentControllerBase(std::move(config), desc, simple)
    {
    }
    void CreateFrame() override
    {
        // Nothing is returned or kept here; handing over the controller is the only link made
        // between the two, and the tests then find the frame through GetFrame.
        auto* frame = new CTestFrame(this);
        // A wizard exists only when Start was given one; the tests that pass nullptr get a frame
        // without a button bar.
        if (GetWizard() != nullptr) frame->SetButtonView(GetWizard()->CreateButtonView(frame));
    }
    void OnUpdateCommand(int id) override { SetCommandEnabled(id, available); }
    // The argument is 0 for a window opened by Show and 1 for one reopened by StartFromPlacement.
    void OnFrameOpened(int atStart) override { opened.push_back(atStart); }
    bool available = true;
    std::vector<int> opened;
};

class InstrumentControllerTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    InstrumentControllerTest()
    {
        frame->InitFrame();
        InstallMainFrameSources();
        // The platform keeps this pointer beyond the constructor, so the destructor has to take it
        // back.
        platform::SetMainWnd(&frame->GetWnd());
        frame->show();
    }
    // The destructor's body runs before the members are destroyed, so the main window is unset
    // while the frame still exists.
    ~InstrumentControllerTest() override { platform::SetMainWnd(nullptr); }

    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    std::shared_ptr<CTestUnit> unit = std::make_shared<CTestUnit>(2);
};

// The expected ids follow 4000 + 100 * (unit - 1) + offset: unit 2 with offset 45 gives 4145, unit
// 1 gives 4045. A simple controller keeps the bare offset, 60 for either unit.
TEST_F(InstrumentControllerTest, CommandIdsLieInTheUnitsBlockUnlessSimple)
{
    struct Case {
        std::uint16_t unit;
        std::uint16_t offset;
        bool simple;
        int expected;
    };
    for (const Case& c : {Case{2, 45, false, 4145}, Case{1, 45, false, 4045}, Case{2, 60, true, 60}, Case{1, 60, true, 60}}) {
        const SInstrumentWindowDesc desc{c.offset, 0, CStr(u"IdWindow"), 30070, 4071, 0};
        CTestController controller(std::make_shared<CTestUnit>(c.unit), desc, c.simple);
        EXPECT_EQ(controller.GetCommandId(), c.expected) << c.unit << " " << c.offset;
    }
}

TEST_F(InstrumentControllerTest, AWindowOpenAtExitReopensAndOneClosedByTheUserDoesNot)
{
    // All three controllers share this description, and with it the name under which the open flag
    // is kept from one to the next.
    const SInstrumentWindowDesc desc{45, 0, CStr(u"ReopenWindow"), 30070, 4071, 30071};
    {
        CTestController first(unit, desc);
        // Nothing has been stored under this name yet, so starting opens no window.
        first.StartFromPlacement();
        EXPECT_EQ(first.GetFrame(), nullptr);
        first.Show();
        QApplication::processEvents();
        ASSERT_NE(first.GetFrame(), nullptr);
        EXPECT_EQ(first.opened, std::vector<int>{0});
    }  // the program ends with the window open
    {
        CTestController second(unit, desc);
        second.StartFromPlacement();
        ASSERT_NE(second.GetFrame(), nullptr);
        EXPECT_EQ(second.opened, std::vector<int>{1});
        QApplication::processEvents();
        // Closing the subwindow stands for the user's close and clears the flag; destroying the
        // controller with its window open, as in the first block, leaves it set.
        second.GetFrame()->GetSubWindow()->close();
        QApplication::processEvents();
        EXPECT_EQ(second.GetFrame(), nullptr);
    }
    CTestController third(unit, desc);
    third.StartFromPlacement();
    EXPECT_EQ(third.GetFrame(), nullptr);
}

TEST_F(InstrumentControllerTest, AFrameOutlivingItsControllerNoLongerReachesIt)
{
    // The controller destroys its frame through a deferred deletion: the frame lingers in
    // the main window after the controller is gone and must not call back into it.
    const SInstrumentWindowDesc desc{45, 0, CStr(u"LingerWindow"), 30070, 4071, 0};
    auto controller = std::make_unique<CTestController>(unit, desc);
    controller->Start(true, nullptr);
    // A QPointer turns null when its object is destroyed, so the test can look at the frame safely
    // after the controller has gone. The local name hides the fixture's main frame.
    QPointer<CInstrumentSystemFrame> frame = controller->GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetController(), controller.get());
    controller.reset();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetController(), nullptr);
    QApplication::processEvents();
    // Called outside a running event loop, processEvents leaves deferred deletions waiting, so
    // they are sent explicitly; without this line the frame would still be there.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame, nullptr);
}

// The normal title ends in the text of the unit's GetTitle, the minimised one in the unit number
// 2. Restoring the window must bring the first back, so the title follows the state both ways.
TEST_F(InstrumentControllerTest, AMinimisedFrameShowsTheMinimisedTitle)
{
    const SInstrumentWindowDesc desc{45, 0, CStr(u"TitleWindow"), 30070, 4071, 30071};
    CTestController controller(unit, desc);
    controller.Start(true, nullptr);
    ASSERT_NE(controller.GetFrame(), nullptr);
    QMdiSubWindow* window = controller.GetFrame()->GetSubWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Analysis zero calibration - Unit 2: S/N 17"));
    window->showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Analysis zero calibration 2"));
    window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Analysis zero calibration - Unit 2: S/N 17"));
}

// With a wizard, a close request becomes a button press and the wizard decides what happens. The
// counting wizard does nothing but count, so the frame must still be there after both attempts.
TEST_F(InstrumentControllerTest, ClosingPressesAnEnabledButton2ElseCancel)
{
    const SInstrumentWindowDesc desc{45, 0, CStr(u"WizardWindow"), 30070, 4071, 0};
    CTestController controller(unit, desc);
    auto owned = std::make_unique<CCountingWizard>();
    // The controller takes ownership in Start; this pointer stays usable only as long as the
    // controller keeps the wizard.
    CCountingWizard* wizard = owned.get();
    controller.Start(true, std::move(owned));
    ASSERT_NE(controller.GetFrame(), nullptr);
    QMdiSubWindow* window = controller.GetFrame()->GetSubWindow();
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(wizard->pressed2, 1);
    EXPECT_EQ(wizard->pressed3, 0);
    ASSERT_NE(controller.GetFrame(), nullptr);

    // With button 2 disabled the same close goes to button 3, and the count of button 2 must stay
    // at 1.
    wizard->SetButtonEnabled(2, false);
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(wizard->pressed2, 1);
    EXPECT_EQ(wizard->pressed3, 1);
    EXPECT_NE(controller.GetFrame(), nullptr);
}

// The frame keeps places for its header, page, button bar and status view whatever order they
// are made in: the button bar, made first, stays in the frame's views, so the keyboard reaches
// its buttons (Tab goes through the views in this order, Alt+letter asks each view).
TEST_F(InstrumentControllerTest, TheButtonBarKeepsItsPlaceAndAnswersItsLetter)
{
    const SInstrumentWindowDesc desc{45, 0, CStr(u"WizardWindow"), 30070, 4071, 0};
    CTestController controller(unit, desc);
    auto owned = std::make_unique<CCountingWizard>();
    CCountingWizard* wizard = owned.get();
    controller.Start(true, std::move(owned));
    auto* frame = dynamic_cast<CInstrumentSystemFrame*>(controller.GetFrame());
    ASSERT_NE(frame, nullptr);
    // The list has its full length although this test makes only the button bar; the index
    // kButtonBarPlace is therefore valid whatever else exists.
    ASSERT_EQ(frame->GetViews().size(), static_cast<std::size_t>(CInstrumentSystemFrame::kViewPlaces));
    EXPECT_EQ(frame->GetViews()[kButtonBarPlace], frame->GetButtonView());
    // The ampersand makes S the button's letter, which PassMnemonic is then given.
    wizard->SetButtonText(2, CStr(u"&Suspend"));
    EXPECT_TRUE(frame->PassMnemonic(QChar(u'S')));
    QApplication::processEvents();
    EXPECT_EQ(wizard->pressed2, 1);
}

TEST_F(InstrumentControllerTest, AGrayedCommandShowsTheWarningAndOpensNothing)
{
    const SInstrumentWindowDesc desc{45, 0, CStr(u"GrayWindow"), 30070, 4071, 0};
    CTestController controller(unit, desc);
    // No window opens here, as none was left open under this name; the controller is now ready for
    // the command 4145, which is offset 45 in the block of unit 2.
    controller.StartFromPlacement();
    controller.available = false;
    frame->OnCommand(4145, 0);
    // The last message is printed on failure; the check for an empty list comes first because
    // back() on an empty vector is undefined.
    EXPECT_TRUE(shown->Showed("not available")) << (shown->texts.empty() ? "" : shown->texts.back());
    EXPECT_EQ(controller.GetFrame(), nullptr);
    // The same command now opens the window, which shows that the refusal came from the flag
    // alone.
    controller.available = true;
    frame->OnCommand(4145, 0);
    EXPECT_NE(controller.GetFrame(), nullptr);
}

TEST_F(InstrumentControllerTest, ASimpleFrameWithoutBottomAndMiddleGivesTheMainViewEverything)
{
    const SInstrumentWindowDesc desc{60, 0, CStr(u"SimpleWindow"), 30070, 4071, 0};
    CInstrumentSimpleController::SViews views;
    views.mainViewFactory = [](CInstrumentSystemBase*, CInstrumentSimpleFrame* f) { return new QWidget(f); };
    views.clientHeight = 200;
    views.clientWidth = 300;
    views.bottomViewHeight = 50;  // no factory: no height
    CInstrumentSimpleController controller(unit, desc, nullptr, views);
    controller.Start(true, nullptr);
    auto* simple = dynamic_cast<CInstrumentSimpleFrame*>(controller.GetFrame());
    ASSERT_NE(simple, nullptr);
    QApplication::processEvents();
    ASSERT_NE(simple->GetMainView(), nullptr);
    // The main view starts at the top left corner and has the frame's whole size, so the 50
    // requested for the bottom view takes nothing away.
    EXPECT_EQ(simple->GetMainView()->geometry(), QRect(0, 0, simple->width(), simple->height()));
    // The id is the bare offset although the unit is 2; in the unit's block it would be 4160.
    EXPECT_EQ(controller.GetCommandId(), 60);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
