#pragma once
// CStatusViewSnk: binds a gas-adsorption status view to the analyser. It observes the
// unit's operation channel and turns the per-port status items into the view's setters.
// One absolute-pressure flag serves the whole view: the flag that came with the last
// port's sample texts, whichever port it was, blanks relative pressure and Po on all.
// An idle port shows no values of a run: the analyser keeps its last run's numbers in the
// record after the port went back to idle. The sink keeps what it was given per port, so
// that the numbers come back when the port's next run starts.
// A port that the analyser evacuates (its message is one of the evacuation's, while the
// port runs) reads as an evacuation: its pressure and time, nothing of an isotherm. A run
// measuring its free space doses helium: its pressure is the helium's, and it has no p/p°
// or quantity adsorbed yet.

#include <cstdint>
#include <vector>

#include "instrument/channels/CommOperationNotify.h"

class CGasAdsStatusView;
class CInstrument;

class CStatusViewSnk : public CCommOperationNotify {
public:
    // Observes the instrument's operation channel (none: nothing to observe).
    CStatusViewSnk(CGasAdsStatusView* ownerView, CInstrument* instrument);
    ~CStatusViewSnk() override;

    bool AbsolutePressures() const { return absolutePressures != 0; }
    // Shows the port alone in the view (CGasAdsStatusView::SetSinglePort) with what the
    // analyser reports of it now: its sample and run go on, and a channel tells only what
    // changes after the items it sent when the view attached.
    void ShowSinglePort(int port);
    // The port's run ended as the text tells (the sentence its logs have): the view shows the
    // run's last point (the values last reported while it measured one), where its phase
    // stood (a run that finished, its end) and the text as the port's message, and keeps them
    // whatever the analyser reports of the port afterwards (idle, the pump emptying it, the
    // sample taken back), until ShowSinglePort shows the port again or LetGoOfRunEnds.
    void HoldRunEnd(int port, const CStr& how, bool finished);
    // Every port follows the analyser again.
    void LetGoOfRunEnds();
    bool HoldsRunEnd(int port) const;

    // Items 1-6: the sample's path, its name and the absolute-pressure flag.
    void OnPortTexts(int port, const CStr& path, const CStr& sample, std::uint8_t flag) override;
    // Items 13-18: the port's state and its suspended flag.
    void OnPortState(int port, std::int8_t state, std::uint8_t suspended) override;
    // Items 43-48: phase code, error and percentage.
    void OnPortCode(int port, std::int8_t code, bool error, std::uint8_t percentage) override;
    // Items 49-54: the point count n of m.
    void OnPortPair(int port, bool shown, std::uint16_t n, std::uint16_t m) override;
    // Items 55-78: pressure, relative pressure, quantity adsorbed and Po.
    void OnPortDouble1(int port, bool valid, double value) override;
    void OnPortDouble2(int port, bool valid, double value) override;
    void OnPortDouble3(int port, bool valid, double value) override;
    void OnPortDouble4(int port, bool valid, double value) override;
    // Items 79-84: elapsed seconds.
    void OnPortValue(int port, bool valid, std::uint16_t seconds) override;
    // Items 7-12: the port's message.
    void OnPortStatusText(int port, const CStr& text) override;
    // Items 115-120: the port is starting; 121-126: its message is cleared.
    void OnPortEvent(int port) override;
    void OnPortEvent2(int port) override;

    // The view's phase for the analyser's phase code.
    static int ViewPhase(int code);
    // Whether the analyser's message code tells a port's own evacuation.
    static bool IsEvacuationMessage(std::uint16_t code);

protected:
    CGasAdsStatusView* ownerView;
    CInstrument* instrument;
    std::uint8_t absolutePressures = 0;

private:
    struct SValue {
        bool valid = false;
        double value = 0.0;
    };
    // What a port shows of its run's point: the values and where its phase stood.
    struct SShownValues {
        SValue pressure, relativePressure, quantity, po;
        bool pointShown = false;
        std::uint16_t n = 0, m = 0;
        bool timeValid = false;
        std::uint16_t seconds = 0;
        // The phase and percentage of the last code that was not idle.
        int phase = 0;
        std::uint16_t percentage = 0;
    };
    // The run values last given for a port, and whether its phase reads idle.
    struct SPortValues : SShownValues {
        bool idle = true;
        // The phase is the free space's.
        bool freeSpace = false;
        // The port's state in the analyser's entry (1 while a run goes on), and whether
        // what runs is an evacuation.
        std::int8_t state = 0;
        bool evacuating = false;
        // What the port showed of the run's last point.
        SShownValues lastPoint;
        // The run ended: the view keeps what HoldRunEnd gave it.
        bool held = false;
    };
    SPortValues* Values(int port);
    // The values of a port whose view follows the analyser; null for a port held at its
    // run's end (its values are still kept, for the port's next run).
    SPortValues* Followed(int port);
    // Notes the values as the run's last point while the port shows one.
    static void RememberPoint(SPortValues& values);
    // Hands the port's run values to the view, blank while the port is idle; an
    // evacuation's only those an evacuation has.
    void ShowRunValues(int port, const SPortValues& values);
    // Whether the port shows the values of an isotherm (not idle, not an evacuation), and
    // those of an adsorptive's point (not the helium of a free-space phase either).
    static bool ShowsIsotherm(const SPortValues& values) { return !values.idle && !values.evacuating; }
    static bool ShowsPoint(const SPortValues& values) { return ShowsIsotherm(values) && !values.freeSpace; }
    // The port evacuates or not, as the channel's last status tells with its state.
    void UpdateEvacuation(int port, SPortValues& values);

    std::vector<SPortValues> m_values;
};
