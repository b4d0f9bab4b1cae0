/*
 * Shows the dosing rows of the block as list lines and turns button clicks and list events into
 * changes to those rows. The constructor builds the table or the plain layout, asks for the lock
 * state and then fills the list. From then on m_selection links the handlers: it holds a list
 * index, and an index equal to the row count means the blank line after the last row. Add and Edit
 * run a row dialog and then test the pressure against the neighbouring rows, Add through
 * FindInsertIndex and Edit through CheckRowOrder. After a change the lines are rewritten first and
 * the selection and buttons set afterwards.
 */
#include "conditions/gui/GasAdsDoseOptEditor.h"

#include <memory>

#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/ConditionPageFields.h"
#include "conditions/gui/GasAdsDoseOptEntryDlg.h"
#include "core/log/LogMessage.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "resources/ResourceModule.h"
#include "storage/hub/CodeRequest.h"
#include "storage/options/SubsetOptions.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/lists/VXListBoxField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

namespace {
constexpr std::int32_t kFlagTableLayout = 1041;
constexpr int kLowPressureSwitch = 11635;
// The fields of this page follow the lock with this mask.
constexpr std::uint16_t kMask = 5;
// Stands after the last row so that the place behind the table can be selected too; its index
// equals the row count, which the handlers read as "no row here".
const CStr kClosingLine(u" ");

bool RunEntryDialog(CGasAdsDoseOptEntry& row, CGasAdsDoseOptEditor& page, unsigned int titleId, bool firstRow,
                    bool absolute)
{
    CGasAdsDoseOptEntryDlg dialog(row, &page, firstRow, absolute, titleId, page.GetWnd());
    return dialog.RunModal();
}

// The static lives inside the function, so it is set up on first use and shared by all pages; a
// replaced runner stays in force until SetRowDialogRunner is called again.
CGasAdsDoseOptEditor::RowDialogRunner& CurrentRowDialogRunner()
{
    static CGasAdsDoseOptEditor::RowDialogRunner runner = &RunEntryDialog;
    return runner;
}

// Two pressures are the same when the report format shows them alike.
bool SameText(double a, double b)
{
    // The relative format is used in absolute mode as well, because the values passed in are the
    // rows' stored pressures and not the figures on display.
    const TFormatter<double>& format = DPressureRel::StaticFormatter();
    return format.FormatSecond(a) == format.FormatSecond(b);
}

// Compares the stored values exactly, unlike SameText, so an edit too small to show in the list
// still counts as a change.
bool SameDoseRow(const CGasAdsDoseOptEntry& a, const CGasAdsDoseOptEntry& b)
{
    return a.Pressure.GetValue() == b.Pressure.GetValue() && a.DoseType == b.DoseType &&
           a.DoseAmount.GetValue() == b.DoseAmount.GetValue() && a.DosePercent == b.DosePercent;
}
}  // namespace

void CGasAdsDoseOptEditor::SetRowDialogRunner(RowDialogRunner runner)
{
    // A null runner brings back the page's own modal dialog, so CurrentRowDialogRunner never
    // yields null.
    CurrentRowDialogRunner() = runner ? runner : &RunEntryDialog;
}

CGasAdsDoseOptEditor::CGasAdsDoseOptEditor(unsigned int templateId, CGasAdsDoseOpt& block,
                                           const CSubsetOptions& flags, CVXViewFrame* frame, Hub* hub,
                                           const CFileSpec& file, bool absolute)
    : CVXIEditor(templateId, frame, &block, hub, file), m_block(block), m_absolute(absolute)
{
    if (flags.GetFlag(kFlagTableLayout))
        AddTableFields();
    else
        AddSimpleFields();
    if (HasControl(kLowPressureSwitch))
        AddLowPressureFields();
    // Has to follow the calls that add fields, since it sets up the fields the page holds by then.
    InitFields();
    // Pressure and dose line up under their headings; the dose's column starts beyond the
    // widest pressure with its unit and leaves room for the dose with its own.
    if (m_list)
        m_list->SetTabStops({0, 74});

    CodeRequest request(0, CodeRequest::kAskLockMask);
    RequestHolders(request);
    const std::uint16_t state = request.GetMask();
    // State 1 locks the page in any case, state 2 only where the model lacks kFlagNarrowLock.
    // m_readOnly must be set before FillList below, because UpdateButtons would otherwise switch
    // Add and Clear on again after the lock.
    if (state == 1 || (state == 2 && !flags.GetFlag(kFlagNarrowLock))) {
        m_readOnly = true;
        NotifySubEditors(kMask, true);
    }
    UpdateHeadings(true, true);
    FillList();
}

