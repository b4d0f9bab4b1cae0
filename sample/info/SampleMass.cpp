#include "sample/info/SampleMass.h"

#include <istream>
#include <ostream>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/TypeRegistry.h"
#include "core/io/BinaryIO.h"
#include "sample/degas/MemberOffset.h"

namespace {
constexpr unsigned int kClassName = 3440;
constexpr unsigned int kMassTypeName = 3446;
constexpr unsigned int kSampleMassName = 3460;
constexpr unsigned int kTareName = 3447;
constexpr unsigned int kGrossName = 3448;
constexpr unsigned int kDensityName = 3463;
constexpr unsigned int kEnteredText = 3093;
constexpr unsigned int kDifferenceText = 3094;

bool ReadDouble(std::istream& in, TFormattedNumeric<double>& quantity)
{
    double value = 0;
    if (!ReadLE(in, value))
        return false;
    quantity.SetRawValue(value);
    return true;
}
}  // namespace

CSampleMass::CSampleMass()
{
    SetDefaults();
}

void CSampleMass::SetDefaults()
{
    m_massType = eEntered;
    m_sampleMass = DSampleMass();
    m_tareMass = DSampleMass();
    m_grossMass.SetRawValue(m_tareMass.GetValue() + m_sampleMass.GetValue());
    m_density = DSampleDensity();
}

std::uint16_t CSampleMass::Read(std::istream& in)
{
    const CSampleMass before(*this);
    const std::uint16_t result = CDataContainer::Read(in);
    if (result == 0 && in.fail() && GetVersionMember() != 0 && GetVersionMember() <= kVersion)
        *this = before;  // a short record changes nothing
    return result;
}

std::uint16_t CSampleMass::ReadBody(std::istream& in)
{
    CSampleMass read(*this);
    std::uint32_t type = 0;
    if (!ReadLE(in, type) || !ReadDouble(in, read.m_sampleMass) || !ReadDouble(in, read.m_tareMass) ||
        !ReadDouble(in, read.m_grossMass) || !ReadDouble(in, read.m_density))
        return 0;
    read.m_massType = static_cast<EMassType>(type);
    m_massType = read.m_massType;
    m_sampleMass = read.m_sampleMass;
    m_tareMass = read.m_tareMass;
    m_grossMass = read.m_grossMass;
    m_density = read.m_density;
    return StreamOk(in);
}

std::uint16_t CSampleMass::WriteBody(std::ostream& out) const
{
    WriteLE(out, static_cast<std::uint32_t>(m_massType));
    WriteLE(out, m_sampleMass.GetValue());
    WriteLE(out, m_tareMass.GetValue());
    WriteLE(out, m_grossMass.GetValue());
    WriteLE(out, m_density.GetValue());
    return StreamOk(out);
}

void CSampleMass::OnSampleMassEdited()
{
    m_grossMass.SetRawValue(m_tareMass.GetValue() + m_sampleMass.GetValue());
}

void CSampleMass::OnTareOrGrossEdited()
{
    m_sampleMass.SetRawValue(m_grossMass.GetValue() - m_tareMass.GetValue());
}

void CSampleMass::RegisterType()
{
    const CSampleMass mass;
    RegisterTypeDescription<CSampleMass>(
        NMeta::TextOfId(kClassName),
        {NMeta::MemberEnum32(MemberOffset(mass, mass.m_massType), NMeta::TextOfId(kMassTypeName),
                             NMeta::EnumTextTable({{0, kEnteredText}, {1, kDifferenceText}})),
         NMeta::MemberQuantity<DSampleMass>(MemberOffset(mass, mass.m_sampleMass), NMeta::TextOfId(kSampleMassName)),
         NMeta::MemberQuantity<DSampleMass>(MemberOffset(mass, mass.m_tareMass), NMeta::TextOfId(kTareName)),
         NMeta::MemberQuantity<DSampleMass>(MemberOffset(mass, mass.m_grossMass), NMeta::TextOfId(kGrossName)),
         NMeta::MemberQuantity<DSampleDensity>(MemberOffset(mass, mass.m_density), NMeta::TextOfId(kDensityName))});
}
