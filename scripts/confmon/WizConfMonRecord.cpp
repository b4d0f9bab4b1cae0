#include "scripts/confmon/WizConfMonRecord.h"

#include <istream>
#include <ostream>

#include "core/data/DataContainer.h"
#include "core/io/BinaryIO.h"

CWizConfMonRecord::CWizConfMonRecord(Hub* hub, const CFileSpec& file, std::uint16_t blockId, CDataContainer& type)
    : CCoordSubset(hub, file, kCodeMode, 0), m_blockId(blockId), m_type(type)
{
}

void CWizConfMonRecord::SetDefaults()
{
    m_type.SetDefaults();
    m_state = 0;
}

std::size_t CWizConfMonRecord::GetStoredSize() const { return m_type.GetStoredSize() + 5; }

std::uint16_t CWizConfMonRecord::ReadBody(std::istream& in)
{
    std::int32_t state = 0;
    if (!ReadLE(in, state)) return 0;
    if (m_type.Read(in) == 0) return 0;
    m_state = state;
    return StreamOk(in);
}

std::uint16_t CWizConfMonRecord::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_state);
    m_type.Write(out);
    return StreamOk(out);
}
