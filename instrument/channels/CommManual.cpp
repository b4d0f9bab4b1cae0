/*
 * Turns the analyser's raw readings into calls on sinks, and operator commands into scripts. A
 * reading is copied to m_current, told whole as item 0, then compared with m_previous; a changed
 * item goes through NotifyItem to Deliver, which reads its value from m_current. Refreshing a new
 * sink uses the same Deliver. Commands build a script that SendScript copies for the transport,
 * while single values leave straight from member fields. Replies 101 and 102 go only to the sink
 * stored by the matching request. Sinks and notifiers point back to the channel, and removal or
 * the destructor clears that pointer.
 */
#include "instrument/channels/CommManual.h"

#include <algorithm>
#include <cstring>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "instrument/channels/EmptyText.h"
#include "instrument/channels/LinkBytes.h"
#include "instrument/channels/ManualNotify.h"
#include "instrument/channels/ManualSnk.h"
#include "scripts/records/Script4810.h"
#include "scripts/records/ValveBlocks.h"

using namespace link_bytes;

namespace {

// Layout of the readings record.
constexpr std::uint32_t kValvesAt = 0;
// Bytes 48 to 67 hold five floats for items 56 to 60, and their second values follow in the same
// order from 120. Item 58 is thus read at 56 and at 120 + 8 = 128.
constexpr std::uint32_t kManTempAt = 48;
constexpr std::uint32_t kVacLevelAt = 52;
constexpr std::uint32_t kPressure1000At = 56;
constexpr std::uint32_t kPressure10At = 60;
constexpr std::uint32_t kPressureLowAt = 64;
// Six 4-byte floats in each group, one per port: port 2 of group A is at 68 + 8 = 76 and its
// second value at 140 + 8 = 148.
constexpr std::uint32_t kGroupAAt = 68;
constexpr std::uint32_t kGroupBAt = 92;
// Second values of items 56-60 and of the two groups.
constexpr std::uint32_t kSecondValuesAt = 120;
constexpr std::uint32_t kGroupASecondAt = 140;
constexpr std::uint32_t kGroupBSecondAt = 164;
// Four 16-bit flags per port, 8 bytes in all, so six ports end at 240, where the next field
// begins.
constexpr std::uint32_t kPortStatesAt = 192;
constexpr std::uint32_t kServoTargetAt = 240;  // timed value B
constexpr std::uint32_t kServoFlagAt = 248;
constexpr std::uint32_t kServoCountAt = 252;
constexpr std::uint32_t kDegasValvesAt = 256;
constexpr std::uint32_t kTimedValueAAt = 272;
constexpr std::uint32_t kTimedCompanionAt = 280;
constexpr std::uint32_t kValuePairAt = 288;
// Twelve channels of 16 bytes run from 296 to 488, which is exactly kReadingsSize; a change to
// either size moves the end of the record.
constexpr std::uint32_t kChannelsAt = 296;
constexpr std::uint32_t kChannelSize = 16;

bool Flag16(const std::uint8_t* at) { return U16(at) != 0; }
// Turns -0.5 into 0; a NaN fails the comparison and passes through unchanged.
double NotNegative(double value) { return value < 0 ? 0.0 : value; }

// Writes the low byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
void StoreU32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Counts labels made, not numbers tried, so skipping a number shifts the later labels up by one
// and the list still has "count" entries.
std::vector<CStr> MakeLabels(int count, int skip)
{
    std::vector<CStr> labels;
    for (int number = 1; static_cast<int>(labels.size()) < count; ++number) {
        if (number != skip) labels.push_back(CStr::FromUtf8(std::to_string(number)));
    }
    return labels;
}

} // namespace

// The clamp to 0-6 keeps the per-port loop inside the six slots that each port item range has; a
// count of 8 becomes 6.
CCommManual::CCommManual(CCommDataLink* link, int portCount)
    : CCommCopyingTransport(link, kChannel, true), m_portCount(std::clamp(portCount, 0, kMaxPorts)) {}

