#include "sample/document/InstrumentWindowDesc.h"

// In the order they are built.
const SInstrumentWindowDesc kDegasInstrumentWindowDesc{0, 0, CStr(u"KTVInstrumentWindow"), 2569, 2013, 0};
const SInstrumentWindowDesc kDegasDiagViewWindowDesc{0, 0, CStr(u"KTVDiagViewWindow"), 2573, 2013, 0};
const SInstrumentWindowDesc kDegasLogWindowDesc{0, 0, CStr(u"LogWindow"), 2230, 2010, 2265};
const SInstrumentWindowDesc kDegasStatusWindowDesc{0, 0, CStr(u"KTVStatusWindow"), 2571, 2014, 0};
