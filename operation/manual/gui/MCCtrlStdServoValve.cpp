/*
 * Runs a servo valve from its widget: a click or menu command either closes it or asks for a
 * target and passes that to SetTarget. SetTarget, Close and ThirdOperation are virtual, so a
 * derived valve can send commands instead of setting the state here. Draw adds the target as a
 * label beside the picture while the valve is not closed. It remembers the label's rectangle to
 * wipe it at the next drawing.
 */
#include "operation/manual/gui/MCCtrlStdServoValve.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "core/gui/QtText.h"
#include "operation/manual/gui/ManualControlViewBase.h"
#include "platform/gui/MenuBuilder.h"
#include "ui/dialogs/MessageFormDlg.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/frames/DialogFonts.h"

namespace {

// Both target types range from 0 to 925.
template <class Quantity>
double StartValue(double target)
{
    // A held target outside the type's range is pulled to the nearer end, so 1000 starts the
    // dialog at 925.
    const auto& formatter = Quantity::StaticFormatter();
    return std::min(std::max(target, formatter.GetMinimum()), formatter.GetMaximum());
}

}  // namespace

// Type 1 and any unlisted type get picture 1069.
std::uint16_t CMCCtrlStdServoValve::PictureFor(std::uint32_t pictureType)
{
    if (pictureType == 0) return 1068;
    if (pictureType == 2) return 1070;
    if (pictureType == 3) return 1071;
    return 1069;
}

// The formatter assigned below is static and so shared by all objects of its type; each valve
// constructed, clones included, assigns it again.
CMCCtrlStdServoValve::CMCCtrlStdServoValve(char character, std::uint32_t labelSide, std::uint32_t pictureType,
                                           std::uint8_t dialogStyle)
    : CMCCtrlBitmap(PictureFor(pictureType), 3, true, 3551, 1046, true, 0), dialogStyle(dialogStyle),
      pictureType(pictureType), labelSide(labelSide)
{
    this->character = character;
    takesIndex = 1;
    // The shown target follows the servo target's display (range 0 to 1050, one decimal).
    DDispServoTarget::StaticFormatter() = DTargetPress1::StaticFormatter();
}

// A non-zero direction means evacuating and zero means dosing; the state follows at once.
void CMCCtrlStdServoValve::SetTarget(std::uint8_t newDirection, double newTarget)
{
    direction = newDirection;
    target = newTarget;
    state = newDirection ? kEvacuating : kDosing;
}

void CMCCtrlStdServoValve::Close() { state = kClosed; }
void CMCCtrlStdServoValve::ThirdOperation() {}

COLORREF CMCCtrlStdServoValve::GetColour() const
{
    if (state != kClosed) return kGreen;
    return enabled ? kLightYellow : kWhite;
}

// A valve that is not closed is closed by a click; a closed one opens the target dialog.
void CMCCtrlStdServoValve::Activate(CManualControlViewBase* view)
{
    OnMenuCommand(state != kClosed ? kCloseCommand : kTargetCommand, view);
}

void CMCCtrlStdServoValve::OnMenuCommand(int commandId, CManualControlViewBase* view)
{
    if (commandId == kTargetCommand) RunTargetDialog(view);
    else if (commandId == kCloseCommand) Close();
    else if (commandId == kThirdCommand) ThirdOperation();
}

void CMCCtrlStdServoValve::PrepareMenu(QMenu& menu) { platform::EnableMenuItem(&menu, kCloseCommand, state != kClosed); }

void CMCCtrlStdServoValve::RunTargetDialog(CManualControlViewBase* view)
{
    QWidget* parent = view;
    // This style has no direction choice, so the present direction is passed along unchanged.
    if (dialogStyle == 1) {
        DMCServoTarget0 value;
        value.SetRawValue(StartValue<DMCServoTarget0>(target));
        CMessageFormDlg dialog(parent, kDegasTemplate);
        dialog.AddField(std::make_unique<CVXNumericEditField<double>>(kTargetField, value, 0, kTargetUnits));
        if (dialog.RunModal()) SetTarget(direction, value.GetValue());
        return;
    }
    DMCServoTarget value;
    value.SetRawValue(StartValue<DMCServoTarget>(target));
    // The radio field works on a 16-bit variable through its address, so the 8-bit direction is
    // copied out here and stored only after the dialog is accepted.
    std::uint16_t chosen = direction;
    CMessageFormDlg dialog(parent, kAnalysisTemplate);
    dialog.AddField(std::make_unique<CVXRadioField>(kDoseButton, kEvacuateButton, &chosen));
    dialog.AddField(std::make_unique<CVXNumericEditField<double>>(kTargetField, value, 0, kTargetUnits));
    if (!dialog.RunModal()) return;
    const std::uint8_t newDirection = chosen != 0 ? 1 : 0;
    SetTarget(newDirection, value.GetValue());
    // An override of SetTarget may only send a command and store nothing. Setting the direction
    // here keeps the user's choice for the next dialog in that case too.
    direction = newDirection;
}

CStr CMCCtrlStdServoValve::GetTargetText() const
{
    if (state == kClosed) return CStr();
    DDispServoTarget shown;
    shown.SetRawValue(target);
    return shown.FormatWithUnits();
}

void CMCCtrlStdServoValve::Draw(QPainter& painter)
{
    CMCCtrlBitmap::Draw(painter);
    painter.save();
    const QColor background = painter.background().color();
    // The old label goes first, because the new text may be narrower or empty and would leave
    // parts of it standing. The rectangle is null until the first drawing.
    if (!textRect.isNull()) painter.fillRect(textRect.adjusted(0, 0, 1, 1), background);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(GetCurrentDialogFont());
    painter.setPen(Qt::black);
    const QString text = ToQString(GetTargetText());
    const QFontMetrics metrics(painter.font());
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    const int cx = size.width();
    const int cy = size.height();
    QPoint offset;
    int flags = Qt::AlignRight | Qt::AlignVCenter;
    // For a 40 by 20 widget and a 30 by 12 text the offsets are (5, -14) above, (5, 22) below,
    // (-32, 4) to the left and (42, 4) to the right. Any side other than 0, 1 or 2 means right.
    if (labelSide == 0) offset = QPoint((cx - w) / 2, -h - 2);
    else if (labelSide == 1) offset = QPoint((cx - w) / 2, cy + 2);
    else if (labelSide == 2) offset = QPoint(-w - 2, (cy - h) / 2);
    else {
        offset = QPoint(cx + 2, (cy - h) / 2);
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    }
    // The rectangle is kept in view coordinates for the wipe at the next drawing. While the valve
    // is closed the text is empty and the width is 0.
    textRect = QRect(position + offset, QSize(w, h));
    painter.drawText(textRect, flags | Qt::TextSingleLine, text);
    painter.restore();
}

CMCControl* CMCCtrlStdServoValve::Clone(QPoint where, char parameter)
{
    // The clone takes the look and dialog style only; state, direction and target are not copied
    // from the prototype.
    auto* clone = new CMCCtrlStdServoValve(character, labelSide, pictureType, dialogStyle);
    PlaceClone(clone, where, parameter);
    return clone;
}
