#pragma once
// Equation: a stored, named and editable thickness curve. Each report type that needs
// a thickness curve owns equations of the classes below inside its report options;
// the class fixes the curve's type, which a stored record never overrides.
//
// Stored record: version byte 4, a, b, c (f64), u16 type, CStr name. The user table
// replaces the body: u16 count, count 18-byte points, CStr name.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "calc/thickness/ThicknessFunction.h"
#include "core/data/DataContainer.h"
#include "core/text/Str.h"

class CReportParamTable;

class Equation : public CDataContainer, public CThicknessFunction {
public:
    ~Equation() override;

    // The type's default parameters; name and points stay.
    void SetDefaults() override { Reset(); }
    virtual void Reset();

    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override { return kVersion; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return false; }

    const CStr& GetName() const { return m_name; }
    void SetName(const CStr& name) { m_name = name; }

    // A title row, then the equation's parameters, into the report's table.
    virtual void WriteParameterTable(CReportParamTable& table) const = 0;
    // Restores the class's own type in the thickness curve.
    virtual void SetType() = 0;

    static constexpr std::uint8_t kVersion = 4;

protected:
    Equation(EType type, unsigned int nameId);
    Equation(const Equation&) = default;
    Equation& operator=(const Equation&) = default;

    // The title row and three number rows (string id, significant digits, value).
    struct SRow {
        unsigned int nameId;
        int digits;
        double value;
    };
    void WriteRows(CReportParamTable& table, unsigned int titleId, const SRow (&rows)[3]) const;

    CStr m_name;
};

// The label of the active relative-pressure unit, as the formula texts show it.
CStr RelativePressureLabel();
// The formula text of an equation by its type, without the terminating null.
CStr ThicknessFormulaText(const Equation& equation);
