#pragma once
// The simulated analyser's manual channel (channel 2) in demo mode: keeps the readings
// record, answers the program's requests and lets the manual commands change the readings.

#include <cstdint>
#include <vector>

#include "instrument/link/CommTransport.h"

class CScrStepSim;
class CSimulateInit;
class CSimulateOperation;

class CSimulateManual : public CCommTransport {
public:
    static constexpr std::uint32_t kReadingsSize = 488;
    static constexpr int kChannels = 12;
    static constexpr int kPorts = 6;

    // init gets the calibration changes; the step simulator runs the records of manual
    // scripts with scriptContext (the script channel that keeps recordings) as context.
    CSimulateManual(CCommDataLink* link, CSimulateInit* init, CScrStepSim* steps, void* scriptContext, bool has100mT);

    // The analyser whose runs the readings follow: the manifold, the ports' pressures and
    // p° tubes and the vacuum gauge read what its runs do (none: the readings stand).
    void FollowAnalyser(CSimulateOperation* analyser) { m_analyser = analyser; }

    // Sends the readings as message 100, as the analyser reads them now.
    void SendReadings();
    const std::uint8_t* GetReadings() const { return m_readings; }

    // What the script records do to the readings (their payloads, checked by the caller).
    void SetServo(std::uint8_t flag, std::uint16_t count, double target);
    void SetDegasServo(std::uint8_t flag, double target);
    void SetValves(const std::uint8_t* block);
    void SetDegasValves(const std::uint8_t* block);
    void SetHeaters(const std::uint8_t* block);
    void SetHeater(std::uint8_t channel, std::uint8_t flag, double a, double b);
    // The six {flag, action} pairs of a move, or one port's action (0 lower, 1 raise, 2 stop).
    void MoveElevators(const std::uint8_t* pairs);
    void MoveElevator(std::uint8_t port, std::uint8_t action);

protected:
    std::uint8_t* GetReceiveBuffer(std::uint8_t id, std::uint32_t length) override;
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;

private:
    void RunScript(const std::uint8_t* bytes, std::uint32_t length);
    void SetChannel(int channel, bool on, double a, double b);
    // The manifold's transducers: the 1000-Torr one reads the pressure, the 10-Torr and the
    // low-range one as far as their ranges go.
    void ShowManifold(double pressure);
    // The readings of what the analyser's runs do now.
    void ReadAnalyser();

    CSimulateInit* m_init;
    CScrStepSim* m_steps;
    void* m_scriptContext;
    CSimulateOperation* m_analyser = nullptr;
    // The port whose run the manifold was last open to (-1: none since the servo set it).
    int m_manifoldPort = -1;
    bool m_has100mT;
    // The queue sends from these when the message goes, as the analyser sends its current state.
    std::uint8_t m_readings[kReadingsSize] = {};
    std::uint8_t m_replyFloat[2][4] = {};
    std::vector<std::uint8_t> m_receive;
};
