#include "operation/analysis/RefusedPortCommand.h"

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/channels/CommOperation.h"
#include "logs/eventlog/InstLogInterfaces.h"

namespace {

constexpr unsigned kRefusedCommandText = 36200;
constexpr unsigned kAllPortsText = 36201;
// The command names of messages 10 to 14.
constexpr unsigned kCommandNames[] = {36202, 36203, 36204, 36205, 36206};

}  // namespace

std::uint8_t PortCommandMessage(bool (CCommOperation::*send)(int))
{
    if (send == &CCommOperation::SendPort10) return 10;
    if (send == &CCommOperation::SendPort11) return 11;
    if (send == &CCommOperation::SendPort12) return 12;
    if (send == &CCommOperation::SendPort13) return 13;
    if (send == &CCommOperation::SendPort14) return 14;
    return 0;
}

bool SendPortCommand(CCommOperation& channel, bool (CCommOperation::*send)(int), int port,
                     NInstLog::CInstLogBase* unitLog)
{
    if ((channel.*send)(port))
        return true;
    const std::uint8_t message = PortCommandMessage(send);
    const CStr command = message >= 10 && message <= 14 ? CStr(kCommandNames[message - 10]) : CStr();
    const CStr where = port == CCommOperation::kAllPorts ? CStr(kAllPortsText) : CStr(LoadFormat(2631) % (port + 1));
    const CStr text(LoadFormat(kRefusedCommandText) % command % where % static_cast<int>(message));
    if (unitLog)
        unitLog->LogMessageEvent(CTimeStamp(), text, true);
    CLogMessage().Message(text, 1);
    return false;
}
