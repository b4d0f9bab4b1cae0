// The status views bound to a unit's operation channel: which ports each status mode
// shows, the views' sizes, and how the channel's items reach the view.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/text/Format.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/analysis/gui/LastPointStatusView.h"
#include "operation/analysis/gui/LiveGraphStatusView.h"
#include "tests/operation/analysis/gui/StatusViewTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using statusviews::Host;
using statusviews::Text;

class StatusViewSnkTest : public ::testing::Test {
protected:
    StatusViewSnkTest() {
        // The analyser's event texts, which its port messages are, as the program registers them.
        RegisterAnalyserLogTexts();
        config->SetNumPorts(6);
        unit = std::make_unique<CInstrument>(nullptr, config);
    }
    ~StatusViewSnkTest() override { delete host.frame; }

    std::vector<int> ShownPorts(const CGasAdsStatusView& view) {
        std::vector<int> ports;
        for (int p = 0; p < 8; ++p)
            if (view.GetPortData(p)) ports.push_back(p);
        return ports;
    }

    Host host;
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(1);
    std::unique_ptr<CInstrument> unit;
};

TEST_F(StatusViewSnkTest, PortsAndSizesByStatusMode) {
    const int line = CGasAdsStatusView::LineHeight();
    struct Case {
        int mode;
        std::vector<int> ports;
        int lastPointLines;
        int liveGraphLines;
    } const cases[] = {
        {1, {0}, 2, 4},
        {5, {0, 1, 2, 3, 4}, 6, 5},
        {6, {0, 1, 2, 3, 4, 5}, 7, 6},
        {3, {}, 7, 6},
    };
    for (const Case& c : cases) {
        CLastPointStatusView lastPoint(host.frame, unit.get(), c.mode, 6);
        CLiveGraphStatusView liveGraph(host.frame, unit.get(), c.mode, 6);
        EXPECT_EQ(ShownPorts(lastPoint), c.ports) << c.mode;
        EXPECT_EQ(ShownPorts(liveGraph), c.ports) << c.mode;
        EXPECT_EQ(lastPoint.GetPreferredHeight(), c.lastPointLines * line + 10) << c.mode;
        EXPECT_EQ(liveGraph.GetPreferredHeight(), c.liveGraphLines * line + 10) << c.mode;
        EXPECT_EQ(lastPoint.GetPreferredWidth(), 160 * CGasAdsStatusView::CharWidth());
        EXPECT_EQ(liveGraph.GetPreferredWidth(), 160 * CGasAdsStatusView::CharWidth());
        EXPECT_FALSE(lastPoint.AcceptsFocus());
    }
}

TEST_F(StatusViewSnkTest, ModeOneShowsTheWizardsPortOnceGiven) {
    CLastPointStatusView view(host.frame, unit.get(), 1, 6);
    view.SetSinglePort(4);
    EXPECT_EQ(ShownPorts(view), std::vector<int>{4});
}

TEST_F(StatusViewSnkTest, FullViewShowsEveryPortInTheUnitsColours) {
    CFullStatusView view(host.frame, unit.get());
    EXPECT_EQ(ShownPorts(view), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(view.AcceptsFocus());
    EXPECT_TRUE(view.IsAttached());
    EXPECT_EQ(view.GetChannel(), unit->GetOperation());
}

TEST_F(StatusViewSnkTest, PhaseCodesMapToTheViewsPhases) {
    CFullStatusView view(host.frame, unit.get());
    struct Case {
        int code;
        int phase;
    } const cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 0}, {5, 0}, {-1, 0}};
    for (const Case& c : cases) {
        view.OnPortCode(2, static_cast<std::int8_t>(c.code), false, 30);
        EXPECT_EQ(view.GetPortData(2)->phase, c.phase) << c.code;
        EXPECT_EQ(view.GetPortData(2)->percentage, 30);
    }
}

