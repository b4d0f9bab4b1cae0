#pragma once
// CMCCtrlElevator: a sample port's dewar elevator: down (state 0), between (1), up (2),
// moving up (3) or moving down (4). The generic operations change only its own state.

#include <cstdint>

#include "operation/manual/gui/MCCtrlBitmap.h"

class CMCCtrlElevator : public CMCCtrlBitmap {
public:
    enum : std::uint16_t { kDown = 0, kBetween = 1, kUp = 2, kMovingUp = 3, kMovingDown = 4 };
    static constexpr int kRaiseCommand = 3547;
    static constexpr int kLowerCommand = 3548;
    static constexpr int kStopCommand = 3549;
    static constexpr int kFourthCommand = 3550;

    // 0 for the picture, menu or cursor picks the default (1047, 3546, 1048).
    CMCCtrlElevator(char character, std::uint16_t pictureId = 0, std::int16_t menuId = 0, std::int16_t cursorId = 0);

    // An operation no elevator gives meaning to.
    virtual void FourthOperation();
    virtual void Raise();
    virtual void Lower();
    virtual void Stop();

    COLORREF GetColour() const override;
    void Activate(CManualControlViewBase* view) override;
    void OnMenuCommand(int commandId, CManualControlViewBase* view) override;
    void PrepareMenu(QMenu& menu) override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers) override;
    CMCControl* Clone(QPoint position, char parameter) override;
};
