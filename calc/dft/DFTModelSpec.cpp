/*
 * Adapts the kernel header to the stored-record interface: size, reading and writing are passed on
 * to the base class. The editor pointer belongs to one record and is never copied.
 */
#include "calc/dft/DFTModelSpec.h"

#include <istream>

namespace {

constexpr unsigned int kPorosityText = 3340;
constexpr unsigned int kSurfaceEnergyText = 3341;
// Version byte, three 16-bit choices and the temperature.
constexpr std::size_t kFixedSize = 15;

}  // namespace

CDFTModelSpec::CDFTModelSpec()
{
    CDFTModelSpecBase::Clear();
}

CDFTModelSpec::CDFTModelSpec(const CDFTModelSpec* other)
{
    if (other != nullptr)
        CDFTModelSpecBase::operator=(*other);
}

CDFTModelSpec::CDFTModelSpec(const CDFTModelSpec& other) : CDataContainer(other), CDFTModelSpecBase(other) {}

CDFTModelSpec& CDFTModelSpec::operator=(const CDFTModelSpec& other)
{
    if (this != &other) {
        CDataContainer::operator=(other);
        CDFTModelSpecBase::operator=(other);
    }
    // The editor link is dropped even on self-assignment.
    m_editor = nullptr;
    return *this;
}

CDFTModelSpec::~CDFTModelSpec() = default;

void CDFTModelSpec::SetDefaults()
{
    CDFTModelSpecBase::Clear();
}

// The size includes the version byte, although WriteBody does not write it.
std::size_t CDFTModelSpec::GetStoredSize() const
{
    return kFixedSize + GetTextsStreamSize();
}

// The record's version member must be set before this call, since it selects the form of the
// texts.
std::uint16_t CDFTModelSpec::ReadBody(std::istream& in)
{
    return ReadHeader(in, GetVersionMember()) ? 1 : 0;
}

std::uint16_t CDFTModelSpec::WriteBody(std::ostream& out) const
{
    WriteHeader(out);
    return StreamOk(out);
}

CStr CDFTModelSpec::GetCategoryText() const
{
    return CStr(GetCategory() == DFTCategoryPorosity ? kPorosityText : kSurfaceEnergyText);
}
