#pragma once
// The entry point of the formula-parser fuzz target. libFuzzer drives it in the
// fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>

// Parses the bytes (up to the first NUL) as a formula with a context of two
// variables and one function of its own, evaluates the result for two data items
// and checks what the parser promises: a flag exactly when there is error text,
// one line per error naming a position inside the formula, a tree whenever the
// formula is well formed, and the same answer every time. Returns 0; a broken
// promise aborts.
int FuzzFormula(const std::uint8_t* data, std::size_t size);
