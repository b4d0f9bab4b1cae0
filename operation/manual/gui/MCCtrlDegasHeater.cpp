/*
 * Runs one degas heater from the manual control view. Activation and the menu both end in
 * OnMenuCommand, which either opens the settings dialog or switches the heater off. Either way a
 * command goes to the channel, and no member changes at that point. ShowState later stores the
 * reported state, temperatures and rate, and those members drive the colour, the menu, the three
 * boxes and the dialog's starting values.
 */
#include "operation/manual/gui/MCCtrlDegasHeater.h"

#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/gui/QtText.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "instrument/channels/CommManual.h"
#include "operation/manual/gui/ManualControlViewBase.h"
#include "platform/gui/MenuBuilder.h"
#include "ui/dialogs/MessageFormDlg.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/frames/DialogFonts.h"

namespace {

constexpr unsigned kPerMinuteFormat = 35200;
constexpr unsigned kCaptionFormats[] = {35201, 35202, 35203};
constexpr unsigned kNoTemperatureText = 35204;
constexpr int kTargetPrompt = 153;
constexpr int kTargetUnits = 154;
constexpr double kSmallestStartRate = 0.15;
constexpr double kFallbackRate = 10.0;

// Limits a value to the range held by the quantity's shared formatter, so the limits follow the
// quantity type and are not repeated here.
template <class Quantity>
double Clamp(double value)
{
    const auto& formatter = Quantity::StaticFormatter();
    return std::min(std::max(value, formatter.GetMinimum()), formatter.GetMaximum());
}

CStr HeaterTemperatureText(double value)
{
    DDegasHeaterTemp shown;
    shown.SetRawValue(value);
    return shown.GetText();
}

// The settings form: its rate label names the target's temperature unit per minute.
class CHeaterSettingsDlg : public CMessageFormDlg {
public:
    // The target and rate are the caller's own objects, held by the edit fields. They must outlive
    // the dialog, and the caller reads the entered values from them afterwards.
    CHeaterSettingsDlg(QWidget* parent, int port, DKTTempTarget& target, DHeaterRate& rate)
        : CMessageFormDlg(parent, CMCCtrlDegasHeater::kSettingsTemplate, false,
                          CStr::FromUtf8(std::to_string(port))),
          m_unitText(CStr(LoadFormat(kPerMinuteFormat) % target.GetUnitText()))
    {
        AddField(std::make_unique<CVXNumericEditField<double>>(CMCCtrlDegasHeater::kTargetField, target,
                                                               kTargetPrompt, kTargetUnits));
        AddField(std::make_unique<CVXNumericEditField<double>>(CMCCtrlDegasHeater::kRateField, rate));
        m_rateUnits = AddField(std::make_unique<CVXStaticField>(CMCCtrlDegasHeater::kRateUnits));
    }

    // The unit label is filled whatever the base returns, and the base's result is passed on
    // unchanged.
    bool InitFields() override
    {
        const bool result = CMessageFormDlg::InitFields();
        if (m_rateUnits) m_rateUnits->SetText(m_unitText);
        return result;
    }

private:
    CStr m_unitText;
    CVXStaticField* m_rateUnits = nullptr;
};

}  // namespace

CMCCtrlDegasHeater::CMCCtrlDegasHeater(CCommManual* channel, char character)
    : CMCCtrlBitmap(2028, 2, true, 3569, 4067, true, 0), channel(channel)
{
    this->character = character;
    takesIndex = 1;
}

double CMCCtrlDegasHeater::StartTarget(double target) { return Clamp<DKTTempTarget>(target); }

// The limit comes first, then the fallback. A rate of 0 is raised to 0.1, which is below 0.15, so
// the dialog starts at 10; a rate of 0.2 stays, and 50 is cut to 10.
double CMCCtrlDegasHeater::StartRate(double rate)
{
    const double start = Clamp<DHeaterRate>(rate);
    return start < kSmallestStartRate ? kFallbackRate : start;
}

// The command counts heaters from 0, so index 1 is sent as 0 and index 12 as 11. The range check
// also stops a widget without an index, as kNoIndex is 65535. Without a channel nothing is sent.
void CMCCtrlDegasHeater::SetHeater(double rate, std::uint16_t target)
{
    if (!channel || index < kFirstHeater || index > kLastHeater) return;
    channel->SetDegasHeater(static_cast<std::uint8_t>(index - 1), true, target, rate);
}

