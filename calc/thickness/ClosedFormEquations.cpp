/*
 * Writes each thickness equation as a line of formula text and as a parameter table, both filled
 * from the parameters a, b and c of the equation. The constructors hand the type and name to the
 * base class. Two of the formulas share one shape and go through WriteLogPower, differing only in
 * their digits; the others are written out on their own. Each formula ends through End.
 */
#include "calc/thickness/ClosedFormEquations.h"

#include <ostream>

#include "calc/thickness/ThicknessTexts.h"

using namespace thickness_text;

namespace {

// The formula texts end with a null character, as the report tables expect them.
std::wostream& End(std::wostream& out)
{
    // The null is sent as a character, so it becomes part of the stream's text and counts in its
    // length.
    return out << L'\0';
}

std::wstring Label()
{
    return RelativePressureLabel().ToWide();
}

// "t = [ a / ( b - log(L) ) ] ^ c", with the significant digits of each number.
std::wostream& WriteLogPower(std::wostream& out, const Equation& e, int digitsA, int digitsB, int digitsC)
{
    // Precision stays set on a stream until it is changed, so it is set again before each number.
    // The caller's stream keeps the last one, digitsC.
    out << L"t = [ ";
    out.precision(digitsA);
    out << e.a << L" / ( ";
    out.precision(digitsB);
    out << e.b << L" - log(" << Label() << L") ) ] ^ ";
    out.precision(digitsC);
    out << e.c;
    return End(out);
}

}  // namespace

HalseyEquation::HalseyEquation() : Equation(Halsey, HalseyName) {}
HarkinsEquation::HarkinsEquation() : Equation(HarkinsJura, HarkinsJuraName) {}
CCarbonEquation::CCarbonEquation() : Equation(CarbonBlack, CarbonBlackName) {}
BroekhoffDeBoerEquation::BroekhoffDeBoerEquation() : Equation(BroekhoffDeBoer, BdbName) {}
KrukJaroniecSayariEquation::KrukJaroniecSayariEquation() : Equation(KrukJaroniecSayari, KjsName) {}

std::wostream& HalseyEquation::WriteFormula(std::wostream& out, const HalseyEquation& e)
{
    // In the default number format this means significant digits, not decimals: 3.54 is written in
    // full and -5.0 as "-5".
    out.precision(3);
    out << L"t = " << e.b << L" [ " << e.a << L" / ln(" << Label() << L") ] ^ " << e.c;
    return End(out);
}

std::wostream& HarkinsEquation::WriteFormula(std::wostream& out, const HarkinsEquation& e)
{
    return WriteLogPower(out, e, 4, 4, 3);
}

std::wostream& KrukJaroniecSayariEquation::WriteFormula(std::wostream& out, const KrukJaroniecSayariEquation& e)
{
    return WriteLogPower(out, e, 4, 5, 4);
}

// A quadratic in the relative pressure, with c as the constant term and a as the square's factor.
// For a = 1, b = 6 and c = 3, a pressure of 0.5 gives 3 + 3 + 0.25 = 6.25.
std::wostream& CCarbonEquation::WriteFormula(std::wostream& out, const CCarbonEquation& e)
{
    const std::wstring label = Label();
    out.precision(4);
    out << L"t = " << e.c << L" + " << e.b << L" (" << label << L") + " << e.a << L" (" << label << L")\u00B2";
    return End(out);
}

std::wostream& BroekhoffDeBoerEquation::WriteFormula(std::wostream& out, const BroekhoffDeBoerEquation& e)
{
    out.precision(4);
    // The sign of c comes from the number itself, so -0.1 reads "exp{ -0.1 t }".
    out << L"log(" << Label() << L") = " << e.a << L" / t\u00B2 + " << e.b << L" exp{ " << e.c << L" t }";
    return End(out);
}

void HalseyEquation::WriteParameterTable(CReportParamTable& table) const
{
    WriteRows(table, HalseyTable, {{RowA, 3, a}, {RowB, 3, b}, {RowExponent, 3, c}});
}

void BroekhoffDeBoerEquation::WriteParameterTable(CReportParamTable& table) const
{
    WriteRows(table, BdbTable, {{RowA, 3, a}, {RowB, 3, b}, {RowExponent, 3, c}});
}

void HarkinsEquation::WriteParameterTable(CReportParamTable& table) const
{
    WriteRows(table, HarkinsJuraTable, {{RowA, 4, a}, {RowHarkinsB, 4, b}, {RowExponent, 3, c}});
}

void KrukJaroniecSayariEquation::WriteParameterTable(CReportParamTable& table) const
{
    WriteRows(table, KjsTable, {{RowA, 4, a}, {RowHarkinsB, 3, b}, {RowExponent, 3, c}});
}

void CCarbonEquation::WriteParameterTable(CReportParamTable& table) const
{
    // The rows run c, b, a, in the order the formula shows them.
    WriteRows(table, CarbonBlackTable, {{RowCarbonC, 3, c}, {RowCarbonB, 4, b}, {RowCarbonA, 4, a}});
}
