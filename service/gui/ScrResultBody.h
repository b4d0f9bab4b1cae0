#pragma once
// CScrResultBody: the body of the service-test run view. It holds the report views of the
// upper and the lower pane (either may be missing) and passes every resize on to both.

#include <memory>

#include "ui/frames/VXDrawView.h"

class CScrRptDataView;

class CScrResultBody : public CVXDrawView {
public:
    CScrResultBody(CVXViewFrame* frame, int left, int top, int right, int bottom);
    ~CScrResultBody() override;

    void SetUpperItemView(std::unique_ptr<CScrRptDataView> view);
    void SetLowerItemView(std::unique_ptr<CScrRptDataView> view);
    CScrRptDataView* GetUpperItemView() const { return m_upper.get(); }
    CScrRptDataView* GetLowerItemView() const { return m_lower.get(); }
    // Closes both report views (and what they show).
    void CloseItemViews();
    // The body's new size, passed on to both report views.
    void ResizeBody(int cx, int cy);

    void Draw(QPainter& painter) override;

private:
    std::unique_ptr<CScrRptDataView> m_upper;
    std::unique_ptr<CScrRptDataView> m_lower;
};
