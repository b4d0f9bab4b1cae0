#pragma once
// CAllReadingsView: a form of reading rows, each a value, a second value and a unit label
// shown through a quantity type's formatter, formatted again whenever the user's units
// change.

#include <cstdint>
#include <map>

#include "core/units/BaseUnitsNotify.h"
#include "ui/frames/VXFormView.h"

class CVXStaticField;
template <class T>
class TFormatter;

class CAllReadingsView : public CVXFormView, public CBaseUnitsNotify {
public:
    struct SReadingRow {
        CVXStaticField* valueField = nullptr;
        CVXStaticField* value2Field = nullptr;
        CVXStaticField* unitField = nullptr;
        double value = 0.0;
        double value2 = 0.0;
        TFormatter<double>* formatter = nullptr;
        std::uint16_t unitTextId = 0;  // 0: the formatter's unit label
    };

    CAllReadingsView(CVXViewFrame* frame, unsigned templateId);
    ~CAllReadingsView() override;

    // Every row's texts in the active units, in the order of the value control ids.
    void Refresh();
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

    // The row of the value control; null when there is none.
    const SReadingRow* FindRow(std::uint16_t valueControl) const;

protected:
    // The row of the value control, made empty when missing.
    SReadingRow& Row(std::uint16_t valueControl) { return rows[valueControl]; }

    std::map<std::uint16_t, SReadingRow> rows;
};
