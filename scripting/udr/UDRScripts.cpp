#include "scripting/udr/UDRScripts.h"

#include <boost/format.hpp>

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "core/io/BinaryIO.h"
#include "core/io/Crc16.h"
#include "core/io/StreamBytesLeft.h"

namespace {

// Version byte, count, nextId.
constexpr std::size_t kScriptsFixedStoredSize = 9;
// Id and flag of a script.
constexpr std::size_t kScriptNumbersSize = 8;
// The least a script occupies: its id and two empty texts (and the flag from version 2).
constexpr std::uint64_t kEmptyTextSize = 7;

std::uint64_t LeastScriptSize(std::uint8_t version)
{
    return 4 + 2 * kEmptyTextSize + (version >= 2 ? 4 : 0);
}

std::uint16_t StoredTextCrc(const CStr& text)
{
    std::ostringstream out;
    text.Write(out);
    const std::string bytes = out.str();
    return Crc16Update(bytes.data(), bytes.size(), 0);
}

}  // namespace

CUDRScripts::CUDRScripts(std::int32_t capacity) : m_capacity(capacity) {}

std::int32_t CUDRScripts::AddScript(const CStr& name, const CStr& text)
{
    if (GetCount() >= m_capacity)
        return 0;
    const std::int32_t id = m_nextId++;
    m_scripts.push_back(SUDRScriptEntry{id, name, text, 1});
    return id;
}

bool CUDRScripts::RemoveScript(std::int32_t id)
{
    if (id == 0)
        return false;
    const std::size_t before = m_scripts.size();
    m_scripts.remove_if([id](const SUDRScriptEntry& entry) { return entry.id == id; });
    return m_scripts.size() < before;
}

const SUDRScriptEntry* CUDRScripts::FindEntry(std::int32_t id) const
{
    if (id == 0)
        return nullptr;
    const auto found =
        std::find_if(m_scripts.begin(), m_scripts.end(), [id](const SUDRScriptEntry& entry) { return entry.id == id; });
    return found != m_scripts.end() ? &*found : nullptr;
}

SUDRScriptEntry* CUDRScripts::Find(std::int32_t id) { return const_cast<SUDRScriptEntry*>(FindEntry(id)); }

CStr CUDRScripts::GetScriptName(std::int32_t id) const
{
    const SUDRScriptEntry* entry = FindEntry(id);
    return entry != nullptr ? entry->name : CStr();
}

CStr CUDRScripts::GetScriptText(std::int32_t id) const
{
    const SUDRScriptEntry* entry = FindEntry(id);
    return entry != nullptr ? entry->text : CStr();
}

bool CUDRScripts::HasScript(std::int32_t id) const { return FindEntry(id) != nullptr; }

bool CUDRScripts::ScriptMentionsKey(std::int32_t id, const CStr& key) const
{
    const SUDRScriptEntry* entry = FindEntry(id);
    if (entry == nullptr)
        return false;
    const CStr delimiter(kKeyDelimiterText);
    const CStr doubleQuote(u"\"");
    return entry->text.Find(delimiter + key + delimiter) >= 0 || entry->text.Find(doubleQuote + key + doubleQuote) >= 0;
}

std::vector<CStr> CUDRScripts::DescribeScripts() const
{
    std::vector<CStr> texts;
    int number = 0;
    for (const SUDRScriptEntry& entry : m_scripts)
        texts.emplace_back(boost::wformat(L"[%d] %s (%X)") % ++number % entry.name % StoredTextCrc(entry.text));
    return texts;
}

void CUDRScripts::SetDefaults()
{
    m_scripts.clear();
    m_nextId = 1;
}

std::size_t CUDRScripts::GetStoredSize() const
{
    std::size_t size = kScriptsFixedStoredSize;
    for (const SUDRScriptEntry& entry : m_scripts)
        size += kScriptNumbersSize + static_cast<std::size_t>(entry.name.GetStreamSize() + entry.text.GetStreamSize());
    return size;
}

std::uint16_t CUDRScripts::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    m_scripts.clear();
    m_nextId = 1;
    std::uint32_t count = 0;
    ReadLE(in, count);
    ReadLE(in, m_nextId);
    if (!in)
        return 0;
    // A count the bytes left cannot hold is a corrupt record: refuse it before reading on.
    const std::optional<std::uint64_t> left = StreamBytesLeft(in);
    if (left && static_cast<std::uint64_t>(count) * LeastScriptSize(version) > *left) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    for (std::uint32_t i = 0; i < count && in; ++i) {
        SUDRScriptEntry entry;
        ReadLE(in, entry.id);
        entry.name.Read(in);
        entry.text.Read(in);
        if (version >= 2)
            ReadLE(in, entry.flag);
        if (in)
            m_scripts.push_back(std::move(entry));
    }
    if (!in) {
        SetDefaults();
        return 0;
    }
    return StreamOk(in);
}

std::uint16_t CUDRScripts::WriteBody(std::ostream& out) const
{
    WriteLE(out, static_cast<std::uint32_t>(m_scripts.size()));
    WriteLE(out, m_nextId);
    for (const SUDRScriptEntry& entry : m_scripts) {
        WriteLE(out, entry.id);
        entry.name.Write(out);
        entry.text.Write(out);
        WriteLE(out, entry.flag);
    }
    return StreamOk(out);
}
