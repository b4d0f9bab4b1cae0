#pragma once
// CManualSnk: a sink of the analyser's readings on the manual channel (the manual-control
// schematic, the diagnostics panels, the calibrations). It gets every item once when it
// attaches or refreshes, afterwards the items a reading changed, closed by
// OnReadingsDone. Values are passed as the reading holds them; flags as booleans.

#include <cstdint>

#include "core/text/Str.h"

class CCommManual;

// Item 3: the timed value A (0 when the analyser reports it negative) and its companion.
struct SManualTimedValueA {
    double value = 0;
    std::uint32_t zero = 0;
    std::uint32_t companion = 0;
};

// Item 67: the timed value B, the servo target (0 when negative), its flag and count.
struct SManualTimedValueB {
    double value = 0;
    std::uint32_t zero = 0;
    bool flag = false;
    std::uint16_t count = 0;
};

class CManualSnk {
public:
    CManualSnk() = default;
    CManualSnk(const CManualSnk&) = delete;
    CManualSnk& operator=(const CManualSnk&) = delete;
    virtual ~CManualSnk();

    // Adds the sink to the channel (null: nothing) and sends it items 0 to 86.
    void Attach(CCommManual* channel);
    void Detach();
    // Sends the sink items 0 to 86 again, stopping when it detaches meanwhile.
    void Refresh();
    CCommManual* GetChannel() const { return m_channel; }

    virtual void OnPressureB(int /*index*/, double /*first*/, double /*second*/) {}
    virtual void OnPressureA(int /*index*/, double /*first*/, double /*second*/) {}
    virtual void OnVacLevel(double /*at52*/, double /*at124*/, double /*at56*/) {}
    virtual void OnManTemp(double /*at48*/, double /*at120*/) {}
    virtual void OnText(int /*index*/, const CStr& /*text*/) {}
    virtual void OnTimedValueB(const SManualTimedValueB& /*value*/) {}
    virtual void OnTimedValueA(const SManualTimedValueA& /*value*/) {}
    virtual void OnValuePair(double /*at288*/, double /*at292*/) {}
    virtual void OnValue(double /*at292*/) {}
    virtual void OnValve(int /*valve*/, bool /*open*/) {}
    virtual void OnDegasValve(int /*valve*/, bool /*open*/) {}
    // channel 1-12.
    virtual void OnChannel(int /*channel*/, bool /*enabled*/, double /*value1*/, double /*value3*/, double /*value2*/) {}
    // The port's 8-byte state record (four u16 flags).
    virtual void OnPortState(int /*port*/, const std::uint8_t* /*record*/) {}
    virtual void OnPressure1000(double /*at56*/, double /*at128*/) {}
    virtual void OnPressure10(bool /*flag32*/, bool /*flag34*/, double /*at60*/, double /*at132*/) {}
    virtual void OnPressureLow(bool /*flag36or38*/, bool /*flag40*/, double /*at64*/, double /*at136*/) {}
    // Before OnReadings, once a reading has arrived.
    virtual void OnReadingSeen() {}
    // The replies to RequestValue101 and RequestValue102.
    virtual void OnReply101(std::uint32_t /*value*/) {}
    virtual void OnReply102(std::uint32_t /*value*/) {}
    // Item 86, after the items of one reading.
    virtual void OnReadingsDone() {}
    // Item 0: the whole 488-byte readings record.
    virtual void OnReadings(const std::uint8_t* /*record*/) {}

private:
    friend class CCommManual;
    CCommManual* m_channel = nullptr;
};