TEST_F(StatusViewSnkTest, TheLastAbsoluteFlagBlanksRelativePressureAndPoOnEveryPort) {
    CFullStatusView view(host.frame, unit.get());
    CCommOperation* channel = unit->GetOperation();
    channel->SetPortTexts(4, CStr(u"/data/b.smp"), CStr(u"b"), 1);
    for (int p : {0, 4}) {
        view.OnPortCode(p, 2, false, 0);  // running: an idle port shows no run values
        view.OnPortDouble1(p, true, 100.0);
        view.OnPortDouble2(p, true, 0.25);
        view.OnPortDouble3(p, true, 2.0);
        view.OnPortDouble4(p, true, 760.0);
        EXPECT_NE(Text(view.GetPortData(p)->pressureText), "");
        EXPECT_EQ(Text(view.GetPortData(p)->relativePressureText), "") << p;
        EXPECT_EQ(Text(view.GetPortData(p)->poText), "") << p;
        EXPECT_NE(Text(view.GetPortData(p)->quantityText), "");
    }
    EXPECT_EQ(Text(view.GetPortData(4)->sampleText), "/data/b.smp");
    // Another port's sample in relative pressures clears the flag for all.
    channel->SetPortTexts(1, CStr(u"/data/a.smp"), CStr(u"a"), 0);
    view.OnPortDouble2(4, true, 0.25);
    EXPECT_NE(Text(view.GetPortData(4)->relativePressureText), "");
}

TEST_F(StatusViewSnkTest, PortEventsSetAndClearTheMessage) {
    CFullStatusView view(host.frame, unit.get());
    CCommOperation* channel = unit->GetOperation();
    channel->RaisePortEvent(3);  // item 118
    EXPECT_EQ(Text(view.GetPortData(3)->message), Text(2023));
    channel->NotifyItem(CCommOperation::kItemPortEvent + 6 + 3);  // item 124
    EXPECT_EQ(Text(view.GetPortData(3)->message), "");
    view.OnPortCode(3, 2, false, 0);  // running: an idle port shows no run values
    view.OnPortStatusText(3, CStr(u"dosing"));
    EXPECT_EQ(Text(view.GetPortData(3)->message), "dosing");
    view.OnPortPair(3, true, 4, 9);
    EXPECT_EQ(Text(view.GetPortData(3)->pointText), "4 of 9");
    view.OnPortValue(3, true, 61);
    EXPECT_EQ(Text(view.GetPortData(3)->timeText), "1:01");
}

// Writes a little-endian value into the status record.
template <class T>
void Put(std::vector<std::uint8_t>& record, std::size_t at, T value) {
    std::memcpy(record.data() + at, &value, sizeof value);
}

TEST_F(StatusViewSnkTest, AStatusRecordReachesThePortsBlock) {
    CFullStatusView view(host.frame, unit.get());
    std::vector<std::uint8_t> record(CCommOperation::kStatusSize, 0);
    const std::size_t block = 192 + 80 * 3;  // port 3
    record[block + 26] = 1;
    Put<std::int8_t>(record, block + 27, 3);  // the analyser's last phase
    record[block + 28] = 70;
    record[block + 30] = 1;
    record[block + 31] = 1;
    Put<std::uint16_t>(record, block + 34, 125);
    Put<std::uint16_t>(record, block + 36, 7);
    Put<std::uint16_t>(record, block + 38, 20);
    Put<double>(record, block + 40, 152.5);
    Put<std::uint32_t>(record, block + 72, 1);
    Put<double>(record, block + 64, 760.0);
    unit->GetOperation()->ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
    const auto* data = view.GetPortData(3);
    EXPECT_EQ(data->phase, 5);
    EXPECT_EQ(data->percentage, 70);
    EXPECT_EQ(Text(data->pointText), "7 of 20");
    EXPECT_EQ(Text(data->timeText), "2:05");
    EXPECT_EQ(Text(data->pressureText), "152.500");
    EXPECT_EQ(Text(data->poText), "760.000");
    EXPECT_EQ(view.GetPortData(2)->phase, 0);
}

