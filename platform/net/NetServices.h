#pragma once
// Where the instrument link gets its sockets and its address-table access. The defaults
// are the real ones; tests install stand-ins (a fake analyser, recorded broadcasts) so
// they never touch the network.

#include <cstdint>
#include <functional>
#include <memory>

namespace platform::net {

class IStreamSocket;
class IDatagramSocket;

struct NetServices {
    std::function<std::unique_ptr<IStreamSocket>()> createStreamSocket;
    std::function<std::unique_ptr<IDatagramSocket>()> createDatagramSocket;
    std::function<int(std::uint32_t ipv4)> removeArpEntry;
};

// The services in force.
const NetServices& GetNetServices();
// The real services.
NetServices DefaultNetServices();

// Installs other services for the lifetime of the scope (tests), then restores the
// previous ones.
class ScopedNetServices {
public:
    explicit ScopedNetServices(NetServices services);
    ~ScopedNetServices();
    ScopedNetServices(const ScopedNetServices&) = delete;
    ScopedNetServices& operator=(const ScopedNetServices&) = delete;

private:
    NetServices m_previous;
};

} // namespace platform::net
