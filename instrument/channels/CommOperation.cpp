/*
 * Turns the analyser's raw status records and replies into calls on observers, and packs the
 * commands that go the other way. ReceiveMessage hands a status to DecodeStatus, which compares it
 * with the stored record m_current, rebuilds the texts that depend on it, stores the new record
 * and only then notifies. Each notification is an item number; Deliver maps it back to a port or
 * line and reads the data from m_current or the stored texts, so state must be stored before its
 * item is raised. Requests leave one waiting requester per port, which TakeReply uses up when a
 * reply comes. Outgoing bytes sit in a static table or in member buffers, or are handed to
 * SendCopy.
 */
#include "instrument/channels/CommOperation.h"

#include <algorithm>
#include <cstring>

#include "core/time/TimeStamp.h"
#include "instrument/channels/CommOperationNotify.h"
#include "instrument/channels/EmptyText.h"
#include "instrument/channels/LinkBytes.h"
#include "instrument/channels/OperationReplies.h"
#include "instrument/channels/PortLogWatch.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "sample/log/SampleLog.h"

using namespace link_bytes;

namespace {

// Layout of the status record.
constexpr std::uint32_t kEntrySize = 32;
// The parts follow each other without gaps: 6 entries of 32 bytes end at 192, 6 blocks of 80 bytes
// end at 672, and 12 lines of 24 bytes end at 960. A change to one size moves every later offset.
constexpr std::uint32_t kBlocksAt = 192;
constexpr std::uint32_t kBlockSize = 80;
constexpr std::uint32_t kLinesAt = 672;
constexpr std::uint32_t kLineSize = 24;
constexpr std::uint32_t kGeneralValueAt = 960;
// Status lines take their texts from the message codes above this base.
constexpr std::uint16_t kLineTextBase = 1000;

// One-byte payloads sent from a table that outlives every message.
constexpr std::array<std::uint8_t, 256> MakeByteTable()
{
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = static_cast<std::uint8_t>(i);
    return table;
}
// Each element equals its index, so the address of element 4 is a one-byte payload holding 4.
constexpr std::array<std::uint8_t, 256> kByteValues = MakeByteTable();

// These three helpers only compute an address and check nothing, so callers must pass a port of
// 0-5 or a line of 0-11. Block 2, for example, starts at 192 + 2 * 80 = 352.
const std::uint8_t* Entry(const std::uint8_t* record, int port) { return record + kEntrySize * port; }
const std::uint8_t* Block(const std::uint8_t* record, int port) { return record + kBlocksAt + kBlockSize * port; }
const std::uint8_t* Line(const std::uint8_t* record, int line) { return record + kLinesAt + kLineSize * line; }

void ReadFloats(const std::uint8_t* at, float* values)
{
    for (int i = 0; i < 4; ++i) values[i] = F32(at + 4 * i);
}

} // namespace

// The clamp keeps each loop and check against m_portCount inside the six-element port arrays: 9
// becomes 6 and -1 becomes 0.
CCommOperation::CCommOperation(CCommDataLink* link, int portCount, std::shared_ptr<const CInstConfigBase> config)
    : CCommCopyingTransport(link, kChannel, true), m_portCount(std::clamp(portCount, 0, kMaxPorts)),
      m_config(std::move(config)) {}

// Observers are not owned and may outlive the channel, so their back pointers are cleared here;
// otherwise they would point at a destroyed object.
CCommOperation::~CCommOperation()
{
    for (CCommOperationNotify* observer : m_observers.Observers()) {
        observer->m_attached = 0;
        observer->m_channel = nullptr;
    }
}

void CCommOperation::AddPortLogWatch(CPortLogWatch* watch)
{
    // A watcher entered twice would be told of every log change twice, so a repeated add does
    // nothing, and neither does a null one.
    if (!watch || std::find(m_portLogWatches.begin(), m_portLogWatches.end(), watch) != m_portLogWatches.end()) return;
    m_portLogWatches.push_back(watch);
    // A watcher that comes while ports run hears of their logs at once.
    for (int port = 0; port < kMaxPorts; ++port)
        if (m_portLogs[port]) watch->SetPortSample(port, m_portLogs[port]);
}

