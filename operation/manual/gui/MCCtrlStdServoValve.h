#pragma once
// CMCCtrlStdServoValve: the servo valve that regulates a manifold's pressure: closed
// (state 0), regulating while dosing (1) or while evacuating (2), with its target shown
// beside it. Its target dialog (template 1193 for the analysis manifold, 1194 for the
// degas one) asks for a target, and on the analysis manifold the direction.

#include <QRect>
#include <cstdint>

#include "core/quantities/QuantityTypes.h"
#include "operation/manual/gui/MCCtrlBitmap.h"

class CMCCtrlStdServoValve : public CMCCtrlBitmap {
public:
    using DDispServoTarget = ::DDispServoTarget;

    enum : std::uint16_t { kClosed = 0, kDosing = 1, kEvacuating = 2 };
    static constexpr int kTargetCommand = 3552;
    static constexpr int kCloseCommand = 3553;
    static constexpr int kThirdCommand = 3554;
    // Dialog templates and controls.
    static constexpr unsigned kAnalysisTemplate = 1193;
    static constexpr unsigned kDegasTemplate = 1194;
    static constexpr int kDoseButton = 1025;
    static constexpr int kEvacuateButton = 1026;
    static constexpr int kTargetField = 1037;
    static constexpr int kTargetUnits = 1052;

    // labelSide: 0 above, 1 below, 2 left, other right; dialogStyle 0 analysis, 1 degas.
    CMCCtrlStdServoValve(char character, std::uint32_t labelSide, std::uint32_t pictureType, std::uint8_t dialogStyle);

    virtual void SetTarget(std::uint8_t newDirection, double newTarget);
    virtual void Close();
    // An operation no servo valve gives meaning to.
    virtual void ThirdOperation();

    COLORREF GetColour() const override;
    void Activate(CManualControlViewBase* view) override;
    void OnMenuCommand(int commandId, CManualControlViewBase* view) override;
    void PrepareMenu(QMenu& menu) override;
    void Draw(QPainter& painter) override;
    CMCControl* Clone(QPoint position, char parameter) override;

    double GetTarget() const { return target; }
    void SetTargetValue(double value) { target = value; }
    std::uint8_t GetDirection() const { return direction; }
    void SetDirection(std::uint8_t value) { direction = value; }
    // The text shown beside the valve: the target with its unit while it regulates.
    CStr GetTargetText() const;

    // The picture of a picture type: 1068 for 0, 1070 for 2, 1071 for 3, else 1069.
    static std::uint16_t PictureFor(std::uint32_t pictureType);

protected:
    // Runs the target dialog over the view's window; OK sets the target.
    void RunTargetDialog(CManualControlViewBase* view);

    std::uint8_t direction = 1;
    std::uint8_t dialogStyle;
    std::uint32_t pictureType;
    std::uint32_t labelSide;
    double target = 0;
    QRect textRect;
};
