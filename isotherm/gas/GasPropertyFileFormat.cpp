// Writing a gas property file: tab-separated, CR LF line ends, numbers with
// 15 significant digits in the classic locale.
#include "isotherm/gas/GasPropertyFile.h"

#include <charconv>
#include <cmath>

#include "isotherm/gas/GasPropertyData.h"

namespace NGasPropertyFile {
namespace {

constexpr const char* LineEnd = "\r\n";

class CTextBuilder {
public:
    // The shorter of fixed and exponent notation with 15 significant digits,
    // trailing zeros dropped -- printf's "%.15g" in the classic locale.
    void Number(double value)
    {
        if (!std::isfinite(value)) {
            m_finite = false;
            return;
        }
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
        m_text.append(buffer, result.ptr);
        // Rounded to 15 digits a value next to the largest double reads back as
        // out of range: such a file could not be read.
        double back = 0;
        if (std::from_chars(buffer, result.ptr, back).ec != std::errc())
            m_finite = false;
        m_last = back;
    }
    // The last number as the file gives it back.
    double LastWritten() const { return m_last; }
    void Integer(int value)
    {
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_text.append(buffer, result.ptr);
    }
    void Text(const char* text) { m_text += text; }
    void Tab() { m_text += '\t'; }

    bool AllFinite() const { return m_finite; }
    std::string Take() { return std::move(m_text); }

private:
    std::string m_text;
    bool m_finite = true;
    double m_last = 0;
};

// The key, then a value per temperature; 0 stands for one the vector lacks.
// False when the values as written do not increase strictly.
bool KeyedRow(CTextBuilder& out, const char* key, const CNumVector<double>& values, unsigned n)
{
    out.Text(key);
    bool increasing = true;
    for (unsigned i = 0; i < n; ++i) {
        const double previous = out.LastWritten();
        out.Tab();
        out.Number(i < values.GetCount() ? values[i] : 0.0);
        if (i > 0 && !(out.LastWritten() > previous))
            increasing = false;
    }
    out.Text(LineEnd);
    return increasing;
}

void RealConstant(CTextBuilder& out, const char* key, double value)
{
    out.Text(key);
    out.Tab();
    out.Number(value);
    out.Text(LineEnd);
}

void IntegerConstant(CTextBuilder& out, const char* key, int value)
{
    out.Text(key);
    out.Tab();
    out.Integer(value);
    out.Text(LineEnd);
}

}  // namespace

std::optional<std::string> Format(const SGasPropertyData& data)
{
    CTextBuilder out;
    out.Text("FPIv");
    out.Integer(CurrentVersion);
    out.Text(LineEnd);
    IntegerConstant(out, "number_of_atoms", data.numberOfAtoms);
    RealConstant(out, "MW", data.molecularWeight);
    RealConstant(out, "MFC", data.mfcFactor);
    IntegerConstant(out, "Kalrez", data.kalrez != 0 ? 1 : 0);
    RealConstant(out, "HSD", data.hardSphereDiameter);
    RealConstant(out, "TC", data.thermalConductivity);
    RealConstant(out, "specific_heat_capacity", data.specificHeatCapacity);
    RealConstant(out, "Tcrit", data.criticalTemperature);
    RealConstant(out, "Pcrit", data.criticalPressure);
    RealConstant(out, "Ttrip", data.triplePointTemperature);
    RealConstant(out, "Ptrip", data.triplePointPressure);

    const unsigned n = data.temperatures.GetCount();
    // Axes must increase strictly as written, or the file would not read back:
    // two values that differ only past the 15th digit become one.
    bool axesIncrease = KeyedRow(out, "temperature", data.temperatures, n);
    KeyedRow(out, "psat", data.psat, n);
    KeyedRow(out, "psub", data.psub, n);
    KeyedRow(out, "gamma", data.gamma, n);
    KeyedRow(out, "vliquid", data.vliquid, n);

    // Row 0 (pressure 0, Z = 1) is implied by every file.
    double previousPressure = 0;
    for (unsigned r = 1; r < data.pressures.GetCount(); ++r) {
        out.Number(data.pressures[r]);
        if (!(out.LastWritten() > previousPressure))
            axesIncrease = false;
        previousPressure = out.LastWritten();
        const bool hasRow = r < data.z.GetRows();
        for (unsigned c = 0; c < n; ++c) {
            out.Tab();
            out.Number(hasRow && c < data.z.GetColumns() ? data.z.At(r, c) : -1.0);
        }
        out.Text(LineEnd);
    }
    if (!out.AllFinite() || !axesIncrease)
        return std::nullopt;
    return out.Take();
}

}  // namespace NGasPropertyFile