// Removing a watcher that is not in the list does nothing. SetPortLog walks this vector while it
// calls the watchers, so a watcher must not add or remove watchers from inside SetPortSample.
void CCommOperation::RemovePortLogWatch(CPortLogWatch* watch) { std::erase(m_portLogWatches, watch); }

// Tests against the six reserved item numbers, not the fitted ports: with first = 13 it accepts 13
// to 18. Deliver adds the check against m_portCount.
bool CCommOperation::IsPortItem(int item, int first) const { return item >= first && item < first + kMaxPorts; }

// --- Observers -----------------------------------------------------------------------

void CCommOperation::AddObserver(CCommOperationNotify* observer)
{
    if (!m_observers.Add(observer)) return;
    // The observer is linked before Refresh runs, so that callbacks made during the refresh
    // already find m_channel set.
    observer->m_attached = 1;
    observer->m_channel = this;
    m_observers.Refresh(observer, kItemCount, [this](CCommOperationNotify& o, int item) { Deliver(o, item); });
}

// Also clears the observer from the waiting requests, since a late reply would otherwise be
// delivered through a stale pointer; TakeReply then drops that reply. The observer must not be
// null.
void CCommOperation::RemoveObserver(CCommOperationNotify* observer)
{
    m_observers.Remove(observer);
    for (CCommOperationNotify*& requester : m_requesters) {
        if (requester == observer) requester = nullptr;
    }
    observer->m_attached = 0;
    observer->m_channel = nullptr;
}

void CCommOperation::NotifyItem(int item)
{
    m_observers.ForEach([this, item](CCommOperationNotify& o) { Deliver(o, item); });
}

// Stores nothing: the item number alone carries the port, so port 2 raises item 117. Deliver drops
// it if the port is not below the port count.
void CCommOperation::RaisePortEvent(int port)
{
    if (port >= 0 && port < kMaxPorts) NotifyItem(kItemPortEvent + port);
}

void CCommOperation::SetPortTexts(int port, const CStr& text1, const CStr& text2, std::uint8_t flag)
{
    if (port < 0 || port >= kMaxPorts) return;
    // Stored before the notification because Deliver reads the texts from here. Texts for a port
    // from the port count up to 5 are kept too, but not delivered.
    m_portTexts[port] = PortTexts{text1, text2, flag};
    NotifyItem(kItemPortTexts + port);
}

// Lines are checked against the fixed 12 and do not depend on the analyser's port count.
void CCommOperation::SetLineTexts(int line, const CStr& text1, const CStr& text2)
{
    if (line < 0 || line >= kLines) return;
    m_lineTexts[line] = {text1, text2};
    NotifyItem(kItemLineTexts + line);
}

// Only stores the pointer and notifies nobody. The void pointer still shares ownership, so the
// sample lives at least until the entry is replaced or set to null.
void CCommOperation::SetRunSample(int port, std::shared_ptr<void> sample)
{
    if (port >= 0 && port < kMaxPorts) m_runSamples[port] = std::move(sample);
}

void CCommOperation::SetReviewSample(int port, std::shared_ptr<void> sample)
{
    if (port >= 0 && port < kMaxPorts) m_reviewSamples[port] = std::move(sample);
}

const std::shared_ptr<void>& CCommOperation::GetRunSample(int port) const
{
    // The function returns a reference, so a port outside the range needs an object that outlives
    // the call. For a valid port the reference is to the slot itself and shows later changes; copy
    // it to hold on to the sample.
    static const std::shared_ptr<void> none;
    return port >= 0 && port < kMaxPorts ? m_runSamples[port] : none;
}