// Sinks and notifiers are not owned and may outlive the channel, so their back pointers are
// cleared here lest they call a destroyed object.
CCommManual::~CCommManual()
{
    for (CManualSnk* sink : m_sinks.Observers()) sink->m_channel = nullptr;
    for (CManualNotify* notifier : m_notifiers.Observers()) {
        notifier->m_channel = nullptr;
        notifier->m_attached = 0;
    }
}

// --- Sinks and notifiers -------------------------------------------------------------

void CCommManual::AddSink(CManualSnk* sink)
{
    // A sink the list does not take gets neither the link nor a refresh.
    if (!m_sinks.Add(sink)) return;
    // Set before the refresh, so that a callback made during it already finds its channel.
    sink->m_channel = this;
    RefreshSink(sink);
}

void CCommManual::RemoveSink(CManualSnk* sink)
{
    m_sinks.Remove(sink);
    // Forgets a request still waiting for its answer; otherwise a late reply would be delivered
    // through a pointer to a sink that may be gone.
    if (m_requester101 == sink) m_requester101 = nullptr;
    if (m_requester102 == sink) m_requester102 = nullptr;
    sink->m_channel = nullptr;
}

void CCommManual::RefreshSink(CManualSnk* sink)
{
    m_sinks.Refresh(sink, kItemCount, [this](CManualSnk& s, int item) { Deliver(s, item); });
}

void CCommManual::AddNotifier(CManualNotify* notifier)
{
    if (!m_notifiers.Add(notifier)) return;
    notifier->m_channel = this;
    notifier->m_attached = 1;
}

void CCommManual::RemoveNotifier(CManualNotify* notifier)
{
    m_notifiers.Remove(notifier);
    notifier->m_channel = nullptr;
    notifier->m_attached = 0;
}

void CCommManual::NotifyItem(int item)
{
    m_sinks.ForEach([this, item](CManualSnk& sink) { Deliver(sink, item); });
}

void CCommManual::Tell(const CStr& text)
{
    m_notifiers.ForEach([&text](CManualNotify& notifier) { notifier.OnText(text); });
}

void CCommManual::SetText(int index, const CStr& text)
{
    // An index outside 0-5 is ignored. The text is not compared with the old one, so setting the
    // same text again still notifies the sinks.
    if (index < 0 || index >= kTextCount) return;
    m_texts[index] = text;
    NotifyItem(kItemText + index);
}

const CStr& CCommManual::GetText(int index) const
{
    // The result is a reference, so a bad index needs a lasting empty object to refer to, not a
    // temporary.
    return index >= 0 && index < kTextCount ? m_texts[index] : EmptyText();
}

