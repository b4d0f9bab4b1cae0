#pragma once
// What the instrument object asks of the instrument system that owns it: the analyser
// stopped answering. The system ranks above the instrument, so the instrument reaches it
// through this interface.

#include <cstdint>

class CInstrumentOwner {
public:
    // The unit's analyser is lost; with restart its start-up is to be tried again later.
    // The call deletes the instrument (and its owner): the caller touches nothing after it.
    virtual void InstrumentLost(std::uint16_t unit, bool restart) = 0;

protected:
    ~CInstrumentOwner() = default;
};
