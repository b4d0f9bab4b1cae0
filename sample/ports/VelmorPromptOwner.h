#pragma once
// The sample-tube seal prompt's side that the analysis operation sees: the set of ports
// that still need the operator (bit i for port i + 1) and the owner interface through
// which the prompt reports the operator's answer.

#include <cstdint>
#include <vector>

class CPortSet {
public:
    CPortSet() = default;
    explicit CPortSet(int bitCount) : m_bits(bitCount < 0 ? 0 : bitCount, false) {}

    int GetBitCount() const { return static_cast<int>(m_bits.size()); }
    bool Test(int bit) const { return bit >= 0 && bit < GetBitCount() && m_bits[bit]; }
    // Bits beyond the count are ignored.
    void Set(int bit, bool on = true)
    {
        if (bit >= 0 && bit < GetBitCount())
            m_bits[bit] = on;
    }
    int Count() const
    {
        int n = 0;
        for (bool bit : m_bits)
            n += bit ? 1 : 0;
        return n;
    }
    bool operator==(const CPortSet&) const = default;

private:
    std::vector<bool> m_bits;
};

class IVelmorPrompt {
public:
    virtual ~IVelmorPrompt() = default;
    // The operator confirmed the seals of these ports.
    virtual void Confirm(const CPortSet& ports) = 0;
    virtual void Cancel() = 0;
};
