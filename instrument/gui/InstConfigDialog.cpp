#include "instrument/gui/InstConfigDialog.h"

#include <QWidget>

#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "ui/fields/edit/VXStaticField.h"

namespace {

constexpr unsigned kTitleId = 30002;
constexpr unsigned kYesId = 1480;
constexpr unsigned kNoId = 1481;
constexpr unsigned kLowRangeFrom10TorrId = 30080;
constexpr unsigned kLowRangeFromGaugeId = 30081;
constexpr unsigned kNoLowRangeGaugeId = 30082;
constexpr int kOneTorrLabelId = 15259;

CStr YesNo(bool on)
{
    return CStr(on ? kYesId : kNoId);
}

}  // namespace

CInstConfigDialog::CInstConfigDialog(QWidget* parent, CInstConfig4810& config)
    : CMessageFormDlg(parent, kTemplateId, false, CStr(LoadFormat(kTitleId) % config.GetTitle())),
      m_config(config),
      m_portCount(config.GetNumPorts())
{
}

void CInstConfigDialog::AddStatic(int controlId, const CStr& text)
{
    auto* field = AddField(std::make_unique<CVXStaticField>(controlId));
    if (field)
        field->SetText(text);
}

bool CInstConfigDialog::InitFields()
{
    m_config.FillConfigDialog(this);
    AddStatic(504, m_config.GetModel());
    AddStatic(505, m_config.GetBootVersion());
    AddStatic(506, m_config.GetFirmwareVersion());
    AddStatic(513, YesNo(m_config.Has10Torr()));
    AddStatic(514, YesNo(m_config.HasOptionA()));
    AddStatic(515, YesNo(m_config.Has1Torr()));
    if (IsOptionSet(CInstConfig4810::kPortCountOption)) {
        if (QWidget* oneTorr = GetDlgItem(515))
            oneTorr->hide();
        if (QWidget* label = GetDlgItem(kOneTorrLabelId))
            label->hide();
    }
    AddStatic(503, m_config.GetSerial());
    const bool lowRangeGauge = m_config.Has1Torr() || m_config.Has100mT();
    CStr lowRange;
    if (m_portCount < 6)
        lowRange = CStr(lowRangeGauge && m_config.Has10TorrReading() ? kLowRangeFromGaugeId : kLowRangeFrom10TorrId);
    else if (!lowRangeGauge || !m_config.Has10TorrReading())
        lowRange = CStr(kNoLowRangeGaugeId);
    AddStatic(634, lowRange);

    // The port controls are for service work only.
    if (IsOptionSet(kServiceModeOption)) {
        for (int position = 0; position < 4; ++position) {
            if (QWidget* control = GetDlgItem(kPortControls[position])) {
                control->show();
                control->setEnabled(position < m_portCount - 2);
            }
        }
    }
    return CMessageFormDlg::InitFields();
}

void EditAnalyserConfiguration(CInstConfig4810& config)
{
    CWnd* main = platform::GetMainWnd();
    CInstConfigDialog dialog(main ? main->GetWidget() : nullptr, config);
    dialog.RunModal();
    if (!dialog.IsCancelled())
        config.ApplyConfigDialog();
    else
        config.CancelConfigDialog();
}
