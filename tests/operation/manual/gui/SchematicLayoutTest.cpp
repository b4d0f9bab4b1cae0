// The schematic layout: what each of the analyser's texts places with its view's
// prototypes, the parameter characters, the keyboard neighbours, hit tests, the ring of
// placed widgets and the shared picture cache.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "operation/manual/SchematicTexts.h"
#include "operation/manual/gui/MCCtrlElevator.h"
#include "operation/manual/gui/MCCtrlStdServoValve.h"
#include "platform/gui/MenuBuilder.h"
#include "resources/ResourceModule.h"
#include "operation/manual/gui/MCCtrlBorderText.h"
#include "operation/manual/gui/MCCtrlDegasHeater.h"
#include "operation/manual/gui/MCCtrlElevator48.h"
#include "operation/manual/gui/MCCtrlServoValve48.h"
#include "operation/manual/gui/MCCtrlTiles.h"
#include "operation/manual/gui/MCCtrlValve48.h"
#include "operation/manual/gui/ManualControlView4810.h"
#include "operation/manual/gui/ManualControlViewDegas.h"
#include "operation/manual/gui/SchematicPictures.h"
#include "tests/operation/manual/gui/ManualControlTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using manualtest::Config;

// The tallies overlap, so they don't add up to placed: a focusable valve counts in placed,
// focusable and valves at once.
struct SCounts {
    int placed = 0;
    int focusable = 0;
    int valves = 0;
    int boxes = 0;
};

SCounts Count(const CManualControlViewGraph& view)
{
    SCounts counts;
    counts.placed = view.GetControlCount();
    for (int i = 0; i < view.GetControlCount(); ++i) {
        const CMCControl* widget = view.GetControl(i);
        // A bool adds 0 or 1 here, so each line counts the widgets that pass its test. The casts
        // below also match classes derived from the generic valve and box, which is how the valves
        // of the 4810 and the degas view share one counter.
        counts.focusable += widget->IsFocusable();
        counts.valves += dynamic_cast<const CMCCtrlValve*>(widget) != nullptr;
        counts.boxes += dynamic_cast<const CMCCtrlBorderText*>(widget) != nullptr;
    }
    return counts;
}

// A graph view over test prototypes.
class TestGraph : public CManualControlViewGraph {
public:
    // No channel or configuration is involved: the view starts without widgets, and a test fills
    // it by calling LayOut with rows and prototypes of its own.
    explicit TestGraph(CVXViewFrame* frame) : CManualControlViewGraph(frame, 0, 0, 400, 300) {}
};

// Each test gets a new host and rig. The host is declared first and so destroyed last; the views,
// local to the test bodies, are gone before either.
class SchematicLayoutTest : public ::testing::Test {
protected:
    statusviews::Host host;
    manualtest::Rig rig{6};
};

// One configuration with the variant it must select and the widget counts its text must give.
struct SLayoutCase {
    int ports;
    bool tenTorr;
    bool oneTorr;
    char variant;
    SCounts expected;
};

