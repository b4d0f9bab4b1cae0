#pragma once
// Makes a unit's event log: its configuration, its log file and the log over both.

#include <memory>

#include "logs/eventlog/InstLogInterfaces.h"

namespace NInstLog {

InstLogPtr CreateInstLog(std::shared_ptr<CUnitConfig> unit);

}  // namespace NInstLog
