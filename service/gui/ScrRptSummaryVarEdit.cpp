#include "service/gui/ScrRptSummaryVarEdit.h"

#include <memory>

#include "core/log/LogMessage.h"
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
constexpr int kPrecision = 1840;
constexpr int kFamilyFirst = 2293;
constexpr int kFamilyLast = 2294;
constexpr unsigned int kNeedSymbol = 34801;
constexpr unsigned int kSpaceInSymbol = 34802;

}  // namespace

CScrRptSummaryVarEdit::CScrRptSummaryVarEdit(QWidget* parent, CScrRptSummaryVar& variable,
                                             const CRecordingRegistry* directory)
    : CMessageFormDlg(parent, kTemplate), m_variable(variable), m_directory(directory)
{
    m_variable.PushSnapshot();
    auto tables = std::make_unique<CVXComboBoxField>(kTable);
    tables->AddSelChangeHandler(this, &CScrRptSummaryVarEdit::OnTableChanged, static_cast<std::uint32_t>(kTable));
    m_tables = AddField(std::move(tables));
    AddField(std::make_unique<CVXTextEditField>(kSymbol, &m_variable.symbolName, 0, char_filter::DefaultText, 0, 0));
    AddField(std::make_unique<CVXTextEditField>(kLabel, &m_variable.label, 0, char_filter::DefaultText, 0, 0));
    AddField(std::make_unique<CVXCheckField>(kShow, &m_variable.show));
    auto precision = std::make_unique<CVXNumericEditField<short>>(kPrecision, &m_variable.precision, 6, 0);
    precision->SetRange(0, 9);
    AddField(std::move(precision));
    AddField(std::make_unique<CVXRadioField>(kFamilyFirst, kFamilyLast, &m_variable.family));
}

CScrRptSummaryVarEdit::~CScrRptSummaryVarEdit()
{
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
    bool listed = false;
    for (std::size_t i = 0; m_directory && i < m_directory->GetCount(); ++i) {
        const CStr& name = m_directory->GetAt(i)->name;
        listed = listed || name == m_variable.tableName;
        m_tables->AddItem(name);
    }
    if (!listed)
        m_tables->InsertItem(0, m_variable.tableName);
    m_tables->SelectString(m_variable.tableName);
    return ok;
}

int CScrRptSummaryVarEdit::OnTableChanged(zEvent*)
{
    const int index = m_tables->GetSelectedIndex();
    if (index >= 0)
        m_variable.tableName = m_tables->GetItemText(index);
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
    if (m_variable.symbolName.Find(u' ') >= 0) {
        CLogMessage().Warning(kSpaceInSymbol);
        return false;
    }
    if (m_variable.label.IsEmpty())
        m_variable.label = m_variable.symbolName;
    return true;
}

bool CScrRptSummaryVarEdit::CanCancel()
{
    if (m_variable.HasSnapshot())
        m_variable.RestoreSnapshot();
    return true;
}
