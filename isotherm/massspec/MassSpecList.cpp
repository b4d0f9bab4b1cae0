/*
 * Keeps gas patterns in a vector that takes entries only through Add and InsertOrReplace, which
 * both turn invalid ones away; copying and reading go through Add. Add keeps a pattern as given,
 * while InsertOrReplace sorts it. Names may repeat, and IndexOf and Remove act on the first match.
 * GetStoredSize, ReadBody and WriteBody share one layout and must change together.
 */
#include "isotherm/massspec/MassSpecList.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>

#include "core/io/BinaryIO.h"

CMassSpecList::CMassSpecList(const CMassSpecList& other) : CDataContainer(other)
{
    for (const SMassSpecTableEntry& entry : other.m_entries) {
        if (!Add(entry))
            break;
    }
}

CMassSpecList& CMassSpecList::operator=(const CMassSpecList& other)
{
    // Without this check, Clear would empty the very list that is about to be copied.
    if (this != &other) {
        CDataContainer::operator=(other);
        Clear();
        for (const SMassSpecTableEntry& entry : other.m_entries) {
            if (!Add(entry))
                break;
        }
    }
    return *this;
}

CMassSpecList::~CMassSpecList() = default;

bool CMassSpecList::Add(const SMassSpecTableEntry& entry)
{
    if (!entry.IsValid())
        return false;
    m_entries.push_back(entry);
    return true;
}

bool CMassSpecList::InsertOrReplace(const SMassSpecTableEntry& entry)
{
    if (!entry.IsValid())
        return false;
    // Only a run at the very front counts. With N2, N2, Ar stored, a new N2 overwrites the second
    // entry, while a new Ar goes in front of all three and the old Ar stays.
    std::size_t run = 0;
    while (run < m_entries.size() && m_entries[run].name.Text() == entry.name.Text())
        ++run;
    if (run > 0) {
        SMassSpecTableEntry& last = m_entries[run - 1];
        last.name = entry.name;
        last.intensities = entry.intensities;
        last.masses = entry.masses;
        last.SortByIntensity();
        return true;
    }
    SMassSpecTableEntry sorted = entry;
    sorted.SortByIntensity();
    m_entries.insert(m_entries.begin(), std::move(sorted));
    return true;
}

bool CMassSpecList::Remove(const CStr& name)
{
    const int index = IndexOf(name);
    if (index < 0)
        return false;
    m_entries.erase(m_entries.begin() + index);
    return true;
}

const SMassSpecTableEntry& CMassSpecList::GetAt(int index) const
{
    // A miss from IndexOf (-1) ends here too, which lets CMassSpecTable::Find chain the two calls.
    if (index < 0 || index >= GetCount())
        return SMassSpecTableEntry::Empty();
    return m_entries[static_cast<std::size_t>(index)];
}

int CMassSpecList::IndexOf(const CStr& name) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::size_t CMassSpecList::GetStoredSize() const
{
    // Two bytes for the u16 count and one for the version, so an empty list takes 3.
    std::size_t size = 3;
    for (const SMassSpecTableEntry& entry : m_entries)
        size += static_cast<std::size_t>(entry.name.GetStreamSize()) + entry.intensities.GetStreamSize() +
                entry.masses.GetStreamSize();
    return size;
}

std::uint16_t CMassSpecList::ReadBody(std::istream& in)
{
    Clear();
    std::uint16_t count = 0;
    if (!ReadLE(in, count))
        return 0;
    for (std::uint16_t i = 0; i < count && !in.fail(); ++i) {
        SMassSpecTableEntry entry;
        entry.name.Read(in);
        // The entry is still a local here, so a record cut short never enters the list.
        if (in.fail() || !entry.intensities.Read(in) || !entry.masses.Read(in))
            break;
        Add(entry);
    }
    return StreamOk(in);
}

std::uint16_t CMassSpecList::WriteBody(std::ostream& out) const
{
    // The count is 16 bits: a longer list keeps its first 65535 entries on file.
    const std::size_t count = std::min<std::size_t>(m_entries.size(), std::numeric_limits<std::uint16_t>::max());
    WriteLE(out, static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count && !out.fail(); ++i) {
        const SMassSpecTableEntry& entry = m_entries[i];
        entry.name.Write(out);
        entry.intensities.Write(out);
        entry.masses.Write(out);
    }
    return StreamOk(out);
}
