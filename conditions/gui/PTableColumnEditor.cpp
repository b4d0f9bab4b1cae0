/*
 * Builds a form around one numeric field, chosen by type in the constructor. The clicked cell's
 * text is parsed into the matching quantity, and the field edits that quantity. The prompt is only
 * stored at first and reaches its label in InitFields. On OK the typed text, not the quantity, is
 * kept, so GetText has a result only after an accepted close.
 */
#include "conditions/gui/PTableColumnEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "core/gui/QtText.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace {
constexpr unsigned int kPressurePrompt = 8244;
constexpr unsigned int kDosePrompt = 8245;
constexpr unsigned int kIntervalPrompt = 8246;

// Text that does not parse leaves the quantity as it was constructed; the formatter's default only
// initialises the variable handed to Parse.
template <class T>
void StartFrom(TFormattedNumeric<T>& quantity, const CStr& text)
{
    T value = quantity.GetFormatter().GetDefault();
    if (quantity.GetFormatter().Parse(text, value))
        quantity.SetValue(value);
}
}  // namespace

CPTableColumnEditor::CPTableColumnEditor(QWidget* parent, const CStr& text, int type, bool absolute,
                                         const CStr& title)
    : CMessageFormDlg(parent, kTemplateId, false, title), m_type(type), m_absolute(absolute)
{
    switch (m_type) {
    case kDose:
        m_prompt = CStr(kDosePrompt);
        StartFrom(m_dose, text);
        AddField(std::make_unique<CVXNumericEditField<double>>(kValueControl, m_dose, 0, kUnitsControl));
        break;
    case kInterval:
        m_prompt = CStr(kIntervalPrompt);
        StartFrom(m_interval, text);
        AddField(std::make_unique<CVXNumericEditField<unsigned short>>(kValueControl, m_interval, 0, kUnitsControl));
        break;
    // Every type other than kDose and kInterval lands here, and m_absolute picks which formatter
    // reads the text.
    default:
        m_prompt = CStr(kPressurePrompt);
        if (m_absolute) {
            StartFrom(m_absolutePressure, text);
            AddField(std::make_unique<CVXNumericEditField<double>>(kValueControl, m_absolutePressure, 0, kUnitsControl));
        } else {
            StartFrom(m_relativePressure, text);
            AddField(std::make_unique<CVXNumericEditField<double>>(kValueControl, m_relativePressure, 0, kUnitsControl));
        }
        break;
    }
}

CPTableColumnEditor::~CPTableColumnEditor() = default;

bool CPTableColumnEditor::InitFields()
{
    const bool done = CMessageFormDlg::InitFields();
    if (auto* prompt = qobject_cast<QLabel*>(GetDlgItem(kPromptControl)))
        prompt->setText(ToQString(m_prompt));
    return done;
}

bool CPTableColumnEditor::CanCloseOnOK()
{
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    // Read only once the base class has accepted the close, so a refused OK leaves m_text
    // unchanged.
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(kValueControl)))
        m_text = FromQString(edit->text().trimmed());
    return true;
}
