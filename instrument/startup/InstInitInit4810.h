#pragma once
// CInstInitInit4810: the analyser's initialisation channel (data-link channel 1). The
// calibration side writes a calibration to the analyser through it (message 2 with the
// 640-byte calibration record). It sends from a record of its own, so the caller's record
// may go at once.

#include <array>
#include <cstdint>
#include <memory>

#include "instrument/link/CommTransport.h"

class CInstConfig4810;
class CInstInit4810;

class CInstInitInit4810 : public CCommTransport {
public:
    static constexpr int kChannel = 1;
    static constexpr std::uint8_t kCalibrationMessage = 2;
    static constexpr std::uint32_t kCalibrationSize = 640;

    // owner: the unit's start-up object (not owned; may be null).
    CInstInitInit4810(CCommDataLink* link, CInstInit4810* owner, std::shared_ptr<CInstConfig4810> config);
    ~CInstInitInit4810() override;

    // Copies the record and sends it as message 2.
    void SendCalibration(const std::uint8_t* record);

private:
    std::array<std::uint8_t, kCalibrationSize> m_calibration{};
    CInstInit4810* m_owner;
    std::shared_ptr<CInstConfig4810> m_config;
};
