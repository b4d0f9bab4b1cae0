/*
 * Plays the init channel of a simulated analyser from two byte records, the options and the
 * calibration, both filled in the constructor. Incoming messages 0, 1 and 3 are answered with an
 * id 100 higher, while message 2 replaces the calibration and gets no reply. Replies are sent from
 * member buffers, because the queue reads them only when the message goes.
 */
#include "instrument/demo/SimulateInit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfigBase.h"
#include "scripts/records/LittleEndianBytes.h"

namespace {

constexpr int kInitChannel = 1;
constexpr int kMaxPorts = 6;

int ReadInt(const CInstConfigBase& config, const char16_t* key, const char16_t* defaultValue) {
    CStr text;
    config.ReadSetting(key, text, defaultValue);
    return std::atoi(text.ToUtf8().c_str());
}

} // namespace

void FillDefaultCalibration(std::uint8_t* record) {
    std::memset(record, 0, CSimulateInit::kCalibrationSize);
    // The fifteen floats lie 32 bytes apart, at 56, 88 and so on up to 504; the one at 584 is off
    // that stride and is set on its own.
    for (int i = 0; i < 15; ++i) StoreLE<float>(record + 56 + 32 * i, 100.0f);
    StoreLE<float>(record + 584, 100.0f);
}

CSimulateInit::CSimulateInit(CCommDataLink* link, CInstConfigBase& config) : CCommTransport(link, kInitChannel, true) {
    int ports = kMaxPorts;
    bool optionB = true;
    if (IsOptionSet(kDemoSettingsOption)) {
        ports = ReadInt(config, u"DemoNumPorts", u"6");
        // Text that is not a number reads as 0, so it falls back to 6 just as 9 would; the count
        // used is then written back to the settings.
        if (ports < 1 || ports > kMaxPorts) ports = kMaxPorts;
        config.WriteSetting(u"DemoNumPorts", CStr(MakeFormat(u"%d") % ports));
        m_has100mT = ReadInt(config, u"DemoHas100mT", u"0") != 0;
        optionB = false;
    }
    StoreLE<std::uint16_t>(m_options + 2, 1);                // 10-torr transducer
    StoreLE<std::uint16_t>(m_options + 4, 1);                // option A
    StoreLE<std::uint16_t>(m_options + 6, m_has100mT ? 0 : 1); // 1-torr transducer
    StoreLE<std::uint16_t>(m_options + 8, m_has100mT ? 1 : 0); // 0.1-torr transducer
    m_options[10] = static_cast<std::uint8_t>(ports);
    StoreLE<std::uint16_t>(m_options + 12, optionB ? 1 : 0);
    FillDefaultCalibration(m_calibration);
}

void CSimulateInit::SendCalibrationStatus(std::uint32_t status) {
    m_status = status;
    // The buffer is shared by all status messages: a second call before the first has gone makes
    // both carry the newer status.
    StoreLE<std::uint32_t>(m_statusReply, status);
    Send(102, m_statusReply, sizeof m_statusReply);
}

void CSimulateInit::SetCalibrationZero(float first, float second) {
    StoreLE<std::int32_t>(m_calibration, -1);
    StoreLE<std::int32_t>(m_calibration + 4, -1);
    StoreLE<float>(m_calibration + 8, first);
    StoreLE<float>(m_calibration + 12, second);
}

std::uint8_t* CSimulateInit::GetReceiveBuffer(std::uint8_t, std::uint32_t length) {
    // At least one byte is kept, so an empty message still gets a non-null buffer. The next call
    // may move it.
    m_receive.assign(std::max<std::uint32_t>(length, 1), 0);
    return m_receive.data();
}

void CSimulateInit::OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) {
    // A message shorter than what it carries is ignored; a longer one is read by its first bytes.
    switch (id) {
    case 0:
        Send(100, m_options, kOptionSize);
        break;
    case 1:
        if (buffer == nullptr || length < 4) return;
        m_status = LoadLE<std::uint32_t>(buffer);
        // A copy is sent so that a zero or a new record arriving meanwhile leaves the queued reply
        // as it was.
        std::memcpy(m_reply, m_calibration, kCalibrationSize);
        StoreLE<std::uint32_t>(m_reply + kCalibrationSize, m_status);
        Send(101, m_reply, kCalibrationReplySize);
        break;
    case 2:
        if (buffer == nullptr || length < kCalibrationSize) return;
        std::memcpy(m_calibration, buffer, kCalibrationSize);
        // From here on, the reply to message 0 has 1 in its first field, which is 0 until a
        // calibration record arrives.
        StoreLE<std::uint16_t>(m_options, 1);
        break;
    case 3:
        Send(103, nullptr, 0);
        break;
    default:
        break;
    }
}