TEST_F(SchematicLayoutTest, EachAnalysisLayoutPlacesItsWidgets)
{
    // The counts follow a pattern that helps when a text changes. Each pair of ports removed takes
    // away four valves and six focusable widgets, so focusable is always valves + ports + 1: 25 +
    // 6 + 1 = 32, 21 + 4 + 1 = 26, 17 + 2 + 1 = 20. Boxes drop by four per pair, the W and Z boxes
    // of two ports, and by one for each step from A to B to D.
    const SLayoutCase cases[] = {
        {6, true, true, 'A', {361, 32, 25, 25}}, {6, true, false, 'B', {352, 32, 25, 24}},
        {6, false, false, 'D', {344, 32, 25, 23}}, {4, true, true, 'A', {321, 26, 21, 21}},
        {4, true, false, 'B', {311, 26, 21, 20}}, {4, false, false, 'D', {303, 26, 21, 19}},
        {2, true, true, 'A', {277, 20, 17, 17}}, {2, true, false, 'B', {264, 20, 17, 16}},
        {2, false, false, 'D', {256, 20, 17, 15}},
    };
    for (const SLayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.ports) + c.variant);
        auto config = Config(c.ports, c.tenTorr, c.oneTorr, false);
        // Both ranges give A, the ten torr range alone B, and neither D.
        EXPECT_EQ(CManualControlView4810::VariantFor(*config), c.variant);
        CManualControlView4810 view(host.frame, 0, 0, 800, 540, &rig.channel, config);
        const SCounts counts = Count(view);
        EXPECT_EQ(counts.placed, c.expected.placed);
        EXPECT_EQ(counts.focusable, c.expected.focusable);
        EXPECT_EQ(counts.valves, c.expected.valves);
        EXPECT_EQ(counts.boxes, c.expected.boxes);
        // Widget 7 is valve 18 ("Vi"), the first focusable one.
        auto* valve18 = dynamic_cast<CMCCtrlValve*>(view.GetControl(7));
        // The later lines dereference the pointer, so a wrong widget here has to end the test
        // rather than just record a failure.
        ASSERT_NE(valve18, nullptr);
        EXPECT_EQ(valve18->GetIndex(), 18);
        EXPECT_EQ(valve18->GetPosition(), QPoint(704, 24));
        for (int i = 0; i < 7; ++i) EXPECT_FALSE(view.GetControl(i)->IsFocusable()) << i;
        // Only "Hh" is an H valve.
        for (int n = 0; n < 25; ++n)
            if (const CMCCtrlValve* valve = view.FindValve(n)) {
                // Smaller layouts lack some valves, so only those found are checked. Parameter
                // letters continue after the digits, with h as 17 and i as 18, which makes "Hh"
                // valve 17 and "Vi" valve 18.
                EXPECT_EQ(valve->GetKind() == 0, n == 17) << n;
            }
        // These two boxes explain the box counts: Y1 is lost between A and B, X3 between B and D.
        EXPECT_EQ(view.FindBox('Y', 1) != nullptr, c.variant == 'A');
        EXPECT_EQ(view.FindBox('X', 3) != nullptr, c.variant != 'D');
        for (int port = 0; port < 6; ++port) {
            // Ports count from 0, and a port the configuration lacks must give null, not a
            // neighbouring port's widget.
            EXPECT_EQ(view.FindElevator(port) != nullptr, port < c.ports) << port;
            EXPECT_EQ(view.FindBox('W', port) != nullptr, port < c.ports) << port;
            EXPECT_EQ(view.FindBox('Z', port) != nullptr, port < c.ports) << port;
        }
    }
}

