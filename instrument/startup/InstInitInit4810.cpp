/*
 * Takes the analyser's initialisation messages into fixed areas, turns them into configuration
 * settings or calls on the owner, and sends the replies. GetReceiveBuffer chooses the area and
 * OnMessage then reads that same area, so an options, calibration or value message refused an area
 * has no effect. Owner and configuration may both be null; options and calibration are still
 * answered.
 */
#include "instrument/startup/InstInitInit4810.h"

#include <algorithm>
#include <cstring>

#include "instrument/channels/LinkBytes.h"
#include "instrument/config/InstConfig4810.h"

namespace {

constexpr int kDefaultValues = 15;
constexpr std::size_t kFirstValueAt = 56;
constexpr std::size_t kValueStep = 32;
constexpr std::size_t kLastValueAt = 584;

// The hardware-option record (message 100), little-endian words.
constexpr std::size_t k10TorrAt = 2;
constexpr std::size_t kOptionAAt = 4;
constexpr std::size_t k1TorrAt = 6;
constexpr std::size_t k100mTAt = 8;
constexpr std::size_t kPortCountAt = 10;
constexpr std::size_t kDegasPortsAt = 12;

}  // namespace

CInstInitInit4810::CInstInitInit4810(CCommDataLink* link, CInitChannelOwner* owner, std::shared_ptr<CInstConfig4810> config)
    : CCommTransport(link, kChannel, true),
      m_calibration(DefaultCalibration()),
      m_owner(owner),
      m_config(std::move(config))
{
    // The block begins with the same default record, so its first 640 bytes hold a calibration
    // before message 101 comes; the 8 bytes after it stay zero.
    std::copy(m_calibration.begin(), m_calibration.end(), m_calibrationBlock.begin());
}

CInstInitInit4810::~CInstInitInit4810() = default;

std::array<std::uint8_t, CInstInitInit4810::kCalibrationSize> CInstInitInit4810::DefaultCalibration()
{
    std::array<std::uint8_t, kCalibrationSize> record{};
    const float hundred = 100.0f;
    // The fifteenth value lies at 56 + 32 * 14 = 504. Offset 584 is not on this 32-byte step, so
    // it is written apart.
    for (int i = 0; i < kDefaultValues; ++i)
        std::memcpy(record.data() + kFirstValueAt + kValueStep * static_cast<std::size_t>(i), &hundred, sizeof hundred);
    std::memcpy(record.data() + kLastValueAt, &hundred, sizeof hundred);
    return record;
}

void CInstInitInit4810::SendCalibration(const std::uint8_t* record)
{
    if (record == nullptr) return;
    // The caller must supply at least 640 bytes. The record handed to the owner lies in
    // m_calibrationBlock, a separate array, so the owner can pass it straight back without
    // overlap.
    std::copy_n(record, kCalibrationSize, m_calibration.begin());
    Send(kCalibrationMessage, m_calibration.data(), kCalibrationSize);
}

std::uint8_t* CInstInitInit4810::GetReceiveBuffer(std::uint8_t id, std::uint32_t length)
{
    switch (id) {
    case kOptionsMessage:
        return length <= kOptionsSize ? m_options.data() : nullptr;
    case kCalibrationBlockMessage:
        return length <= kCalibrationBlockSize ? m_calibrationBlock.data() : nullptr;
    case kReportedValueMessage:
        return length <= kValueSize ? m_receivedValue.data() : nullptr;
    default:
        return nullptr;
    }
}

void CInstInitInit4810::OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t /*length*/)
{
    switch (id) {
    case kOptionsMessage:
        if (buffer != nullptr) OnOptions();
        break;
    case kCalibrationBlockMessage:
        if (buffer == nullptr) break;
        // The status is the word at byte 640. The owner runs before IsFinished is asked, so what
        // it changes there decides the reply: message 3 goes out only while the start-up is
        // unfinished or there is no owner.
        if (m_owner) m_owner->OnCalibrationBlock(m_calibrationBlock.data(), link_bytes::U32(m_calibrationBlock.data() + kCalibrationSize), this);
        if (!m_owner || !m_owner->IsFinished()) Send(kCalibrationTakenMessage, nullptr, 0);
        break;
    case kReportedValueMessage: {
        if (buffer == nullptr) break;
        const std::uint32_t value = link_bytes::U32(m_receivedValue.data());
        // Value 2 gets no reply; another value is echoed in message 1, so 7 is answered with 7.
        if (value == kNoCalibrationValue) {
            if (m_owner) m_owner->ClearCalibrationKind();
        } else {
            SendValue(value);
        }
        break;
    }
    case kInitialisedMessage:
        // No buffer test here, since GetReceiveBuffer gives message 103 no area.
        if (m_owner) m_owner->CreateInstrument();
        break;
    default:
        break;
    }
}

void CInstInitInit4810::OnOptions()
{
    const std::uint8_t* options = m_options.data();
    if (m_config) {
        const bool has10Torr = link_bytes::U16(options + k10TorrAt) != 0;
        m_config->SetHas10Torr(has10Torr);
        m_config->SetHasOptionA(link_bytes::U16(options + kOptionAAt) != 0);
        m_config->SetHas10TorrReading(has10Torr);
        m_config->SetHas1Torr(link_bytes::U16(options + k1TorrAt) != 0);
        m_config->SetHas100mT(link_bytes::U16(options + k100mTAt) != 0);
        m_config->SetNumPorts(options[kPortCountAt]);
        m_config->SetHasDegasPorts(link_bytes::U16(options + kDegasPortsAt) != 0);
    }
    SendValue(0);
}

void CInstInitInit4810::SendValue(std::uint32_t value)
{
    // Lowest byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
    for (std::size_t i = 0; i < kValueSize; ++i) m_outgoingValue[i] = static_cast<std::uint8_t>(value >> (8 * i));
    Send(kValueMessage, m_outgoingValue.data(), kValueSize);
}
