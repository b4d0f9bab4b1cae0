#pragma once
// The event log's hooks. Every unit's log configuration gets its view 0, the unit's log
// view; the view is a window (logs/gui), above the log, so the window side installs the
// maker of its factory at start-up. Without a maker a log has no view.

#include <functional>
#include <memory>

#include "core/hooks/HookList.h"

namespace NInstLog {

class CUnitConfig;
class CViewFactory;

// The factory of a unit's view 0 (categories 0, 1 and 2 shown).
using ViewFactoryMaker = std::function<std::shared_ptr<CViewFactory>(std::shared_ptr<CUnitConfig> unit)>;
struct SViewFactoryMakerTag;

ViewFactoryMaker& LogViewFactoryMaker();
void SetLogViewFactoryMaker(ViewFactoryMaker maker);

}  // namespace NInstLog

// The hooks this library declares, each with why it exists; the start-up check reads them.
NHooks::HookList EventLogLibraryHooks();