// Watchers are told after the slot is set, so GetPortLog already agrees with what they hear. A
// null log is passed on as well, which is how ClearPortLog tells them that the log is gone.
void CCommOperation::SetPortLog(int port, std::shared_ptr<CSampleLog> log)
{
    if (port < 0 || port >= kMaxPorts) return;
    m_portLogs[port] = std::move(log);
    for (CPortLogWatch* watch : m_portLogWatches) watch->SetPortSample(port, m_portLogs[port]);
}

std::shared_ptr<CSampleLog> CCommOperation::GetPortLog(int port) const
{
    return port >= 0 && port < kMaxPorts ? m_portLogs[port] : nullptr;
}

const std::shared_ptr<void>& CCommOperation::GetReviewSample(int port) const
{
    static const std::shared_ptr<void> none;
    return port >= 0 && port < kMaxPorts ? m_reviewSamples[port] : none;
}

void CCommOperation::SetDegasPortLog(int line, const std::shared_ptr<CSampleLog>& log)
{
    // Assigning a null shared pointer leaves the weak one empty, and that is how ClearDegasPortLog
    // stops the writing.
    if (line >= 0 && line < kLines) m_degasPortLogs[line] = log;
}

// Called by DecodeStatus after the new text is stored, as the text is read back from the member.
// The line is not checked here. Locking the weak pointer keeps the log alive through both the
// entry and the save.
void CCommOperation::WriteDegasPortLog(int line)
{
    const CStr& text = m_statusLineTexts[line];
    const std::shared_ptr<CSampleLog> log = m_degasPortLogs[line].lock();
    if (!log || text.IsEmpty()) return;
    log->AddEntry(CTimeStamp(), text);
    log->Save(CFileSpec());
}

// The reference is to the stored text, which a later status may replace; copy it if it must last.
const CStr& CCommOperation::GetPortStatusText(int port) const
{
    return port >= 0 && port < kMaxPorts ? m_portStatusTexts[port] : EmptyText();
}

std::uint16_t CCommOperation::GetPortMessageCode(int port) const
{
    // The code lies at offset 32 of the port's block, for port 1 at 192 + 80 + 32 = 304 in the
    // record. The record starts zeroed, which gives 0 before the first status.
    return port >= 0 && port < kMaxPorts ? U16(Block(m_current.data(), port) + 32) : 0;
}

float CCommOperation::GetPortMessageValue(int port, int index) const
{
    if (port < 0 || port >= kMaxPorts || index < 0 || index >= 4) return 0.0f;
    float values[4];
    ReadFloats(Block(m_current.data(), port), values);
    return values[index];
}

std::int8_t CCommOperation::GetPortState(int port) const
{
    // The state is signed: a raw byte of 255 is returned as -1.
    return port >= 0 && port < kMaxPorts ? static_cast<std::int8_t>(Entry(m_current.data(), port)[0]) : 0;
}

std::int8_t CCommOperation::GetStatusLineState(int line) const
{
    // The state byte follows the line's four floats, hence offset 16.
    return line >= 0 && line < kLines ? static_cast<std::int8_t>(Line(m_current.data(), line)[16]) : 0;
}

const CStr& CCommOperation::GetStatusLineText(int line) const
{
    return line >= 0 && line < kLines ? m_statusLineTexts[line] : EmptyText();
}

