#pragma once
// Small pieces every fit report's pages use: linking an item below the one before, unit
// labels filled into format texts, quantities made from base values, a graph's column of
// values, and a quantity's conversion into the user's display units taken once per page.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"

class CDataSetColumn;
class CReportDataItemBase;
class CReportModel;
class CUnitsType;
template <class T>
class TFormatter;

namespace NFitPages {

// Below `after` with the gap every fit page keeps; alone (links reset) without one.
void LinkBelowOrAlone(CReportDataItemBase& item, CReportDataItemBase* after);
// The label of the user's active unit of the type.
CStr UnitLabel(const CUnitsType& type);
// The format text of the id filled with the label.
CStr WithLabel(unsigned int formatId, const CStr& label);
// The pressure symbol of the user's notation alone ("p" or "P"): the unit type's second
// label (its first names the pair, "p, p°").
CStr PressureSymbol();
// The format text of the id filled with the pressure symbol and the label of the user's
// pressure unit: "log(p/mmHg)".
CStr WithPressureSymbolAndUnit(unsigned int formatId);
// A new data-set column of the model holding the values under the name.
CDataSetColumn* NewColumn(CReportModel& model, const CStr& name, const std::vector<double>& values);

// A quantity holding the base value.
template <class Q>
Q Quantity(double value)
{
    Q quantity;
    quantity.SetRawValue(value);
    return quantity;
}

// A quantity's conversion into the user's display units. The units differ by a factor
// (and at most an offset), so it is taken once per page: looking the active unit up for
// every point of a long isotherm costs more than the whole calculation.
class CDisplay {
public:
    explicit CDisplay(const TFormatter<double>& formatter);
    double operator()(double value) const { return m_offset + m_factor * value; }
    double Factor() const { return m_factor; }

private:
    double m_offset;
    double m_factor;
};

}  // namespace NFitPages
