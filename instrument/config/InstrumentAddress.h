#pragma once
// Instrument addresses: the dotted IPv4 text of an analyser or a degassing station,
// the settings files of the maker's other installed programs (through the registry)
// and the search for an address no program on this PC gives an instrument yet.

#include <cstdint>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

// The four bytes, highest first, as decimal numbers joined by ".".
CStr FormatIPv4(std::uint32_t address);

// Exactly four parts separated by "."; each a signed decimal number (a leading sign
// allowed) that fits 32 bits, not limited to 0..255: the result is
// ((a x 256 + b) x 256 + c) x 256 + d in 32 bits, so 1.2.3.300 is 1.2.4.44.
// False, address unchanged, for anything else.
bool ParseIPv4(const CStr& text, std::uint32_t& address);

struct SSiblingSettingsFiles {
    bool valid = false;  // false when the local machine's maker key cannot be opened
    std::vector<CFileSpec> files;
};

// The settings files of the maker's other installed programs that exist.
SSiblingSettingsFiles FindSiblingSettingsFiles();

// The first address beside the PC's (same first three bytes, last byte 2 to 253) that
// no settings file gives its "PCIP" or a unit's "TCPAddr"; empty when the PC's address
// does not read or all are taken. stationCount: the degassing stations this program
// holds, whose "Dravel %d" sections are looked at in every file.
CStr FindFreeInstrumentAddress(const CFileSpec* filesBegin, const CFileSpec* filesEnd, const CStr& pcAddress,
                               int stationCount = 0);
