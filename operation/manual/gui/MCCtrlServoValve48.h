#pragma once
// CMCCtrlServoValve48: the analyser's analysis or degas servo valve. Setting a target and
// closing each send one manual command; state, target and direction follow the readings.

#include <cstdint>

#include "operation/manual/gui/MCCtrlStdServoValve.h"

class CCommManual;

class CMCCtrlServoValve48 : public CMCCtrlStdServoValve {
public:
    CMCCtrlServoValve48(CCommManual* channel, char character, std::uint32_t labelSide, std::uint32_t pictureType,
                        bool degas);

    void SetTarget(std::uint8_t newDirection, double newTarget) override;
    void Close() override;
    // The generic items, without the third operation's.
    void PrepareMenu(QMenu& menu) override;
    CMCControl* Clone(QPoint position, char parameter) override;

    // Sets what the readings report, without a command.
    void ShowState(std::uint16_t newState, std::uint8_t newDirection, double newTarget);

private:
    std::uint8_t degas;
    CCommManual* channel;
};
