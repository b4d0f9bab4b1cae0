// The gas-adsorption status views: the texts they make of the values they are given, the
// phase bar's geometry and colours, and the port blocks' layout as painted offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitTypes.h"
#include "operation/analysis/gui/GasAdsLastPointStatusView.h"
#include "operation/analysis/gui/GasAdsLiveGraphStatusView.h"
#include "operation/analysis/gui/GasAdsStatusView.h"
#include "tests/operation/analysis/gui/StatusViewTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using statusviews::Host;
using statusviews::Recording;
using statusviews::Text;

constexpr unsigned kMmHg = 34;
constexpr unsigned kKPa = 32;

// Sets the user's pressure unit for one test and puts it back.
class PressureUnit {
public:
    explicit PressureUnit(std::uint16_t choice) : m_before(GetBaseUnits().GetActiveChoice(GasPressure_T::Instance())) {
        Set(choice);
    }
    ~PressureUnit() { Set(m_before); }
    static void Set(std::uint16_t choice) {
        GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), choice);
        CBaseUnitsNotify::NotifyUnitsChanged();
    }

private:
    std::uint16_t m_before;
};

class GasAdsStatusViewTest : public ::testing::Test {
protected:
    Host host;
    PressureUnit unit{kMmHg};
};

TEST_F(GasAdsStatusViewTest, ShowsOnlyTheListedPortsTitledFromOne) {
    auto* view = new Recording<CGasAdsStatusView>(host.frame, 4, std::vector<std::uint8_t>{1, 3}, RGB(0, 0, 0),
                                                  RGB(255, 255, 255));
    view->resize(800, 400);
    EXPECT_EQ(view->GetPortData(0), nullptr);
    EXPECT_EQ(view->GetPortData(2), nullptr);
    ASSERT_NE(view->GetPortData(1), nullptr);
    ASSERT_NE(view->GetPortData(3), nullptr);
    EXPECT_EQ(view->GetPortData(4), nullptr);
    // Notifications for ports without a record change nothing.
    view->SetMessage(0, CStr(u"zero"));
    view->SetMessage(2, CStr(u"two"));
    view->SetMessage(7, CStr(u"seven"));
    view->SetMessage(-1, CStr(u"minus"));
    view->Paint();
    EXPECT_TRUE(view->Drew("2:"));
    EXPECT_TRUE(view->Drew("4:"));
    EXPECT_FALSE(view->Drew("1:"));
    EXPECT_FALSE(view->Drew("3:"));
    EXPECT_FALSE(view->Drew("zero"));
    EXPECT_FALSE(view->Drew("two"));
    EXPECT_LT(view->Find("2:")->cell.top(), view->Find("4:")->cell.top());
    EXPECT_EQ(view->GetPreferredHeight(), 2 * 8 * CGasAdsStatusView::LineHeight());
    EXPECT_EQ(view->GetPreferredWidth(), 130 * CGasAdsStatusView::CharWidth());
}

