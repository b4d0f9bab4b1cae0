/*
 * Builds the station's record; the address is copied once into the constructor's by-value
 * parameter and moved from there into the member.
 */
#include "degas/GasAdsOxbelChain.h"

#include <utility>

CGasAdsOxbelChain::CGasAdsOxbelChain(int commandId, std::uint16_t unit, std::uint16_t port, CStr address)
    : m_commandId(commandId), m_unit(unit), m_port(port), m_address(std::move(address))
{
}

std::shared_ptr<CGasAdsOxbelChain> CreateOxbelChain(int commandId, std::uint16_t unit, std::uint16_t port,
                                                    const CStr& address)
{
    return std::make_shared<CGasAdsOxbelChain>(commandId, unit, port, address);
}
