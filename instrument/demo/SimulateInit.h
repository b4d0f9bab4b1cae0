#pragma once
// The simulated analyser's init channel (channel 1) in demo mode: answers the program's
// requests for the hardware options and the calibration record, and keeps the calibration
// record the program sends.

#include <cstdint>
#include <vector>

#include "instrument/link/CommTransport.h"

class CInstConfigBase;

class CSimulateInit : public CCommTransport {
public:
    static constexpr std::uint32_t kOptionSize = 16;
    static constexpr std::uint32_t kCalibrationSize = 640;
    // The calibration record, its status and four spare bytes.
    static constexpr std::uint32_t kCalibrationReplySize = kCalibrationSize + 8;
    // The program option that lets the unit's settings shape the simulated hardware.
    static constexpr int kDemoSettingsOption = 17;

    CSimulateInit(CCommDataLink* link, CInstConfigBase& config);

    // Sends message 102 with the status, as the analyser does after a manual change.
    void SendCalibrationStatus(std::uint32_t status);
    // A manual zero: the record's first four 32-bit fields become -1, -1, first, second.
    void SetCalibrationZero(float first, float second);
    bool Has100mT() const { return m_has100mT; }

    const std::uint8_t* GetOptionRecord() const { return m_options; }
    const std::uint8_t* GetCalibrationRecord() const { return m_calibration; }

protected:
    std::uint8_t* GetReceiveBuffer(std::uint8_t id, std::uint32_t length) override;
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;

private:
    std::uint8_t m_options[kOptionSize] = {};
    std::uint8_t m_calibration[kCalibrationSize] = {};
    // What was last sent: the queue keeps pointers until the message has gone.
    std::uint8_t m_reply[kCalibrationReplySize] = {};
    std::uint8_t m_statusReply[4] = {};
    std::uint32_t m_status = 0;
    bool m_has100mT = false;
    std::vector<std::uint8_t> m_receive;
};

// The calibration record an uncalibrated unit starts with: every gain 100.0.
void FillDefaultCalibration(std::uint8_t* record);
