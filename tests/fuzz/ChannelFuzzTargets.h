#pragma once
// The entry points of the analyser channel fuzz targets. libFuzzer drives them in the
// fuzz build; the corpus replay test drives them with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as messages from the analyser: a channel byte (mod 4: manual,
// operation, the two script channels), a message id, a 16-bit length and that many bytes
// (fewer at the end). Each goes straight into its channel's message handling, with
// observers attached and every request pending. Returns 0.
int FuzzChannelMessages(const std::uint8_t* data, std::size_t size);

// Reads the bytes as the gas inlet record; a record read whole writes the same bytes
// back. Returns 0; a broken promise aborts.
int FuzzGasInletConfig(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeChannelMessageSeeds();
std::vector<std::pair<std::string, std::string>> MakeGasInletConfigSeeds();

// Reads the bytes as the analyser's side of the link: a flag byte (bit 0: frames carry a
// checksum, bit 1: payloads are compressed, bit 2: the link runs over the TCP layer, which
// reassembles its length-prefixed records from the stream), then steps to the end, each
// a kind byte (mod 4): 0 a frame (16-bit length and bytes) into the data link, over TCP
// bytes of the analyser's stream (16-bit length and bytes; the analyser takes every new
// connection), 1 bytes on a channel's terminal connection (channel byte mod 4 + 2, 16-bit
// length, bytes), 2 the link's send completes, over TCP the analyser closes the
// connection, 3 time passes. The manual, operation and both script channels listen with
// observers attached. Returns 0.
int FuzzAnalyserLink(const std::uint8_t* data, std::size_t size);
std::vector<std::pair<std::string, std::string>> MakeAnalyserLinkSeeds();