TEST_F(GasAdsStatusViewTest, PhaseTextAndStoredPhase) {
    struct Case {
        int phase;
        bool error;
        unsigned text;
        int stored;
    } const cases[] = {
        {4, false, 8226, 5}, {4, true, 8226, 5}, {2, true, 8224, 2},
        {0, false, 8227, 0}, {1, false, 8228, 1}, {2, false, 8229, 2}, {5, false, 8232, 5},
    };
    CGasAdsStatusView view(host.frame, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    for (const Case& c : cases) {
        view.SetPhase(0, c.phase, c.error, 40);
        const auto* data = view.GetPortData(0);
        EXPECT_EQ(Text(data->phaseText), Text(c.text)) << c.phase << " " << c.error;
        EXPECT_EQ(data->phase, c.stored);
        EXPECT_EQ(data->error, c.error ? 1 : 0);
        EXPECT_EQ(data->percentage, 40);
    }
}

TEST_F(GasAdsStatusViewTest, NumberTimeAndPointTexts) {
    CGasAdsStatusView view(host.frame, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    const auto* data = view.GetPortData(0);
    // Fixed decimals show the number as it stands in every pressure unit.
    for (std::uint16_t choice = 32; choice <= 37; ++choice) {
        PressureUnit::Set(choice);
        view.SetPressure(0, true, 12.34567, 3);
        view.SetRelativePressure(0, true, 0.123456, 2);
        EXPECT_EQ(Text(data->pressureText), "12.346") << choice;
        EXPECT_EQ(Text(data->relativePressureText), "0.12") << choice;
    }
    // No decimals: the value in the user's pressure unit (760 mmHg = 101.325 kPa) at the
    // precision of p° beside it; p/p° to four decimals, the same in every pressure unit.
    PressureUnit::Set(kKPa);
    view.SetPressure(0, true, 760.0, -1);
    view.SetPo(0, true, 760.0);
    EXPECT_EQ(Text(data->pressureText), Text(data->poText));
    EXPECT_EQ(Text(data->pressureText).substr(0, 7), "101.325");
    for (std::uint16_t choice = 32; choice <= 37; ++choice) {
        PressureUnit::Set(choice);
        view.SetRelativePressure(0, true, 0.917, -1);
        EXPECT_EQ(Text(data->relativePressureText), "0.9170") << choice;
    }
    PressureUnit::Set(kMmHg);
    view.SetPressure(0, true, 564.0, -1);
    EXPECT_EQ(Text(data->pressureText), "564.000");
    view.SetPressure(0, true, 0.0, -1);
    EXPECT_EQ(Text(data->pressureText), "0.000") << "an empty manifold reads 0, not the least p°";
    view.SetPressure(0, true, 760.0, -1);
    EXPECT_EQ(Text(data->pressureText), "760.000");
    view.SetPressure(0, false, 750.062, -1);
    EXPECT_EQ(Text(data->pressureText), "");

    struct TimeCase {
        bool valid;
        std::uint16_t seconds;
        const char* text;
    } const times[] = {{true, 125, "2:05"}, {true, 3600, "60:00"}, {true, 0, "0:00"}, {false, 125, ""}};
    for (const TimeCase& c : times) {
        view.SetTime(0, c.valid, c.seconds);
        EXPECT_EQ(Text(data->timeText), c.text);
    }

    view.SetPointCount(0, true, 3, 0);
    EXPECT_EQ(Text(data->pointText), "3");
    view.SetPointCount(0, true, 3, 12);
    EXPECT_EQ(Text(data->pointText), "3 of 12");
    view.SetPointCount(0, false, 3, 12);
    EXPECT_EQ(Text(data->pointText), "");

    view.SetQuantityAdsorbed(0, true, 12.5);
    EXPECT_EQ(Text(data->quantityText), "12.5000");
    view.SetPo(0, true, 760.0);
    EXPECT_EQ(Text(data->poText), "760.000");
    view.SetPo(0, false, 760.0);
    EXPECT_EQ(Text(data->poText), "");
}

TEST_F(GasAdsStatusViewTest, PhaseBarColumns) {
    struct Case {
        bool phase3;
        int x[5];
    } const cases[] = {{false, {70, 249, 607, 607, 786}}, {true, {70, 213, 541, 642, 786}}};
    for (const Case& c : cases) {
        const auto bar = CGasAdsStatusView::PhaseBarColumns(800, 7, c.phase3);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(bar.x[k], c.x[k]) << c.phase3 << " " << k;
    }
}

TEST_F(GasAdsStatusViewTest, PhaseBarFillsAndColours) {
    auto* view = new Recording<CGasAdsStatusView>(host.frame, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    view->resize(800, 200);
    const int cw = CGasAdsStatusView::CharWidth();
    const int line = CGasAdsStatusView::LineHeight();
    const auto bar = CGasAdsStatusView::PhaseBarColumns(800, cw, false);
    const int y = line / 2 + line;  // the middle of the bar
    const int seg4 = bar.x[3] + (bar.x[4] - bar.x[3]) / 4;   // a quarter into segment 4
    const int seg4End = bar.x[4] - 3;
    struct Case {
        bool error;
        QColor first, second, fourth;
    } const cases[] = {{false, QColor(0, 128, 0), QColor(0, 0, 128), QColor(90, 90, 90)},
                       {true, QColor(192, 0, 0), QColor(192, 0, 0), QColor(192, 0, 0)}};
    for (const Case& c : cases) {
        // Finished, half way through the last segment.
        view->SetPhase(0, 4, c.error, 50);
        view->Paint();
        EXPECT_EQ(view->image.pixelColor(bar.x[0] + 3, y), c.first);
        EXPECT_EQ(view->image.pixelColor(bar.x[2] - 3, y), c.second);
        EXPECT_EQ(view->image.pixelColor(seg4, y), c.fourth);
        EXPECT_EQ(view->image.pixelColor(seg4End, y), QColor(255, 255, 255));
    }
    // Phase 2 at 0 %: the first segment full, the second empty.
    view->SetPhase(0, 2, false, 0);
    view->Paint();
    EXPECT_EQ(view->image.pixelColor(bar.x[0] + 3, y), QColor(0, 128, 0));
    EXPECT_EQ(view->image.pixelColor(bar.x[1] + 3, y), QColor(255, 255, 255));
    EXPECT_EQ(Text(view->GetLabel(CGasAdsStatusView::kPhaseLabel1)), Text(8219));
    EXPECT_EQ(Text(view->GetLabel(CGasAdsStatusView::kPhaseLabel4)), Text(8222));
}

TEST_F(GasAdsStatusViewTest, SpreadDividesTheFreeHeightIntoEqualGaps) {
    auto* view = new Recording<CGasAdsStatusView>(host.frame, 3, RGB(0, 0, 0), RGB(255, 255, 255));
    const int needed = 3 * 8 * CGasAdsStatusView::LineHeight();
    view->resize(800, needed + 200);
    view->SetSpread(true);
    view->Paint();
    const int t1 = view->Find("1:")->cell.top();
    const int t2 = view->Find("2:")->cell.top();
    const int t3 = view->Find("3:")->cell.top();
    EXPECT_EQ(t2 - t1, t3 - t2);
    view->SetSpread(false);
    view->Paint();
    const int unspread = view->Find("2:")->cell.top() - view->Find("1:")->cell.top();
    EXPECT_EQ(t2 - t1, unspread + 100);
}

TEST_F(GasAdsStatusViewTest, UnitChangeRebuildsHeadersAndNumbers) {
    auto* view = new Recording<CGasAdsStatusView>(host.frame, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    view->resize(800, 200);
    view->SetPressure(0, true, 760.0, -1);
    view->SetPo(0, true, 760.0);
    view->SetRelativePressure(0, true, 0.5, -1);
    view->SetQuantityAdsorbed(0, true, 1.0);
    const CStr header = view->GetLabel(CGasAdsStatusView::kPressureHeader);
    const CStr poHeader = view->GetLabel(CGasAdsStatusView::kPoHeader);
    const auto* data = view->GetPortData(0);
    const std::string quantity = Text(data->quantityText);
    PressureUnit::Set(kKPa);
    // No notification since: the view follows the units on its own.
    EXPECT_EQ(Text(data->pressureText).substr(0, 7), "101.325");
    EXPECT_EQ(Text(data->relativePressureText), "0.5000") << "a ratio, not a pressure";
    EXPECT_EQ(Text(data->poText).substr(0, 7), "101.325");
    EXPECT_EQ(Text(data->quantityText), quantity);
    EXPECT_NE(Text(view->GetLabel(CGasAdsStatusView::kPressureHeader)), Text(header));
    EXPECT_NE(Text(view->GetLabel(CGasAdsStatusView::kPoHeader)), Text(poHeader));
    view->Paint();
    EXPECT_TRUE(view->Drew(Text(data->pressureText)));
    EXPECT_TRUE(view->Drew(Text(view->GetLabel(CGasAdsStatusView::kPressureHeader))));
}

TEST_F(GasAdsStatusViewTest, SinglePortReplacesEveryRecord) {
    CGasAdsStatusView view(host.frame, 6, RGB(0, 0, 0), RGB(255, 255, 255));
    view.SetMessage(3, CStr(u"old"));
    view.SetSinglePort(3);
    EXPECT_EQ(view.CountShownPorts(), 1);
    ASSERT_NE(view.GetPortData(3), nullptr);
    EXPECT_EQ(Text(view.GetPortData(3)->message), "");
    EXPECT_EQ(view.GetPortData(0), nullptr);
}

TEST_F(GasAdsStatusViewTest, MessageShowsTheErrorTextWhileASampleHasAnError) {
    auto* view = new Recording<CGasAdsStatusView>(host.frame, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    view->resize(800, 200);
    view->SetMessage(0, CStr(u"leak"));
    view->SetPhase(0, 2, true, 0);
    view->Paint();
    EXPECT_TRUE(view->Drew("leak"));  // no sample: the message as it stands
    view->SetSampleText(0, CStr(u"/data/a.smp"));
    view->Paint();
    EXPECT_TRUE(view->Drew("Error: leak"));
    EXPECT_TRUE(view->Drew(Text(8218)));
    EXPECT_TRUE(view->Drew(Text(8205)));
}

// The analyser raises its error flag while it holds a run: a port whose run is suspended
// reads "Suspended" in its own colours, its message without the error text; resumed, it
// reads its phase again. A suspended flag on an idle or finished port changes nothing.
TEST_F(GasAdsStatusViewTest, ASuspendedRunReadsSuspendedNotError) {
    auto* view = new Recording<CGasAdsStatusView>(host.frame, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    view->resize(800, 200);
    const int y = CGasAdsStatusView::LineHeight() / 2 + CGasAdsStatusView::LineHeight();
    const int firstSegment = CGasAdsStatusView::PhaseBarColumns(800, CGasAdsStatusView::CharWidth(), false).x[0] + 3;
    view->SetSampleText(0, CStr(u"/data/a.smp"));
    view->SetMessage(0, CStr(u"dosing"));
    view->SetPhase(0, 2, true, 30);
    view->SetSuspended(0, true);
    const auto* data = view->GetPortData(0);
    EXPECT_EQ(Text(data->phaseText), Text(36310));
    view->Paint();
    EXPECT_TRUE(view->Drew("Suspended"));
    EXPECT_TRUE(view->Drew("dosing"));
    EXPECT_FALSE(view->Drew("Error: dosing"));
    EXPECT_EQ(view->image.pixelColor(firstSegment, y), QColor(0, 128, 0));
    // Resumed: the flags go, the phase comes back.
    view->SetSuspended(0, false);
    view->SetPhase(0, 2, false, 30);
    EXPECT_EQ(Text(data->phaseText), Text(8229));
    // The flag alone says nothing of a port without a run, nor of a finished one; a run in
    // its last phase (desorption, 5) is held as in any other.
    struct Case {
        int phase;
        bool error;
        unsigned text;
    } const cases[] = {{0, false, 8227}, {0, true, 8224}, {4, false, 8226}, {5, false, 36310}, {1, false, 36310}};
    for (const Case& c : cases) {
        view->SetSuspended(0, false);
        view->SetPhase(0, c.phase, c.error, 0);
        view->SetSuspended(0, true);
        EXPECT_EQ(Text(data->phaseText), Text(c.text)) << c.phase << " " << c.error;
        view->SetPhase(0, c.phase, c.error, 0);
        EXPECT_EQ(Text(data->phaseText), Text(c.text)) << c.phase << " " << c.error << " set again";
    }
}

// A port the analyser evacuates reads "Evacuation": no phase of an isotherm, its bar one
// segment over the bar's width, labelled as the phase and filled as far as the evacuation
// has come; suspended, it reads "Suspended" in that segment's green, not the error red.
TEST_F(GasAdsStatusViewTest, AnEvacuationReadsAsAnEvacuationOnOneSegment) {
    auto* view = new Recording<CGasAdsStatusView>(host.frame, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    view->resize(800, 200);
    const int y = CGasAdsStatusView::LineHeight() / 2 + CGasAdsStatusView::LineHeight();
    const auto bar = CGasAdsStatusView::PhaseBarColumns(800, CGasAdsStatusView::CharWidth(), false);
    view->SetPhase(0, 0, false, 40);
    view->SetEvacuating(0, true);
    const auto* data = view->GetPortData(0);
    EXPECT_EQ(Text(data->phaseText), Text(38200));
    EXPECT_EQ(Text(38200), "Evacuation");
    view->Paint();
    EXPECT_TRUE(view->Drew("Evacuation"));
    for (unsigned label : {8219u, 8220u, 8222u}) EXPECT_FALSE(view->Drew(Text(label))) << label;
    // 40 % of the whole bar: green to beyond its first quarter, white at its end.
    const int at35 = bar.x[0] + (bar.x[4] - bar.x[0]) * 35 / 100;
    EXPECT_EQ(view->image.pixelColor(at35, y), QColor(0, 128, 0));
    EXPECT_EQ(view->image.pixelColor(bar.x[4] - 3, y), QColor(255, 255, 255));
    // Held: the analyser's flag 26 and the suspended flag.
    view->SetPhase(0, 0, true, 40);
    view->SetSuspended(0, true);
    EXPECT_EQ(Text(data->phaseText), Text(36310));
    view->Paint();
    EXPECT_EQ(view->image.pixelColor(at35, y), QColor(0, 128, 0));
    // Over: the port reads its phase again.
    view->SetSuspended(0, false);
    view->SetPhase(0, 0, false, 0);
    view->SetEvacuating(0, false);
    EXPECT_EQ(Text(data->phaseText), Text(8227));
}

TEST_F(GasAdsStatusViewTest, LastPointViewIdleShowsHeaderAndMessages) {
    auto* view = new Recording<CGasAdsLastPointStatusView>(host.frame, 3, std::vector<std::uint8_t>{0, 1, 2},
                                                           RGB(0, 0, 0), RGB(255, 255, 255));
    view->resize(900, 100);
    view->SetMessage(0, CStr(u"m0"));
    view->SetMessage(2, CStr(u"m2"));
    view->SetPressure(1, true, 5.0, 1);
    view->Paint();
    EXPECT_TRUE(view->Drew(Text(8209)));
    EXPECT_TRUE(view->Drew("m0"));
    EXPECT_TRUE(view->Drew("m2"));
    EXPECT_FALSE(view->Drew("5.0"));
    EXPECT_FALSE(view->Drew(Text(8211)));
    EXPECT_TRUE(view->Drew("1"));
    EXPECT_TRUE(view->Drew("3"));
    // Once a port has started, the point columns replace the messages.
    view->SetPhase(1, 1, false, 10);
    view->Paint();
    EXPECT_FALSE(view->Drew(Text(8209)));
    EXPECT_TRUE(view->Drew(Text(8211)));
    EXPECT_TRUE(view->Drew("5.0"));
    EXPECT_FALSE(view->Drew("m0"));
}

TEST_F(GasAdsStatusViewTest, LastPointViewCompactsALongSamplePath) {
    auto* view = new Recording<CGasAdsLastPointStatusView>(host.frame, 1, std::vector<std::uint8_t>{0},
                                                           RGB(0, 0, 0), RGB(255, 255, 255));
    view->resize(400, 100);
    const CStr path(u"/home/operator/analyses/2026/december/long-folder-name/sample-000123.smp");
    view->SetSampleText(0, path);
    view->Paint();
    EXPECT_FALSE(view->Drew(Text(path)));
    bool compacted = false;
    for (const auto& entry : view->drawn)
        if (entry.text.find("...") != std::string::npos) compacted = true;
    EXPECT_TRUE(compacted);
}

// The full view's sample line: a path longer than its place is shortened to fit, its file's
// name kept, not cut off at the place's edge.
TEST_F(GasAdsStatusViewTest, FullViewFitsALongSamplePathToItsLine) {
    auto* view = new Recording<CGasAdsStatusView>(host.frame, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    view->resize(400, 200);
    const CStr path(u"/home/operator/analyses/2026/december/long-folder-name/sample-000123.smp");
    view->SetSampleText(0, path);
    view->Paint();
    EXPECT_FALSE(view->Drew(Text(path)));
    const statusviews::DrawnText* line = nullptr;
    for (const auto& entry : view->drawn)
        if (entry.text.find("sample-000123.smp") != std::string::npos) line = &entry;
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->text.find("..."), std::string::npos) << line->text;
    EXPECT_EQ(line->text.rfind("/home/", 0), 0u) << line->text;
}

TEST_F(GasAdsStatusViewTest, LiveGraphViewShowsTitleAndMessagePerPort) {
    auto* view = new Recording<CGasAdsLiveGraphStatusView>(host.frame, 2, std::vector<std::uint8_t>{0, 1},
                                                           RGB(0, 0, 0), RGB(255, 255, 255));
    view->resize(800, 100);
    view->SetMessage(1, CStr(u"dosing"));
    view->Paint();
    const auto* title = view->Find(Text(CStr(LoadFormat(8207) % 2)));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(view->Find("dosing"), nullptr);
    EXPECT_EQ(view->Find("dosing")->cell.top(), title->cell.top());
    EXPECT_EQ(title->cell.height(), CGasAdsStatusView::LineHeight());
}

// Beside the live graph each started port shows how far it is, between its title and its
// message; a port not yet started shows its message alone.
TEST_F(GasAdsStatusViewTest, LiveGraphViewShowsTheProgressOfAStartedPort) {
    auto* view = new Recording<CGasAdsLiveGraphStatusView>(host.frame, 2, std::vector<std::uint8_t>{0, 1},
                                                           RGB(0, 0, 0), RGB(255, 255, 255));
    view->resize(1200, 100);
    view->SetPhase(0, 2, false, 35);
    view->SetPointCount(0, true, 7, 20);
    view->SetMessage(0, CStr(u"dosing"));
    view->SetPhase(1, 1, false, 0);
    view->SetMessage(1, CStr(u"evacuating"));
    view->Paint();
    const auto* progress = view->Find("Adsorption, point 7 of 20");
    ASSERT_NE(progress, nullptr);
    const auto* title = view->Find(Text(CStr(LoadFormat(8207) % 1)));
    const auto* message = view->Find("dosing");
    ASSERT_TRUE(title && message);
    EXPECT_EQ(progress->cell.top(), title->cell.top());
    EXPECT_GE(progress->cell.left(), title->cell.right());
    EXPECT_GE(message->cell.left(), progress->cell.right()) << "the message after the progress, not over it";
    // Free space, no point count yet: the phase alone.
    EXPECT_NE(view->Find("Free space"), nullptr);

    // Before the start, and finished with its count.
    CGasAdsStatusView::SPortData idle(0);
    EXPECT_EQ(Text(CGasAdsLiveGraphStatusView::ProgressText(idle)), "");
    view->SetPhase(0, 4, false, 100);
    EXPECT_EQ(Text(CGasAdsLiveGraphStatusView::ProgressText(*view->GetPortData(0))), "Finished, point 7 of 20");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
