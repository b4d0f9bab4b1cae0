#pragma once
// CCommManual: transport channel 2 of the analyser. It carries the operator's manual
// commands (valves, servo valve, elevators, degas heaters) as one-record scripts, the
// single values calibrations exchange with the analyser, and the analyser's readings:
// each 488-byte reading is compared with the previous one and the changed items 0-86 go
// to the sinks. Every manual command's text goes to the notifiers.

#include <array>
#include <cstdint>
#include <vector>

#include "core/text/Str.h"
#include "instrument/channels/CommCopyingTransport.h"
#include "instrument/channels/ObserverList.h"

class CManualNotify;
class CManualSnk;
class CScrScript4810;

class CCommManual : public CCommCopyingTransport {
public:
    static constexpr int kChannel = 2;
    static constexpr int kMaxPorts = 6;
    static constexpr int kTextCount = 6;
    static constexpr int kItemCount = 87;
    static constexpr std::uint32_t kReadingsSize = 488;
    static constexpr std::uint32_t kReplySize = 4;

    // Items.
    static constexpr int kItemReadings = 0;
    static constexpr int kItemValuePair = 1;
    static constexpr int kItemValue = 2;
    static constexpr int kItemTimedValueA = 3;
    static constexpr int kItemDegasValve = 4;     // 4-18
    static constexpr int kItemChannel = 19;       // 19-30
    static constexpr int kItemValve = 31;         // 31-55
    static constexpr int kItemManTemp = 56;
    static constexpr int kItemVacLevel = 57;
    static constexpr int kItemPressure1000 = 58;
    static constexpr int kItemPressure10 = 59;
    static constexpr int kItemPressureLow = 60;
    static constexpr int kItemPortState = 61;     // 61-66
    static constexpr int kItemTimedValueB = 67;
    static constexpr int kItemPressureA = 68;     // 68-73
    static constexpr int kItemPressureB = 74;     // 74-79
    static constexpr int kItemText = 80;          // 80-85
    static constexpr int kItemReadingsDone = 86;

    static constexpr int kValveCount = 25;
    static constexpr int kDegasValveCount = 15;

    // Texts told to the notifiers.
    static constexpr unsigned int kValveOpenedText = 30373;
    static constexpr unsigned int kValveClosedText = 30374;
    static constexpr unsigned int kValveThirdText = 30375;
    static constexpr unsigned int kElevatorText = 30376;  // 30376-30378 by kind
    static constexpr unsigned int kServoOnText = 30379;
    static constexpr unsigned int kServoOnModeText = 30380;
    static constexpr unsigned int kServoOffText = 30381;

    // portCount: the analyser's analysis ports; items 61-79 of the others never change.
    CCommManual(CCommDataLink* link, int portCount);
    ~CCommManual() override;

    int GetPortCount() const { return m_portCount; }
    bool IsReadingSeen() const { return m_readingSeen != 0; }
    const std::uint8_t* GetReadings() const { return m_current.data(); }

    // Single values for the calibrations.
    void SendValue2(std::uint32_t value);
    void SendValue3(std::uint32_t value);
    void SendValue4(std::uint32_t value);
    // Two 16-byte blocks.
    void SendBlock5(const std::uint8_t* first, const std::uint8_t* second);
    void SendValue6(std::uint32_t value);
    void SendValue7(std::uint32_t value);
    // 16 bytes and a value, then 4 zero bytes.
    void SendBlock8(const std::uint8_t* block, std::uint32_t value);
    void Continue();
    void SendCommand10();
    void SendValue12(std::uint32_t value);
    void SendFloats14(float first, float second);
    // The requester gets the reply (101 or 102), replacing an earlier requester.
    void RequestValue101(CManualSnk* requester);
    void RequestValue102(CManualSnk* requester);

    // Manual commands, each sent as a one-record script.
    void OpenValve(int valve);
    void CloseValve(int valve);
    void ThirdValveAction(int valve);
    void OpenDegasValve(int valve);
    void CloseDegasValve(int valve);
    void ThirdDegasValveAction(int valve);
    void SetDegasHeater(std::uint8_t heater, bool on, double target, double rate);
    void SetServo(bool on, std::uint16_t mode, double target);
    void SetDegasServo(bool on, double target);
    // kind 0-2: the elevator commands 16-18 with their argument byte.
    void ElevatorCommand(int kind, std::uint8_t argument);

    // Texts kept for the sinks (items 80-85), e.g. the gas inlets' names.
    void SetText(int index, const CStr& text);
    const CStr& GetText(int index) const;

    static CStr ValveLabel(int index);
    static CStr DegasValveLabel(int index);

    // A whole message from the analyser: readings (100) or a reply (101, 102); others are
    // ignored, as is a message shorter than its record.
    void ReceiveMessage(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;

protected:
    bool KeepsMessage(std::uint8_t id, std::uint32_t length) const override;

private:
    friend class CManualSnk;
    friend class CManualNotify;
    void AddSink(CManualSnk* sink);
    void RemoveSink(CManualSnk* sink);
    void RefreshSink(CManualSnk* sink);
    void AddNotifier(CManualNotify* notifier);
    void RemoveNotifier(CManualNotify* notifier);
    void NotifyItem(int item);
    void Deliver(CManualSnk& sink, int item);
    void Tell(const CStr& text);
    void DecodeReadings(const std::uint8_t* record);
    void SendScript(CScrScript4810& script);
    void SendValue(std::uint8_t id, std::array<std::uint8_t, 4>& field, std::uint32_t value);
    void ValveCommand(int action, int valve, unsigned int textId);
    void DegasValveCommand(int action, int valve);

    int m_portCount;
    std::uint8_t m_readingSeen = 0;
    std::array<std::uint8_t, kReadingsSize> m_current{};
    std::array<std::uint8_t, kReadingsSize> m_previous{};

    // Requests point the transport at these fields: a second request queued before the
    // first left sends the newer value twice, as the analyser expects of its panel.
    std::array<std::uint8_t, 4> m_value2{};
    std::array<std::uint8_t, 4> m_value3{};
    std::array<std::uint8_t, 4> m_value4{};
    std::array<std::uint8_t, 4> m_value67{};
    std::array<std::uint8_t, 4> m_value12{};
    std::array<std::uint8_t, 24> m_block8{};
    std::array<std::uint8_t, 32> m_block5{};
    std::array<std::uint8_t, 8> m_floats14{};

    CManualSnk* m_requester101 = nullptr;
    CManualSnk* m_requester102 = nullptr;
    TObserverList<CManualSnk> m_sinks;
    TObserverList<CManualNotify> m_notifiers;
    std::array<CStr, kTextCount> m_texts{};
};
