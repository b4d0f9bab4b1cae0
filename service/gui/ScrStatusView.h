#pragma once
// CScrStatusView: paints the status strip of a script window from its model: one line
// with the script's name and the current step (the step's label only in service mode),
// and under it a bar filled to the share of steps done, dark blue, red while the run is
// held. Colours are the unit's "ForeColor" and "BackColor".

#include <QSize>

#include "core/options/OptionFlags.h"
#include "ui/frames/VXDrawView.h"

class CScrWndStatus;

class CScrStatusView : public CVXDrawView, public COptionKeyNotify {
public:
    static constexpr COLORREF kBarColour = RGB(0, 0, 128);
    static constexpr COLORREF kHeldBarColour = RGB(192, 0, 0);

    CScrStatusView(CVXViewFrame* frame, const QRect& placement, CScrWndStatus& model);

    void Draw(QPainter& painter) override;
    // The whole strip is painted by Draw.
    void EraseBackground(QPainter&) override {}
    void OnOptionChanged(int index, bool on) override;
    QSize sizeHint() const override { return GetPreferredSize(); }

    // 86 average character widths of the dialog font by 4.8 line heights.
    static QSize GetPreferredSize();
    // The bar's colour for the model's hold flag.
    COLORREF GetBarColour() const;

private:
    COLORREF m_textColour;
    COLORREF m_backColour;
    CScrWndStatus& m_model;
};
