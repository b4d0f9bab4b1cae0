/*
 * Adds the shared row-window fields to a dialog and binds each to a member of the caller's
 * SScrRowWindow by address, so that structure must outlive the dialog's fields. The number fields
 * are added before the check boxes and radio buttons that switch them, because the links need the
 * pointers AddField returns.
 */
#include "service/gui/ScrRowWindowFields.h"

#include <memory>

#include "service/items/ScrRowWindow.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace {

constexpr int kStep = 2000;
constexpr int kUseStart = 2001;
constexpr int kUseEnd = 2002;
constexpr int kStart = 2003;
constexpr int kEnd = 2004;
constexpr int kStartUnits = 2005;
constexpr int kEndUnits = 2006;
constexpr int kFirstMode = 2009;
constexpr int kLastMode = 2010;
constexpr int kFirstCount = 2011;
constexpr int kLastCount = 2012;
constexpr int kFirstUnits = 2013;
constexpr int kLastUnits = 2014;

}  // namespace

void ScrAddRowWindowFields(CVXFormDialog& dialog, SScrRowWindow& rows, int startWidth, int endWidth)
{
    // The step starts at 1, so a step of zero rows is outside the field's range.
    auto step = std::make_unique<CVXNumericEditField<std::uint16_t>>(kStep, &rows.step, 5, 0);
    step->SetRange(1, 10000);
    dialog.AddField(std::move(step));
    auto start = std::make_unique<CVXNumericEditField<double>>(kStart, &rows.startMinutes, startWidth, 2, 0, kStartUnits);
    start->SetRange(0.0, 10000.0);
    // The dialog takes ownership here; the plain pointer is kept just to link the field to its
    // check box below.
    CVXField* startField = dialog.AddField(std::move(start));
    auto end = std::make_unique<CVXNumericEditField<double>>(kEnd, &rows.endMinutes, endWidth, 2, 0, kEndUnits);
    end->SetRange(0.0, 10000.0);
    CVXField* endField = dialog.AddField(std::move(end));
    auto* useStart = dialog.AddField(std::make_unique<CVXCheckField>(kUseStart, &rows.useStart));
    auto* useEnd = dialog.AddField(std::make_unique<CVXCheckField>(kUseEnd, &rows.useEnd));
    // The links are made only when AddField returned a field.
    if (useStart)
        useStart->EnableWhenChecked(startField);
    if (useEnd)
        useEnd->EnableWhenChecked(endField);
    auto first = std::make_unique<CVXNumericEditField<std::uint16_t>>(kFirstCount, &rows.firstCount, 4, 0, 0, kFirstUnits);
    first->SetRange(1, 2000);
    CVXField* firstField = dialog.AddField(std::move(first));
    auto last = std::make_unique<CVXNumericEditField<std::uint16_t>>(kLastCount, &rows.lastCount, 4, 0, 0, kLastUnits);
    last->SetRange(1, 2000);
    CVXField* lastField = dialog.AddField(std::move(last));
    // One radio field covers the ids 2009 to 2010 and stores its choice in countMode. Selecting
    // 2009 enables the first count and 2010 the last count, so one of the two applies at a time.
    auto* mode = dialog.AddField(std::make_unique<CVXRadioField>(kFirstMode, kLastMode, &rows.countMode));
    if (mode) {
        mode->EnableWhenSelected(firstField, kFirstMode);
        mode->EnableWhenSelected(lastField, kLastMode);
    }
}