CGasAdsDoseOptEditor::~CGasAdsDoseOptEditor() = default;

// Asks the dialog template rather than the window, so it can be used before any field exists; an
// unknown template counts as having no controls.
bool CGasAdsDoseOptEditor::HasControl(int controlId) const
{
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

// The page takes over the raw pointer, so callers must not delete the field; they go on with the
// returned pointer, which is tested for null before the field is tied to the lock mask.
template <class Field>
Field* CGasAdsDoseOptEditor::AddRegistered(Field* field, std::uint16_t mask)
{
    Field* added = AddField(std::unique_ptr<Field>(field));
    if (added)
        AddNotifiedField(added, mask);
    return added;
}

void CGasAdsDoseOptEditor::AddTableFields()
{
    m_add = AddRegistered(new CVXButtonField(kAddButton), kMask);
    m_edit = AddRegistered(new CVXButtonField(kEditButton), kMask);
    m_clear = AddRegistered(new CVXButtonField(kClearButton), kMask);
    m_delete = AddRegistered(new CVXButtonField(kDeleteButton), kMask);
    m_list = AddRegistered(new CVXListBoxField(kList), kMask);
    if (m_add)
        m_add->AddClickHandler(this, &CGasAdsDoseOptEditor::OnAdd, kAddButton);
    if (m_edit)
        m_edit->AddClickHandler(this, &CGasAdsDoseOptEditor::OnEdit, kEditButton);
    if (m_clear)
        m_clear->AddClickHandler(this, &CGasAdsDoseOptEditor::OnClear, kClearButton);
    if (m_delete)
        m_delete->AddClickHandler(this, &CGasAdsDoseOptEditor::OnDelete, kDeleteButton);
    if (m_list) {
        m_list->AddSelChangeHandler(this, &CGasAdsDoseOptEditor::OnListSelect, kList);
        m_list->AddDoubleClickHandler(this, &CGasAdsDoseOptEditor::OnListDoubleClick, kList);
    }
    for (int id : {kPressureHeading, kDoseHeading})
        if (HasControl(id))
            AddField(std::make_unique<CVXStaticField>(id));
}

// The first two numbers are open only while the check box before them is ticked; the last two have
// no switch and depend on the lock alone.
void CGasAdsDoseOptEditor::AddSimpleFields()
{
    const CUnitsTypeList adsorbed(GasAmountAdsorbed_T::Instance());
    if (HasControl(11621)) {
        auto* box = AddRegistered(new CVXCheckField(11621, &m_block.SimpleLayoutSwitch1), kMask);
        if (HasControl(11622))
            box->EnableWhenChecked(AddRegistered(NewRangedNumberField<double>(11622, &m_block.SimpleLayoutValue1, 7, 5,
                                                                              0, 11623, adsorbed, 0.00045, 2.23074),
                                                 kMask));
    }
    if (HasControl(11624)) {
        auto* box = AddRegistered(new CVXCheckField(11624, &m_block.SimpleLayoutSwitch2), kMask);
        if (HasControl(11625))
            box->EnableWhenChecked(AddRegistered(NewRangedNumberField<double>(11625, &m_block.SimpleLayoutValue2, 2, 6,
                                                                              0, 11626, adsorbed, 4.5e-05, 44.570159),
                                                 kMask));
    }
    if (HasControl(11627))
        AddRegistered(NewRangedNumberField<double>(11627, &m_block.SimpleLayoutValue3, 7, 4, 11630, 11631,
                                                   CUnitsTypeList(GasPressure_T::Instance()), 0.0, 760.0),
                      kMask);
    if (HasControl(11632))
        AddRegistered(NewRangedNumberField<double>(11632, &m_block.SimpleLayoutValue4, 3, 1, 11633, 11634,
                                                   CUnitsTypeList(), 0.0, 100.0),
                      kMask);
}

void CGasAdsDoseOptEditor::AddLowPressureFields()
{
    auto* box = AddRegistered(new CVXCheckField(kLowPressureSwitch, &m_block.LowPressureDoseOn), kMask);
    if (HasControl(11636))
        box->EnableWhenChecked(
            AddRegistered(NewRangedNumberField<double>(11636, &m_block.LowPressureDoseAmount, 7, 4, 11647, 11637,
                                                       CUnitsTypeList(GasAmountAdsorbed_T::Instance()), 0.01, 50.0),
                          kMask));
    if (HasControl(11640))
        box->EnableWhenChecked(AddRegistered(new CVXStaticField(11640), kMask));
    // The limits are only useful as a pair, so a template with just one of the two controls gets
    // neither field.
    if (!HasControl(11641) || !HasControl(11644))
        return;
    auto* lower = NewRangedNumberField<double>(11641, &m_block.LowPressureDoseLowerLimit, 6, 2, 11642, 11643,
                                               CUnitsTypeList(), 0.0, 999.0);
    auto* upper = NewRangedNumberField<double>(11644, &m_block.LowPressureDoseUpperLimit, 6, 2, 11645, 11646,
                                               CUnitsTypeList(), 0.0, 999.0);
    // The tie hands both fields to the page.
    new CVXMinMaxSubEditor<double>(this, lower, upper);
    // Only the lock registration is left to do here: AddRegistered would hand the fields to the
    // page a second time.
    for (CVXNumericEditField<double>* limit : {lower, upper}) {
        AddNotifiedField(limit, kMask);
        box->EnableWhenChecked(limit);
    }
}

// Passed on as a change of pressure unit: that redoes the pressure heading and the list lines in
// the new mode and leaves the dose heading alone.
void CGasAdsDoseOptEditor::SetAbsolutePressure(bool absolute)
{
    m_absolute = absolute;
    OnUnitChanged(GasPressureSym_T::Instance(), 0);
}

// The list is refilled whatever type has changed, which also moves m_selection back to the closing
// line.
void CGasAdsDoseOptEditor::OnUnitChanged(const CUnitsType& type, std::uint16_t)
{
    const bool pressure = type == GasPressureSym_T::Instance() || type == GasPressure_T::Instance();
    const bool dose = type == GasAmountAdsorbed_T::Instance();
    UpdateHeadings(pressure, dose);
    FillList();
}

void CGasAdsDoseOptEditor::OnUnitsChanged()
{
    UpdateHeadings(true, true);
    FillList();
}

// The quantities are made only to ask for their current unit text; a unit of mmHg gives the
// heading "(mmHg)". A layout without the heading controls is passed over.
void CGasAdsDoseOptEditor::UpdateHeadings(bool pressure, bool dose)
{
    const auto heading = [](const CStr& units) { return CStr(u"(") + units + CStr(u")"); };
    if (pressure) {
        const CStr units = m_absolute ? DPressureAbs().GetUnitText() : DPressureRel().GetUnitText();
        if (CVXField* field = FindField(kPressureHeading))
            field->SetText(heading(units));
    }
    if (dose) {
        if (CVXField* field = FindField(kDoseHeading))
            field->SetText(heading(DDoseIncrement().GetUnitText()));
    }
}

void CGasAdsDoseOptEditor::FillList()
{
    if (!m_list)
        return;
    // The table never stays empty: a default row is put into the block itself, not just into the
    // list, so opening the page on an empty block changes the block.
    if (m_block.GetRowCount() == 0)
        m_block.InsertRow(new CGasAdsDoseOptEntry, 0);
    WriteLines();
    // Points at the closing line, so Edit and Delete start switched off and an Add without a list
    // choice goes behind the last row.
    m_selection = m_block.GetRowCount();
    UpdateButtons();
}

// Rebuilds the lines from the block and leaves m_selection untouched; callers set the selection
// afterwards, as the old list content is gone.
void CGasAdsDoseOptEditor::WriteLines()
{
    if (!m_list)
        return;
    m_list->ResetContent();
    for (std::uint16_t i = 0; i < m_block.GetRowCount(); ++i)
        m_list->AddItem(m_block.GetRow(i)->GetListText(m_absolute));
    m_list->AddItem(kClosingLine);
}

void CGasAdsDoseOptEditor::UpdateButtons()
{
    // Tested first and on every call, because the handlers end here and would otherwise reopen
    // buttons on a locked page.
    if (m_readOnly) {
        for (CVXField* field : {static_cast<CVXField*>(m_add), static_cast<CVXField*>(m_edit),
                                static_cast<CVXField*>(m_delete), static_cast<CVXField*>(m_clear),
                                static_cast<CVXField*>(m_list)})
            if (field)
                field->Enable(false);
        return;
    }
    const std::uint16_t rows = m_block.GetRowCount();
    if (m_add)
        m_add->Enable(rows != CGasAdsDoseOpt::kMaxRows);
    // With 3 rows, selections 0 to 2 name a row and allow Edit and Delete; selection 3 is the
    // closing line and allows neither.
    if (m_edit)
        m_edit->Enable(m_selection < rows);
    if (m_delete)
        m_delete->Enable(m_selection < rows);
    if (m_clear)
        m_clear->Enable(rows > 0);
}

void CGasAdsDoseOptEditor::SelectInList(int index)
{
    if (m_list)
        m_list->SelectItem(index, true);
}

int CGasAdsDoseOptEditor::OnListSelect(zEvent*)
{
    if (m_list) {
        const int index = m_list->GetSelectedIndex();
        // An index of -1 means nothing is selected; the last known selection is then kept, as the
        // cast would turn -1 into 65535.
        if (index >= 0)
            m_selection = static_cast<std::uint16_t>(index);
    }
    UpdateButtons();
    return 1;
}

int CGasAdsDoseOptEditor::OnListDoubleClick(zEvent* event)
{
    const int index = m_list ? m_list->GetSelectedIndex() : -1;
    if (index < 0)
        return 1;
    m_selection = static_cast<std::uint16_t>(index);
    // A double click on a row edits it, one on the closing line adds a row.
    return m_selection < m_block.GetRowCount() ? OnEdit(event) : OnAdd(event);
}

bool CGasAdsDoseOptEditor::RunRowDialog(CGasAdsDoseOptEntry& row, unsigned int titleId, bool firstRow)
{
    return CurrentRowDialogRunner()(row, *this, titleId, firstRow, m_absolute);
}

// The selection decides which side of the turn the pressure belongs to, since one value may fit on
// both. Take 0.1, 0.5, 0.9, 0.4 with a rising count of 3 and a new pressure of 0.6: selection 1
// gives index 2, between 0.5 and 0.9, while selection 3 gives index 3, between 0.9 and 0.4.
bool CGasAdsDoseOptEditor::FindInsertIndex(double pressure, std::uint16_t& selection) const
{
    const std::uint16_t rows = m_block.GetRowCount();
    if (rows == 0) {
        selection = 0;
        return true;
    }
    const std::uint16_t rising = m_block.GetRisingRowCount();
    const auto at = [&](std::uint16_t i) { return m_block.GetRow(i)->Pressure.GetValue(); };
    std::uint16_t i = 0;
    if (selection < rising) {
        for (; i < rising; ++i) {
            if (SameText(at(i), pressure)) {
                selection = i;
                return false;
            }
            if (at(i) > pressure)
                break;
        }
    } else {
        // The falling side is searched from the peak, the last rising row, so that a pressure
        // showing the same as the peak is refused too.
        i = rising > 0 ? static_cast<std::uint16_t>(rising - 1) : 0;
        for (; i < rows; ++i) {
            if (SameText(at(i), pressure)) {
                selection = i;
                return false;
            }
            if (at(i) < pressure)
                break;
        }
        // The peak itself is lower than the new pressure, so the row goes behind the peak and not
        // before it: 1.0 added after 0.1, 0.5, 0.9 gets index 3 instead of 2.
        if (i < rising)
            i = rising;
    }
    selection = i;
    return true;
}

bool CGasAdsDoseOptEditor::CheckRowOrder(double pressure) const
{
    const std::uint16_t rows = m_block.GetRowCount();
    if (rows < 2)
        return true;
    const auto at = [&](std::uint16_t i) {
        // The selected row is judged by the pressure passed in, so m_selection must still name the
        // row being edited.
        return i == m_selection ? pressure : m_block.GetRow(i)->Pressure.GetValue();
    };
    // The first loop walks up the rising part and the second goes on down the falling part from
    // where it stopped. 0.1, 0.5, 0.3 ends at i = 3 and passes; with 0.4 added behind, i stops at
    // 3 of 4 and the order is refused. A table that only falls passes as well, because the first
    // loop may stop at once.
    std::uint16_t i = 1;
    while (i < rows && at(i - 1) < at(i) && !SameText(at(i - 1), at(i)))
        ++i;
    while (i < rows && !(at(i) > at(i - 1)) && !SameText(at(i - 1), at(i)))
        ++i;
    return i == rows;
}

int CGasAdsDoseOptEditor::OnAdd(zEvent*)
{
    auto row = std::make_unique<CGasAdsDoseOptEntry>();
    if (m_list && m_list->GetSelectedIndex() >= 0)
        m_selection = static_cast<std::uint16_t>(m_list->GetSelectedIndex());
    // A double click gets here without the button, so the button's state is asked before the
    // dialog opens.
    if (m_add && m_add->IsEnabled() && RunRowDialog(*row, kAddTitle, false)) {
        std::uint16_t selection = m_selection;
        if (FindInsertIndex(row->Pressure.GetValue(), selection)) {
            // From here the block owns the row; when no place is found, the row is deleted on
            // leaving the method.
            m_block.InsertRow(row.release(), selection);
            WriteLines();
            // Moves to the line behind the new row, so several rows can be added in sequence: a
            // row put in at 2 leaves the selection at 3.
            m_selection = static_cast<std::uint16_t>(selection + 1);
            SetModified(true);
        } else {
            m_selection = selection;
        }
        SelectInList(m_selection);
    }
    UpdateButtons();
    return 1;
}

int CGasAdsDoseOptEditor::OnEdit(zEvent*)
{
    // The dialog works on the block's own row, so the old values are copied first for the
    // comparison and for putting them back.
    CGasAdsDoseOpt before(m_block);
    if (m_list && m_list->GetSelectedIndex() >= 0)
        m_selection = static_cast<std::uint16_t>(m_list->GetSelectedIndex());
    const std::uint16_t s = m_selection;
    if (m_edit && m_edit->IsEnabled() && s < m_block.GetRowCount()) {
        CGasAdsDoseOptEntry& row = *m_block.GetRow(s);
        if (RunRowDialog(row, kEditTitle, s == 0)) {
            if (CheckRowOrder(row.Pressure.GetValue())) {
                // OK on a row left as it was changes nothing.
                if (!SameDoseRow(row, *before.GetRow(s))) {
                    WriteLines();
                    SelectInList(s);
                    SetModified(true);
                }
                UpdateButtons();
                return 1;
            }
            CLogMessage().Warning(kOrderWarning);
        }
    }
    // Not run, cancelled or refused: the row gets back every value it had.
    if (s < m_block.GetRowCount() && s < before.GetRowCount())
        *m_block.GetRow(s) = *before.GetRow(s);
    UpdateButtons();
    return 1;
}

int CGasAdsDoseOptEditor::OnDelete(zEvent*)
{
    if (m_list && m_list->GetSelectedIndex() >= 0)
        m_selection = static_cast<std::uint16_t>(m_list->GetSelectedIndex());
    std::uint16_t s = m_selection;
    if (s >= m_block.GetRowCount())
        return 0;
    if (m_block.GetRowCount() == 1) {
        CLogMessage().Warning(kLastRowWarning);
        return 0;
    }
    const double previous = s == 0 ? 0.0 : m_block.GetRow(static_cast<std::uint16_t>(s - 1))->Pressure.GetValue();
    // Without the deleted row its neighbours would meet, and two alike may not stand together.
    // Deleting 0.9 from 0.1, 0.5, 0.9, 0.5 therefore removes the second 0.5 too. The later row
    // goes first, which keeps index s valid.
    if (s + 1 < m_block.GetRowCount() &&
        SameText(m_block.GetRow(static_cast<std::uint16_t>(s + 1))->Pressure.GetValue(), previous)) {
        m_block.RemoveRow(static_cast<std::uint16_t>(s + 1));
    }
    m_block.RemoveRow(s);
    WriteLines();
    // When the end of the table was deleted, the selection steps back to the new last row;
    // otherwise s now names the row that moved up.
    if (s == m_block.GetRowCount() && s != 0)
        --s;
    m_selection = s;
    SelectInList(s);
    SetModified(true);
    UpdateButtons();
    return 1;
}

int CGasAdsDoseOptEditor::OnClear(zEvent*)
{
    CLogMessage question;
    question.AskYesNoDefaultNo(kClearQuestion);
    if (question.IsYes()) {
        m_block.ClearRows();
        // Clearing leaves one default row, the same state FillList gives an empty block, and the
        // selection goes to the closing line behind it.
        m_block.InsertRow(new CGasAdsDoseOptEntry, 0);
        WriteLines();
        m_selection = m_block.GetRowCount();
        SelectInList(m_selection);
        SetModified(true);
    }
    UpdateButtons();
    return 1;
}
