#pragma once
// The application's idle work: from the third idle call of an idle period on, one step
// of every queued calculation per call, asking for more idle time while any queue has
// work. The first two calls only ask for more (the framework's own idle work runs then).

#include "platform/gui/IdleService.h"

class CCalcQueueIdle : public platform::IIdleHandler {
public:
    bool OnIdle(long count) override;
};
