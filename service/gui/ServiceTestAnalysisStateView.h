#pragma once
// CServiceTestAnalysisStateView: the view of a service test's run. The operator picks one
// of the file's reports (combo 2251); its entries are drawn live in an upper pane and, for
// a report with two entries or more, a lower pane (option combos 2253 and 2255 choose the
// entry of each). The divider between the panes can be dragged; the upper pane's share is
// kept in the setting "BodyPos".

#include <cstdint>
#include <vector>

#include "ui/frames/VXFormView.h"

class CScrResultBody;
class CScrRptDataView;
class CServiceTestAnalysisState;
class CVXComboBoxField;
struct SScrPaneRect;

class CServiceTestAnalysisStateView : public CVXFormView {
public:
    static constexpr unsigned kTemplateId = 1272;
    static constexpr int kItemCombo = 2251;
    static constexpr int kUpperOptionCombo = 2253;
    static constexpr int kUpperOptionLabel = 2254;
    static constexpr int kLowerOptionCombo = 2255;
    static constexpr int kLowerOptionLabel = 2256;
    static constexpr int kUpperFrame = 2257;
    static constexpr int kLowerFrame = 2258;

    // In the frame's view rectangle; lists the reports, shows the first and links itself to
    // the state.
    CServiceTestAnalysisStateView(CVXViewFrame* frame, CServiceTestAnalysisState* state);
    ~CServiceTestAnalysisStateView() override;

    // The entry of the report list shown (entry 0 when the view is built).
    void ShowItem(int entry);
    // The option of a pane (0 upper, 1 lower) chosen in its combo.
    void ApplyOption(int pane);
    // The state goes before the view: nothing of it is used any more.
    void ForgetState() { m_state = nullptr; }
    // Closes both report views.
    void CloseItemViews();

    double GetBodyPos() const { return m_bodyPos; }
    int GetParts() const { return m_parts; }
    int GetSplitHeight() const { return m_splitHeight; }
    bool IsOverDivider() const { return m_overDivider != 0; }
    const std::vector<std::uint16_t>& GetItemIndex() const { return m_itemIndex; }
    CScrResultBody* GetBody() const { return m_body; }
    // The pane's host (0 upper, 1 lower), in which its entry is drawn.
    CVXViewFrame* GetPaneHost(int pane) const { return m_hosts[pane]; }

protected:
    void OnViewSize(int type, int cx, int cy) override;
    void OnViewMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) override;
    void OnViewLButtonDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) override;
    void OnViewLButtonUp(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) override;
    void OnViewDestroy() override;

private:
    int OnItemSelected(zEvent* event);
    int OnUpperOptionSelected(zEvent* event);
    int OnLowerOptionSelected(zEvent* event);
    void FillItemCombo();
    // Fills the pane's option combo from its report view and shows its choice; the parts
    // the report asks for, or 0 without a view.
    int FillOptions(int pane, CScrRptDataView* view);
    void ShowOptionCombo(int pane, bool show);
    void Layout(int w, int h);
    void PlacePane(int pane, const SScrPaneRect& rect, bool shown);
    void ResizeBody();

    CServiceTestAnalysisState* m_state;
    CScrResultBody* m_body = nullptr;
    CVXViewFrame* m_hosts[2] = {nullptr, nullptr};
    CVXComboBoxField* m_itemCombo = nullptr;
    CVXComboBoxField* m_optionCombos[2] = {nullptr, nullptr};
    std::vector<std::uint16_t> m_itemIndex;
    int m_parts = 0;
    double m_bodyPos = 0.5;
    int m_splitHeight = 0;
    std::uint8_t m_dragging = 0;
    std::uint8_t m_overDivider = 0;
    QPoint m_dragStart;
    QSize m_dragClient;
};
