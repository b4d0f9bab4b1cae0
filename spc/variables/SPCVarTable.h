#pragma once
// CSPCVarTable: an ordered table of SPC variables held by pointer; an entry may be
// empty (no variable). An owning table (the usual kind) deletes its variables when
// they are removed or the table goes, and copies them deeply; a table that does not
// own them only refers to them, and refuses to read.
// CGasLibSPCVarTable makes gas-adsorption variables for the entries it reads or
// creates, so a variable's class follows the table's class, not the file.
//
// Stored form (versioned record, version 1): count (u16), then per entry an empty
// flag (u16: 1 empty, 0 a variable follows) and, when 0, the 18-byte variable.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/DataContainer.h"

class CBaseSPCVariable;

class CSPCVarTable : public CDataContainer {
public:
    explicit CSPCVarTable(bool owning = true) : m_owning(owning) {}
    CSPCVarTable(const CSPCVarTable& other);
    CSPCVarTable& operator=(const CSPCVarTable& other);
    ~CSPCVarTable() override;

    // A new table of the same class with the same entries in order: each variable
    // copied as a plain CBaseSPCVariable of the same id and parameters, empty entries
    // staying empty.
    virtual std::unique_ptr<CSPCVarTable> Clone() const;
    // A new empty variable of the table's class.
    virtual std::unique_ptr<CBaseSPCVariable> NewElement() const;

    // An empty table (the stored form's defaults).
    void SetDefaults() override { Clear(); }
    // Version byte and body; a body that breaks off leaves the entries read so far
    // and answers 0 (the holder decides on defaults). A refused version, a table that
    // does not own its entries or a broken body fails the stream.
    std::uint16_t Read(std::istream& in) override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    std::uint16_t GetCount() const { return static_cast<std::uint16_t>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    // The entry, or null (the default entry) past the end and for an empty entry.
    CBaseSPCVariable* GetAt(std::uint16_t index) const;
    // Replaces the entry at index (which must exist); an owning table takes the
    // variable and deletes the one it replaces.
    bool SetAt(std::uint16_t index, CBaseSPCVariable* variable);
    // Appends the variable (null for an empty entry); an owning table takes it.
    // False when the table is full (65535 entries); an owning table then deletes it.
    bool Append(CBaseSPCVariable* variable);
    bool Append(std::unique_ptr<CBaseSPCVariable> variable);
    // Drops the tail or appends empty entries.
    void SetSize(std::uint16_t count);
    void Clear() { SetSize(0); }
    bool IsOwning() const { return m_owning; }

private:
    void Release(CBaseSPCVariable* variable);
    void CopyFrom(const CSPCVarTable& other);

    bool m_owning;
    std::vector<CBaseSPCVariable*> m_entries;
};

class CGasLibSPCVarTable : public CSPCVarTable {
public:
    using CSPCVarTable::CSPCVarTable;

    // Every variable cloned with its own class.
    std::unique_ptr<CSPCVarTable> Clone() const override;
    std::unique_ptr<CBaseSPCVariable> NewElement() const override;
};
