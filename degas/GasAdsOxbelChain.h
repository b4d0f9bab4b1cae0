#pragma once
// CGasAdsOxbelChain: the integrated prep station of an analyser unit, reached over TCP at
// its own address. It holds what names the station (its first command id, the unit, the
// port and the address) and opens nothing yet: the station's traffic has no home here.

#include <cstdint>
#include <memory>

#include "core/text/Str.h"

class CGasAdsOxbelChain {
public:
    CGasAdsOxbelChain(int commandId, std::uint16_t unit, std::uint16_t port, CStr address);

    int GetCommandId() const { return m_commandId; }
    std::uint16_t GetUnit() const { return m_unit; }
    std::uint16_t GetPort() const { return m_port; }
    const CStr& GetAddress() const { return m_address; }

private:
    int m_commandId;
    std::uint16_t m_unit;
    std::uint16_t m_port;
    CStr m_address;
};

std::shared_ptr<CGasAdsOxbelChain> CreateOxbelChain(int commandId, std::uint16_t unit, std::uint16_t port,
                                                    const CStr& address);
