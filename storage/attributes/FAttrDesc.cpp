#include "storage/attributes/FAttrDesc.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

CFAttrDesc::~CFAttrDesc() = default;

void CFAttrDesc::SetDefaults()
{
    m_id = FileAttrId::None;
    m_value.Empty();
}

std::size_t CFAttrDesc::GetStoredSize() const
{
    return 2 + static_cast<std::size_t>(m_value.GetStreamSize());
}

std::uint16_t CFAttrDesc::ReadBody(std::istream& in)
{
    std::uint16_t id = 0;
    if (!ReadLE(in, id))
        return 0;
    // A value in neither text form is not an attribute: refuse it rather than
    // let the text reader skip four bytes and answer an empty text.
    if (!CStr::IsStreamString(in) && !CStr::IsLegacyStreamString(in)) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    CStr value;
    value.Read(in);
    if (in.fail())
        return 0;
    m_id = id;
    m_value = std::move(value);
    return 1;
}

std::uint16_t CFAttrDesc::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_id);
    m_value.Write(out);
    return StreamOk(out);
}
