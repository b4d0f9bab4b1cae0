/*
 * Builds the dialog for one summary variable on fields that point straight at the variable's own
 * members. The constructor takes the snapshot, adds the fields and ties each sub-editor field to
 * the chosen family; InitFields then lists the tables. Choosing a table hands the new column list
 * to both sub-editors. The chosen columns and statistics stay in the sub-editors until OK, when
 * StoreChoices writes them to the variable. The snapshot lives exactly as long as the editor
 * object.
 */
#include "service/gui/ScrRptSummaryVarEdit.h"

#include <functional>
#include <memory>

#include "core/log/LogMessage.h"
#include "service/gui/NoviceRpt1DStatSubEditor.h"
#include "service/gui/NoviceRpt2DStatSubEditor.h"
#include "service/gui/ScrEditorIds.h"
#include "service/stats/Scr1DStat.h"
#include "service/summary/ScrRptSummaryVar.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace {

constexpr int kTable = 1550;
constexpr int kSymbol = 2289;
constexpr int kLabel = 2291;
constexpr int kShow = 2290;
constexpr int kFamilyFirst = 2293;
constexpr int kFamilyLast = 2294;
constexpr unsigned int kNeedSymbol = 34801;
constexpr unsigned int kSpaceInSymbol = 34802;

// A sub-editor's field is enabled while its family is chosen and its own test holds.
struct SFamilyEnable : NVXActionField::SEnableIf {
    SFamilyEnable(const std::uint32_t& family, std::uint32_t wanted, std::function<bool()> also)
        : family(family), wanted(wanted), also(std::move(also)) {}
    // The family is tested first, so a field of the other family is disabled whatever its own test
    // says. An empty test counts as true, which leaves the family alone to decide.
    int Evaluate() override { return family == wanted && (!also || also()) ? kEnable : kDisable; }

    // Held by reference so that Evaluate sees the family as it is now, not as it was when the
    // dialog opened. The variable must therefore outlive the condition.
    const std::uint32_t& family;
    std::uint32_t wanted;
    std::function<bool()> also;
};

// Gives null both without a directory and for a table the directory lacks; the sub-editors are
// handed that null as it is.
const ScrColumnList* ColumnsOf(const CRecordingRegistry* directory, const CStr& table)
{
    const SRecordingSet* set = directory ? directory->Find(table) : nullptr;
    return set ? &set->channels : nullptr;
}

}  // namespace

CScrRptSummaryVarEdit::CScrRptSummaryVarEdit(QWidget* parent, CScrRptSummaryVar& variable,
                                             const CRecordingRegistry* directory)
    : CMessageFormDlg(parent, kTemplate), m_variable(variable), m_directory(directory)
{
    // Must come before any field can change the variable, since Cancel goes back to this state.
    // The destructor holds the matching pop.
    m_variable.PushSnapshot();
    auto tables = std::make_unique<CVXComboBoxField>(kTable);
    tables->AddSelChangeHandler(this, &CScrRptSummaryVarEdit::OnTableChanged, static_cast<std::uint32_t>(kTable));
    m_tables = AddField(std::move(tables));
    AddField(std::make_unique<CVXTextEditField>(kSymbol, &m_variable.symbolName, 0, char_filter::DefaultText, 0, 0));
    AddField(std::make_unique<CVXTextEditField>(kLabel, &m_variable.label, 0, char_filter::DefaultText, 0, 0));
    AddField(std::make_unique<CVXCheckField>(kShow, &m_variable.show));
    auto precision = std::make_unique<CVXNumericEditField<short>>(kScrPrecisionControl, &m_variable.precision, 6, 0);
    precision->SetRange(0, 9);
    AddField(std::move(precision));
    auto family = std::make_unique<CVXRadioField>(kFamilyFirst, kFamilyLast, &m_variable.family);
    const ScrColumnList* columns = ColumnsOf(m_directory, m_variable.tableName);
    const std::int32_t kind = m_variable.GetInstrumentKind();
    m_editor1D = new CNoviceRpt1DStatSubEditor(kind, this, columns, m_variable.choice1D, m_variable.stat1D, true);
    m_editor2D = new CNoviceRpt2DStatSubEditor(kind, this, columns, m_variable.choice2D, m_variable.stat2D, true);
    // The window counts only for the largest change, the X range only while ticked.
    for (CVXField* field : m_editor1D->GetFields()) {
        // Declared inside the loop so that each field starts with an empty test and only the
        // window field gets one of its own.
        std::function<bool()> also;
        // Asks the sub-editor and not m_variable.stat1D, because stat1D follows the choice only
        // when OK calls StoreChoices.
        if (field->GetControlId() == CNoviceRpt1DStatSubEditor::kWindow)
            also = [this] { return m_editor1D->GetStatistic() == kScr1DLargestChange; };
        m_conditions.push_back(std::make_shared<SFamilyEnable>(m_variable.family, CScrRptSummaryVar::kOneDimensional, also));
        family->AddEnableIf(field, m_conditions.back());
    }
    for (CVXField* field : m_editor2D->GetFields()) {
        std::function<bool()> also;
        const int id = field->GetControlId();
        if (id == CNoviceRpt2DStatSubEditor::kRangeMin || id == CNoviceRpt2DStatSubEditor::kRangeMax)
            also = [this] { return m_variable.choice2D.rangeFlag != 0; };
        m_conditions.push_back(std::make_shared<SFamilyEnable>(m_variable.family, CScrRptSummaryVar::kTwoDimensional, also));
        family->AddEnableIf(field, m_conditions.back());
    }
    // Added after both loops, because the move empties the local pointer through which they add
    // their conditions.
    AddField(std::move(family));
}

