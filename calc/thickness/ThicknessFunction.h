#pragma once
// CThicknessFunction: the statistical-thickness curve t(P/Po) in ångströms, by one
// of five closed-form equations or by interpolation in a user table of (P/Po, t)
// points. Every reduction that needs a film thickness evaluates it through Evaluate.
// 0 and -1 are its only "no thickness" answers; callers treat both as outside their
// thickness ranges.

#include <iosfwd>
#include <string_view>

#include "isotherm/numeric/InterpolationTable.h"
#include "isotherm/numeric/NumVector.h"

namespace pugi {
class xml_node;
}  // namespace pugi

class CStr;
class CXmlElementWriter;

class CThicknessFunction {
public:
    enum EType : int {
        Halsey = 0,
        HarkinsJura = 1,
        CarbonBlack = 2,
        BroekhoffDeBoer = 3,
        UserTable = 4,
        KrukJaroniecSayari = 5,
    };
    static constexpr int TypeCount = 6;

    // The three equation parameters a, b and c.
    enum EField : int { Param0 = 0, Param1 = 1, Param2 = 2 };

    explicit CThicknessFunction(EType type);

    // a, b, c from the type's defaults; a user table rebuilds its interpolation instead.
    void SetDefaultParameters();

    // The thickness at relative pressure x (0 or -1 where the curve gives none).
    double Evaluate(double x) const;

    // False for an unknown type and for a user table with fewer than two points.
    bool IsValid() const;

    // Copies both vectors, then rebuilds the interpolation.
    void SetPoints(const CNumVector<double>& pressures, const CNumVector<double>& thicknesses);
    // Every change of the points ends here. Fewer than two points empty the
    // interpolation, so that a shrunken table never answers from its old points.
    void RebuildInterpolation();

    // Appends the "thicknessCurve" element to parent.
    void WriteXml(CXmlElementWriter& writer, pugi::xml_node parent) const;

    EType GetType() const { return m_type; }
    void SetType(EType type) { m_type = type; }

    double GetParam(EField field) const;
    void SetParam(EField field, double value);

    const CNumVector<double>& GetPressures() const { return m_pressures; }
    const CNumVector<double>& GetThicknesses() const { return m_thicknesses; }
    // Direct access for the point operations of the stored equations; they call
    // RebuildInterpolation after changing the points.
    CNumVector<double>& Pressures() { return m_pressures; }
    CNumVector<double>& Thicknesses() { return m_thicknesses; }

    double a = 0.0;
    double b = 0.0;
    double c = 0.0;

private:
    // The reflection description reads the type member in place.
    friend void RegisterThicknessDescriptions();

    CNumVector<double> m_pressures;
    CNumVector<double> m_thicknesses;
    EType m_type;
    CInterpolationTable m_interpolation{CInterpolationTable::Spline};
};

// Display texts of the type and the parameter names (3433 for an unknown value).
CStr ThicknessTypeText(int type);
CStr ThicknessFieldText(int field);
// The same texts for the reflection descriptions' enumeration members.
CStr EnumDisplayText(CThicknessFunction::EType type);
CStr EnumDisplayText(CThicknessFunction::EField field);

// The type's name, also its XML type text; "" for an unknown type.
std::string_view ThicknessEquationName(int type);

// Appends the "thicknessEquation" selection list with type selected.
void WriteThicknessEquationList(CXmlElementWriter& writer, pugi::xml_node parent, int type);

// The stored form of a selected type: u16 little-endian. Reading keeps target for a
// value above 5; a stream with no bytes left counts as 0.
void ReadThicknessType(std::istream& in, CThicknessFunction::EType& target);
void WriteThicknessType(std::ostream& out, CThicknessFunction::EType type);
