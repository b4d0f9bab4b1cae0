/*
 * Computes film thickness from relative pressure, by a closed formula or from a table of points,
 * and writes the curve as XML and its type as a stored number. The type selects the branch in
 * Evaluate and also indexes the tables of names, defaults and text ids, so these must keep the
 * order of EType. Closed forms use only a, b and c; a user table uses the points and the
 * interpolation built from them, which must be rebuilt after each change of the points. Type
 * numbers from outside are range-checked before they index a table.
 */
#include "calc/thickness/ThicknessFunction.h"

#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>
#include <pugixml.hpp>
#include <string>

#include "calc/thickness/ThicknessTexts.h"
#include "core/io/BinaryIO.h"
#include "core/text/Str.h"
#include "core/xml/XmlElementWriter.h"

namespace {

struct STypeRow {
    const char* name;  // name table, also the XML type text
    const char* listId;
    double a, b, c;
};

// Rows stand in EType order. The zeros of "Reference" are never applied, since
// SetDefaultParameters leaves earlier for a user table.
constexpr STypeRow kTypes[CThicknessFunction::TypeCount] = {
    {"Halsey", "hal", -5.0, 3.54, 0.333},
    {"Harkins-Jura", "hj", 13.99, 0.034, 0.5},
    {"carbon-black-stsa", "cbs", 0.88, 6.45, 2.98},
    {"broekhoff-de-boer", "bdb", -16.11, 0.1682, -0.1137},
    {"Reference", "ref", 0.0, 0.0, 0.0},
    {"Kruk-Jaroniec-Sayari", "kjs", 60.65, 0.03071, 0.3968},
};

// Order of the items of the "thicknessEquation" selection list.
constexpr int kListOrder[] = {4, 5, 0, 1, 3, 2};

// This must hold before a type is used as an index into kTypes.
bool IsKnownType(int type) { return type >= 0 && type < CThicknessFunction::TypeCount; }

// Below this relative pressure the logarithmic curves give no thickness.
constexpr double kSmallestPressure = 1e-10;
// A user table answers within this distance of its end pressures.
constexpr double kTableTolerance = 1e-7;

// Newton's method on (L - b e^(ct)) t^2 - a from `t`; false when it does not converge.
bool SolveBroekhoffDeBoer(double a, double b, double c, double L, double& t)
{
    constexpr int kMaxSteps = 10000;
    constexpr double kResidual = 1e-6;
    constexpr double kRunaway = 1e6;
    bool failed = false;
    int steps = 0;
    while (!failed) {
        if (std::fabs(t) > kRunaway)
            failed = true;
        const double e = std::exp(c * t);
        // The root is the t at which L = a / t^2 + b e^(ct), multiplied out by t^2 so that nothing
        // is divided by t.
        const double f = (L - b * e) * t * t - a;
        if (std::fabs(f) < kResidual)
            break;
        // This is the derivative of f in t: 2tL from the first term, and -b t e (ct + 2) from the
        // product of t^2 and e^(ct).
        const double derivative = 2.0 * t * L - b * t * e * (c * t + 2.0);
        if (derivative == 0.0)
            failed = true;
        // After a failure the step is still taken and the loop ends at its next test, so t has no
        // meaning when the result is false.
        t -= f / derivative;
        if (++steps >= kMaxSteps)
            failed = true;
    }
    return !failed;
}

double EvaluateBroekhoffDeBoer(double a, double b, double c, double x)
{
    // Lower pressures are held at 1e-10, where L is -10, so the logarithm also stays finite at 0.
    const double L = x > kSmallestPressure ? std::log10(x) : std::log10(kSmallestPressure);
    if (-a < 0.0)
        return -1.0;
    // The far start is tried only when the near one fails, and it begins afresh rather than from
    // where the first search ended.
    for (double start : {5.0, 1000.0}) {
        double t = start;
        if (SolveBroekhoffDeBoer(a, b, c, L, t))
            return t;
    }
    return -1.0;
}

}  // namespace

CThicknessFunction::CThicknessFunction(EType type) : m_type(type)
{
    // All members exist by now, so a user table can rebuild its interpolation here; with no points
    // yet it is simply emptied.
    SetDefaultParameters();
}

void CThicknessFunction::SetDefaultParameters()
{
    if (m_type == UserTable) {
        RebuildInterpolation();
        return;
    }
    // An unknown type keeps its parameters, which are zero in a new object.
    if (!IsKnownType(m_type))
        return;
    const STypeRow& row = kTypes[m_type];
    a = row.a;
    b = row.b;
    c = row.c;
}

double CThicknessFunction::Evaluate(double x) const
{
    switch (m_type) {
    case Halsey:
        // With the defaults, a and ln(x) are both negative below x = 1, so their ratio is positive
        // and can take a fractional power. At x = 0.5 it is -5 / -0.693 = 7.21, and 3.54 *
        // 7.21^0.333 gives about 6.84.
        return x >= kSmallestPressure ? b * std::pow(a / std::log(x), c) : 0.0;
    case HarkinsJura:
    case KrukJaroniecSayari:
        // The two types share the formula and differ only in parameters. Harkins-Jura at x = 0.5
        // gives (13.99 / 0.335)^0.5, about 6.46.
        return x >= kSmallestPressure ? std::pow(a / (b - std::log10(x)), c) : 0.0;
    case CarbonBlack:
        // The polynomial needs no lower limit: at x = 0 it gives c, by default 2.98.
        return (a * x) * x + b * x + c;
    case BroekhoffDeBoer:
        return EvaluateBroekhoffDeBoer(a, b, c, x);
    case UserTable: {
        // An empty interpolation (fewer than two points) has no curve to answer from.
        if (m_interpolation.GetCount() == 0 || m_pressures.IsEmpty())
            return -1.0;
        const double first = m_pressures[0];
        const double last = m_pressures[m_pressures.GetCount() - 1];
        // The end points bound the range, so the points are expected in ascending pressure;
        // SetPoints does not sort them. A table from 0.1 to 0.9 still answers at 0.90000005 but
        // gives -1 at 0.9001.
        if (x - first < -kTableTolerance || x - last > kTableTolerance)
            return -1.0;
        return m_interpolation.Evaluate(x);
    }
    }
    return 0.0;
}

