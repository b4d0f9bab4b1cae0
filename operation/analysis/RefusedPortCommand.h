#pragma once
// A port command (messages 10 to 14) that the operation channel refused to send, made
// visible: the run would otherwise wait on a command the analyser never got.

#include <cstdint>

class CCommOperation;
namespace NInstLog {
class CInstLogBase;
}

// Sends the port command through the channel; when the channel refuses it, writes the
// error into the unit's log (when given) and tells the operator. Returns whether it went.
bool SendPortCommand(CCommOperation& channel, bool (CCommOperation::*send)(int), int port,
                     NInstLog::CInstLogBase* unitLog);

// The message id a port command sends (10 to 14), for the report of a refusal.
std::uint8_t PortCommandMessage(bool (CCommOperation::*send)(int));