// The analyser keeps a run's numbers in its record after the port went back to idle: the
// port reads "Idle" with no number of that run, and shows the numbers again once its next
// run starts. The same in every status view.
TEST_F(StatusViewSnkTest, AnIdlePortShowsNoValuesOfItsLastRun) {
    CFullStatusView full(host.frame, unit.get());
    CLastPointStatusView lastPoint(host.frame, unit.get(), 6, 6);
    std::vector<std::uint8_t> record(CCommOperation::kStatusSize, 0);
    const std::size_t block = 192 + 80 * 3;  // port 3
    const auto send = [&](std::int8_t code) {
        Put<std::int8_t>(record, block + 27, code);
        unit->GetOperation()->ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
    };
    record[block + 30] = 1;
    record[block + 31] = 1;
    Put<std::uint16_t>(record, block + 34, 125);
    Put<std::uint16_t>(record, block + 36, 7);
    Put<std::uint16_t>(record, block + 38, 20);
    Put<double>(record, block + 40, 190.0);
    Put<double>(record, block + 48, 190.0 / 766.0);
    Put<double>(record, block + 56, 30.0);
    Put<std::uint32_t>(record, block + 72, 1);
    Put<double>(record, block + 64, 766.0);
    struct SShown {
        std::string point, pressure, relative, po, time;
        bool quantity;
    };
    // p/p° = 190 / 766 = 0.2480 to four decimals.
    const SShown running{"7 of 20", "190.000", "0.2480", "766.000", "2:05", true};
    const SShown idle{"", "", "", "", "", false};
    const auto expect = [&](const CGasAdsStatusView& view, const SShown& e, const char* when) {
        const auto* data = view.GetPortData(3);
        EXPECT_EQ(Text(data->pointText), e.point) << when;
        EXPECT_EQ(Text(data->pressureText), e.pressure) << when;
        EXPECT_EQ(Text(data->relativePressureText), e.relative) << when;
        EXPECT_EQ(Text(data->poText), e.po) << when;
        EXPECT_EQ(Text(data->timeText), e.time) << when;
        EXPECT_EQ(Text(data->quantityText).empty(), !e.quantity) << when;
    };
    send(2);
    EXPECT_EQ(Text(full.GetPortData(3)->phaseText), Text(8229));
    expect(full, running, "running");
    expect(lastPoint, running, "running");
    // Reset after the run: the record still holds every number.
    send(0);
    EXPECT_EQ(Text(full.GetPortData(3)->phaseText), Text(8227));
    expect(full, idle, "idle");
    expect(lastPoint, idle, "idle");
    // A view opened while the port is idle shows none either.
    CFullStatusView later(host.frame, unit.get());
    expect(later, idle, "opened while idle");
    // The next run shows its numbers again, without waiting for each to change.
    send(2);
    expect(full, running, "running again");
    expect(later, running, "running again");
}