// Sends one item to one observer from the current record.
void CCommOperation::Deliver(CCommOperationNotify& observer, int item)
{
    // Everything below reads the stored record, so DecodeStatus must have replaced it before it
    // raises an item.
    const std::uint8_t* const record = m_current.data();
    auto portOf = [&](int first) { return item - first; };
    // With four ports fitted, item 17 lies in the state range 13-18 but means port 4, so it fails
    // here and no observer hears of it.
    auto inPorts = [&](int first) { return IsPortItem(item, first) && portOf(first) < m_portCount; };

    if (item == kItemStatusSeen) {
        // Guarded so that an observer being brought up to date before the first status is not told
        // that one has come.
        if (m_statusSeen) observer.OnStatusSeen();
    } else if (inPorts(kItemPortTexts)) {
        const PortTexts& texts = m_portTexts[portOf(kItemPortTexts)];
        observer.OnPortTexts(portOf(kItemPortTexts), texts.text1, texts.text2, texts.flag);
    } else if ((item >= kItemLineTexts && item < kItemLineTexts + kLines)) {
        const int line = item - kItemLineTexts;
        observer.OnLineTexts(line, m_lineTexts[line][0], m_lineTexts[line][1]);
    } else if (item >= kItemStatusLine && item < kItemStatusLine + kLines) {
        const int line = item - kItemStatusLine;
        // The text was built by DecodeStatus; only the signed state is read from the record here.
        observer.OnStatusLine(line, static_cast<std::int8_t>(Line(record, line)[16]), m_statusLineTexts[line]);
    } else if (item == kItemStatusDone) {
        observer.OnStatusDone();
    } else if (item == kItemGeneralValue) {
        observer.OnGeneralValue(F32(record + kGeneralValueAt));
    } else if (inPorts(kItemPortStatusText)) {
        observer.OnPortStatusText(portOf(kItemPortStatusText), m_portStatusTexts[portOf(kItemPortStatusText)]);
    } else if (inPorts(kItemPortState)) {
        const std::uint8_t* e = Entry(record, portOf(kItemPortState));
        observer.OnPortState(portOf(kItemPortState), static_cast<std::int8_t>(e[0]), e[1]);
    } else if (inPorts(kItemValueC)) {
        // Each of the three values has a float and a 16-bit word in separate parts of the entry: A
        // at 4 and 16, B at 8 and 18, C at 12 and 20. The items run C, A, B, so their order does
        // not follow the offsets.
        const std::uint8_t* e = Entry(record, portOf(kItemValueC));
        observer.OnValueC(portOf(kItemValueC), F32(e + 12), U16(e + 20));
    } else if (inPorts(kItemValueA)) {
        const std::uint8_t* e = Entry(record, portOf(kItemValueA));
        observer.OnValueA(portOf(kItemValueA), F32(e + 4), U16(e + 16));
    } else if (inPorts(kItemValueB)) {
        const std::uint8_t* e = Entry(record, portOf(kItemValueB));
        observer.OnValueB(portOf(kItemValueB), F32(e + 8), U16(e + 18));
    } else if (inPorts(kItemCounters)) {
        const std::uint8_t* e = Entry(record, portOf(kItemCounters));
        const std::uint16_t counters[4] = {U16(e + 22), U16(e + 24), U16(e + 26), U16(e + 28)};
        observer.OnCounters(portOf(kItemCounters), counters);
    } else if (inPorts(kItemPortCode)) {
        const std::uint8_t* b = Block(record, portOf(kItemPortCode));
        observer.OnPortCode(portOf(kItemPortCode), static_cast<std::int8_t>(b[27]), b[26] != 0, b[28]);
    } else if (inPorts(kItemPortPair)) {
        const std::uint8_t* b = Block(record, portOf(kItemPortPair));
        observer.OnPortPair(portOf(kItemPortPair), b[30] != 0, U16(b + 36), U16(b + 38));
    } else if (inPorts(kItemPortDouble1)) {
        // The flag byte 31 is shared by doubles 1 to 3, while double 4 takes its flag from the
        // 32-bit word at offset 72.
        const std::uint8_t* b = Block(record, portOf(kItemPortDouble1));
        observer.OnPortDouble1(portOf(kItemPortDouble1), b[31] != 0, F64(b + 40));
    } else if (inPorts(kItemPortDouble2)) {
        const std::uint8_t* b = Block(record, portOf(kItemPortDouble2));
        observer.OnPortDouble2(portOf(kItemPortDouble2), b[31] != 0, F64(b + 48));
    } else if (inPorts(kItemPortDouble3)) {
        const std::uint8_t* b = Block(record, portOf(kItemPortDouble3));
        observer.OnPortDouble3(portOf(kItemPortDouble3), b[31] != 0, F64(b + 56));
    } else if (inPorts(kItemPortDouble4)) {
        const std::uint8_t* b = Block(record, portOf(kItemPortDouble4));
        observer.OnPortDouble4(portOf(kItemPortDouble4), U32(b + 72) != 0, F64(b + 64));
    } else if (inPorts(kItemPortValue)) {
        const std::uint8_t* b = Block(record, portOf(kItemPortValue));
        observer.OnPortValue(portOf(kItemPortValue), b[30] != 0, U16(b + 34));
    } else if (inPorts(kItemPortBytes)) {
        const std::uint8_t* b = Block(record, portOf(kItemPortBytes));
        // The last argument points into m_current, whose bytes the next status overwrites, so an
        // observer that needs them later must copy them.
        observer.OnPortBytes(portOf(kItemPortBytes), b[25] != 0, b[24], b + 16);
    } else if (inPorts(kItemPortEvent)) {
        observer.OnPortEvent(portOf(kItemPortEvent));
    } else if (inPorts(kItemPortEvent2)) {
        observer.OnPortEvent2(portOf(kItemPortEvent2));
    }
}