// Maps an item number to the matching sink call. It takes values from m_current, so m_current must
// be up to date before an item is notified; a number outside the known ranges does nothing.
void CCommManual::Deliver(CManualSnk& sink, int item)
{
    const std::uint8_t* const r = m_current.data();
    if (item == kItemReadings) {
        // Before the first reading a refreshed sink gets the zeroed record without this call,
        // which lets it tell real values from initial ones.
        if (m_readingSeen) sink.OnReadingSeen();
        sink.OnReadings(r);
    } else if (item == kItemValuePair) {
        sink.OnValuePair(F32(r + kValuePairAt), F32(r + kValuePairAt + 4));
    } else if (item == kItemValue) {
        // The second float of the pair has an item of its own: item 1 is marked by a change in the
        // first float and item 2 by one in the second, though item 1 passes both.
        sink.OnValue(F32(r + kValuePairAt + 4));
    } else if (item == kItemTimedValueA) {
        sink.OnTimedValueA(SManualTimedValueA{NotNegative(F64(r + kTimedValueAAt)), 0, U32(r + kTimedCompanionAt)});
    } else if (item >= kItemDegasValve && item < kItemDegasValve + kDegasValveCount) {
        const int valve = item - kItemDegasValve;
        sink.OnDegasValve(valve, r[kDegasValvesAt + valve] != 0);
    } else if (item >= kItemChannel && item < kItemChannel + 12) {
        const std::uint8_t* c = r + kChannelsAt + kChannelSize * (item - kItemChannel);
        // Channels are told from 1, and the float at offset 12 goes before the one at 8. Item 21
        // is index 2, read at 296 + 32 = 328 and told as channel 3.
        sink.OnChannel(item - kItemChannel + 1, U32(c) != 0, F32(c + 4), F32(c + 12), F32(c + 8));
    } else if (item >= kItemValve && item < kItemValve + kValveCount) {
        const int valve = item - kItemValve;
        sink.OnValve(valve, r[kValvesAt + valve] != 0);
    } else if (item == kItemManTemp) {
        sink.OnManTemp(F32(r + kManTempAt), F32(r + kSecondValuesAt));
    } else if (item == kItemVacLevel) {
        sink.OnVacLevel(F32(r + kVacLevelAt), F32(r + kSecondValuesAt + 4), F32(r + kPressure1000At));
    } else if (item == kItemPressure1000) {
        sink.OnPressure1000(F32(r + kPressure1000At), F32(r + kSecondValuesAt + 8));
    } else if (item == kItemPressure10) {
        sink.OnPressure10(Flag16(r + 32), Flag16(r + 34), F32(r + kPressure10At), F32(r + kSecondValuesAt + 12));
    } else if (item == kItemPressureLow) {
        // The sink sees the flags at 36 and 38 as one, set when either is set.
        sink.OnPressureLow(Flag16(r + 36) || Flag16(r + 38), Flag16(r + 40), F32(r + kPressureLowAt),
                           F32(r + kSecondValuesAt + 16));
    } else if (item >= kItemPortState && item < kItemPortState + kMaxPorts) {
        const int port = item - kItemPortState;
        // The sink gets a pointer into m_current, not a copy, so what it points at changes with
        // the next reading. Item 63 is port 2 and points at 192 + 16 = 208.
        sink.OnPortState(port, r + kPortStatesAt + 8 * port);
    } else if (item == kItemTimedValueB) {
        sink.OnTimedValueB(SManualTimedValueB{NotNegative(F64(r + kServoTargetAt)), 0, U32(r + kServoFlagAt) != 0,
                                              U16(r + kServoCountAt)});
    } else if (item >= kItemPressureA && item < kItemPressureA + 6) {
        const int i = item - kItemPressureA;
        sink.OnPressureA(i, F32(r + kGroupAAt + 4 * i), F32(r + kGroupASecondAt + 4 * i));
    } else if (item >= kItemPressureB && item < kItemPressureB + 6) {
        const int i = item - kItemPressureB;
        sink.OnPressureB(i, F32(r + kGroupBAt + 4 * i), F32(r + kGroupBSecondAt + 4 * i));
    } else if (item >= kItemText && item < kItemText + kTextCount) {
        sink.OnText(item - kItemText, m_texts[item - kItemText]);
    } else if (item == kItemReadingsDone) {
        sink.OnReadingsDone();
    }
}

// --- Messages from the analyser ------------------------------------------------------

bool CCommManual::KeepsMessage(std::uint8_t id, std::uint32_t /*length*/) const
{
    // The whole message is kept; ReceiveMessage reads only its record's bytes.
    return id >= 100 && id <= 102;
}

void CCommManual::ReceiveMessage(std::uint8_t id, const std::uint8_t* data, std::uint32_t length)
{
    if (data == nullptr) return;
    if (id == 100) {
        if (length < kReadingsSize) return;
        // Only the first 488 bytes are taken; anything beyond them in a longer message is ignored.
        std::memcpy(m_current.data(), data, kReadingsSize);
        // Set before item 0 goes out, because Deliver checks it to decide on OnReadingSeen.
        m_readingSeen = 1;
        NotifyItem(kItemReadings);
        DecodeReadings(m_current.data());
    } else if (id == 101 || id == 102) {
        if (length < kReplySize) return;
        // A reference to the slot itself, so that clearing it below clears the member and not a
        // copy.
        CManualSnk*& pending = id == 101 ? m_requester101 : m_requester102;
        CManualSnk* const requester = pending;
        // Emptied before the callback, so that a requester may ask again from inside its reply
        // handler without the new request being wiped.
        pending = nullptr;
        if (requester == nullptr) return;
        if (id == 101) requester->OnReply101(U32(data));
        else requester->OnReply102(U32(data));
    }
}

