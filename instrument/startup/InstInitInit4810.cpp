#include "instrument/startup/InstInitInit4810.h"

#include <algorithm>

#include "instrument/config/InstConfig4810.h"

CInstInitInit4810::CInstInitInit4810(CCommDataLink* link, CInstInit4810* owner, std::shared_ptr<CInstConfig4810> config)
    : CCommTransport(link, kChannel, true), m_owner(owner), m_config(std::move(config))
{
}

CInstInitInit4810::~CInstInitInit4810() = default;

void CInstInitInit4810::SendCalibration(const std::uint8_t* record)
{
    if (record == nullptr) return;
    std::copy_n(record, kCalibrationSize, m_calibration.begin());
    Send(kCalibrationMessage, m_calibration.data(), kCalibrationSize);
}
