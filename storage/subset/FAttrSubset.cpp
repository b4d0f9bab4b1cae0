/*
 * Wraps an attribute group as a versioned record, choosing the reader by version and leaving the
 * group's own format to CFAttrGroup. The data object owns its group and copies it deeply.
 */
#include "storage/subset/FAttrSubset.h"

#include <istream>
#include <ostream>

#include "storage/attributes/FAttrGroup.h"

CFAttrSubsetData::CFAttrSubsetData() : m_group(std::make_unique<CFAttrGroup>()) {}

CFAttrSubsetData::CFAttrSubsetData(const CFAttrSubsetData& other)
    : m_group(std::make_unique<CFAttrGroup>(*other.m_group))
{
}

CFAttrSubsetData& CFAttrSubsetData::operator=(const CFAttrSubsetData& other)
{
    // Assigns into the existing group, so references obtained from Group() stay valid.
    if (this != &other)
        *m_group = *other.m_group;
    return *this;
}

// Defined here because unique_ptr needs the complete CFAttrGroup to delete it.
CFAttrSubsetData::~CFAttrSubsetData() = default;

void CFAttrSubsetData::Clear()
{
    m_group->SetDefaults();
}

std::uint16_t CFAttrSubsetData::ReadBody(std::istream& in, std::uint8_t version)
{
    if (version == 1)
        return m_group->ReadVersion1(in);
    return m_group->Read(in);
}

std::uint16_t CFAttrSubsetData::WriteBody(std::ostream& out) const
{
    return m_group->Write(out);
}

std::size_t CFAttrSubsetData::GetStoredSize() const
{
    return m_group->GetStoredSize() + 1;
}

std::unique_ptr<CFAttrGroup> CFAttrSubsetData::TakeGroup()
{
    std::unique_ptr<CFAttrGroup> group = std::move(m_group);
    // A fresh group takes the old one's place, since Group() dereferences the pointer unchecked.
    // References obtained earlier now refer to the caller's group.
    m_group = std::make_unique<CFAttrGroup>();
    return group;
}

CFAttrSubset::CFAttrSubset(Hub* hub) : CFileVXI(hub) {}

CFAttrSubset::~CFAttrSubset() = default;

void CFAttrSubset::SetDefaults()
{
    m_data.Clear();
    m_readOk = 1;
}

std::uint16_t CFAttrSubset::ReadBody(std::istream& in)
{
    return m_data.ReadBody(in, GetVersionMember());
}

std::uint16_t CFAttrSubset::WriteBody(std::ostream& out) const
{
    return m_data.WriteBody(out);
}