// A run measuring its free space holds helium over the sample: the view shows that pressure
// and the run's p°, and no p/p° or quantity adsorbed, whatever the record holds there (0);
// its first point in adsorption shows them. A record whose flag of pressure, p/p° and quantity
// is cleared (nothing measured yet) shows none of them.
TEST_F(StatusViewSnkTest, TheFreeSpacePhaseShowsItsHeliumPressureAndNoPointYet) {
    CFullStatusView full(host.frame, unit.get());
    CLastPointStatusView lastPoint(host.frame, unit.get(), 6, 6);
    std::vector<std::uint8_t> record(CCommOperation::kStatusSize, 0);
    const std::size_t block = 192 + 80 * 2;  // port 2
    const auto send = [&] {
        unit->GetOperation()->ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
    };
    Put<std::int8_t>(record, block + 27, 1);
    record[block + 30] = 1;
    record[block + 31] = 1;
    Put<std::uint16_t>(record, block + 34, 3);
    Put<std::uint16_t>(record, block + 38, 20);
    Put<double>(record, block + 40, 380.0);
    Put<std::uint32_t>(record, block + 72, 1);
    Put<double>(record, block + 64, 766.0);
    send();
    for (const CGasAdsStatusView* view : {static_cast<const CGasAdsStatusView*>(&full),
                                          static_cast<const CGasAdsStatusView*>(&lastPoint)}) {
        const auto* data = view->GetPortData(2);
        EXPECT_EQ(Text(data->pressureText), "380.000");
        EXPECT_EQ(Text(data->relativePressureText), "");
        EXPECT_EQ(Text(data->quantityText), "");
        EXPECT_EQ(Text(data->poText), "766.000");
        EXPECT_EQ(Text(data->timeText), "0:03");
    }
    Put<std::int8_t>(record, block + 27, 2);
    Put<std::uint16_t>(record, block + 36, 1);
    Put<double>(record, block + 40, 190.0);
    Put<double>(record, block + 48, 190.0 / 766.0);
    Put<double>(record, block + 56, 30.0);
    send();
    const auto* data = full.GetPortData(2);
    EXPECT_EQ(Text(data->pressureText), "190.000");
    EXPECT_EQ(Text(data->relativePressureText), "0.2480");
    EXPECT_FALSE(Text(data->quantityText).empty());
    record[block + 31] = 0;
    send();
    EXPECT_EQ(Text(data->pressureText), "");
    EXPECT_EQ(Text(data->relativePressureText), "");
    EXPECT_EQ(Text(data->quantityText), "");
}

// A run the analyser holds: its entry's suspended flag and its block's flag 26 (which the
// views otherwise read as an error). Suspended, every status view reads the run as
// suspended, not as an error; cancelled and reset, the port reads idle and empty.
TEST_F(StatusViewSnkTest, ASuspendedRunReadsSuspendedAndACancelledOneIdle) {
    CFullStatusView full(host.frame, unit.get());
    CLiveGraphStatusView live(host.frame, unit.get(), 6, 6);
    CCommOperation* channel = unit->GetOperation();
    channel->SetPortTexts(1, CStr(u"/data/n2.smp"), CStr(u"n2"), 0);
    channel->RaisePortEvent(1);
    std::vector<std::uint8_t> record(CCommOperation::kStatusSize, 0);
    const std::size_t entry = 32 * 1;
    const std::size_t block = 192 + 80 * 1;
    const auto send = [&](std::uint8_t state, std::uint8_t suspended, std::uint8_t held, std::int8_t code) {
        record[entry] = state;
        record[entry + 1] = suspended;
        record[block + 26] = held;
        Put<std::int8_t>(record, block + 27, code);
        channel->ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
    };
    record[block + 30] = 1;
    record[block + 31] = 1;
    Put<std::uint16_t>(record, block + 36, 12);
    Put<std::uint16_t>(record, block + 38, 46);
    Put<double>(record, block + 40, 306.0);
    Put<double>(record, block + 48, 0.3984);
    Put<std::uint32_t>(record, block + 72, 1);
    Put<double>(record, block + 64, 768.0);
    send(1, 0, 0, 2);
    EXPECT_EQ(Text(full.GetPortData(1)->phaseText), Text(8229));
    // Suspend: the analyser holds the run.
    send(1, 1, 1, 2);
    for (const CGasAdsStatusView* view : {static_cast<const CGasAdsStatusView*>(&full),
                                          static_cast<const CGasAdsStatusView*>(&live)}) {
        const auto* data = view->GetPortData(1);
        EXPECT_EQ(Text(data->phaseText), Text(36310));
        EXPECT_EQ(data->suspended, 1);
        EXPECT_EQ(Text(data->pointText), "12 of 46") << "a suspended run keeps its values";
    }
    // Cancelled (stopped, the hold gone), then reset; the run's window takes its sample back.
    send(3, 0, 0, 3);
    send(0, 0, 0, 0);
    channel->SetPortTexts(1, CStr(), CStr(), 0);
    const auto* data = full.GetPortData(1);
    EXPECT_EQ(Text(data->phaseText), Text(8227));
    for (const CStr* text : {&data->sampleText, &data->pointText, &data->pressureText, &data->relativePressureText,
                             &data->quantityText, &data->poText, &data->message})
        EXPECT_EQ(Text(*text), "");
}

