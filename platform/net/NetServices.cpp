/*
 * Keeps one process-wide set of network service factories, which starts as the real one and can be
 * swapped for a scope.
 */
#include "platform/net/NetServices.h"

#include <utility>

#include "platform/net/ArpTable.h"
#include "platform/net/DatagramSocket.h"
#include "platform/net/QtDatagramSocket.h"
#include "platform/net/QtStreamSocket.h"
#include "platform/net/StreamSocket.h"

namespace platform::net {
namespace {

NetServices& Current() {
    static NetServices services = DefaultNetServices();
    return services;
}

} // namespace

const NetServices& GetNetServices() { return Current(); }

NetServices DefaultNetServices() {
    return NetServices{&CreateQtStreamSocket, &CreateQtDatagramSocket, &RemoveArpEntry};
}

// The old set is moved out before the body installs the new one. Nested scopes must end in reverse
// order.
ScopedNetServices::ScopedNetServices(NetServices services) : m_previous(std::move(Current())) {
    Current() = std::move(services);
}

ScopedNetServices::~ScopedNetServices() { Current() = std::move(m_previous); }

} // namespace platform::net
