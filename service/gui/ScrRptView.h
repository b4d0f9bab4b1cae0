#pragma once
// CScrRptView: the common base of the windows that show a service-test run's reports.

#include "ui/frames/VXView.h"

class CScrRptView : public CVXView {
public:
    using CVXView::CVXView;
};
