#pragma once
// SHA-256 of a byte string, as 64 lower-case hexadecimal digits: a fingerprint that
// changes with any change of the bytes, for lists of texts the user has agreed to.

#include <string>
#include <string_view>

std::string Sha256Hex(std::string_view bytes);