// --- Messages from the analyser ------------------------------------------------------

bool CCommOperation::KeepsMessage(std::uint8_t id, std::uint32_t /*length*/) const
{
    // The whole message is kept, whatever its length; ReceiveMessage reads only the
    // record's bytes of it.
    return id >= 100 && id <= 104;
}

void CCommOperation::ReceiveMessage(std::uint8_t id, const std::uint8_t* data, std::uint32_t length)
{
    if (data == nullptr) return;
    if (id == 100) {
        // Checked before the seen flag is set, so a short message does not count as a status.
        // Longer ones are accepted and their extra bytes ignored.
        if (length < kStatusSize) return;
        m_statusSeen = 1;
        // Raised before the decoding, so a getter called from OnStatusSeen still answers from the
        // previous record.
        NotifyItem(kItemStatusSeen);
        DecodeStatus(data);
    } else if (id >= 101 && id <= 104) {
        // The id range tested above keeps the size table index in TakeReply within its four
        // elements.
        TakeReply(id, data, length);
    }
}

// Works in two passes: first it compares the whole record with the old one and marks the changed
// items, then it stores the record and notifies. Observers therefore never see a half-updated
// status. The caller must have checked that kStatusSize bytes are there.
void CCommOperation::DecodeStatus(const std::uint8_t* record)
{
    const std::uint8_t* const old = m_current.data();
    // The stored record starts as zeros, so without this a first status holding zeros would look
    // unchanged and its items would go unreported.
    const bool all = m_recordDecoded == 0;
    std::array<bool, kItemCount> marked{};
    for (int p = 0; p < m_portCount; ++p) {
        const std::uint8_t* e = Entry(record, p);
        const std::uint8_t* oe = Entry(old, p);
        const std::uint8_t* b = Block(record, p);
        const std::uint8_t* ob = Block(old, p);
        marked[kItemPortState + p] = all || BytesDiffer(e, oe, 2);
        // The ranges compared here must match the bytes Deliver reads for the same item; a field
        // delivered but not compared could change unnoticed.
        marked[kItemValueC + p] = all || BytesDiffer(e + 12, oe + 12, 4) || BytesDiffer(e + 20, oe + 20, 2);
        marked[kItemValueA + p] = all || BytesDiffer(e + 4, oe + 4, 4) || BytesDiffer(e + 16, oe + 16, 2);
        marked[kItemValueB + p] = all || BytesDiffer(e + 8, oe + 8, 4) || BytesDiffer(e + 18, oe + 18, 2);
        marked[kItemCounters + p] = all || BytesDiffer(e + 22, oe + 22, 8);
        marked[kItemPortCode + p] = all || FlagsDiffer(b[26], ob[26]) || BytesDiffer(b + 27, ob + 27, 2);
        marked[kItemPortPair + p] = all || FlagsDiffer(b[30], ob[30]) || BytesDiffer(b + 36, ob + 36, 4);
        // One flag goes out with three doubles, so a change of it marks all three even if their
        // values stay the same.
        const bool flag31 = FlagsDiffer(b[31], ob[31]);
        marked[kItemPortDouble1 + p] = all || flag31 || BytesDiffer(b + 40, ob + 40, 8);
        marked[kItemPortDouble2 + p] = all || flag31 || BytesDiffer(b + 48, ob + 48, 8);
        marked[kItemPortDouble3 + p] = all || flag31 || BytesDiffer(b + 56, ob + 56, 8);
        marked[kItemPortDouble4 + p] =
            all || FlagsDiffer(U32(b + 72) != 0, U32(ob + 72) != 0) || BytesDiffer(b + 64, ob + 64, 8);
        marked[kItemPortValue + p] = all || b[30] != ob[30] || BytesDiffer(b + 34, ob + 34, 2);
        // The state bytes and the text only on a real change, also for the first record.
        marked[kItemPortBytes + p] = FlagsDiffer(b[25], ob[25]);
        // The text depends on the code at 32 and the four floats at 0-15, so a change in either
        // rebuilds it. Texts start empty and the old record zeroed, so a first record with code 0
        // and zero values has nothing to report.
        if (BytesDiffer(b + 32, ob + 32, 2) || BytesDiffer(b, ob, 16)) {
            float values[4];
            ReadFloats(b, values);
            // Code 0 is no message: the port's line is empty, not the analyser's event 0.
            const std::uint16_t code = U16(b + 32);
            m_portStatusTexts[p] = code == 0 ? CStr() : MakeLogText(code, 4, values, m_config);
            marked[kItemPortStatusText + p] = true;
        }
    }
    marked[kItemGeneralValue] = BytesDiffer(record + kGeneralValueAt, old + kGeneralValueAt, 4);
    for (int line = 0; line < kLines; ++line) {
        const std::uint8_t* l = Line(record, line);
        // 17 bytes are the four floats and the state byte after them; the other 7 bytes of the
        // line are not compared.
        if (all || BytesDiffer(l, Line(old, line), 17)) {
            float values[4];
            ReadFloats(l, values);
            const auto code = static_cast<std::int8_t>(l[16]);
            // The state is added as a signed number: state 5 takes text 1005, and a raw byte of
            // 255 is -1 and takes text 999.
            CStr text = MakeLogText(static_cast<std::uint16_t>(kLineTextBase + code), 4, values, m_config);
            // Compared before the move below overwrites the old text. A changed value can give the
            // same text; the line is then still notified, but the log gets no repeated entry.
            const bool newText = text != m_statusLineTexts[line];
            m_statusLineTexts[line] = std::move(text);
            marked[kItemStatusLine + line] = true;
            if (newText) WriteDegasPortLog(line);
        }
    }
    // Must come after all comparisons, since old points into m_current, and before the
    // notifications, since Deliver and the getters read it.
    std::memcpy(m_current.data(), record, kStatusSize);
    m_recordDecoded = 1;
    for (int item = 0; item < kItemCount; ++item) {
        if (marked[item]) NotifyItem(item);
    }
    // Item 127 is not marked above, so it is sent once, after everything else; even item 128 comes
    // before it. Observers can take it as the end of the status.
    NotifyItem(kItemStatusDone);
}