// Marks the changed items against m_previous first and notifies afterwards. m_previous starts as
// zeros, so the first reading reports only what differs from zero.
void CCommManual::DecodeReadings(const std::uint8_t* r)
{
    const std::uint8_t* const o = m_previous.data();
    std::array<bool, kItemCount> marked{};
    marked[kItemValuePair] = BytesDiffer(r + kValuePairAt, o + kValuePairAt, 4);
    marked[kItemValue] = BytesDiffer(r + kValuePairAt + 4, o + kValuePairAt + 4, 4);
    // The companion word counts only as zero or not zero: a step from 5 to 7 alone does not mark
    // the item, a step from 0 to 5 does.
    marked[kItemTimedValueA] = FlagsDiffer(U32(r + kTimedCompanionAt) != 0, U32(o + kTimedCompanionAt) != 0) ||
                               BytesDiffer(r + kTimedValueAAt, o + kTimedValueAAt, 8);
    for (int v = 0; v < kDegasValveCount; ++v)
        marked[kItemDegasValve + v] = FlagsDiffer(r[kDegasValvesAt + v] != 0, o[kDegasValvesAt + v] != 0);
    for (int c = 0; c < 12; ++c) {
        const std::uint32_t at = kChannelsAt + kChannelSize * c;
        // The first word is compared as a flag, the 12 bytes after it as the channel's three
        // floats.
        marked[kItemChannel + c] =
            FlagsDiffer(U32(r + at) != 0, U32(o + at) != 0) || BytesDiffer(r + at + 4, o + at + 4, 12);
    }
    for (int v = 0; v < kValveCount; ++v)
        marked[kItemValve + v] = FlagsDiffer(r[kValvesAt + v] != 0, o[kValvesAt + v] != 0);
    marked[kItemManTemp] = BytesDiffer(r + kManTempAt, o + kManTempAt, 4);
    marked[kItemVacLevel] = BytesDiffer(r + kVacLevelAt, o + kVacLevelAt, 4);
    marked[kItemPressure1000] = BytesDiffer(r + kPressure1000At, o + kPressure1000At, 4);
    marked[kItemPressure10] = FlagsDiffer(Flag16(r + 32), Flag16(o + 32)) ||
                              FlagsDiffer(Flag16(r + 34), Flag16(o + 34)) ||
                              BytesDiffer(r + kPressure10At, o + kPressure10At, 4);
    marked[kItemPressureLow] = FlagsDiffer(Flag16(r + 36), Flag16(o + 36)) ||
                               FlagsDiffer(Flag16(r + 38), Flag16(o + 38)) ||
                               FlagsDiffer(Flag16(r + 40), Flag16(o + 40)) ||
                               BytesDiffer(r + kPressureLowAt, o + kPressureLowAt, 4);
    // Ports beyond the count are left unmarked. With three ports only items 61-63, 68-70 and 74-76
    // can be marked here.
    for (int p = 0; p < m_portCount; ++p) {
        const std::uint32_t at = kPortStatesAt + 8 * p;
        for (int f = 0; f < 4; ++f)
            marked[kItemPortState + p] = marked[kItemPortState + p] ||
                                         FlagsDiffer(Flag16(r + at + 2 * f), Flag16(o + at + 2 * f));
        marked[kItemPressureA + p] = BytesDiffer(r + kGroupAAt + 4 * p, o + kGroupAAt + 4 * p, 4);
        marked[kItemPressureB + p] = BytesDiffer(r + kGroupBAt + 4 * p, o + kGroupBAt + 4 * p, 4);
    }
    marked[kItemTimedValueB] = FlagsDiffer(U32(r + kServoFlagAt) != 0, U32(o + kServoFlagAt) != 0) ||
                               BytesDiffer(r + kServoCountAt, o + kServoCountAt, 2) ||
                               BytesDiffer(r + kServoTargetAt, o + kServoTargetAt, 8);
    // Must come after the comparisons, which read the old record through o, and stands before the
    // callbacks so that they run with the new baseline in place.
    std::memcpy(m_previous.data(), r, kReadingsSize);
    // Starts at 1 because ReceiveMessage has already sent item 0. The text items 80-85 are not
    // marked here; SetText notifies them.
    for (int item = 1; item < kItemCount; ++item) {
        if (marked[item]) NotifyItem(item);
    }
    // Sent even when nothing changed, so sinks can use it as the end of a reading.
    NotifyItem(kItemReadingsDone);
}

