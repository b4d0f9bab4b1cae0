#pragma once
// CUDRScripts: the scripts a user-defined report can run, stored with the report type.
// Every script gets an id from nextId when it is added; ids are never given twice in one
// list, also after removals, so a configuration never silently names another script.
//
// Stored form: version byte, u32 count, i32 nextId, then per script i32 id, name and
// text as stored texts and (version 2 only) i32 flag; version 1 scripts read flag 1.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <list>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"

struct SUDRScriptEntry {
    std::int32_t id = 0;
    CStr name;
    CStr text;
    std::int32_t flag = 1;
};

class CUDRScripts : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 2;
    // The text put directly before and after a report key that a script reads.
    static constexpr unsigned int kKeyDelimiterText = 39;

    explicit CUDRScripts(std::int32_t capacity);

    std::int32_t GetCapacity() const { return m_capacity; }
    std::int32_t GetNextId() const { return m_nextId; }
    const std::list<SUDRScriptEntry>& GetScripts() const { return m_scripts; }
    int GetCount() const { return static_cast<int>(m_scripts.size()); }

    // The new id, or 0 when the list is full.
    std::int32_t AddScript(const CStr& name, const CStr& text);
    bool RemoveScript(std::int32_t id);
    // Empty when no script has the id.
    CStr GetScriptName(std::int32_t id) const;
    CStr GetScriptText(std::int32_t id) const;
    bool HasScript(std::int32_t id) const;
    // Whether the script's text holds the key between two delimiters. Python quotes
    // a text either way, so the double quote counts as well: a script written
    // orx.report("bet") must not silently get empty results.
    bool ScriptMentionsKey(std::int32_t id, const CStr& key) const;
    // The entry with the id, for the editors that change it in place; null when none.
    SUDRScriptEntry* Find(std::int32_t id);

    // One text per script: "[n] name (CRC)", the CRC-16 of the text's stored form.
    std::vector<CStr> DescribeScripts() const;

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    const SUDRScriptEntry* FindEntry(std::int32_t id) const;

    std::int32_t m_capacity;
    std::int32_t m_nextId = 1;
    std::list<SUDRScriptEntry> m_scripts;
};
