/*
 * Edits one summary sub-report in place and refuses OK until its formula can be used. The
 * constructor takes a snapshot and then binds each field to a member of the sub-report, so edits
 * land in the object itself. OK runs the base dialog's check, then the two required texts, then
 * the formula, and stops at the first that fails. The snapshot outlives a refused OK, so a later
 * Cancel still brings back the state from opening.
 */
#include "service/gui/ScrSummarySubRptEdit.h"

#include <memory>

#include "core/log/LogMessage.h"
#include "scripts/gui/ShowIfButton.h"
#include "service/gui/ScrEditorIds.h"
#include "service/summary/ScrSummarySubRpt.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr int kTitle = 2307;
constexpr int kResultName = 2312;
constexpr int kFormula = 2309;
constexpr int kUnits = 2310;
// Enable, bound and message of k = 0 (first-set lower), 1 (second-set lower), 2, 3 (upper).
constexpr int kFirstBound = 2313;
constexpr double kBoundLimit = 999999.9999;
constexpr unsigned int kNeedTitle = 2678;
constexpr unsigned int kNeedResultName = 2676;

}  // namespace

CScrSummarySubRptEdit::CScrSummarySubRptEdit(QWidget* parent, CScrSummarySubRpt& sub,
                                             const ScrSummaryVarList& variables, const CRecordingRegistry* directory)
    : CMessageFormDlg(parent, kTemplate), m_sub(sub), m_variables(variables), m_directory(directory)
{
    // Has to come before the fields are bound, so that Cancel finds the unedited values.
    m_sub.PushSnapshot();
    AddField(std::make_unique<CVXTextEditField>(kTitle, &m_sub.title, 0));
    AddField(std::make_unique<CScrShowIfButton>(m_sub, *this));
    AddField(std::make_unique<CVXTextEditField>(kResultName, &m_sub.resultName, 0));
    AddField(std::make_unique<CVXTextEditField>(kFormula, &m_sub.formula, 0));
    AddField(std::make_unique<CVXTextEditField>(kUnits, &m_sub.units, 0));
    auto precision = std::make_unique<CVXNumericEditField<short>>(kScrPrecisionControl, &m_sub.precision, 6, 0);
    // The precision is held to a single digit.
    precision->SetRange(0, 9);
    AddField(std::move(precision));
    for (std::size_t k = 0; k < 4; ++k) {
        // Three controls for each bound: k = 2 uses 2319 for the check box, 2320 for the bound and
        // 2321 for the message.
        const int id = kFirstBound + 3 * static_cast<int>(k);
        auto on = std::make_unique<CVXCheckField>(id, &m_sub.boundOn[k]);
        auto bound = std::make_unique<CVXNumericEditField<double>>(id + 1, &m_sub.bounds[k], 10, 4);
        bound->SetRange(-kBoundLimit, kBoundLimit);
        auto message = std::make_unique<CVXTextEditField>(id + 2, &m_sub.messages[k], 0);
        // Linked before the moves below, after which these pointers are null.
        on->EnableWhenChecked(bound.get());
        on->EnableWhenChecked(message.get());
        AddField(std::move(on));
        AddField(std::move(bound));
        AddField(std::move(message));
    }
}

CScrSummarySubRptEdit::~CScrSummarySubRptEdit()
{
    m_sub.PopSnapshot();
}

bool CScrSummarySubRptEdit::Edit(QWidget* parent, CScrSummarySubRpt& sub, const ScrSummaryVarList& variables,
                                 const CRecordingRegistry* directory)
{
    // The editor lives only for this call; its destructor pops the snapshot after RunModal has
    // returned, on OK and on Cancel alike.
    CScrSummarySubRptEdit editor(parent, sub, variables, directory);
    return editor.RunModal();
}

bool CScrSummarySubRptEdit::CanCloseOnOK()
{
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    // The checks from here on read the sub-report, not the controls, and show one warning at a
    // time.
    if (m_sub.title.IsEmpty()) {
        CLogMessage().Warning(kNeedTitle);
        return false;
    }
    if (m_sub.resultName.IsEmpty()) {
        CLogMessage().Warning(kNeedResultName);
        return false;
    }
    CSymExpressionContextScrFormula context(m_sub.GetInstrumentKind(), m_variables, m_directory, nullptr);
    CStr errors;
    m_sub.CheckFormula(context, errors);
    // Errors can come from the check itself or be gathered by the context; the dialog closes only
    // when both texts are empty.
    errors += context.GetErrorText();
    if (errors.IsEmpty())
        return true;
    // The collected errors follow the fixed heading on a new line, in one warning.
    CStr text(kScrFormulaErrorsText);
    text += u'\n';
    text += errors;
    CLogMessage().Warning(text);
    return false;
}

bool CScrSummarySubRptEdit::CanCancel()
{
    // Only restores; the destructor still pops the snapshot.
    if (m_sub.HasSnapshot())
        m_sub.RestoreSnapshot();
    return true;
}
