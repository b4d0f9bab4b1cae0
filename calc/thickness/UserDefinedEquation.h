#pragma once
// UserDefinedEquation: a thickness curve given as a table of (P/Po, t) points, kept in
// the order the table editor gives them. Every point operation ends by rebuilding the
// interpolation; out-of-range indices are ignored.

#include <iosfwd>

#include "calc/thickness/Equation.h"
#include "core/data/DynamicTable.h"

class CVXPoint;

class UserDefinedEquation : public Equation {
public:
    UserDefinedEquation();

    // Name string 5049, then one (0, 0) point appended to those there.
    void Reset() override;

    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    void WriteParameterTable(CReportParamTable& table) const override;
    void SetType() override { CThicknessFunction::SetType(UserTable); }
    static std::wostream& WriteFormula(std::wostream& out, const UserDefinedEquation& equation);

    void AppendPoint(double pressure, double thickness);
    // Only for 0 <= index < count; appending is AppendPoint's job.
    void InsertPoint(double pressure, double thickness, int index);
    void DeletePoint(int index);
    void ClearPoints();
    void SetPressureAt(double value, int index);
    void SetThicknessAt(double value, int index);
    // One point per stored point, in order (at most the table's 65,535).
    void GetPoints(TDynamicTable<CVXPoint>& points) const;

    // Most points a stored record holds (its count is 16 bits).
    static constexpr unsigned kMaxStoredPoints = 0xFFFF;
    static constexpr std::size_t kPointSize = 18;

private:
    unsigned StoredPointCount() const;
};
