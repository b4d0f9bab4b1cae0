/*
 * Builds the log from the bottom up: the configuration comes first, because the file is made from
 * it and then set as its data.
 */
#include "logs/eventlog/CreateInstLog.h"

#include "logs/eventlog/InstLog.h"
#include "logs/eventlog/InstLogConfig.h"
#include "logs/eventlog/InstLogFile.h"

namespace NInstLog {

InstLogPtr CreateInstLog(std::shared_ptr<CUnitConfig> unit)
{
    auto config = std::make_shared<CInstLogConfig>(std::move(unit));
    config->SetData(std::make_shared<CInstLogFile>(config));
    return std::make_shared<CInstLog>(config);
}

}  // namespace NInstLog
