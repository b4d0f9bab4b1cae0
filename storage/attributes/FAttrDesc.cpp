#include "storage/attributes/FAttrDesc.h"

#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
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
    return ReadWholeOrNothing(*this, in, [](CFAttrDesc& read, std::istream& s) {
        // A value in neither text form is not an attribute: refuse it rather than
        // let the text reader skip four bytes and answer an empty text.
        if (!ReadLE(s, read.m_id) || (!CStr::IsStreamString(s) && !CStr::IsLegacyStreamString(s)))
            return false;
        read.m_value.Read(s);
        return true;
    });
}

std::uint16_t CFAttrDesc::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_id);
    m_value.Write(out);
    return StreamOk(out);
}
