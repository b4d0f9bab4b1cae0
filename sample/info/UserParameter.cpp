#include "sample/info/UserParameter.h"

#include <istream>
#include <ostream>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"
#include "core/text/Format.h"

namespace {
constexpr unsigned int kDefaultName = 8653;     // "Parameter"
constexpr unsigned int kNumberedName = 8654;    // "%s %d": previous name, number
constexpr unsigned int kValueName = 8655;
}  // namespace

CUserParameter::CUserParameter()
{
    SetDefaults();
}

void CUserParameter::SetDefaults()
{
    m_name = CStr(kDefaultName);
    m_value.Empty();
}

std::size_t CUserParameter::GetStoredSize() const
{
    return 1 + static_cast<std::size_t>(m_name.GetStreamSize() + m_value.GetStreamSize());
}

std::uint16_t CUserParameter::ReadBody(std::istream& in)
{
    CStr name;
    CStr value;
    name.Read(in);
    value.Read(in);
    if (in.fail())
        return 0;
    m_name = name;
    m_value = value;
    return StreamOk(in);
}

std::uint16_t CUserParameter::WriteBody(std::ostream& out) const
{
    m_name.Write(out);
    m_value.Write(out);
    return StreamOk(out);
}

void CUserParameter::RegisterType()
{
    const CUserParameter parameter;
    RegisterTypeDescription<CUserParameter>(
        NMeta::TextOfId(kDefaultName),
        {NMeta::MemberText(MemberOffset(parameter, parameter.m_value), NMeta::TextOfId(kValueName))});
}

void CUserParameterList::SetDefaults()
{
    TDynamicTableDC<CUserParameter, 3, 0>::SetDefaults();
    int number = 1;
    for (CUserParameter& parameter : *this)
        parameter.m_name = CStr(LoadFormat(kNumberedName) % parameter.m_name % number++);
}
