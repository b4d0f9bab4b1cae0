/*
 * Holds the id and two parameters of a variable, with their storage and comparison, and gives
 * neutral answers for whatever depends on a family: no known id, no parameters that count, empty
 * names. GetName and Matches are not virtual; they call the virtual name and flag methods, so a
 * derived class changes their results by overriding those.
 */
#include "spc/variables/SPCVariable.h"

#include "core/io/BinaryIO.h"
#include "core/text/Str.h"
#include "spc/variables/SPCFormatters.h"

CBaseSPCVariable::~CBaseSPCVariable() = default;

void CBaseSPCVariable::Reset()
{
    m_id = 0;
    m_firstParam = 0.0;
    m_secondParam = 0.0;
}

std::uint16_t CBaseSPCVariable::ReadBody(std::istream& in)
{
    // Read into locals first, so a stream that ends within the 2 + 8 + 8 bytes leaves the members
    // untouched.
    std::int16_t id = 0;
    double first = 0.0;
    double second = 0.0;
    if (!ReadLE(in, id) || !ReadLE(in, first) || !ReadLE(in, second))
        return 0;
    m_id = id;
    m_firstParam = first;
    m_secondParam = second;
    return 1;
}

std::uint16_t CBaseSPCVariable::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_id);
    WriteLE(out, m_firstParam);
    WriteLE(out, m_secondParam);
    return StreamOk(out);
}

std::unique_ptr<CBaseSPCVariable> CBaseSPCVariable::Clone() const
{
    return std::make_unique<CBaseSPCVariable>(*this);
}

TFormattedNumeric<double> CBaseSPCVariable::GetQuantity() const
{
    return TFormattedNumeric<double>(EmptySPCVariableFormatter());
}

bool CBaseSPCVariable::IsKnownId() const
{
    return false;
}

bool CBaseSPCVariable::GetParamFlags() const
{
    return false;
}

CStr& CBaseSPCVariable::GetTableTitle(CStr& text) const
{
    text.Empty();
    return text;
}

CStr& CBaseSPCVariable::GetListName(CStr& text) const
{
    text.Empty();
    return text;
}

CStr& CBaseSPCVariable::GetChartName(CStr& text) const
{
    text.Empty();
    return text;
}

CStr& CBaseSPCVariable::GetAxisTitle(CStr& text) const
{
    text.Empty();
    return text;
}

CStr CBaseSPCVariable::GetName(ESPCNameForm form) const
{
    CStr text;
    switch (form) {
    case ESPCNameForm::TableTitle: GetTableTitle(text); break;
    case ESPCNameForm::ListName: GetListName(text); break;
    case ESPCNameForm::ChartName: GetChartName(text); break;
    case ESPCNameForm::AxisTitle: GetAxisTitle(text); break;
    }
    // The fallback needs both an empty name and id 0: an unknown id 5 stays empty, and a name
    // supplied by a derived class wins.
    if (text.IsEmpty() && m_id == 0)
        text = CStr(kNoVariableTextId);
    return text;
}

bool CBaseSPCVariable::Matches(const CBaseSPCVariable& other) const
{
    if (m_id != other.m_id)
        return false;
    // This object's flag decides, not the other's. Here it is false, so (5, 1.0, 2.0) matches (5,
    // 3.0, 4.0); where it is true the parameters must be exactly equal, without tolerance.
    if (!GetParamFlags())
        return true;
    return m_firstParam == other.m_firstParam && m_secondParam == other.m_secondParam;
}

void CBaseSPCVariable::AssignMembers(const CBaseSPCVariable& other)
{
    m_id = other.m_id;
    m_firstParam = other.m_firstParam;
    m_secondParam = other.m_secondParam;
}
