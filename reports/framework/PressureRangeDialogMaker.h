#pragma once
// The report pressure-range dialogs are windows, which rank above the report types: the
// window side installs their maker at start-up and CReportType::EditPressureRange hands
// the dialog to it. Without the maker no dialog opens.

#include <cstdint>
#include <functional>

#include "core/text/Str.h"

class CPressureRange;
class CPressureTable;
class CVXBaseView;
class GAD;

// What one dialog edits. The dialog writes straight into these objects.
struct SPressureRangeDialogRequest {
    CVXBaseView* editor = nullptr;     // its window is the dialog's parent
    GAD* isotherm = nullptr;           // the sample's points; null: the range alone
    std::uint16_t reportNumber = 0;    // whose exclusions the points grid edits
    CStr title;
    CPressureRange* range = nullptr;
    CPressureTable* table = nullptr;   // the BET form's interpolation table, or null
    std::uint16_t* tableSwitch = nullptr;  // the table's switch, with the table only
};

struct SPressureRangeDialogMaker {
    // Whether the editor view has a window to parent the dialog.
    std::function<bool(CVXBaseView* editor)> hasWindow;
    // Builds the dialog the request asks for and runs it modally; true when it closed
    // with OK.
    std::function<bool(const SPressureRangeDialogRequest& request)> run;
    // Marks the editor view modified.
    std::function<void(CVXBaseView* editor)> markModified;

    bool IsComplete() const { return hasWindow && run && markModified; }
};

struct SPressureRangeDialogMakerTag;

// Downward hook: installed by the report types' window library (reports/framework/gui).
void SetPressureRangeDialogMaker(SPressureRangeDialogMaker maker);
const SPressureRangeDialogMaker& GetPressureRangeDialogMaker();

// Runs the dialog over the objects and keeps or undoes its changes: snapshots of the range
// (and the table, with the switch's value) before it; on Cancel they are restored, on OK the
// report's exclusions go back into the sample's collected points and the editor is marked
// modified; the snapshots are dropped either way. Nothing happens without a maker or when
// the editor has no window. CReportType::EditPressureRange calls it with the sample's
// isotherm.
void RunPressureRangeDialog(const SPressureRangeDialogRequest& request);
