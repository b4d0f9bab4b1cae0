#pragma once
// The base of a simulated instrument's record interpreter: the demo script channel walks
// a script, keeps the control records to itself and hands every other record here.

#include <cstdint>

class CScrStepSim {
public:
    virtual ~CScrStepSim() = default;

    // Runs one record; context is the channel that walks the script.
    virtual void Execute(void* context, std::int32_t opcode, std::uint32_t length, const std::uint8_t* payload) = 0;
    // Whether the next record may be taken.
    virtual bool IsReady() { return true; }
    // A stored recording the simulator would produce itself; false leaves it to the channel.
    virtual bool StoreRecording(void* /*context*/, int /*recording*/, int /*channelCount*/,
                                const std::uint8_t* /*channels*/)
    {
        return false;
    }
};
