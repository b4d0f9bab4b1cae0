#pragma once
// CDiagView4810: the analyser's diagnostic panel (the unit's Diagnostics window). It takes
// the focus, answers no mnemonic and asks for a size worked out once from the dialog font:
// 113.2 average character widths by 18 lines.

#include "service/gui/DiagViewBase.h"

class CDiagView4810 : public CDiagViewBase {
public:
    CDiagView4810(std::shared_ptr<CDiagData> data, CVXViewFrame* frame, const QRect& rect);

    static int GetPreferredWidth();
    static int GetPreferredHeight();

    // Through the panel's own focus operation.
    bool FocusView() { return ActivateView(); }
    bool AcceptsFocus() const override { return true; }
    bool ProcessMnemonic(QChar) override { return false; }
    QWidget* GetViewWindow() const override;
    // The base repaints on unit changes; the type alone says nothing more here.
    void OnUnitChanged(const CUnitsType&, std::uint16_t) override {}
};
