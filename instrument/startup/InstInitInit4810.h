#pragma once
// CInstInitInit4810: the analyser's initialisation channel (data-link channel 1). At
// start-up the analyser reports its hardware options (message 100), its calibration (101)
// and a value (102) on it, and asks for the instrument object (103); the program answers
// 100 and 102 with message 1 and 101 with message 3. The channel lives with the unit's
// start-up object, so later calibrations of the analyser reach the calibration holder
// too, and the calibration side writes a calibration to the analyser through it (message
// 2 with the 640-byte record). Every message goes from a record of the channel's own, so
// the caller's record may go at once.

#include <array>
#include <cstdint>
#include <memory>

#include "instrument/link/CommTransport.h"

class CInstConfig4810;
class CInstInitInit4810;

// What the channel asks of the unit's start-up object (which ranks above it).
class CInitChannelOwner {
public:
    // The start-up has finished: the unit is ready.
    virtual bool IsFinished() const = 0;
    // Message 103: the analyser is initialised; the instrument object follows.
    virtual void CreateInstrument() = 0;
    // Message 101: the calibration record and the status value after it, for the unit's
    // calibration holder, which answers on the channel when it must.
    virtual void OnCalibrationBlock(const std::uint8_t* record, std::uint32_t status, CInstInitInit4810* channel) = 0;
    // Message 102 with value 2: the analyser holds no calibration.
    virtual void ClearCalibrationKind() = 0;

protected:
    ~CInitChannelOwner() = default;
};

class CInstInitInit4810 : public CCommTransport {
public:
    static constexpr int kChannel = 1;
    // Program to analyser.
    static constexpr std::uint8_t kStartMessage = 0;
    static constexpr std::uint8_t kValueMessage = 1;
    static constexpr std::uint8_t kCalibrationMessage = 2;
    static constexpr std::uint8_t kCalibrationTakenMessage = 3;
    // Analyser to program.
    static constexpr std::uint8_t kOptionsMessage = 100;
    static constexpr std::uint8_t kCalibrationBlockMessage = 101;
    static constexpr std::uint8_t kReportedValueMessage = 102;
    static constexpr std::uint8_t kInitialisedMessage = 103;
    static constexpr std::uint32_t kCalibrationSize = 640;
    static constexpr std::uint32_t kOptionsSize = 20;
    static constexpr std::uint32_t kCalibrationBlockSize = 648;
    static constexpr std::uint32_t kValueSize = 4;
    // The value of message 102 that says the analyser holds no calibration.
    static constexpr std::uint32_t kNoCalibrationValue = 2;

    // owner: the unit's start-up object (not owned; may be null).
    CInstInitInit4810(CCommDataLink* link, CInitChannelOwner* owner, std::shared_ptr<CInstConfig4810> config);
    ~CInstInitInit4810() override;

    // Copies the record and sends it as message 2.
    void SendCalibration(const std::uint8_t* record);

    // The record of an uncalibrated analyser: zero but for the 32-bit floats 100.0 at
    // 56 + 32 i (i = 0 to 14) and at 584.
    static std::array<std::uint8_t, kCalibrationSize> DefaultCalibration();

protected:
    // The area of message 100, 101 or 102; none for another id or for a payload longer
    // than its area (such a message is ignored).
    std::uint8_t* GetReceiveBuffer(std::uint8_t id, std::uint32_t length) override;
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;

private:
    void OnOptions();
    void SendValue(std::uint32_t value);

    // Received payloads are written from the start of their area; a shorter one leaves
    // the rest as it was (the simulated analyser sends 16 bytes of options).
    std::array<std::uint8_t, kOptionsSize> m_options{};
    std::array<std::uint8_t, kCalibrationSize> m_calibration{};
    std::array<std::uint8_t, kValueSize> m_outgoingValue{};
    std::array<std::uint8_t, kValueSize> m_receivedValue{};
    std::array<std::uint8_t, kCalibrationBlockSize> m_calibrationBlock{};
    CInitChannelOwner* m_owner;
    std::shared_ptr<CInstConfig4810> m_config;
};