// A run as the analyser's records tell it: its phase (free space, adsorption, desorption,
// the analyser's codes 1 to 3) with how far into it, its time and its message follow each
// record; in desorption a suspended run reads "Suspended", and the run's end leaves the
// bar at its last phase done.
TEST_F(StatusViewSnkTest, ThePhaseTimeAndMessageFollowTheRunsRecords) {
    CFullStatusView full(host.frame, unit.get());
    CLiveGraphStatusView live(host.frame, unit.get(), 6, 6);
    CCommOperation* channel = unit->GetOperation();
    std::vector<std::uint8_t> record(CCommOperation::kStatusSize, 0);
    const std::size_t entry = 32 * 2;
    const std::size_t block = 192 + 80 * 2;  // port 3
    record[entry] = 1;
    record[block + 30] = 1;
    record[block + 31] = 1;
    Put<std::uint32_t>(record, block + 72, 1);
    Put<double>(record, block + 64, 757.0);
    Put<std::uint16_t>(record, block + 38, 46);
    struct Step {
        std::int8_t code;
        std::uint8_t percentage;
        std::uint16_t seconds, points, message;
        float value;
        unsigned phase;
        int stored;
        const char* time;
        const char* text;
    } const steps[] = {
        {1, 50, 2, 0, 210, 3.0f, 8228, 1, "0:02", "Port 3: free space measurement started."},
        {2, 40, 75, 10, 201, 3.0f, 8229, 2, "1:15", "Port 3: analysis finished."},
        {3, 20, 1410, 42, 224, 3.0f, 8232, 5, "23:30", "Port 3: desorption started."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.code);
        Put<std::int8_t>(record, block + 27, step.code);
        record[block + 28] = step.percentage;
        Put<std::uint16_t>(record, block + 34, step.seconds);
        Put<std::uint16_t>(record, block + 36, step.points);
        Put<std::uint16_t>(record, block + 32, step.message);
        Put<float>(record, block + 0, step.value);
        channel->ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
        const auto* data = full.GetPortData(2);
        EXPECT_EQ(Text(data->phaseText), Text(step.phase));
        EXPECT_EQ(data->phase, step.stored);
        EXPECT_EQ(data->percentage, step.percentage);
        EXPECT_EQ(Text(data->timeText), step.time);
        EXPECT_EQ(Text(data->message), step.text);
        EXPECT_EQ(Text(live.GetPortData(2)->phaseText), Text(step.phase));
    }
    EXPECT_EQ(Text(8232), "Desorption");
    // Suspended in desorption: held, not an error and not finished.
    record[entry + 1] = 1;
    record[block + 26] = 1;
    channel->ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
    EXPECT_EQ(Text(full.GetPortData(2)->phaseText), Text(36310));
    EXPECT_EQ(Text(full.GetPortData(2)->pointText), "42 of 46");
    // Ended by the analyser with its flag still set: not suspended, the last phase done.
    record[entry] = 2;
    record[block + 26] = 0;
    record[block + 28] = 100;
    channel->ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
    EXPECT_EQ(full.GetPortData(2)->suspended, 0);
    EXPECT_EQ(Text(full.GetPortData(2)->phaseText), Text(8232));
    // Message code 0 is no message, not the analyser's event 0.
    Put<std::uint16_t>(record, block + 32, 0);
    channel->ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size()));
    EXPECT_EQ(Text(full.GetPortData(2)->message), "");
}