bool CThicknessFunction::IsValid() const
{
    if (!IsKnownType(m_type))
        return false;
    if (m_type == UserTable)
        return m_interpolation.GetCount() >= 1;
    return true;
}

void CThicknessFunction::SetPoints(const CNumVector<double>& pressures, const CNumVector<double>& thicknesses)
{
    m_pressures = pressures;
    m_thicknesses = thicknesses;
    RebuildInterpolation();
}

void CThicknessFunction::RebuildInterpolation()
{
    // The interpolation must never outlive the points it came from: with fewer than
    // two points it is emptied rather than left as it was.
    if (m_pressures.GetCount() >= 2 && m_thicknesses.GetCount() >= 2)
        m_interpolation.SetData(m_pressures, m_thicknesses);
    else
        m_interpolation.SetData(0, nullptr, nullptr);
}

double CThicknessFunction::GetParam(EField field) const
{
    switch (field) {
    case Param0:
        return a;
    case Param1:
        return b;
    case Param2:
        return c;
    }
    return 0.0;
}

void CThicknessFunction::SetParam(EField field, double value)
{
    switch (field) {
    case Param0:
        a = value;
        break;
    case Param1:
        b = value;
        break;
    case Param2:
        c = value;
        break;
    }
}

void CThicknessFunction::WriteXml(CXmlElementWriter& /*writer*/, pugi::xml_node parent) const
{
    if (!parent)
        return;
    pugi::xml_node curve = parent.append_child("thicknessCurve");
    curve.append_child("type").text().set(std::string(ThicknessEquationName(m_type)).c_str());
    if (m_type == UserTable) {
        // The shorter length is used, so a value without a partner is left out.
        const unsigned n = std::min(m_pressures.GetCount(), m_thicknesses.GetCount());
        for (unsigned i = 0; i < n; ++i) {
            pugi::xml_node point = curve.append_child("point");
            point.append_child("relativePressure").text().set(FormatXmlNumber(m_pressures[i]).c_str());
            point.append_child("thickness").text().set(FormatXmlNumber(m_thicknesses[i]).c_str());
        }
        return;
    }
    // Values and element names are matched by position, so the two arrays must change together.
    const double params[] = {a, b, c};
    const char* names[] = {"param0", "param1", "param2"};
    for (int i = 0; i < 3; ++i) {
        pugi::xml_node param = curve.append_child(names[i]);
        param.append_child("type").text().set("float");
        param.append_child("value").text().set(FormatXmlNumber(params[i]).c_str());
    }
}

CStr ThicknessTypeText(int type)
{
    // The ids follow the order of EType, as kTypes does.
    static constexpr unsigned int kIds[CThicknessFunction::TypeCount] = {
        thickness_text::HalseyTitle,   thickness_text::HarkinsJuraTitle,  thickness_text::CarbonBlackTitle,
        thickness_text::BdbTitle,      thickness_text::ReferenceTitle,    thickness_text::KjsTitle,
    };
    return CStr(IsKnownType(type) ? kIds[type] : thickness_text::NoneText);
}

CStr ThicknessFieldText(int field)
{
    if (field < 0 || field > 2)
        return CStr(thickness_text::NoneText);
    // The text is a space, the digit and a null, so field 1 adds " 1" to the label.
    const wchar_t digit[] = {L' ', static_cast<wchar_t>(L'0' + field), L'\0'};
    return CStr(thickness_text::ParameterLabel) + digit;
}

CStr EnumDisplayText(CThicknessFunction::EType type) { return ThicknessTypeText(type); }
CStr EnumDisplayText(CThicknessFunction::EField field) { return ThicknessFieldText(field); }

std::string_view ThicknessEquationName(int type)
{
    return IsKnownType(type) ? std::string_view(kTypes[type].name) : std::string_view();
}

void WriteThicknessEquationList(CXmlElementWriter& writer, pugi::xml_node parent, int type)
{
    pugi::xml_node list = writer.AddSelectList(parent, "thicknessEquation");
    if (!list)
        return;
    // The items are indices into kTypes, so the user table comes first and carbon black last. A
    // type that matches none leaves every item unselected.
    for (int item : kListOrder)
        writer.AddSelectItem(list, kTypes[item].listId, kTypes[item].name, item == type);
}

void ReadThicknessType(std::istream& in, CThicknessFunction::EType& target)
{
    std::uint16_t value = 0;
    ReadLE(in, value);  // nothing left reads as 0
    // A stored 5 is taken, while a 7 leaves the target as the caller set it.
    if (value < CThicknessFunction::TypeCount)
        target = static_cast<CThicknessFunction::EType>(value);
}

void WriteThicknessType(std::ostream& out, CThicknessFunction::EType type)
{
    // Only the low 16 bits are kept: -1 is stored as 65535, which ReadThicknessType passes over.
    WriteLE(out, static_cast<std::uint16_t>(static_cast<std::uint32_t>(type) & 0xFFFFu));
}