CScrRptSummaryVarEdit::~CScrRptSummaryVarEdit()
{
    // Runs after OK and after Cancel alike, so the push of the constructor is undone exactly once.
    m_variable.PopSnapshot();
}

bool CScrRptSummaryVarEdit::Edit(QWidget* parent, CScrRptSummaryVar& variable, const CRecordingRegistry* directory)
{
    CScrRptSummaryVarEdit editor(parent, variable, directory);
    return editor.RunModal();
}

bool CScrRptSummaryVarEdit::InitFields()
{
    const bool ok = CMessageFormDlg::InitFields();
    if (!m_tables)
        return ok;
    // The directory's tables in order; a table it lacks comes first.
    m_tables->ResetContent();
    // Remembers whether the loop met the variable's own table. Without a directory the loop does
    // not run, so that table becomes the only entry.
    bool listed = false;
    for (std::size_t i = 0; m_directory && i < m_directory->GetCount(); ++i) {
        const CStr& name = m_directory->GetAt(i)->name;
        listed = listed || name == m_variable.tableName;
        m_tables->AddItem(name);
    }
    // With tables A and B in the directory and a variable on C, the list reads C, A, B with C
    // selected, so opening the dialog does not switch the variable to another table.
    if (!listed)
        m_tables->InsertItem(0, m_variable.tableName);
    m_tables->SelectString(m_variable.tableName);
    return ok;
}

int CScrRptSummaryVarEdit::OnTableChanged(zEvent*)
{
    const int index = m_tables->GetSelectedIndex();
    if (index < 0)
        return 1;
    // Written at once, before OK, so undoing it relies on the snapshot. The lookup below needs the
    // new name.
    m_variable.tableName = m_tables->GetItemText(index);
    const ScrColumnList* columns = ColumnsOf(m_directory, m_variable.tableName);
    m_editor1D->SetColumns(columns);
    m_editor2D->SetColumns(columns);
    return 1;
}

bool CScrRptSummaryVarEdit::CanCloseOnOK()
{
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    if (m_variable.symbolName.IsEmpty()) {
        CLogMessage().Warning(kNeedSymbol);
        return false;
    }
    // Find gives a position, so a space in first place, position 0, is refused too.
    if (m_variable.symbolName.Find(u' ') >= 0) {
        CLogMessage().Warning(kSpaceInSymbol);
        return false;
    }
    // Stored only after the checks, so a refused OK leaves the variable's column and statistic
    // choices as they were.
    StoreChoices();
    if (m_variable.label.IsEmpty())
        m_variable.label = m_variable.symbolName;
    return true;
}

void CScrRptSummaryVarEdit::StoreChoices()
{
    // Positions become column ids through the table's list; without the table in the
    // directory the positions themselves are kept.
    m_variable.choice1D.column = m_editor1D->ColumnAt(m_editor1D->GetColumnPosition());
    m_editor2D->StoreColumns();
    m_variable.stat1D = m_editor1D->GetStatistic();
    m_variable.stat2D = m_editor2D->GetStatistic();
}

bool CScrRptSummaryVarEdit::CanCancel()
{
    // Only restores; the snapshot itself is dropped by the destructor.
    if (m_variable.HasSnapshot())
        m_variable.RestoreSnapshot();
    return true;
}
