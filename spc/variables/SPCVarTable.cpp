/*
 * Keeps an ordered run of variable pointers and lets one owning flag decide who deletes them.
 * Removal and replacement go through Release, which deletes only in an owning table; reading
 * deletes directly because it has already refused a table that does not own its entries. Reading
 * sizes the table first, then fills the entries in order and asks the virtual NewElement for
 * missing variables, so the derived table gets its own class. The number of entries stays within
 * 16 bits, the width of the stored count.
 */
#include "spc/variables/SPCVarTable.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVariable.h"

namespace {
constexpr std::uint16_t kEntryHoldsVariable = 0;
constexpr std::uint16_t kEntryEmpty = 1;
constexpr std::size_t kMaxEntries = 0xFFFF;
}  // namespace

CSPCVarTable::CSPCVarTable(const CSPCVarTable& other) : CDataContainer(other), m_owning(other.m_owning)
{
    CopyFrom(other);
}

CSPCVarTable& CSPCVarTable::operator=(const CSPCVarTable& other)
{
    if (this != &other) {
        CDataContainer::operator=(other);
        // Clear must run while m_owning still has its old value, which decides whether the old
        // variables are deleted.
        Clear();
        m_owning = other.m_owning;
        CopyFrom(other);
    }
    return *this;
}

CSPCVarTable::~CSPCVarTable()
{
    Clear();
}

void CSPCVarTable::CopyFrom(const CSPCVarTable& other)
{
    m_entries.reserve(other.m_entries.size());
    // Relies on m_owning being set already: an owning table clones each variable, a referring one
    // shares the pointers, and null stays null.
    for (CBaseSPCVariable* variable : other.m_entries)
        m_entries.push_back(m_owning && variable ? variable->Clone().release() : variable);
}

void CSPCVarTable::Release(CBaseSPCVariable* variable)
{
    if (m_owning)
        delete variable;
}

std::unique_ptr<CSPCVarTable> CSPCVarTable::Clone() const
{
    auto copy = std::make_unique<CSPCVarTable>(true);
    for (const CBaseSPCVariable* variable : m_entries) {
        std::unique_ptr<CBaseSPCVariable> plain;
        if (variable) {
            // Only the id and parameters pass into a plain base object, so a derived variable
            // loses its class here, unlike in the copy constructor.
            plain = std::make_unique<CBaseSPCVariable>();
            plain->AssignMembers(*variable);
        }
        copy->Append(std::move(plain));
    }
    return copy;
}

std::unique_ptr<CBaseSPCVariable> CSPCVarTable::NewElement() const
{
    return std::make_unique<CBaseSPCVariable>();
}

CBaseSPCVariable* CSPCVarTable::GetAt(std::uint16_t index) const
{
    return index < m_entries.size() ? m_entries[index] : nullptr;
}

bool CSPCVarTable::SetAt(std::uint16_t index, CBaseSPCVariable* variable)
{
    if (index >= m_entries.size()) {
        // An owning table takes the variable even when it refuses the index, so the caller must
        // not use it after false.
        Release(variable);
        return false;
    }
    // Setting the pointer that is already in place must not delete it.
    if (m_entries[index] != variable)
        Release(m_entries[index]);
    m_entries[index] = variable;
    return true;
}

bool CSPCVarTable::Append(CBaseSPCVariable* variable)
{
    if (m_entries.size() >= kMaxEntries) {
        Release(variable);
        return false;
    }
    m_entries.push_back(variable);
    return true;
}

bool CSPCVarTable::Append(std::unique_ptr<CBaseSPCVariable> variable)
{
    // A table that does not own its entries cannot take one that would die here.
    if (!m_owning && variable)
        return false;
    // The pointer overload deletes the variable if the table is full, so nothing leaks after
    // release().
    return Append(variable.release());
}

void CSPCVarTable::SetSize(std::uint16_t count)
{
    while (m_entries.size() > count) {
        Release(m_entries.back());
        m_entries.pop_back();
    }
    m_entries.resize(count, nullptr);
}

std::uint16_t CSPCVarTable::Read(std::istream& in)
{
    // Unlike the general rule, a failed read keeps what it read: the holder decides
    // on defaults. The stream fails all the same, so no record around the table
    // reads on from inside it.
    if (!ReadKnownVersion(in))
        return 0;
    if (const std::uint16_t result = ReadBody(in))
        return result;
    in.setstate(std::ios::failbit);
    return 0;
}

std::size_t CSPCVarTable::GetStoredSize() const
{
    // Version byte and count, then a flag per entry: two variables and one empty entry take 3 + 20
    // + 20 + 2 = 45 bytes.
    std::size_t size = 1 + 2;
    for (const CBaseSPCVariable* variable : m_entries)
        size += 2 + (variable ? CBaseSPCVariable::kStoredSize : 0);
    return size;
}

std::uint16_t CSPCVarTable::WriteBody(std::ostream& out) const
{
    WriteLE(out, GetCount());
    for (const CBaseSPCVariable* variable : m_entries) {
        WriteLE(out, variable ? kEntryHoldsVariable : kEntryEmpty);
        if (variable && !variable->Write(out))
            return 0;
    }
    return StreamOk(out);
}

std::uint16_t CSPCVarTable::ReadBody(std::istream& in)
{
    // Entries read into a table that does not own them would have no owner.
    if (!m_owning)
        return 0;
    std::uint16_t count = 0;
    if (!ReadLE(in, count))
        return 0;
    // Variables already in the table stay and are overwritten in place, while added slots start
    // null, so the loop has to handle both.
    SetSize(count);
    for (CBaseSPCVariable*& entry : m_entries) {
        std::uint16_t flag = 0;
        if (!ReadLE(in, flag))
            return 0;
        if (flag == kEntryEmpty) {
            delete entry;
            entry = nullptr;
            continue;
        }
        if (flag != kEntryHoldsVariable) {
            // Neither flag: the bytes are not a variable table; stop before misreading more.
            in.setstate(std::ios::failbit);
            return 0;
        }
        if (!entry)
            entry = NewElement().release();
        if (!entry->ReadBody(in))
            return 0;
    }
    return StreamOk(in);
}

std::unique_ptr<CSPCVarTable> CGasLibSPCVarTable::Clone() const
{
    auto copy = std::make_unique<CGasLibSPCVarTable>(true);
    for (std::uint16_t i = 0; i < GetCount(); ++i) {
        const CBaseSPCVariable* variable = GetAt(i);
        // Clone is virtual on the variable, so each entry keeps its own class; an empty entry is
        // appended as null to keep the indexes aligned.
        copy->Append(variable ? variable->Clone() : nullptr);
    }
    return copy;
}

std::unique_ptr<CBaseSPCVariable> CGasLibSPCVarTable::NewElement() const
{
    return std::make_unique<CGasLibSPCVariable>();
}
