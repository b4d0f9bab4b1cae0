/*
 * Stores, copies and compares one named entry of five physical constants, and reads the fixed
 * table of such entries. ReadBody picks the form of the name by the entry's version, while
 * WriteBody writes only the current form; both go through the five values in the same order. The
 * table's reader calls Read on the default entry and then on each element, and gives up at the
 * first failure.
 */
#include "reports/fits/PhysParameter.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

CPhysParameter::CPhysParameter(const CStr& entryName, double diameterValue, double zeroEnergyDiameter,
                               double densityValue, double polarizabilityValue, double susceptibility)
    : CPhysParameterBase(diameterValue, zeroEnergyDiameter, densityValue, polarizabilityValue, susceptibility),
      name(entryName)
{
}

CPhysParameter::CPhysParameter(const CPhysParameter& other)
    : CDataContainer(), CPhysParameterBase(other), name(other.name)
{
    SetVersionMember(other.GetVersionMember());
}

CPhysParameter& CPhysParameter::operator=(const CPhysParameter& other)
{
    if (this != &other) {
        CPhysParameterBase::operator=(other);
        name = other.name;
        SetVersionMember(other.GetVersionMember());
    }
    return *this;
}

CPhysParameter::~CPhysParameter() = default;

void CPhysParameter::SetDefaults()
{
    name = CStr();
    CPhysParameterBase::SetDefaults();
}

std::size_t CPhysParameter::GetStoredSize() const
{
    // The five doubles take 40 of the 41 fixed bytes; the name adds its own stream size. A field
    // added to WriteBody has to be counted here too.
    return 41 + static_cast<std::size_t>(name.GetStreamSize());
}

std::uint16_t CPhysParameter::ReadBody(std::istream& in)
{
    if (GetVersionMember() >= 2)
        name.Read(in);
    else
        name.ReadAnsi(in, kOldNameField);
    if (in.fail())
        return 0;
    for (double* value : {&diameter, &diameterAtZeroEnergy, &density, &polarizability, &magneticSusceptibility})
        if (!ReadLE(in, *value))
            return 0;
    return StreamOk(in);
}

std::uint16_t CPhysParameter::WriteBody(std::ostream& out) const
{
    name.Write(out);
    // The order must stay that of ReadBody; changing one side alone would exchange constants
    // without any read error.
    for (double value : {diameter, diameterAtZeroEnergy, density, polarizability, magneticSusceptibility})
        WriteLE(out, value);
    return StreamOk(out);
}

bool CPhysParameter::operator==(const CPhysParameter& other) const
{
    // The values are compared exactly, so an entry holding a NaN does not equal even itself. The
    // version is not compared.
    return name == other.name && diameter == other.diameter && diameterAtZeroEnergy == other.diameterAtZeroEnergy &&
           density == other.density && polarizability == other.polarizability &&
           magneticSusceptibility == other.magneticSusceptibility;
}

template <>
std::uint16_t TDynamicTableDC<CPhysParameter, 8, 0>::ReadBody(std::istream& in)
{
    std::uint16_t count = 0;
    std::uint16_t reserved = 0;
    // The second word is read only to move the stream on to the default entry.
    if (!ReadLE(in, count) || !ReadLE(in, reserved))
        return 0;
    if (!this->m_default.Read(in))
        return 0;
    // Only 8 takes effect; any other count leaves the eight entries as they are.
    this->SetSize(count);
    // A failure part way leaves the earlier entries already overwritten; nothing is restored here.
    for (CPhysParameter& element : this->m_elements)
        if (!element.Read(in))
            return 0;
    return CDataContainer::StreamOk(in);
}