// --- Messages to the analyser --------------------------------------------------------

void CCommManual::SendValue(std::uint8_t id, std::array<std::uint8_t, 4>& field, std::uint32_t value)
{
    StoreU32(field.data(), value);
    Send(id, field.data(), 4);
}

void CCommManual::SendValue2(std::uint32_t value) { SendValue(2, m_value2, value); }
void CCommManual::SendValue3(std::uint32_t value) { SendValue(3, m_value3, value); }
void CCommManual::SendValue4(std::uint32_t value) { SendValue(4, m_value4, value); }
// Messages 6 and 7 share one field, so a value for either replaces one of the other that is still
// queued.
void CCommManual::SendValue6(std::uint32_t value) { SendValue(6, m_value67, value); }
void CCommManual::SendValue7(std::uint32_t value) { SendValue(7, m_value67, value); }
void CCommManual::SendValue12(std::uint32_t value) { SendValue(12, m_value12, value); }

void CCommManual::SendBlock5(const std::uint8_t* first, const std::uint8_t* second)
{
    if (first == nullptr || second == nullptr) return;
    std::memcpy(m_block5.data(), first, 16);
    std::memcpy(m_block5.data() + 16, second, 16);
    Send(5, m_block5.data(), static_cast<std::uint32_t>(m_block5.size()));
}

void CCommManual::SendBlock8(const std::uint8_t* block, std::uint32_t value)
{
    if (block == nullptr) return;
    // Bytes 0-15 take the block and 16-19 the value; bytes 20-23 are written by nothing else and
    // go out as zero.
    m_block8.fill(0);
    std::memcpy(m_block8.data(), block, 16);
    StoreU32(m_block8.data() + 16, value);
    Send(8, m_block8.data(), static_cast<std::uint32_t>(m_block8.size()));
}

void CCommManual::Continue() { Send(9, nullptr, 0); }
void CCommManual::SendCommand10() { Send(10, nullptr, 0); }

void CCommManual::SendFloats14(float first, float second)
{
    std::uint32_t bits[2];
    // Copies the float's bits rather than converting the number, then stores them low byte first:
    // 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
    std::memcpy(&bits[0], &first, 4);
    std::memcpy(&bits[1], &second, 4);
    StoreU32(m_floats14.data(), bits[0]);
    StoreU32(m_floats14.data() + 4, bits[1]);
    Send(14, m_floats14.data(), static_cast<std::uint32_t>(m_floats14.size()));
}

void CCommManual::RequestValue101(CManualSnk* requester)
{
    // Stored before the request is sent, so the reply finds its receiver. With a null requester
    // the reply is dropped.
    m_requester101 = requester;
    Send(15, nullptr, 0);
}

void CCommManual::RequestValue102(CManualSnk* requester)
{
    // A slot separate from that of 101, so one request of each kind can be waiting at the same
    // time.
    m_requester102 = requester;
    Send(16, nullptr, 0);
}