// The port comes from the message, hence the range check. The slot is emptied before the caller
// runs the callback, so a requester can send its next request from inside the reply without losing
// its place. The slot is shared by all four kinds of request.
CCommOperationNotify* CCommOperation::TakeRequester(int port)
{
    if (port < 0 || port >= kMaxPorts) return nullptr;
    CCommOperationNotify* requester = m_requesters[port];
    m_requesters[port] = nullptr;
    return requester;
}

void CCommOperation::TakeReply(std::uint8_t id, const std::uint8_t* data, std::uint32_t length)
{
    static constexpr std::uint32_t kSizes[] = {kReply101Size, kReply102Size, kReply103Size, kReply104Size};
    if (length < kSizes[id - 101]) return;
    // Reply 102 begins with two 16-bit numbers, which puts its port byte at 4; the other replies
    // have it at 2.
    const int port = id == 102 ? data[4] : data[2];
    CCommOperationNotify* requester = TakeRequester(port);
    // Without a requester, because it was removed or already answered, the reply is dropped before
    // any of it is unpacked.
    if (requester == nullptr) return;
    switch (id) {
    case 101:
        requester->OnReply101(port, U16(data), U32(data + 8), U32(data + 12), U32(data + 16), U32(data + 20));
        break;
    case 103:
        requester->OnReply103(port, U16(data), U32(data + 8), U32(data + 12));
        break;
    case 102: {
        auto reply = std::make_unique<SOperationPoints>();
        reply->first = U16(data);
        // The count comes from the message and is limited to the array size, so a requester can
        // loop up to it. The loop below fills all entries, also those past the count.
        reply->count = std::min<std::uint16_t>(U16(data + 2), SOperationPoints::kMaxEntries);
        reply->port = data[4];
        // The length check guarantees 32008 bytes: 8 of header and 2000 entries of 16. kMaxEntries
        // must not go above 2000, or this would read past the message. Entry 2 starts at 8 + 32 =
        // 40.
        for (std::uint32_t i = 0; i < SOperationPoints::kMaxEntries; ++i) {
            const std::uint8_t* at = data + 8 + 16 * i;
            reply->points[i] = SOperationPoint{F32(at), F32(at + 4), U16(at + 8), U16(at + 10), at[12]};
        }
        // The reply is freed after this call, so the requester must copy what it wants to keep.
        requester->OnReply102(*reply);
        break;
    }
    case 104: {
        auto reply = std::make_unique<SOperationSummaries>();
        reply->count = std::min<std::uint16_t>(U16(data), SOperationSummaries::kMaxEntries);
        reply->port = data[2];
        // The same limit holds here: 16008 bytes are 8 of header and 2000 entries of 8, of which
        // the first 6 bytes are used.
        for (std::uint32_t i = 0; i < SOperationSummaries::kMaxEntries; ++i) {
            const std::uint8_t* at = data + 8 + 8 * i;
            reply->entries[i] = SOperationSummary{F32(at), U16(at + 4)};
        }
        requester->OnReply104(*reply);
        break;
    }
    default:
        break;
    }
}

