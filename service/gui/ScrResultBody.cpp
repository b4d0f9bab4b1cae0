/*
 * Owns the two report views through unique pointers, so setting a new view deletes the one it
 * replaces. Both get the full size of the body, which paints nothing itself.
 */
#include "service/gui/ScrResultBody.h"

#include "service/gui/ScrRptDataView.h"

CScrResultBody::CScrResultBody(CVXViewFrame* frame, int left, int top, int right, int bottom)
    : CVXDrawView(frame, left, top, right, bottom, RGB(255, 255, 255))
{
}

// The destructor needs CScrRptDataView as a complete type to delete the views, hence its place
// here.
CScrResultBody::~CScrResultBody() { CloseItemViews(); }

void CScrResultBody::SetUpperItemView(std::unique_ptr<CScrRptDataView> view) { m_upper = std::move(view); }

void CScrResultBody::SetLowerItemView(std::unique_ptr<CScrRptDataView> view) { m_lower = std::move(view); }

void CScrResultBody::CloseItemViews()
{
    m_lower.reset();
    m_upper.reset();
}

void CScrResultBody::ResizeBody(int cx, int cy)
{
    resize(cx, cy);
    if (m_upper)
        m_upper->OnSize(cx, cy, 0);
    if (m_lower)
        m_lower->OnSize(cx, cy, 0);
}

void CScrResultBody::Draw(QPainter&) {}
