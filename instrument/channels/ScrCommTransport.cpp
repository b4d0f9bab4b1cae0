#include "instrument/channels/ScrCommTransport.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/time/TimeStamp.h"
#include "instrument/channels/LinkBytes.h"
#include "instrument/channels/ScrNotify.h"
#include "instrument/channels/ScrRunWatch.h"
#include "scripts/records/ScriptBase.h"

using namespace link_bytes;

namespace {

// Fields of the status header.
constexpr std::uint32_t kStatusWordAt = 0;
constexpr std::uint32_t kRunStateAt = 4;
constexpr std::uint32_t kClockAt = 5;
constexpr std::uint32_t kStepAt = 6;
constexpr std::uint32_t kStepValueAt = 8;
constexpr std::uint32_t kPromptSequenceAt = 10;
constexpr std::uint32_t kPromptFlagAt = 12;
constexpr std::uint32_t kPromptKindAt = 13;
constexpr std::uint32_t kPromptIdAt = 14;
constexpr std::uint32_t kEntrySequenceAt = 16;
constexpr std::uint32_t kEntryFlagAt = 18;
constexpr std::uint32_t kEntryIdAt = 20;
constexpr std::uint32_t kLogAAt = 22;
constexpr std::uint32_t kLogBAt = 24;
constexpr std::uint32_t kItemCountAt = 26;

void Store16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

bool Changed16(const std::uint8_t* a, const std::uint8_t* b, std::uint32_t at) { return U16(a + at) != U16(b + at); }
bool TruthChanged(const std::uint8_t* a, const std::uint8_t* b, std::uint32_t at) { return (a[at] != 0) != (b[at] != 0); }

} // namespace

CScrCommTransport::CScrCommTransport(CCommDataLink* link, int channel) : CScrCommTransportBase(link, channel) {}

CScrCommTransport::~CScrCommTransport()
{
    for (CScrStateNotify* o : m_states) {
        if (o != nullptr) o->m_attached = 0;
    }
    for (CScrDataNotify* o : m_data) {
        if (o != nullptr) o->m_attached = 0;
    }
}

template <class Tell>
void CScrCommTransport::ForStates(Tell tell)
{
    // An entry emptied while told is skipped; the table never moves.
    for (int i = 0; i < kObserverSlots; ++i) {
        if (m_states[i] != nullptr) tell(*m_states[i]);
    }
}

template <class Tell>
void CScrCommTransport::ForData(Tell tell)
{
    for (int i = 0; i < kObserverSlots; ++i) {
        if (m_data[i] != nullptr) tell(*m_data[i]);
    }
}

// --- Observers -----------------------------------------------------------------------

bool CScrCommTransport::AddState(CScrStateNotify* observer)
{
    if (std::find(m_states.begin(), m_states.end(), observer) != m_states.end()) return true;
    const auto free = std::find(m_states.begin(), m_states.end(), nullptr);
    if (free == m_states.end()) return false;
    *free = observer;
    observer->m_attached = 1;
    if (m_statusReceived) ReplayState(*observer);
    return true;
}

void CScrCommTransport::ReplayState(CScrStateNotify& o)
{
    const std::uint8_t* h = m_header.data();
    o.OnScriptInfo(m_scriptName, m_script);
    o.OnStepCount(m_stepCount);
    o.OnRunState(static_cast<signed char>(h[kRunStateAt]));
    o.OnClockRunning(h[kClockAt] != 0);
    o.OnStep(U16(h + kStepAt), U16(h + kStepValueAt));
    o.OnPrompt(h[kPromptFlagAt] != 0, h[kPromptKindAt], U16(h + kPromptIdAt));
    o.OnEntryPrompt(h[kEntryFlagAt] != 0, U16(h + kEntryIdAt));
    o.OnStatusEnd();
}

void CScrCommTransport::RemoveState(CScrStateNotify* observer)
{
    std::replace(m_states.begin(), m_states.end(), observer, static_cast<CScrStateNotify*>(nullptr));
    observer->m_attached = 0;
}

bool CScrCommTransport::AddData(CScrDataNotify* observer)
{
    if (std::find(m_data.begin(), m_data.end(), observer) != m_data.end()) return true;
    const auto free = std::find(m_data.begin(), m_data.end(), nullptr);
    if (free == m_data.end()) return false;
    *free = observer;
    observer->m_attached = 1;
    if (m_statusReceived) {
        observer->OnLogPosition(U16(m_header.data() + kLogAAt), U16(m_header.data() + kLogBAt));
        for (int i = 0; i < std::min<int>(m_itemCount, kKeptItems) && observer->m_attached; ++i)
            observer->OnStatusItem(static_cast<unsigned short>(i), m_items[i][0], m_items[i][1], m_items[i][2]);
    }
    return true;
}

