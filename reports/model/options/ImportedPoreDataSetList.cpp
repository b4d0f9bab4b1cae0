#include "reports/model/options/ImportedPoreDataSetList.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

bool CImportedPoreDataSetList::Append(const CImportedPoreDataSet& set)
{
    if (m_sets.size() >= kMaxDataSets)
        return false;
    m_sets.push_back(set);
    return true;
}

std::uint16_t CImportedPoreDataSetList::Read(std::istream& in)
{
    Clear();
    if (const std::uint16_t result = CDataContainer::Read(in))
        return result;
    // Whatever was read before the failure goes: the list is whole or empty.
    Clear();
    in.setstate(std::ios::failbit);
    return 0;
}

std::size_t CImportedPoreDataSetList::GetStoredSize() const
{
    std::size_t size = 5;
    for (const CImportedPoreDataSet& set : m_sets)
        size += set.GetStoredSize();
    return size;
}

std::uint16_t CImportedPoreDataSetList::ReadBody(std::istream& in)
{
    std::uint32_t count = 0;
    if (!ReadLE(in, count) || count > kMaxDataSets)
        return 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        CImportedPoreDataSet set;
        if (set.Read(in) == 0)
            return 0;
        m_sets.push_back(std::move(set));
    }
    return StreamOk(in);
}

std::uint16_t CImportedPoreDataSetList::WriteBody(std::ostream& out) const
{
    WriteLE(out, static_cast<std::uint32_t>(m_sets.size()));
    for (const CImportedPoreDataSet& set : m_sets)
        if (set.Write(out) == 0)
            return 0;
    return StreamOk(out);
}
