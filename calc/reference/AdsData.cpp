#include "calc/reference/AdsData.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

AdsData::AdsData(const CStr& name, double value0, double value1) : m_name(name), m_values{value0, value1} {}

AdsData::~AdsData() = default;

void AdsData::Reset()
{
    m_name.Empty();
    m_values[0] = 0.0;
    m_values[1] = 0.0;
}

std::size_t AdsData::GetStoredSize() const
{
    return static_cast<std::size_t>(m_name.GetStreamSize()) + 17;
}

std::uint16_t AdsData::ReadBody(std::istream& in)
{
    if (CStr::IsStreamString(in)) {
        in.get();
        m_name.Read(in);
    } else {
        m_name.ReadAnsi(in, kOldNameLength);
    }
    if (in.fail())
        return 0;
    ReadLE(in, m_values[0]);
    ReadLE(in, m_values[1]);
    return StreamOk(in);
}

std::uint16_t AdsData::WriteBody(std::ostream& out) const
{
    WriteLE(out, kMarker);
    m_name.Write(out);
    WriteLE(out, m_values[0]);
    WriteLE(out, m_values[1]);
    return StreamOk(out);
}

AdsData& AdsData::operator=(const AdsData& other)
{
    if (this != &other) {
        m_name = other.m_name;
        m_values[0] = other.m_values[0];
        m_values[1] = other.m_values[1];
    }
    return *this;
}

bool AdsData::operator==(const AdsData& other) const
{
    return m_name.CompareNoCase(other.m_name) == 0 && m_values[0] == other.m_values[0] &&
           m_values[1] == other.m_values[1];
}

double& AdsData::GetValue(int index)
{
    return m_values[index & 1];
}

const double& AdsData::GetValue(int index) const
{
    return m_values[index & 1];
}

bool AdsData::IsFree() const
{
    return *this == Null();
}

const AdsData& AdsData::Null()
{
    static const AdsData null;
    return null;
}
