/*
 * Holds the behaviour that the thickness equations share: reading, writing and sizing the common
 * record, laying out parameter rows and choosing the formula text. A derived class supplies
 * SetType, which ReadBody calls last, so an equation keeps its class's type whatever the record
 * says. GetStoredSize and WriteBody must describe the same bytes, so a new field has to be added
 * to both and to ReadBody. ThicknessFormulaText goes the other way, from a base reference to the
 * class's own formula writer.
 */
#include "calc/thickness/Equation.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "core/io/BinaryIO.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {
// a, b, c and the u16 type of a closed-form body, with the version byte.
constexpr std::size_t kFixedStoredSize = 1 + 3 * 8 + 2;
}  // namespace

Equation::Equation(EType type, unsigned int nameId) : CThicknessFunction(type), m_name(nameId != 0 ? CStr(nameId) : CStr())
{
}

Equation::~Equation() = default;

void Equation::Reset()
{
    SetDefaultParameters();
}

std::size_t Equation::GetStoredSize() const
{
    // The closed-form body and its version byte take 1 + 24 + 2 = 27 bytes; only the name varies
    // in length.
    return kFixedStoredSize + static_cast<std::size_t>(m_name.GetStreamSize());
}

std::uint16_t Equation::ReadBody(std::istream& in)
{
    // The parameters are read into locals first, so a record that ends inside them leaves a, b and
    // c unchanged.
    double params[3] = {};
    for (double& value : params)
        ReadLE(in, value);
    if (in.fail())
        return 0;
    a = params[0];
    b = params[1];
    c = params[2];
    // A version 1 record ends after the three parameters, so the name already held stays.
    if (GetVersionMember() > 1) {
        std::uint16_t type = 0;
        ReadLE(in, type);  // the class decides the type; the stored one is only checked
        CStr name;
        name.Read(in);
        if (in.fail())
            return 0;
        m_name = name;
    }
    SetType();
    return StreamOk(in);
}

std::uint16_t Equation::WriteBody(std::ostream& out) const
{
    WriteLE(out, a);
    WriteLE(out, b);
    WriteLE(out, c);
    WriteLE(out, static_cast<std::uint16_t>(GetType()));
    m_name.Write(out);
    return StreamOk(out);
}

void Equation::WriteRows(CReportParamTable& table, unsigned int titleId, const SRow (&rows)[3]) const
{
    table.AddRow(static_cast<int>(titleId), CStr(L" "));
    for (const SRow& row : rows) {
        // A fresh stream for each row keeps one row's precision from reaching the next. Precision
        // counts significant digits here, so 13.99 with 3 digits prints as "14".
        std::wostringstream text;
        text.precision(row.digits);
        text << row.value;
        table.AddRow(static_cast<int>(row.nameId), CStr(text.str().c_str()));
    }
}

CStr RelativePressureLabel()
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(GasRelativePressure_T::Instance()), false);
}

CStr ThicknessFormulaText(const Equation& equation)
{
    std::wostringstream out;
    // The cast guards against a type code that doesn't fit the object's class: it then gives null,
    // nothing is written and the text stays empty.
    switch (equation.GetType()) {
    case CThicknessFunction::Halsey:
        if (const auto* e = dynamic_cast<const HalseyEquation*>(&equation))
            HalseyEquation::WriteFormula(out, *e);
        break;
    case CThicknessFunction::HarkinsJura:
        if (const auto* e = dynamic_cast<const HarkinsEquation*>(&equation))
            HarkinsEquation::WriteFormula(out, *e);
        break;
    case CThicknessFunction::CarbonBlack:
        if (const auto* e = dynamic_cast<const CCarbonEquation*>(&equation))
            CCarbonEquation::WriteFormula(out, *e);
        break;
    case CThicknessFunction::BroekhoffDeBoer:
        if (const auto* e = dynamic_cast<const BroekhoffDeBoerEquation*>(&equation))
            BroekhoffDeBoerEquation::WriteFormula(out, *e);
        break;
    case CThicknessFunction::UserTable:
        if (const auto* e = dynamic_cast<const UserDefinedEquation*>(&equation))
            UserDefinedEquation::WriteFormula(out, *e);
        break;
    case CThicknessFunction::KrukJaroniecSayari:
        if (const auto* e = dynamic_cast<const KrukJaroniecSayariEquation*>(&equation))
            KrukJaroniecSayariEquation::WriteFormula(out, *e);
        break;
    }
    // The writers end the text with a null character: the text ends there.
    const std::wstring text = out.str();
    // If no null is found, find gives npos and substr takes the whole text.
    return CStr(text.substr(0, text.find(L'\0')).c_str());
}