void CScrCommTransport::RemoveData(CScrDataNotify* observer)
{
    std::replace(m_data.begin(), m_data.end(), observer, static_cast<CScrDataNotify*>(nullptr));
    if (m_dataConsumer == observer) m_dataConsumer = nullptr;
    if (m_recordConsumer == observer) m_recordConsumer = nullptr;
    observer->m_attached = 0;
}

// --- Commands ------------------------------------------------------------------------

void CScrCommTransport::StartScript(CScrScriptBase& script, std::uint16_t stepCount)
{
    ForStates([stepCount](CScrStateNotify& o) { o.OnStepCount(stepCount); });
    for (auto& item : m_items) item.fill(0);
    const std::vector<std::uint8_t> bytes = script.Detach();
    SendCopy(3, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    if (m_runWatch != nullptr) m_runWatch->OnScriptStarted(CTimeStamp());
}

CScrLogMonitor* CScrCommTransport::GetLogMonitor() const
{
    return m_runWatch != nullptr ? m_runWatch->GetLogMonitor() : nullptr;
}

void CScrCommTransport::StopScript()
{
    Send(10, nullptr, 0);
    if (m_runWatch != nullptr) m_runWatch->OnScriptStopped();
}

void CScrCommTransport::RequestData(std::uint16_t value, CScrDataNotify* consumer)
{
    m_dataConsumer = consumer;
    Store16(m_request1.data(), value);
    Send(1, m_request1.data(), 4);
}

void CScrCommTransport::RequestRecord(std::uint16_t a, std::uint16_t b, CScrDataNotify* consumer)
{
    m_recordConsumer = consumer;
    Store16(m_request2.data(), a);
    Store16(m_request2.data() + 2, b);
    Send(2, m_request2.data(), 4);
}

void CScrCommTransport::SendPromptValue(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    for (int i = 0; i < 4; ++i) m_prompt[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    Send(5, m_prompt.data(), 4);
}

void CScrCommTransport::SendContinue() { Send(6, nullptr, 0); }
void CScrCommTransport::SendSuspend() { Send(7, nullptr, 0); }
void CScrCommTransport::SendResume() { Send(8, nullptr, 0); }

void CScrCommTransport::SetScriptInfo(const CStr& name, const CScrAnlScript* script)
{
    m_scriptName = name;
    m_script = script;
    ForStates([&](CScrStateNotify& o) { o.OnScriptInfo(m_scriptName, m_script); });
}

void CScrCommTransport::ClearScriptInfo() { m_script = nullptr; }

void CScrCommTransport::SetStepCount(std::uint16_t count)
{
    m_stepCount = count;
    ForStates([count](CScrStateNotify& o) { o.OnStepCount(count); });
}

std::uint16_t CScrCommTransport::GetCurrentStep() const { return U16(m_header.data() + kStepAt); }
int CScrCommTransport::GetRunState() const { return static_cast<signed char>(m_header[kRunStateAt]); }

// --- Messages from the analyser ------------------------------------------------------

void CScrCommTransport::ReceiveMessage(std::uint8_t id, const std::uint8_t* data, std::uint32_t length)
{
    if (data == nullptr || length > kMaxMessage) return;
    if (id == 11) HandleStatus(data, length);
    else if (id == 12) HandleDataItems(data, length);
    else if (id == 13) HandleRecord(data, length);
}

void CScrCommTransport::HandleStatus(const std::uint8_t* data, std::uint32_t length)
{
    if (length < kHeaderSize) return;
    std::array<std::uint8_t, kHeaderSize> old = m_header;
    std::memcpy(m_header.data(), data, kHeaderSize);
    const std::uint8_t* h = m_header.data();
    const std::uint8_t* o = old.data();

    const bool wordChanged = U32(h + kStatusWordAt) != U32(o + kStatusWordAt);
    if (h[kRunStateAt] != o[kRunStateAt])
        ForStates([&](CScrStateNotify& s) { s.OnRunState(static_cast<signed char>(h[kRunStateAt])); });
    if (TruthChanged(h, o, kClockAt)) ForStates([&](CScrStateNotify& s) { s.OnClockRunning(h[kClockAt] != 0); });
    if (wordChanged) ForStates([&](CScrStateNotify& s) { s.OnStatusWord(U32(h + kStatusWordAt)); });
    if (wordChanged || Changed16(h, o, kStepAt) || Changed16(h, o, kStepValueAt))
        ForStates([&](CScrStateNotify& s) { s.OnStep(U16(h + kStepAt), U16(h + kStepValueAt)); });
    if (TruthChanged(h, o, kPromptFlagAt) || h[kPromptKindAt] != o[kPromptKindAt] || Changed16(h, o, kPromptIdAt) ||
        Changed16(h, o, kPromptSequenceAt)) {
        ForStates([&](CScrStateNotify& s) { s.OnPrompt(h[kPromptFlagAt] != 0, h[kPromptKindAt], U16(h + kPromptIdAt)); });
    }
    if (TruthChanged(h, o, kEntryFlagAt) || Changed16(h, o, kEntryIdAt) || Changed16(h, o, kEntrySequenceAt))
        ForStates([&](CScrStateNotify& s) { s.OnEntryPrompt(h[kEntryFlagAt] != 0, U16(h + kEntryIdAt)); });
    if (Changed16(h, o, kLogAAt) || Changed16(h, o, kLogBAt))
        ForData([&](CScrDataNotify& d) { d.OnLogPosition(U16(h + kLogAAt), U16(h + kLogBAt)); });

    // Only the items the message holds count, whatever the header announces.
    const std::uint32_t present = (length - kHeaderSize) / kItemSize;
    const std::uint32_t count = std::min<std::uint32_t>(U16(h + kItemCountAt), present);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* at = data + kHeaderSize + kItemSize * i;
        const std::array<std::uint16_t, 4> words = {U16(at), U16(at + 2), U16(at + 4), U16(at + 6)};
        if (i >= static_cast<std::uint32_t>(kKeptItems) || words != m_items[i]) {
            const auto index = static_cast<unsigned short>(i);
            ForData([&](CScrDataNotify& d) { d.OnStatusItem(index, words[0], words[1], words[2]); });
        }
        if (i < static_cast<std::uint32_t>(kKeptItems)) m_items[i] = words;
    }
    m_itemCount = static_cast<std::uint16_t>(count);

    m_statusReceived = 1;
    if (!m_firstStatusNotified && m_firstStatusCallback) {
        m_firstStatusNotified = 1;
        m_firstStatusCallback();
    }
    ForStates([](CScrStateNotify& s) { s.OnStatusEnd(); });
}

void CScrCommTransport::HandleDataItems(const std::uint8_t* data, std::uint32_t length)
{
    CScrDataNotify* const consumer = m_dataConsumer;
    if (consumer == nullptr) return;
    std::uint32_t at = 0;
    // An item shorter than its length and id ends the walk; one running past the end of
    // the message is not delivered.
    while (at + 4 <= length && m_dataConsumer == consumer) {
        const std::uint16_t itemLength = U16(data + at);
        if (itemLength < 4 || at + itemLength > length) break;
        consumer->OnDataItem(data + at, itemLength);
        const unsigned short itemId = U16(data + at + 2);
        ForData([itemId](CScrDataNotify& d) { d.OnDataItemId(itemId); });
        at += itemLength;
    }
    if (m_dataConsumer != consumer) return;  // it left while told
    m_dataConsumer = nullptr;
    consumer->OnDataEnd();
}

void CScrCommTransport::HandleRecord(const std::uint8_t* data, std::uint32_t length)
{
    CScrDataNotify* const consumer = m_recordConsumer;
    if (consumer == nullptr) return;
    m_recordConsumer = nullptr;
    consumer->OnRecord(std::vector<std::uint8_t>(data, data + length));
}

// --- Observer operations -------------------------------------------------------------

CScrStateNotify::~CScrStateNotify() { Detach(); }

void CScrStateNotify::Attach()
{
    if (m_channel != nullptr && !m_attached) m_channel->AddState(this);
}

void CScrStateNotify::Detach()
{
    if (m_channel != nullptr && m_attached) m_channel->RemoveState(this);
}

void CScrStateNotify::Reattach(CScrCommTransport* channel)
{
    const bool wasAttached = m_attached != 0;
    Detach();
    m_channel = channel;
    if (wasAttached && channel != nullptr) Attach();
}

CScrDataNotify::~CScrDataNotify() { Detach(); }

void CScrDataNotify::Attach()
{
    if (m_channel != nullptr && !m_attached) m_channel->AddData(this);
}

void CScrDataNotify::Detach()
{
    if (m_channel != nullptr && m_attached) m_channel->RemoveData(this);
}
