#pragma once
// CMCCtrlValve: a valve of the schematic, closed (state 0) or open (1), labelled with its
// number. Kind 1 sits on a vertical line (picture 1044), kind 0 on a horizontal one
// (1045). The generic operations change only the widget's own state; the analyser's
// valve sends commands instead.

#include <cstdint>

#include "core/text/Str.h"
#include "operation/manual/gui/MCCtrlBitmap.h"

class CMCCtrlValve : public CMCCtrlBitmap {
public:
    static constexpr int kOpenCommand = 3540;
    static constexpr int kCloseCommand = 3541;
    static constexpr int kThirdCommand = 3542;

    CMCCtrlValve(std::int16_t kind, std::int16_t menuKind, char character);

    virtual void Open();
    virtual void Close();
    virtual void ThirdAction();
    // Where the label goes, from the widget's position.
    virtual QPoint GetLabelOffset() const;

    COLORREF GetColour() const override;
    void Activate(CManualControlViewBase* view) override;
    void OnMenuCommand(int commandId, CManualControlViewBase* view) override;
    void PrepareMenu(QMenu& menu) override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers) override;
    void Draw(QPainter& painter) override;
    CMCControl* Clone(QPoint position, char parameter) override;

    void SetLabel(const CStr& value) { label = value; }
    // The label, or the index in decimal when it is empty.
    CStr GetLabelText() const;
    std::int16_t GetKind() const { return kind; }

protected:
    std::int16_t kind;
    std::int16_t menuKind;
    CStr label;
};