// The off command also carries a target and a rate; the last reported ones are sent.
void CMCCtrlDegasHeater::SwitchOff()
{
    if (!channel || index < kFirstHeater || index > kLastHeater) return;
    channel->SetDegasHeater(static_cast<std::uint8_t>(index - 1), false, targetTemperature, rampRate);
}

// A heater that is on is green even when the widget is disabled; enabled matters only while it is
// off.
COLORREF CMCCtrlDegasHeater::GetColour() const
{
    if (state == 1) return kGreen;
    return enabled ? kLightYellow : kWhite;
}

void CMCCtrlDegasHeater::Activate(CManualControlViewBase* view)
{
    OnMenuCommand(state == 1 ? kOffCommand : kSettingsCommand, view);
}

void CMCCtrlDegasHeater::OnMenuCommand(int commandId, CManualControlViewBase* view)
{
    if (commandId == kSettingsCommand) RunSettingsDialog(view);
    else if (commandId == kOffCommand) SwitchOff();
}

void CMCCtrlDegasHeater::PrepareMenu(QMenu& menu) { platform::EnableMenuItem(&menu, kOffCommand, state == 1); }

void CMCCtrlDegasHeater::RunSettingsDialog(CManualControlViewBase* view)
{
    DKTTempTarget target;
    target.SetRawValue(StartTarget(targetTemperature));
    DHeaterRate rate;
    rate.SetRawValue(StartRate(rampRate));
    CHeaterSettingsDlg dialog(view, index, target, rate);
    if (!dialog.RunModal()) return;
    // Adding 0.5 before the cast rounds to the nearest whole degree, since the cast alone cuts off
    // the fraction: 349.6 becomes 350.1 and is sent as 350.
    SetHeater(rate.GetValue(), static_cast<std::uint16_t>(target.GetValue() + 0.5));
}

// Stores a reading without sending a command. Draw, GetColour and PrepareMenu use these values the
// next time they run.
void CMCCtrlDegasHeater::ShowState(bool on, std::uint16_t target, std::uint16_t current, double rate)
{
    state = on ? 1 : 0;
    targetTemperature = target;
    currentTemperature = current;
    rampRate = rate;
}

void CMCCtrlDegasHeater::Draw(QPainter& painter)
{
    // The picture goes first because the top box covers the last 8 pixel rows of the widget's
    // height.
    CMCCtrlBitmap::Draw(painter);
    painter.save();
    painter.setFont(GetCurrentDialogFont());
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(Qt::black);
    const int x = position.x();
    const int y = position.y();
    const int rowHeight = 14;
    // With y 100 and a height of 40 the first box starts at 132, and the three boxes cover 132 to
    // 145, 146 to 159 and 160 to 173.
    const int firstTop = y + size.height() - 8;
    for (int row = 0; row < 3; ++row) {
        const QRect box(QPoint(x - 5, firstTop + row * rowHeight), QPoint(x + 47, firstTop + (row + 1) * rowHeight - 1));
        painter.fillRect(box, painter.background().color());
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, ToQString(GetRowText(row)));
        // The captions stand to the left of heater 1 only, one for each row of boxes.
        if (index != 1) continue;
        const QRect caption(QPoint(x - 90, box.top()), QPoint(x - 1, box.bottom()));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         ToQString(GetRowCaption(row)));
    }
    painter.restore();
}

// Row 0 has a text in either state. Rows 1 and 2 are empty while the heater is off, and their
// boxes are still filled, which wipes the values shown before.
CStr CMCCtrlDegasHeater::GetRowText(int row) const
{
    if (row == 0)
        return currentTemperature < kNoTemperature ? HeaterTemperatureText(currentTemperature) : CStr(kNoTemperatureText);
    if (state != 1) return CStr();
    if (row == 1) return HeaterTemperatureText(targetTemperature);
    char rateText[32];
    std::snprintf(rateText, sizeof rateText, "%.1f", rampRate);
    return CStr::FromUtf8(rateText);
}

CStr CMCCtrlDegasHeater::GetRowCaption(int row)
{
    // The row indexes the table unchecked, so it must be 0, 1 or 2.
    return CStr(LoadFormat(kCaptionFormats[row]) % DDegasHeaterTemp().GetUnitText());
}

CMCControl* CMCCtrlDegasHeater::Clone(QPoint where, char parameter)
{
    // The clone shares the prototype's channel pointer but not its readings; it starts with the
    // default ones until ShowState is called.
    auto* clone = new CMCCtrlDegasHeater(channel, character);
    PlaceClone(clone, where, parameter);
    return clone;
}
