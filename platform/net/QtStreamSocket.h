#pragma once
// The TCP client socket over QTcpSocket (the default of NetServices).

#include <memory>

namespace platform::net {

class IStreamSocket;

std::unique_ptr<IStreamSocket> CreateQtStreamSocket();

} // namespace platform::net
