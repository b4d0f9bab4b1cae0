#pragma once
// The entry point of the web-reply fuzz target. libFuzzer drives it in the fuzz build;
// the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as each of the three web-service replies (JSON of any shape) and as a
// modification date, and checks what the readers promise: a user id of -1 unless both
// flags were true, a results page only after a success, a date within its calendar
// ranges. Returns 0; a broken promise aborts.
int FuzzWebReplies(const std::uint8_t* data, std::size_t size);

// Seed inputs: name and bytes.
std::vector<std::pair<std::string, std::string>> MakeWebRepliesSeeds();
