#pragma once
// CScrCommTransport: the channel on which instrument scripts run. It sends a compiled
// script and the operator's commands and answers, and turns the analyser's script status
// (message 11) into changes for its state and data observers, hands data items
// (message 12) and records (message 13) to the observer that asked for them, and tells
// the run watcher when a script starts and stops.

#include <array>
#include <cstdint>
#include <functional>

#include "core/text/Str.h"
#include "instrument/channels/ScrCommTransportBase.h"

class CScrAnlScript;
class CScrDataNotify;
class CScrLogMonitor;
class CScrRunWatch;
class CScrScriptBase;
class CScrStateNotify;

class CScrCommTransport : public CScrCommTransportBase {
public:
    static constexpr int kObserverSlots = 20;
    static constexpr std::uint32_t kHeaderSize = 28;
    static constexpr std::uint32_t kItemSize = 8;
    static constexpr int kKeptItems = 128;

    CScrCommTransport(CCommDataLink* link, int channel);
    ~CScrCommTransport() override;

    // Tells the state observers the step count, clears the kept status items, takes the
    // script's buffer and sends it (message 3); the run watcher hears of the start.
    void StartScript(CScrScriptBase& script, std::uint16_t stepCount);
    // Acknowledges the end of the run (message 10); the run watcher hears of the stop.
    void StopScript();
    void RequestData(std::uint16_t value, CScrDataNotify* consumer);
    void RequestRecord(std::uint16_t a, std::uint16_t b, CScrDataNotify* consumer);
    void SendPromptValue(float value);
    void SendContinue();
    void SendSuspend();
    void SendResume();
    void SetScriptInfo(const CStr& name, const CScrAnlScript* script);
    void ClearScriptInfo();
    void SetStepCount(std::uint16_t count);
    std::uint16_t GetCurrentStep() const;
    int GetRunState() const;
    bool IsStatusReceived() const { return m_statusReceived != 0; }

    // Called once, when the first status arrives (the start-up's readiness hand-shake).
    void SetFirstStatusCallback(std::function<void()> callback) { m_firstStatusCallback = std::move(callback); }
    // Not owned; null: none.
    void SetRunWatch(CScrRunWatch* watch) { m_runWatch = watch; }
    // The channel's log monitor (its run watch); null without one.
    CScrLogMonitor* GetLogMonitor() const;

    void ReceiveMessage(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;

private:
    friend class CScrStateNotify;
    friend class CScrDataNotify;
    bool AddState(CScrStateNotify* observer);
    void RemoveState(CScrStateNotify* observer);
    bool AddData(CScrDataNotify* observer);
    void RemoveData(CScrDataNotify* observer);
    template <class Tell> void ForStates(Tell tell);
    template <class Tell> void ForData(Tell tell);
    void ReplayState(CScrStateNotify& observer);
    void HandleStatus(const std::uint8_t* data, std::uint32_t length);
    void HandleDataItems(const std::uint8_t* data, std::uint32_t length);
    void HandleRecord(const std::uint8_t* data, std::uint32_t length);

    std::function<void()> m_firstStatusCallback;
    std::uint8_t m_firstStatusNotified = 0;
    std::uint8_t m_statusReceived = 0;
    std::array<std::uint8_t, kHeaderSize> m_header{};
    std::array<std::array<std::uint16_t, 4>, kKeptItems> m_items{};
    std::uint16_t m_itemCount = 0;
    std::array<std::uint8_t, 4> m_request1{};
    std::array<std::uint8_t, 4> m_request2{};
    std::array<std::uint8_t, 4> m_prompt{};
    CStr m_scriptName;
    const CScrAnlScript* m_script = nullptr;
    std::uint16_t m_stepCount = 0xFFFF;
    std::array<CScrStateNotify*, kObserverSlots> m_states{};
    std::array<CScrDataNotify*, kObserverSlots> m_data{};
    CScrDataNotify* m_dataConsumer = nullptr;
    CScrDataNotify* m_recordConsumer = nullptr;
    CScrRunWatch* m_runWatch = nullptr;
};