TEST_F(SchematicLayoutTest, FourAndTwoPortLayoutsLeaveOutTheOtherPortsValves)
{
    CManualControlView4810 four(host.frame, 0, 0, 800, 540, &rig.channel, Config(4, true, true, false));
    // A port's valves are n and n + 10 in this range, so losing ports 4 and 5 removes 4, 5, 14 and
    // 15, leaving 25 - 4 = 21.
    for (int n : {4, 5, 14, 15}) EXPECT_EQ(four.FindValve(n), nullptr) << n;
    CManualControlView4810 two(host.frame, 0, 0, 800, 540, &rig.channel, Config(2, true, true, false));
    std::vector<int> placed;
    for (int n = 0; n < 25; ++n)
        if (two.FindValve(n)) placed.push_back(n);
    // Comparing the whole list also catches a valve that should not be there. Ports 2 to 5 are
    // gone, and with them valves 2 to 5 and 12 to 15: 25 - 8 = 17 remain.
    EXPECT_EQ(placed, (std::vector<int>{0, 1, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
}

TEST_F(SchematicLayoutTest, AnOddPortCountLaysOutNothing)
{
    // There is no text for three ports. The lookup answers null, and the view's constructor has to
    // accept that and stay empty.
    EXPECT_EQ(schematic::AnalysisRows(3, schematic::EVariant::LowRange), nullptr);
    CManualControlView4810 view(host.frame, 0, 0, 800, 540, &rig.channel, Config(3, true, true, false));
    EXPECT_EQ(view.GetControlCount(), 0);
}

TEST_F(SchematicLayoutTest, TheDegasLayoutPlacesValvesServoAndHeaters)
{
    CManualControlViewDegas view(host.frame, 0, 0, 800, 320, &rig.channel, Config(6, true, true, false));
    const SCounts counts = Count(view);
    EXPECT_EQ(counts.placed, 206);
    // 15 valves, 12 heaters and the servo valve make 28.
    EXPECT_EQ(counts.focusable, 28);
    EXPECT_EQ(counts.valves, 15);
    EXPECT_EQ(counts.boxes, 4);
    for (int n = 0; n < 15; ++n) {
        ASSERT_NE(view.FindValve(n), nullptr) << n;
        // Valve indexes start at 0 but the labels at 1, so valve 0 reads "1" and valve 14 reads
        // "15".
        EXPECT_EQ(view.FindValve(n)->GetLabelText().ToUtf8(), std::to_string(n + 1));
    }
    // Heaters, unlike valves, are numbered from 1, so 0 finds nothing.
    for (int port = 1; port <= 12; ++port) EXPECT_NE(view.FindHeater(port), nullptr) << port;
    EXPECT_EQ(view.FindHeater(0), nullptr);
    int first = -1;
    for (int i = 0; i < view.GetControlCount() && first < 0; ++i)
        if (view.GetControl(i)->IsFocusable()) first = i;
    // Widgets keep the order in which the text places them, so 41 widgets that can't take the
    // focus come before the servo valve.
    EXPECT_EQ(first, 41);
    EXPECT_EQ(view.GetControl(41), view.FindServo());
}

TEST_F(SchematicLayoutTest, ParameterCharactersAndClaims)
{
    TestGraph view(host.frame);
    // Both prototypes claim the character 'V' and differ in kind, which shows later which of them
    // placed the widgets.
    CMCCtrlValve48 valve(nullptr, 1, 'V', false);
    CMCCtrlValve48 secondClaim(nullptr, 0, 'V', false);
    std::unique_ptr<CMCCtrlBitmap> tee(MakeSchematicTile(1036, 't'));
    std::unique_ptr<CMCCtrlBitmap> pipe(MakeSchematicTile(1030, '|'));
    // Prototype lists and row lists carry no length; a null pointer ends each.
    CMCControl* prototypes[] = {&valve, &secondClaim, tee.get(), pipe.get(), nullptr};
    // A character stands for a cell of 8 by 8 pixels, and the one after a claimed character is its
    // parameter, not a widget. In the second row the tees stand in columns 2, 5 and 8, so at x 16,
    // 40 and 64. The '-' has no prototype here and places nothing, which leaves 1 + 3 + 1 + 1 = 6
    // widgets.
    const char* rows[] = {"Vj--", "  tu tx t", "V", "V#", nullptr};
    view.LayOut(rows, prototypes);
    ASSERT_EQ(view.GetControlCount(), 6);
    struct SPlaced {
        QPoint at;
        std::uint16_t indexOrState;
    };
    // The parameter means different things to the two kinds. For a valve it is the index: j gives
    // 19, while a missing or unknown character gives 0xFFFF. For a tile it is the state: u gives
    // 2, and both x and the end of the row give 0.
    const SPlaced expected[] = {{{0, 0}, 19}, {{16, 8}, 2}, {{40, 8}, 0}, {{64, 8}, 0}, {{0, 16}, 0xFFFF},
                                {{0, 24}, 0xFFFF}};
    for (int i = 0; i < 6; ++i) {
        auto* widget = static_cast<CMCCtrlBitmap*>(view.GetControl(i));
        EXPECT_EQ(widget->GetPosition(), expected[i].at) << i;
        const bool isValve = dynamic_cast<CMCCtrlValve*>(widget) != nullptr;
        // Valves are compared by index and tiles by state, as the table holds one number for
        // either.
        EXPECT_EQ(isValve ? widget->GetIndex() : widget->GetState(), expected[i].indexOrState) << i;
    }
    // The first claim places: kind 1, never the second prototype's kind 0.
    EXPECT_EQ(static_cast<CMCCtrlValve*>(view.GetControl(0))->GetKind(), 1);
    // The label prints the index as it stands, so a valve without a usable parameter shows 65535.
    EXPECT_EQ(static_cast<CMCCtrlValve*>(view.GetControl(4))->GetLabelText().ToUtf8(), "65535");
    // The ring finds placed widgets by index; a missing index answers the prototype.
    EXPECT_EQ(valve.FindByIndex(19), view.GetControl(0));
    EXPECT_EQ(valve.FindByIndex(7), &valve);
    // Placed widgets join the ring of the prototype that made them. The second claim placed none,
    // so it finds only itself, even for an index that exists in the view.
    EXPECT_EQ(secondClaim.FindByIndex(19), &secondClaim);
}

TEST_F(SchematicLayoutTest, NeighboursSkipHiddenWidgetsAndNeverAnswerMinusOne)
{
    CManualControlView4810 view(host.frame, 0, 0, 800, 540, &rig.channel, Config(6, true, true, false));
    const int valve18 = 7;
    const auto& order = view.GetFocusOrder();
    ASSERT_EQ(order.size(), 32u);
    // Outside service mode valve 18 is hidden but keeps its place in the focus order.
    EXPECT_FALSE(view.GetControl(valve18)->IsVisible());
    // The hidden valve heads the order, so the first widget that can really be reached is
    // order[1].
    EXPECT_EQ(order.front(), view.GetControl(valve18));
    const int last = view.IndexOf(order.back());
    const int second = view.IndexOf(order[1]);
    // Stepping on from the last widget would reach order[0], the hidden valve, and so goes one
    // further.
    EXPECT_EQ(view.NextControl(last), second);      // wraps, skipping the hidden valve
    EXPECT_EQ(view.PreviousControl(second), last);  // and back
    // Right moves forwards and Up backwards through the same focus order.
    EXPECT_EQ(view.NeighbourRight(second), view.IndexOf(order[2]));
    EXPECT_EQ(view.NeighbourUp(view.IndexOf(order[2])), second);
    // From a widget that is not focusable, or hidden: 0, never -1.
    EXPECT_EQ(view.NextControl(0), 0);
    EXPECT_EQ(view.NextControl(valve18), 0);
    EXPECT_EQ(view.PreviousControl(-1), 0);
}

TEST_F(SchematicLayoutTest, OverlappingHitsChooseTheNearestLeftEdge)
{
    TestGraph view(host.frame);
    CMCCtrlValve48 valve(nullptr, 1, 'V', false);
    CMCControl* prototypes[] = {&valve, nullptr};
    const char* rows[] = {"V1V2", nullptr};  // at x 0 and 16, each 32 wide once drawn
    view.LayOut(rows, prototypes);
    // Nothing is drawn in this test, so the sizes that drawing would take from the picture are set
    // by hand.
    for (int i = 0; i < 2; ++i) view.GetControl(i)->SetSize(QSize(32, 24));
    // Both valves cover x 20. Its distance from the left edges is 20 for the first and 4 for the
    // second, so the second wins; x 10 lies in the first alone, and y 30 is below both.
    EXPECT_EQ(view.FindControlAt(QPoint(20, 5)), 1);
    EXPECT_EQ(view.FindControlAt(QPoint(10, 5)), 0);
    EXPECT_EQ(view.FindControlAt(QPoint(40, 30)), -1);
    view.GetControl(1)->SetVisible(false);
    // A hidden widget takes no part in the hit test, so the valve underneath answers for the same
    // point.
    EXPECT_EQ(view.FindControlAt(QPoint(20, 5)), 0);
}

TEST_F(SchematicLayoutTest, PicturesAreSharedAndTheScratchGoesWithTheLastWidget)
{
    // The count is shared by all widgets of the process, so this start value holds only if no
    // earlier test has left one with this picture alive.
    EXPECT_EQ(CMCCtrlBitmap::PictureReferences(1044), 0);
    EXPECT_FALSE(CMCCtrlBitmap::HasScratchContext());
    {
        TestGraph view(host.frame);
        CMCCtrlValve48 valve(nullptr, 1, 'V', false);
        CMCControl* prototypes[] = {&valve, nullptr};
        const char* rows[] = {"V1V2", nullptr};
        view.LayOut(rows, prototypes);
        // The prototype holds a reference as well as the two placed valves.
        EXPECT_EQ(CMCCtrlBitmap::PictureReferences(1044), 3);
        view.OnDraw();
        EXPECT_TRUE(CMCCtrlBitmap::HasScratchContext());
        // The size comes from the picture: one frame of the strip, one row of two.
        EXPECT_EQ(view.GetControl(0)->GetSize(), QSize(32, 24));
    }
    EXPECT_EQ(CMCCtrlBitmap::PictureReferences(1044), 0);
    EXPECT_FALSE(CMCCtrlBitmap::HasScratchContext());
    CMCCtrlValve48 again(nullptr, 1, 'V', false);
    // Constructing a widget is not enough to bring the scratch context back.
    EXPECT_FALSE(CMCCtrlBitmap::HasScratchContext());
}

TEST_F(SchematicLayoutTest, EveryPictureHasItsFrameLayout)
{
    struct SStripCase {
        unsigned id;
        int frames;  // including the mask frame
        int rows;
        QSize frame;
    };
    const SStripCase cases[] = {{1020, 2, 1, {16, 8}},  {1036, 4, 1, {16, 8}},  {1034, 1, 1, {32, 8}},
                                {1040, 2, 1, {32, 16}}, {1041, 2, 1, {16, 72}}, {1044, 3, 2, {32, 24}},
                                {1045, 3, 2, {32, 24}}, {1047, 6, 2, {32, 32}}, {1069, 4, 2, {32, 32}},
                                {2028, 3, 2, {48, 32}}};
    for (const SStripCase& c : cases) {
        const QImage strip = LoadSchematicPicture(c.id);
        // Frames lie side by side and rows below each other: 1044 has 3 frames of 32 by 24 in 2
        // rows, so its strip is 96 by 48.
        EXPECT_EQ(strip.size(), QSize(c.frame.width() * c.frames, c.frame.height() * c.rows)) << c.id;
    }
    // An unknown id gives a null image, which callers can test for.
    EXPECT_TRUE(LoadSchematicPicture(1).isNull());
    for (unsigned id : {1020u, 1021u, 1023u, 1030u, 1031u, 1032u, 1033u, 1034u, 1035u, 1036u, 1037u, 1040u, 1041u,
                        1050u, 1052u, 1054u, 1055u, 1056u, 1057u}) {
        std::unique_ptr<CMCCtrlBitmap> tile(MakeSchematicTile(static_cast<std::uint16_t>(id), 'x'));
        ASSERT_NE(tile, nullptr) << id;
        EXPECT_FALSE(tile->IsFocusable());
        EXPECT_EQ(tile->GetMenuId(), 0);
        EXPECT_FALSE(LoadSchematicPicture(id).isNull()) << id;
    }
    // 1044 is a valve's picture, and the tile factory answers null for it rather than making a
    // tile that can't be operated.
    EXPECT_EQ(MakeSchematicTile(1044, 'x'), nullptr);
    const QCursor heater = LoadSchematicCursor(4067);
    EXPECT_EQ(heater.hotSpot(), QPoint(15, 15));
    EXPECT_EQ(heater.bitmap().size(), QSize(32, 32));
}

}  // namespace

namespace {

// The items of a widget's context menu that its PrepareMenu greys.
std::vector<unsigned> Greyed(CMCControl& widget)
{
    QMenu menu;
    // The menu found is dereferenced at once, so this helper is only for widgets whose menu id
    // exists in the resources.
    platform::BuildPopupMenu(*res::FindMenu(static_cast<unsigned>(widget.GetMenuId())), 0, &menu);
    widget.PrepareMenu(menu);
    std::vector<unsigned> greyed;
    for (QAction* action : menu.actions())
        if (!action->isEnabled() && !action->isSeparator()) greyed.push_back(platform::CommandIdOf(action));
    return greyed;
}

TEST(SchematicWidgetsTest, GenericWidgetsChangeOnlyTheirOwnState)
{
    CMCCtrlValve valve(0, 0, 'H');
    EXPECT_EQ(valve.GetMenuId(), 3530);
    EXPECT_EQ(valve.GetPictureId(), 1045);
    EXPECT_EQ(Greyed(valve), (std::vector<unsigned>{3541}));
    // These widgets stand alone, without a view or a channel, so activation can change nothing but
    // the state: 0 becomes 1.
    valve.Activate(nullptr);
    EXPECT_EQ(valve.GetState(), 1);
    EXPECT_EQ(Greyed(valve), (std::vector<unsigned>{3540}));
    valve.OnMenuCommand(CMCCtrlValve::kCloseCommand, nullptr);
    EXPECT_EQ(valve.GetState(), 0);
    EXPECT_EQ(valve.GetLabelOffset(), QPoint(0, -12));  // size not yet known: 2 * 0 / 3

    CMCCtrlElevator elevator('E');
    // Activation starts a movement from rest and ends one under way: 0 goes to 3 and 2 to 4, while
    // 3 and 4 both go to 1, where a further activation changes nothing. The greyed command depends
    // on the state too, and in state 1 both stay available.
    const struct {
        std::uint16_t state;
        std::vector<unsigned> greyed;
        std::uint16_t afterActivation;
    } elevatorCases[] = {{0, {3548}, 3}, {1, {}, 1}, {2, {3547}, 4}, {3, {3547}, 1}, {4, {3548}, 1}};
    for (const auto& c : elevatorCases) {
        // The state is set anew for each row, so no case depends on the one before.
        elevator.SetState(c.state);
        EXPECT_EQ(Greyed(elevator), c.greyed) << c.state;
        elevator.Activate(nullptr);
        EXPECT_EQ(elevator.GetState(), c.afterActivation) << c.state;
    }
    // The loop leaves the elevator in state 1, from which the key tests could not start.
    elevator.SetState(0);
    elevator.OnKey(Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(elevator.GetState(), 0);
    elevator.OnKey(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(elevator.GetState(), 3);
    // Control must be the only modifier: with Alt added the key is ignored and the state stays 3.
    elevator.OnKey(Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(elevator.GetState(), 3);

    CMCCtrlStdServoValve servo('D', 3, 2, 0);
    EXPECT_EQ(servo.GetPictureId(), 1070);
    EXPECT_EQ(CMCCtrlStdServoValve::PictureFor(0), 1068);
    EXPECT_EQ(CMCCtrlStdServoValve::PictureFor(3), 1071);
    // 0 and 3 map to 1068 + 0 and 1068 + 3, but 7 is out of range and falls back to 1069 instead
    // of reaching 1075.
    EXPECT_EQ(CMCCtrlStdServoValve::PictureFor(7), 1069);
    EXPECT_EQ(Greyed(servo), (std::vector<unsigned>{3553}));
    servo.SetState(CMCCtrlStdServoValve::kDosing);
    EXPECT_TRUE(Greyed(servo).empty());
    // Its shown target follows the servo target's display: 0 to 1050, one decimal.
    EXPECT_EQ(DDispServoTarget::StaticFormatter().GetMaximum(), 1050.0);

    CMCCtrlBorderText box(QSize(96, 24), QPoint(0, 2), 2, CMCCtrlBorderText::kRight, 'X', 32);
    // The result tells whether the text changed, so setting the same text again answers false.
    EXPECT_TRUE(box.SetText(CStr::FromUtf8("1")));
    EXPECT_FALSE(box.SetText(CStr::FromUtf8("1")));
    EXPECT_FALSE(box.IsFocusable());
    // A box can't take the focus but still reads a parameter character, which is how X3 and Y1 are
    // told apart.
    EXPECT_TRUE(box.TakesParameter());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
