#include "service/gui/ScrSummarySubRptEdit.h"

#include <memory>

#include "core/log/LogMessage.h"
#include "scripts/gui/ShowIfButton.h"
#include "service/summary/ScrSummarySubRpt.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr int kTitle = 2307;
constexpr int kResultName = 2312;
constexpr int kFormula = 2309;
constexpr int kUnits = 2310;
constexpr int kPrecision = 1840;
// Enable, bound and message of k = 0 (first-set lower), 1 (second-set lower), 2, 3 (upper).
constexpr int kFirstBound = 2313;
constexpr double kBoundLimit = 999999.9999;
constexpr unsigned int kNeedTitle = 2678;
constexpr unsigned int kNeedResultName = 2676;
constexpr unsigned int kFormulaErrors = 34803;

std::unique_ptr<CVXTextEditField> Text(int id, CStr* text)
{
    return std::make_unique<CVXTextEditField>(id, text, 0, char_filter::DefaultText, 0, 0);
}

}  // namespace

CScrSummarySubRptEdit::CScrSummarySubRptEdit(QWidget* parent, CScrSummarySubRpt& sub,
                                             const ScrSummaryVarList& variables, const CRecordingRegistry* directory)
    : CMessageFormDlg(parent, kTemplate), m_sub(sub), m_variables(variables), m_directory(directory)
{
    m_sub.PushSnapshot();
    AddField(Text(kTitle, &m_sub.title));
    AddField(std::make_unique<CScrShowIfButton>(m_sub, *this));
    AddField(Text(kResultName, &m_sub.resultName));
    AddField(Text(kFormula, &m_sub.formula));
    AddField(Text(kUnits, &m_sub.units));
    auto precision = std::make_unique<CVXNumericEditField<short>>(kPrecision, &m_sub.precision, 6, 0);
    precision->SetRange(0, 9);
    AddField(std::move(precision));
    for (std::size_t k = 0; k < 4; ++k) {
        const int id = kFirstBound + 3 * static_cast<int>(k);
        auto on = std::make_unique<CVXCheckField>(id, &m_sub.boundOn[k]);
        auto bound = std::make_unique<CVXNumericEditField<double>>(id + 1, &m_sub.bounds[k], 10, 4);
        bound->SetRange(-kBoundLimit, kBoundLimit);
        auto message = Text(id + 2, &m_sub.messages[k]);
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
    CScrSummarySubRptEdit editor(parent, sub, variables, directory);
    return editor.RunModal();
}

bool CScrSummarySubRptEdit::CanCloseOnOK()
{
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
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
    errors += context.GetErrorText();
    if (errors.IsEmpty())
        return true;
    CStr text(kFormulaErrors);
    text += u'\n';
    text += errors;
    CLogMessage().Warning(text);
    return false;
}

bool CScrSummarySubRptEdit::CanCancel()
{
    if (m_sub.HasSnapshot())
        m_sub.RestoreSnapshot();
    return true;
}
