#include "instrument/system/UnitWindows.h"

// Offset in the unit's block, open at the first start, placement key, title, icon and
// title while minimised.
const SInstrumentWindowDesc kInstrumentWindowDesc{1, 1, CStr(u"InstrumentWindow"), 35150, 2013, 2570};
const SInstrumentWindowDesc kStatusWindowDesc{2, 1, CStr(u"StatusWindow"), 35151, 2014, 2572};
const SInstrumentWindowDesc kLogWindowDesc{4, 0, CStr(u"LogWindow"), 35152, 2010, 2265};
const SInstrumentWindowDesc kAnalyserDegasStatusWindowDesc{39, 1, CStr(u"DegasStatusWindow"), 30205, 2014, 0};
const SInstrumentWindowDesc kAllReadingsWindowDesc{15, 0, CStr(u"AllReadingsWindow"), 30001, 2013, 0};
const SInstrumentWindowDesc kDiagViewWindowDesc{62, 0, CStr(u"DiagViewWindow"), 35153, 2013, 0};
const SInstrumentWindowDesc kDegasManualWindowDesc{38, 1, CStr(u"DegasInstrumentWindow"), 30000, 2013, 0};