void CCommManual::SendScript(CScrScript4810& script)
{
    // A script that outgrew its capacity is dropped whole, so the analyser does not get a cut-off
    // one.
    if (script.IsOverflow()) return;
    const std::vector<std::uint8_t> bytes = script.Detach();
    // The copy is needed because bytes ends with this function while the transport may still hold
    // the message.
    SendCopy(1, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

void CCommManual::ValveCommand(int action, int valve, unsigned int textId)
{
    if (valve < 0 || valve >= kValveCount) return;
    const auto block = MakeManualValveBlock(action, static_cast<std::uint8_t>(valve));
    // The builder may give no block for an action; then nothing is sent and no text is told.
    if (!block) return;
    CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
    script.AddRecord10(*block);
    SendScript(script);
    Tell(CStr(LoadFormat(textId) % valve));
}

// Works as ValveCommand does, with record 12 and the degas valve range, but tells the notifiers
// nothing.
void CCommManual::DegasValveCommand(int action, int valve)
{
    if (valve < 0 || valve >= kDegasValveCount) return;
    const auto block = MakeManualDegasValveBlock(action, static_cast<std::uint8_t>(valve));
    if (!block) return;
    CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
    script.AddRecord12(*block);
    SendScript(script);
}

void CCommManual::OpenValve(int valve) { ValveCommand(0, valve, kValveOpenedText); }
void CCommManual::CloseValve(int valve) { ValveCommand(1, valve, kValveClosedText); }
void CCommManual::ThirdValveAction(int valve) { ValveCommand(2, valve, kValveThirdText); }
void CCommManual::OpenDegasValve(int valve) { DegasValveCommand(0, valve); }
void CCommManual::CloseDegasValve(int valve) { DegasValveCommand(1, valve); }
void CCommManual::ThirdDegasValveAction(int valve) { DegasValveCommand(2, valve); }

void CCommManual::SetDegasHeater(std::uint8_t heater, bool on, double target, double rate)
{
    CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
    script.AddRecord14(heater, on ? 1 : 0, target, rate);
    SendScript(script);
}

void CCommManual::SetServo(bool on, std::uint16_t mode, double target)
{
    CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
    script.AddRecord6(on ? 1 : 0, mode, target);
    SendScript(script);
    // The off text takes no value, so it is told before any target is formatted.
    if (!on) {
        Tell(CStr(LoadFormat(kServoOffText)));
        return;
    }
    DServoTarget shown;
    // Serves the text only: the script above carries the plain number, the notifiers see it with
    // its units.
    shown.SetRawValue(target);
    // Mode 0 picks text 30379 and any other mode 30380; both take the target.
    Tell(CStr(LoadFormat(mode == 0 ? kServoOnText : kServoOnModeText) % shown.FormatWithUnits()));
}

void CCommManual::SetDegasServo(bool on, double target)
{
    CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
    script.AddRecord8(on ? 1 : 0, target);
    SendScript(script);
}

void CCommManual::ElevatorCommand(int kind, std::uint8_t argument)
{
    CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
    switch (kind) {
    case 0: script.AddRecord16(argument); break;
    case 1: script.AddRecord17(argument); break;
    case 2: script.AddRecord18(argument); break;
    // Leaves before sending, which also keeps the text id below within 30376-30378: kind 2 sends
    // record 18 and tells text 30378.
    default: return;
    }
    SendScript(script);
    Tell(CStr(LoadFormat(kElevatorText + static_cast<unsigned int>(kind))));
}

// Labels start at 1 and pass over 20, so index 18 gives "19", index 19 gives "21" and the last,
// 24, gives "26". An index out of range gives an empty text.
CStr CCommManual::ValveLabel(int index)
{
    // The analyser's panel has no valve 20.
    static const std::vector<CStr> labels = MakeLabels(kValveCount, 20);
    return index >= 0 && index < kValveCount ? labels[index] : CStr();
}

CStr CCommManual::DegasValveLabel(int index)
{
    // Numbers start at 1, so a skip of 0 leaves none out: index 0 gives "1" and index 14 gives
    // "15".
    static const std::vector<CStr> labels = MakeLabels(kDegasValveCount, 0);
    return index >= 0 && index < kDegasValveCount ? labels[index] : CStr();
}
