#pragma once
// Byte-exact fixtures for the tests of stored forms: Bytes({0xE0, 0x01, 'a'}) is the
// three bytes as written, in a string that streams read and write directly.
#include <initializer_list>
#include <string>

inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}
