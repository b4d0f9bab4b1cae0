#include "sample/log/SampleLog.h"

#include <algorithm>

#include "core/io/BinaryIO.h"
#include "core/io/StreamBytesLeft.h"
#include "core/text/Format.h"
#include "sample/log/SampleLogListeners.h"

namespace {

constexpr unsigned int kCommentFormatId = 2035;
// The entry that stands where a stored record broke off.
constexpr unsigned int kUnreadMarkerId = 3314;
// An item is at least its 18-byte stamp and a 2-byte text length.
constexpr std::uint64_t kLeastItemBytes = 20;

}  // namespace

bool ReadSampleLogItems(std::istream& in, std::uint32_t count, std::vector<CSampleLogItem>& items)
{
    // The count comes from the file: room is reserved only for the entries the bytes
    // left in the stream can hold.
    std::vector<CSampleLogItem> read;
    read.reserve(std::min<std::uint64_t>(count, StreamBytesLeft(in).value_or(0) / kLeastItemBytes));
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!read.emplace_back().ReadBody(in))
            return false;
    }
    items = std::move(read);
    return true;
}

std::vector<CSampleLogItem> ReadSampleLogItemsUpToBreak(std::istream& in, std::uint32_t count,
                                                        bool keepBrokenItem, bool* broke)
{
    if (broke != nullptr)
        *broke = false;
    std::vector<CSampleLogItem> read;
    read.reserve(std::min<std::uint64_t>(count, StreamBytesLeft(in).value_or(0) / kLeastItemBytes));
    for (std::uint32_t i = 0; i < count; ++i) {
        // An item fails only when the stream runs out: nothing after it can be read. Its
        // empty entry stands for a stamp that was there, so no run of empty entries is
        // made up from a count alone. (Measured only when asked: a seek per item.)
        const bool stampPresent =
            keepBrokenItem && StreamBytesLeft(in).value_or(0) >= static_cast<std::uint64_t>(CTimeStamp::StoredSize);
        CSampleLogItem item;
        if (!item.ReadBody(in)) {
            if (stampPresent)
                read.emplace_back();
            if (broke != nullptr)
                *broke = true;
            break;
        }
        read.push_back(std::move(item));
    }
    return read;
}

CSampleLog::CSampleLog(CCoordSubset* parent) : CCoordSubset(parent)
{
    SetDefaults();
}

CSampleLog::CSampleLog(Hub* hub) : CCoordSubset(hub)
{
    SetDefaults();
}

CSampleLog::~CSampleLog() = default;

void CSampleLog::SetDefaults()
{
    m_entries.clear();
    m_itemBlockCount = 0;
    m_storedWord = 0;
    m_itemBlocksPending = false;
    m_unreadEntries = false;
    m_unreadable = false;
}

std::uint16_t CSampleLog::Read(std::istream& in)
{
    const std::uint8_t previous = GetVersionMember();
    std::uint8_t version = 0;
    if (!ReadLE(in, version) || version == 0 || version > kVersion)
        return 0;
    SetVersionMember(version);
    if (const std::uint16_t result = ReadBody(in))
        return result;
    SetVersionMember(previous);
    return 0;
}

std::uint16_t CSampleLog::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    std::uint16_t word = 0;
    std::vector<CSampleLogItem> items;
    std::uint16_t blocks = 0;
    bool broke = false;
    if (!ReadLE(in, word))
        return 0;
    // A record cut inside its entries keeps those read before the cut; a version-1 log
    // also keeps the entry that broke, as an empty one.
    if (version <= 1) {
        std::uint16_t count = 0;
        if (!ReadLE(in, count))
            return 0;
        items = ReadSampleLogItemsUpToBreak(in, count, true, &broke);
    } else if (version == 2) {
        if (!ReadLE(in, blocks))
            return 0;
    } else {
        std::uint32_t count = 0;
        if (!ReadLE(in, count))
            return 0;
        items = ReadSampleLogItemsUpToBreak(in, count, false, &broke);
    }
    // Only a record whose header is whole replaces the log.
    SetDefaults();
    m_storedWord = word;
    m_entries = std::move(items);
    m_itemBlockCount = blocks;
    m_itemBlocksPending = version == 2 && blocks > 0;
    m_unreadEntries = broke;
    // Where the record broke off, an entry says so: the list, the printed log and every
    // later save of the log show that entries are missing there, and where. It carries the
    // time of the entry before it, so that the log stays in order of time.
    // (A log that broke at its first entry has no time to give: the stamp stays cleared.)
    if (broke) {
        CTimeStamp time;
        time.Clear();
        if (!m_entries.empty())
            time = m_entries.back().GetTime();
        m_entries.emplace_back(time, CStr(kUnreadMarkerId));
    }
    return 1;
}

void CSampleLog::SetUnreadable()
{
    SetDefaults();
    m_unreadEntries = true;
    m_unreadable = true;
    CTimeStamp time;
    time.Clear();
    m_entries.emplace_back(time, CStr(kUnreadMarkerId));
}

std::uint16_t CSampleLog::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_storedWord);
    WriteLE(out, static_cast<std::uint32_t>(m_entries.size()));
    for (const CSampleLogItem& item : m_entries)
        item.WriteBody(out);
    return StreamOk(out);
}

std::size_t CSampleLog::GetStoredSize() const
{
    std::size_t size = 1 + 2 + 4;
    for (const CSampleLogItem& item : m_entries)
        size += item.GetStoredSize();
    return size;
}

void CSampleLog::AddEntry(const CTimeStamp& time, const CStr& text)
{
    if (text.IsEmpty())
        return;
    m_entries.emplace_back(time, text);
    if (m_view)
        m_view->InsertLineAtTop(SampleLogLine(time, text));
    TellObservers();
}

void CSampleLog::TellObservers()
{
    // An observer may remove itself or others while being told: those removed are
    // not called, those added hear only later entries.
    const std::vector<ISampleLogObserver*> observers = m_observers;
    for (ISampleLogObserver* observer : observers) {
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            observer->OnSampleLogUpdate(*this);
    }
}

CStr SampleLogLine(const CTimeStamp& time, const CStr& text)
{
    // A cleared stamp (an old entry without time, or the entry where a log that broke at
    // its first entry stops) shows no time, as in the report, rather than that of time 0.
    CTimeStamp stamp = time;  // its texts are made by non-const calls
    return (stamp.IsClear() ? CStr() : stamp.GetDateTimeText()) + CStr(u"\t") + text;
}

bool CSampleLog::AddComment(CWnd* parent)
{
    const SampleLogCommentPrompt& prompt = SampleLogCommentPromptHook();
    if (!prompt)
        return false;
    CStr text;
    if (!prompt(parent, text) || text.IsEmpty())
        return false;
    AddEntry(CTimeStamp(), CStr(LoadFormat(kCommentFormatId) % text));
    return true;
}

void CSampleLog::AddObserver(ISampleLogObserver* observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void CSampleLog::RemoveObserver(ISampleLogObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void CSampleLog::AppendItems(std::vector<CSampleLogItem>&& items)
{
    for (CSampleLogItem& item : items)
        m_entries.push_back(std::move(item));
}
