#pragma once
// The broadcast UDP socket over QUdpSocket (the default of NetServices).

#include <memory>

namespace platform::net {

class IDatagramSocket;

std::unique_ptr<IDatagramSocket> CreateQtDatagramSocket();

} // namespace platform::net
