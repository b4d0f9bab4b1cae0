/*
 * Writes the readings stored in the rows to their fields as text. Since the rows keep the plain
 * numbers, a change of units needs only another Refresh and no new readings.
 */
#include "operation/manual/gui/AllReadingsView.h"

#include "core/quantities/Formatter.h"
#include "core/text/Str.h"
#include "ui/fields/edit/VXStaticField.h"

CAllReadingsView::CAllReadingsView(CVXViewFrame* frame, unsigned templateId) : CVXFormView(frame, templateId) {}

CAllReadingsView::~CAllReadingsView() = default;

void CAllReadingsView::Refresh() {
    for (auto& [id, row] : rows) {
        // A row made by Row but not yet filled in has no formatter and is passed over; missing
        // fields are skipped one by one.
        if (!row.formatter) continue;
        if (row.valueField) row.valueField->SetText(row.formatter->Format(row.value).Trim());
        if (row.value2Field) row.value2Field->SetText(row.formatter->Format(row.value2).Trim());
        if (row.unitField)
            row.unitField->SetText(row.unitTextId != 0 ? CStr(static_cast<unsigned>(row.unitTextId))
                                                       : row.formatter->GetUnitsText());
    }
}

void CAllReadingsView::OnUnitChanged(const CUnitsType&, std::uint16_t) { Refresh(); }

void CAllReadingsView::OnUnitsChanged() { Refresh(); }

const CAllReadingsView::SReadingRow* CAllReadingsView::FindRow(std::uint16_t valueControl) const {
    // Uses find because the index operator would add an empty row.
    const auto found = rows.find(valueControl);
    return found == rows.end() ? nullptr : &found->second;
}
