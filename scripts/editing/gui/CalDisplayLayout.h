#pragma once
// The calibration-data display's rows on its dialog: the places of a row's five controls
// (its layout record, in the dialog's client coordinates) are taken once from the dialog
// as its template lays it out; closing a gap moves a shown row's controls to the places
// of the row above it. The dialog's buttons reach the display through click handlers.

#include <cstdint>

#include "scripts/editing/CalDisplayRows.h"
#include "ui/fields/VXField.h"

class CVXBaseView;

// The window rectangle of each of the row's five controls, in the dialog's client
// coordinates; a control the dialog does not have leaves its rectangle as it was.
void CollectCalRowRects(const CVXBaseView& dialog, SCalRowLayout& layout, const SCalRowDesc& row);

// Moves the row's four items and its further item to the layout record's rectangles
// and repaints them.
void MoveCalRow(const CVXBaseView& dialog, const SCalRowLayout& layout, const SCalRowDesc& row);

// Registers the display's handler of a click (event kind 1) on the field's control.
template <class Listener, class Owner, class Result>
void RegisterCalDisplayClick(CVXField& field, Listener* display, Result (Owner::*handler)(zEvent*))
{
    const auto id = static_cast<std::uint32_t>(field.GetControlId());
    field.AddClickHandler(display, handler, id, id);
}
