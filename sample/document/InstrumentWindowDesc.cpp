/*
 * Defines the constant descriptions of the degas and calibration windows; the header's extern
 * declarations give these const objects external linkage.
 */
#include "sample/document/InstrumentWindowDesc.h"

// In the order they are built.
const SInstrumentWindowDesc kDegasInstrumentWindowDesc{0, 0, CStr(u"KTVInstrumentWindow"), 2569, 2013, 0};
const SInstrumentWindowDesc kDegasDiagViewWindowDesc{0, 0, CStr(u"KTVDiagViewWindow"), 2573, 2013, 0};
const SInstrumentWindowDesc kDegasLogWindowDesc{0, 0, CStr(u"LogWindow"), 2230, 2010, 2265};
// The closing 0 makes GetCaptionId keep title 2571 while minimised, whereas the log window above
// changes from 2230 to 2265.
const SInstrumentWindowDesc kDegasStatusWindowDesc{0, 0, CStr(u"KTVStatusWindow"), 2571, 2014, 0};

// The calibration windows each have their own command offset and minimised title, but share icon
// 4071.
const SInstrumentWindowDesc kCalAnalZeroWindowDesc{45, 0, CStr(u"CalAnalZeroWindow"), 30070, 4071, 30071};
const SInstrumentWindowDesc kCalAnalMatchWindowDesc{49, 0, CStr(u"CalAnalMatchWindow"), 30072, 4071, 30073};
const SInstrumentWindowDesc kCalAnalServoWindowDesc{50, 0, CStr(u"CalAnalServoWindow"), 30074, 4071, 30075};
const SInstrumentWindowDesc kCalDegZeroWindowDesc{54, 0, CStr(u"CalDegZeroWindow"), 8423, 4071, 8424};
const SInstrumentWindowDesc kCalDegServoWindowDesc{56, 0, CStr(u"CalDegServoWindow"), 8425, 4071, 8426};
