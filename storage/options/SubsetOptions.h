#pragma once
// Options by creating program: one record of boolean and integer options per
// known creating-program name, built at start from fixed tables and kept in a
// process-wide registry. The current record is the one of this program; each
// document's root section takes a copy of the record of its file's creating
// program, and the data blocks ask that copy whether an option is on.
//
// Everything here runs on the user-interface thread; the registry is built at
// start-up and only read afterwards.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/text/Str.h"

class CSubsetOptions {
public:
    CSubsetOptions() = default;

    // False (0) when the record has no such id.
    bool GetFlag(std::int32_t id) const;
    std::int32_t GetValue(std::int32_t id) const;
    bool HasFlag(std::int32_t id) const { return m_flags.count(id) != 0; }
    bool HasValue(std::int32_t id) const { return m_values.count(id) != 0; }

    // Building a record from a table column.
    void SetFlag(std::int32_t id, bool on) { m_flags[id] = on; }
    void SetValue(std::int32_t id, std::int32_t value) { m_values[id] = value; }

    // Adds the flags and values of other whose ids this record lacks; ids it
    // already holds keep their values.
    void MergeMissing(const CSubsetOptions& other);

    const std::map<std::int32_t, bool>& GetFlags() const { return m_flags; }
    const std::map<std::int32_t, std::int32_t>& GetValues() const { return m_values; }
    // The program names under which the record was registered, in order.
    const std::vector<CStr>& GetNames() const { return m_names; }
    void AddName(const CStr& name);

private:
    std::map<std::int32_t, bool> m_flags;
    std::map<std::int32_t, std::int32_t> m_values;
    std::vector<CStr> m_names;
};

using SubsetOptionsPtr = std::shared_ptr<CSubsetOptions>;

// The shared empty record: every option reads false or 0.
const SubsetOptionsPtr& GetEmptySubsetOptions();

// A null record changes nothing. An unregistered name gets its own copy of the
// record with the name appended to its names; a registered name gains only
// the ids its record lacks (and the name, when missing from its names).
void RegisterSubsetOptions(const CStr& name, const SubsetOptionsPtr& record);
bool HasSubsetOptions(const CStr& name);
// The record registered under the name; the current record when there is none.
SubsetOptionsPtr FindSubsetOptions(const CStr& name);
// The registered record becomes the current one; nothing changes without one.
void SelectSubsetOptions(const CStr& name);
// The current record (an empty record before the first selection).
SubsetOptionsPtr GetCurrentSubsetOptions();
// Builds the four fixed tables of options 7168 to 7185 and registers each
// column under its program names. Called once at start-up, before the model
// table and before any document opens.
void BuildSubsetOptionTables();
// The program names registered by BuildSubsetOptionTables, in registration order.
std::vector<CStr> GetBuiltInProgramNames();

// Forgets every registered record and makes the current record empty again
// (for tests that build the registry afresh).
void ResetSubsetOptionRegistry();
