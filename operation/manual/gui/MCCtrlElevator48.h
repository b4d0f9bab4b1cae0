#pragma once
// CMCCtrlElevator48: a sample port's dewar elevator on the analyser (65 x 100 pixels),
// drawn from rails, cross-bars and arrows. Raise, lower and stop each send one manual
// command; the state follows the readings.

#include "operation/manual/gui/MCCtrlElevator.h"

class CCommManual;

class CMCCtrlElevator48 : public CMCCtrlElevator {
public:
    static constexpr int kWidth = 65;
    static constexpr int kHeight = 100;

    CMCCtrlElevator48(CCommManual* channel, char character);

    void Raise() override;
    void Lower() override;
    void Stop() override;
    void Draw(QPainter& painter) override;
    CMCControl* Clone(QPoint position, char parameter) override;

private:
    CCommManual* channel;
};
