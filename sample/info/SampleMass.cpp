/*
 * Keeps a sample's weighing and the relation gross = tare + sample mass. The masses are public, so
 * code that changes one must then call the matching edit method, which recomputes the dependent
 * mass. Reading is done on a copy, which lets ReadBody stop halfway without harming the object.
 * ReadBody and WriteBody must keep the same field order.
 */
#include "sample/info/SampleMass.h"

#include <istream>
#include <ostream>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/data/ReadWholeOrNothing.h"
#include "core/data/TypeRegistry.h"
#include "core/io/BinaryIO.h"

namespace {
constexpr unsigned int kClassName = 3440;
constexpr unsigned int kMassTypeName = 3446;
constexpr unsigned int kSampleMassName = 9602;  // 3460 is the conditions' "Entered"
constexpr unsigned int kTareName = 3447;
constexpr unsigned int kGrossName = 3448;
constexpr unsigned int kDensityName = 3463;
// The same text ids as in the report's mass entry row, so both use the same wording.
constexpr unsigned int kEnteredText = 3093;
constexpr unsigned int kDifferenceText = 3094;

bool ReadDouble(std::istream& in, TFormattedNumeric<double>& quantity)
{
    // Read into a local first, so a failed read leaves the quantity as it was.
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
    // Derived from the two defaults set above, so the masses agree from the start whatever those
    // defaults are.
    m_grossMass.SetRawValue(m_tareMass.GetValue() + m_sampleMass.GetValue());
    m_density = DSampleDensity();
}

std::uint16_t CSampleMass::Read(std::istream& in)
{
    // A short record changes nothing; a refused version gives the defaults.
    return ReadWholeOrNothing<EFailedRead::ResetIfRefused>(
        *this, in, [](CSampleMass& copy, std::istream& s) { return copy.CDataContainer::Read(s); });
}

std::uint16_t CSampleMass::ReadBody(std::istream& in)
{
    std::uint32_t type = 0;
    // The chain stops at the first failure, when earlier quantities may already be overwritten.
    // Read hides this by working on a copy; a direct caller sees the partial result.
    if (!ReadLE(in, type) || !ReadDouble(in, m_sampleMass) || !ReadDouble(in, m_tareMass) ||
        !ReadDouble(in, m_grossMass) || !ReadDouble(in, m_density))
        return 0;
    m_massType = static_cast<EMassType>(type);
    return StreamOk(in);
}

std::uint16_t CSampleMass::WriteBody(std::ostream& out) const
{
    // 4 bytes for the type and 4 x 8 for the quantities make 36, and the version byte brings it to
    // kStoredSize, 37.
    WriteLE(out, static_cast<std::uint32_t>(m_massType));
    WriteLE(out, m_sampleMass.GetValue());
    WriteLE(out, m_tareMass.GetValue());
    WriteLE(out, m_grossMass.GetValue());
    WriteLE(out, m_density.GetValue());
    return StreamOk(out);
}

void CSampleMass::OnSampleMassEdited()
{
    // With a tare of 10 and a sample mass edited to 0.5, gross becomes 10.5.
    m_grossMass.SetRawValue(m_tareMass.GetValue() + m_sampleMass.GetValue());
}

void CSampleMass::OnTareOrGrossEdited()
{
    // Gross 10.5 and tare 10 give 0.5; a tare above gross gives a negative sample mass.
    m_sampleMass.SetRawValue(m_grossMass.GetValue() - m_tareMass.GetValue());
}

void CSampleMass::RegisterType()
{
    // This object serves only to work out the member offsets.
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