// An evacuation of the port (the analyser's messages 12 and 13, while the port runs)
// reads "Evacuation" with its pressure and time; nothing of an isotherm shows, whatever
// the record holds beside them (no point, p/p°, p° or quantity adsorbed). Suspended it
// reads "Suspended"; ended, the port reads idle again.
TEST_F(StatusViewSnkTest, AnEvacuationReadsAsAnEvacuationWithNothingAdsorbed) {
    CFullStatusView full(host.frame, unit.get());
    CCommOperation* channel = unit->GetOperation();
    std::vector<std::uint8_t> record(CCommOperation::kStatusSize, 0);
    const std::size_t entry = 0;
    const std::size_t block = 192;  // port 1
    const auto send = [&] { channel->ReceiveMessage(100, record.data(), static_cast<std::uint32_t>(record.size())); };
    record[entry] = 1;
    record[block + 28] = 40;
    record[block + 30] = 1;
    record[block + 31] = 1;
    // What a record may hold beside an evacuation: a phase code and the numbers of a run.
    Put<std::int8_t>(record, block + 27, 2);
    Put<std::uint16_t>(record, block + 32, 13);
    const float message[4] = {5.0f, 50.0f, 206.0f, 350.0f};
    for (int k = 0; k < 4; ++k) Put<float>(record, block + 4 * k, message[k]);
    Put<std::uint16_t>(record, block + 34, 36);
    Put<std::uint16_t>(record, block + 36, 3);
    Put<std::uint16_t>(record, block + 38, 20);
    Put<double>(record, block + 40, 206.0);
    Put<double>(record, block + 48, 0.27);
    Put<double>(record, block + 56, 0.0);
    Put<std::uint32_t>(record, block + 72, 1);
    Put<double>(record, block + 64, 760.0);
    for (const std::int8_t code : {2, 0}) {
        SCOPED_TRACE(code);
        Put<std::int8_t>(record, block + 27, code);
        send();
        const auto* data = full.GetPortData(0);
        EXPECT_EQ(data->evacuating, 1);
        EXPECT_EQ(Text(data->phaseText), "Evacuation");
        EXPECT_EQ(Text(data->pressureText), "206.000");
        EXPECT_EQ(Text(data->timeText), "0:36");
        for (const CStr* text : {&data->pointText, &data->relativePressureText, &data->quantityText, &data->poText})
            EXPECT_EQ(Text(*text), "");
        EXPECT_EQ(Text(data->message), Text(channel->GetPortStatusText(0)));
        EXPECT_FALSE(data->message.IsEmpty());
    }
    // Suspended: held, in its own colours.
    record[entry + 1] = 1;
    record[block + 26] = 1;
    send();
    EXPECT_EQ(Text(full.GetPortData(0)->phaseText), Text(36310));
    // Ended at the target: the port reads idle, without the evacuation's values.
    record[entry] = 2;
    record[entry + 1] = 0;
    record[block + 26] = 0;
    Put<std::uint16_t>(record, block + 32, 206);
    send();
    const auto* data = full.GetPortData(0);
    EXPECT_EQ(data->evacuating, 0);
    EXPECT_EQ(Text(data->phaseText), Text(8227));
    EXPECT_EQ(Text(data->pressureText), "");
    EXPECT_EQ(Text(data->timeText), "");
}

