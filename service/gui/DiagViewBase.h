#pragma once
// CDiagViewBase: the panel of one unit's diagnostic data: a card per item on a dim grey
// background, flowed into rows; a right click on a card opens its menu, whose one command
// (3568) resets the card's item after asking. The panel never keeps the data alive; it
// repaints when the data changes, when the units change and when the system asks.

#include <memory>

#include "core/units/BaseUnitsNotify.h"
#include "service/diagnostics/DiagData.h"
#include "ui/frames/VXDrawView.h"

class CMCCtrlLED;
class CVXViewFrame;

class CDiagViewBase : public CVXDrawView, public CDiagData::CObserver, public CBaseUnitsNotify, public IDiagMenuWindow {
public:
    static constexpr unsigned kMenuId = 3567;
    static constexpr unsigned kResetCommand = 3568;
    static constexpr COLORREF kBackground = 0x696969;  // RGB(105, 105, 105)

    CDiagViewBase(std::shared_ptr<CDiagData> data, CVXViewFrame* frame, const QRect& rect, COLORREF background);
    ~CDiagViewBase() override;

    // The cards over the client area now.
    std::vector<SDiagRect> LayoutCards() const;

    void OnDiagChanged() override;
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

    void Draw(QPainter& painter) override;
    // The panel paints all of itself.
    void EraseBackground(QPainter& painter) override;
    // The first card under the point tracks its menu.
    void OnRightButtonUp(QPoint point);
    // Every command counts as handled; 3568 resets the menu's item.
    bool OnCommand(unsigned command);
    // The card menu at the screen point (menu 3567, first sub-menu).
    void TrackCardMenu(int screenX, int screenY, bool resetEnabled) override;

    // The panel's own focus operation: its frame takes the request when it has one.
    bool ActivateView() override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class CPainter;

    std::weak_ptr<CDiagData> m_data;
    std::vector<std::unique_ptr<CMCCtrlLED>> m_prototypes;
    std::vector<std::unique_ptr<CMCCtrlLED>> m_leds;
};
