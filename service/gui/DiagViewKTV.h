#pragma once
// CDiagViewKTV: the degassing station's diagnostic panel: 64 average character widths by
// 9 lines of the dialog font, worked out once.

#include "service/gui/DiagViewBase.h"

class CDiagViewKTV : public CDiagViewBase {
public:
    CDiagViewKTV(std::shared_ptr<CDiagData> data, CVXViewFrame* frame, const QRect& rect);

    static int GetPreferredWidth();
    static int GetPreferredHeight();
};
