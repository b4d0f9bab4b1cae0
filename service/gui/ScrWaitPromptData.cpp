/*
 * Asks the operator for a number and sends it to the instrument as a float. The base class handles
 * OK and Cancel, while the default prompt supplies the number from one edit field. That field is
 * shaped in the constructor: the value table entry gives width and decimals, and GetLargest turns
 * them into the upper limit. Captions and prompt text are written later, when the dialog
 * initialises.
 */
#include "service/gui/ScrWaitPromptData.h"

#include <cfloat>
#include <charconv>
#include <string>

#include "core/gui/QtText.h"
#include "instrument/channels/ScrCommTransport.h"
#include "platform/gui/WindowText.h"
#include "service/gui/ScrAnlMonCtrl.h"
#include "service/gui/ScrWaitPrompt.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "ui/fields/edit/VXNumericEditField.h"

// ---- The base ------------------------------------------------------------------------------

CScrWaitPromptData::CScrWaitPromptData(CScrAnlMonCtrl* controller, QWidget* parent, unsigned templateId)
    : CMessageFormDlg(parent, templateId), m_controller(controller)
{
}

bool CScrWaitPromptData::CanCloseOnOK()
{
    // The base's check comes first, so a refusal keeps the dialog open and sends nothing.
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    // The number is read through the controller, not from this object, so a prompt that has been
    // replaced does not send its own. The cast also gives null for a held prompt of another type,
    // and OK then closes without sending.
    if (m_controller && m_controller->GetChannel()) {
        // The prompt the controller holds now: none once the instrument withdrew it.
        if (const auto* current = dynamic_cast<const CScrWaitPromptData*>(m_controller->GetDataPrompt()))
            m_controller->GetChannel()->SendPromptValue(static_cast<float>(current->GetValue()));
    }
    return true;
}

bool CScrWaitPromptData::CanCancel()
{
    SendScriptCommand(m_controller, CScrWaitPrompt::kCancelMessage);
    return true;
}

// ---- The value description ---------------------------------------------------------------------

SScrPromptValueDesc SScrPromptValueDesc::Find(int instrumentKind, std::uint16_t valueId)
{
    SScrPromptValueDesc desc;
    const SInstrumentFileNames& names = GetInstrumentFileNames(instrumentKind);
    // Both tests guard the index below: a table of 20 entries serves ids 0 to 19, and id 20 gets
    // the struct's defaults.
    if (names.GetFormatTable() == nullptr || valueId >= names.GetFormatCount())
        return desc;
    const SValueFormatEntry& entry = names.GetFormatTable()[valueId];
    desc.captionId = entry.GetNameId();
    desc.textId = entry.GetUnitId();
    desc.width = entry.width;
    desc.decimals = entry.precision;
    return desc;
}

double SScrPromptValueDesc::GetLargest() const
{
    // The width counts the decimal point: width 5 with 2 decimals takes 99.99.
    std::string nines;
    // Without decimals there is no point to count, so width 3 gives 999. Width 3 with 2 decimals
    // leaves no room for whole digits: the text is .99 and parses as 0.99.
    if (decimals == 0)
        nines.assign(width, '9');
    else
        nines = std::string(width > decimals ? width - decimals - 1u : 0u, '9') + "." + std::string(decimals, '9');
    if (nines.empty() || nines == ".")
        return 0.0;
    double largest = 0.0;
    const auto [end, error] = std::from_chars(nines.data(), nines.data() + nines.size(), largest);
    (void)end;
    // from_chars leaves its target unchanged on overflow, so a number too large for a double, such
    // as 309 nines, needs this limit instead.
    return error == std::errc::result_out_of_range ? DBL_MAX : largest;
}

// ---- The default prompt ------------------------------------------------------------------------------

CScrWaitPromptDataDefault::CScrWaitPromptDataDefault(CScrAnlMonCtrl* controller, QWidget* parent, int instrumentKind,
                                                     std::uint16_t valueId, const CStr& caption,
                                                     const CStr& promptText)
    : CScrWaitPromptData(controller, parent, kTemplateId),
      m_desc(SScrPromptValueDesc::Find(instrumentKind, valueId)),
      m_promptText(promptText)
{
    auto* field = AddField(std::make_unique<CVXNumericEditField<double>>(kValueControl, &m_value, m_desc.width,
                                                                          m_desc.decimals));
    field->SetRange(0.0, m_desc.GetLargest());
    SetTitle(caption);
}

bool CScrWaitPromptDataDefault::OnInitDialog()
{
    const bool focus = CScrWaitPromptData::OnInitDialog();
    const auto show = [this](int control, const CStr& text) {
        if (QWidget* widget = GetDlgItem(control))
            platform::SetWindowText(widget, ToQString(text));
    };
    // An id of 0 stands for no caption, and the control is then given an empty text.
    show(kCaptionControl, m_desc.captionId ? CStr(static_cast<unsigned>(m_desc.captionId)) : CStr());
    show(kBesideControl, m_desc.textId ? CStr(static_cast<unsigned>(m_desc.textId)) : CStr());
    show(kTextControl, m_promptText);
    SetTitle(GetTitle());
    return focus;
}