// A run's end, as the analyser and the program report it: the port goes idle, the pump empties
// it (its pressure falls), the run takes its sample back, and the program tells the window how
// the run ended. The band under the run's window and the line under its graph keep the run's
// last point and say how it ended, whatever the analyser reports afterwards, until the window
// follows the analyser again.
TEST_F(StatusViewSnkTest, ARunsEndKeepsItsLastPointAndSaysHowItEnded) {
    using statusviews::Recording;
    const CStr path(u"/data/End.SMP");
    struct Case {
        const char* name;
        CStr how;
        bool finished;
        int phase;
        std::uint16_t percentage;
        std::string phaseText;
    } const cases[] = {
        {"finished", CStr(LoadFormat(30162) % path % 4), true, 5, 100, Text(8226)},
        {"cancelled", CStr(LoadFormat(36211) % path % 4), false, 2, 40, Text(8229)},
        {"interrupted", CStr(LoadFormat(36100) % path % 4 % 7), false, 2, 40, Text(8229)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording<CLastPointStatusView> band(host.frame, unit.get(), 6, 6);
        Recording<CLiveGraphStatusView> line(host.frame, unit.get(), 6, 6);
        band.resize(1400, 300);
        line.resize(1400, 300);
        for (CStatusViewSnk* sink : std::initializer_list<CStatusViewSnk*>{&band, &line}) {
            // The last point: adsorption, 40 % of it, point 7 of 20, 190 mmHg at p° 766 mmHg
            // (p/p° 190 / 766 = 0.2480), 30 cm³/g, 2:05 into the run.
            sink->OnPortTexts(3, path, CStr(u"End"), 0);
            sink->OnPortCode(3, 2, false, 40);
            sink->OnPortPair(3, true, 7, 20);
            sink->OnPortDouble1(3, true, 190.0);
            sink->OnPortDouble2(3, true, 190.0 / 766.0);
            sink->OnPortDouble3(3, true, 30.0);
            sink->OnPortDouble4(3, true, 766.0);
            sink->OnPortValue(3, true, 125);
            sink->OnPortStatusText(3, CStr(u"Dosing"));
            // The end as the analyser reports it: idle, the pump at work.
            sink->OnPortCode(3, 0, false, 0);
            sink->OnPortDouble1(3, true, 0.004);
            sink->OnPortValue(3, true, 131);
            sink->HoldRunEnd(3, c.how, c.finished);
            // After the end: the sample taken back, the port's message cleared, the pump.
            sink->OnPortTexts(3, CStr(), CStr(), 0);
            sink->OnPortEvent2(3);
            sink->OnPortStatusText(3, CStr(u"Evacuating"));
            sink->OnPortDouble1(3, true, 0.001);
            sink->OnPortPair(3, false, 0, 0);
            sink->OnPortValue(3, true, 140);
            EXPECT_TRUE(sink->HoldsRunEnd(3));
        }
        for (const CGasAdsStatusView* view : std::initializer_list<const CGasAdsStatusView*>{&band, &line}) {
            const auto* data = view->GetPortData(3);
            EXPECT_EQ(Text(data->sampleText), "/data/End.SMP");
            EXPECT_EQ(Text(data->pointText), "7 of 20");
            EXPECT_EQ(Text(data->pressureText), "190.000");
            EXPECT_EQ(Text(data->relativePressureText), "0.2480");
            EXPECT_EQ(Text(data->quantityText), "30.0000");
            EXPECT_EQ(Text(data->poText), "766.000");
            EXPECT_EQ(Text(data->timeText), "2:05");
            EXPECT_EQ(data->phase, c.phase);
            EXPECT_EQ(data->percentage, c.percentage);
            EXPECT_EQ(Text(data->phaseText), c.phaseText);
            EXPECT_EQ(Text(data->message), Text(c.how));
        }
        // What a user reads: the band's columns with the last point, the line its end.
        band.Paint();
        for (const char* shown : {"7 of 20", "190.000", "0.2480", "30.0000", "766.000", "2:05"})
            EXPECT_TRUE(band.Drew(shown)) << shown;
        line.Paint();
        EXPECT_TRUE(line.Drew(Text(c.how)));
        EXPECT_TRUE(line.Drew(Text(CStr(LoadFormat(36300) % CStr::FromUtf8(c.phaseText).ToWide() % CStr(u"7 of 20").ToWide()))));

        // A new choice: the band follows the analyser again, and the idle port shows no run.
        band.LetGoOfRunEnds();
        EXPECT_FALSE(band.HoldsRunEnd(3));
        band.OnPortCode(3, 0, false, 0);
        EXPECT_EQ(Text(band.GetPortData(3)->pressureText), "");
        EXPECT_EQ(Text(band.GetPortData(3)->pointText), "");
    }
}

TEST_F(StatusViewSnkTest, AViewGoneBeforeTheUnitHasLeftTheChannel) {
    auto* view = new CFullStatusView(host.frame, unit.get());
    delete view;
    // The channel no longer knows the view.
    unit->GetOperation()->RaisePortEvent(0);
    SUCCEED();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