// --- Messages to the analyser --------------------------------------------------------

bool CCommOperation::SendPortByte(std::uint8_t id, int port, int lastPort)
{
    // lastPort is 5 by default; messages 10 to 14 pass kAllPorts, so that 6 is accepted as well.
    if (port < 0 || port > lastPort) return false;
    Send(id, &kByteValues[static_cast<std::size_t>(port)], 1);
    return true;
}

void CCommOperation::SendRequest(std::uint8_t id, int port, std::uint16_t value, CCommOperationNotify* requester)
{
    if (port < 0 || port >= kMaxPorts) return;
    // Entered before anything is sent, so that the reply finds its requester. A port outside the
    // range has already returned and leaves the earlier requesters alone.
    m_requesters[port] = requester;
    if (id == 2 || id == 4) {
        SendPortByte(id, port);
        return;
    }
    // Requests 1 and 3 have their own buffer for each port. These are members, so the bytes still
    // exist after this function returns.
    std::array<std::uint8_t, 8>& buffer = (id == 1 ? m_request1 : m_request3)[port];
    buffer.fill(0);
    // The value goes low byte first: 300 on port 2 is sent as 44, 1, 2 and five zeros.
    buffer[0] = static_cast<std::uint8_t>(value & 0xFF);
    buffer[1] = static_cast<std::uint8_t>(value >> 8);
    buffer[2] = static_cast<std::uint8_t>(port);
    Send(id, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
}

void CCommOperation::RequestPort1(int port, std::uint16_t value, CCommOperationNotify* requester)
{
    SendRequest(1, port, value, requester);
}
void CCommOperation::RequestPort2(int port, CCommOperationNotify* requester) { SendRequest(2, port, 0, requester); }
void CCommOperation::RequestPort3(int port, std::uint16_t value, CCommOperationNotify* requester)
{
    SendRequest(3, port, value, requester);
}
void CCommOperation::RequestPort4(int port, CCommOperationNotify* requester) { SendRequest(4, port, 0, requester); }

// The size is fixed, so the block must hold at least kSetupSize bytes; no length is passed in to
// check.
void CCommOperation::SendSetup(const std::uint8_t* block) { SendCopy(5, block, kSetupSize); }
bool CCommOperation::SendPort6(int port) { return SendPortByte(6, port); }
void CCommOperation::SendBlock7(const std::uint8_t* block) { SendCopy(7, block, kBlock7Size); }

void CCommOperation::SendPortBytes(std::uint8_t id, std::array<std::uint8_t, kMaxPorts>& buffer,
                                   const std::uint8_t* bytes)
{
    buffer.fill(0);
    // With four ports, the last two bytes stay 0. A null pointer skips the loop and sends six
    // zeros, and the message has six bytes in either case.
    for (int p = 0; p < m_portCount && bytes != nullptr; ++p) buffer[p] = bytes[p];
    Send(id, buffer.data(), kMaxPorts);
}

// Messages 8 and 9 have separate buffers, so preparing one does not overwrite the bytes of the
// other.
void CCommOperation::SendPortBytes8(const std::uint8_t* bytes) { SendPortBytes(8, m_portBytes8, bytes); }
void CCommOperation::SendPortBytes9(const std::uint8_t* bytes) { SendPortBytes(9, m_portBytes9, bytes); }
bool CCommOperation::SendPort10(int port) { return SendPortByte(10, port, kAllPorts); }
bool CCommOperation::SendPort11(int port) { return SendPortByte(11, port, kAllPorts); }
bool CCommOperation::SendPort12(int port) { return SendPortByte(12, port, kAllPorts); }
bool CCommOperation::SendPort13(int port) { return SendPortByte(13, port, kAllPorts); }
bool CCommOperation::SendPort14(int port) { return SendPortByte(14, port, kAllPorts); }
void CCommOperation::SendBlock15(const std::uint8_t* block) { SendCopy(15, block, kBlock15Size); }

void CCommOperation::SendBlock16(const std::uint8_t* record)
{
    // A null record sends nothing, so no OnDegasBlockSent follows from such a call.
    if (record != nullptr) SendCopy(16, record, kBlock16Size);
}

void CCommOperation::OnMessageSent(std::uint8_t id, const std::uint8_t* data, std::uint32_t length)
{
    // The base class goes first, so its own handling of the message is finished before an observer
    // reacts, perhaps by sending the next block.
    CCommCopyingTransport::OnMessageSent(id, data, length);
    TellDegasBlockSent(id, true);
}

void CCommOperation::OnMessageDropped(std::uint8_t id, const std::uint8_t* data, std::uint32_t length)
{
    CCommCopyingTransport::OnMessageDropped(id, data, length);
    TellDegasBlockSent(id, false);
}

// Called for every message sent or dropped, but only the degas blocks 15 and 16 are passed on.
// This is a direct call and not an item, so Deliver cannot repeat it for an observer that joins
// later.
void CCommOperation::TellDegasBlockSent(std::uint8_t id, bool taken)
{
    if (id == 15 || id == 16)
        m_observers.ForEach([id, taken](CCommOperationNotify& o) { o.OnDegasBlockSent(id, taken); });
}

// The table has 256 elements, so every value of the byte is a valid index and no range check is
// needed.
void CCommOperation::SendByte17(std::uint8_t value) { Send(17, &kByteValues[value], 1); }
void CCommOperation::SendByte18(std::uint8_t value) { Send(18, &kByteValues[value], 1); }
void CCommOperation::SendByte19(std::uint8_t value) { Send(19, &kByteValues[value], 1); }
void CCommOperation::SendByte20(std::uint8_t value) { Send(20, &kByteValues[value], 1); }
