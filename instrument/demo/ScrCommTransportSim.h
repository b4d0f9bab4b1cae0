#pragma once
// The simulated analyser's script channel (4 or 5) in demo mode: runs a received script
// one record a second, keeps step markers, repeats and recordings to itself, hands the
// other records to the step simulator, and reports its status and recorded blocks.

#include <cstdint>
#include <vector>

#include "instrument/demo/ScrRecBlockSet.h"
#include "instrument/demo/SentCopies.h"
#include "instrument/link/CommTransport.h"
#include "instrument/link/TimeOneShot.h"

class CScrStepSim;

class CScrCommTransportSim : public CCommTransport, public CTimeOneShotEvH {
public:
    static constexpr std::uint32_t kStepMs = 1000;
    static constexpr std::uint32_t kFirstStepMs = 500;
    static constexpr int kBlockCount = 256;
    static constexpr std::uint32_t kStatusHeaderSize = 28;
    enum EState : std::uint8_t { kRunning = 1, kFinished = 3, kAborted = 4 };

    CScrCommTransportSim(CCommDataLink* link, int channel, CScrStepSim* steps);
    ~CScrCommTransportSim() override;

    CScrRecBlockSet& GetRecordings() { return m_recordings; }
    bool IsRunning() const { return !m_script.empty(); }
    std::uint8_t GetState() const { return m_status[4]; }

    // Runs the next record of the current script.
    void OnTimer() override;

protected:
    std::uint8_t* GetReceiveBuffer(std::uint8_t id, std::uint32_t length) override;
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;
    void OnMessageSent(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;
    void OnMessageDropped(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;

private:
    void SendStatus();
    void Step();
    void Finish();
    void StoreRow(const std::uint8_t* payload, std::uint32_t length);
    void Release(std::uint8_t id, const std::uint8_t* data);

    CScrStepSim* m_steps;
    CScrRecBlockSet m_recordings{kBlockCount};
    CTimeOneShot m_timer;
    std::uint8_t m_status[24] = {};
    std::vector<std::uint8_t> m_statusOut;
    CSentCopies m_copies;
    std::vector<std::uint8_t> m_script;
    std::size_t m_position = 0;
    std::size_t m_repeatPosition = 0;
    std::uint32_t m_repeatCount = 0;
    bool m_paused = false;
    bool m_aborted = false;
    bool m_held = false;
    bool m_statusInFlight = false;
    bool m_statusWanted = false;
    std::vector<std::uint8_t> m_receive;
};
