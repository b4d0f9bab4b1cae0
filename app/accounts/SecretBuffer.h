#pragma once
// A fixed-size text buffer for a secret (a password): it lives where it is declared,
// never on the heap, and is wiped when it goes out of scope and whenever Wipe is
// called. It is not copyable, so a secret never leaves a second copy behind.

#include <cstddef>
#include <cstring>
#include <string.h>  // explicit_bzero

template <std::size_t N>
class CSecretBuffer {
public:
    static constexpr std::size_t kCapacity = N;  // characters including the terminator

    CSecretBuffer() { Wipe(); }
    ~CSecretBuffer() { Wipe(); }
    CSecretBuffer(const CSecretBuffer&) = delete;
    CSecretBuffer& operator=(const CSecretBuffer&) = delete;

    // Copies at most N - 1 bytes of text; false (and the buffer wiped) when it is longer.
    bool Assign(const char* text, std::size_t length)
    {
        Wipe();
        if (length >= N)
            return false;
        std::memcpy(m_data, text, length);
        return true;
    }
    bool Assign(const char* text) { return Assign(text, text ? std::strlen(text) : 0); }

    void Wipe() { explicit_bzero(m_data, N); }

    const char* Get() const { return m_data; }
    char* Data() { return m_data; }
    std::size_t Length() const { return strnlen(m_data, N); }
    bool IsEmpty() const { return m_data[0] == '\0'; }

private:
    char m_data[N];
};
