/*
 * Feeds arbitrary bytes to the sample-list reader and, when they are accepted, checks the size and
 * last byte of what the list writes and that a second list accepts it. Both lists must have the
 * same port count, which comes from the first input byte. The seeds are joined from empty port
 * entries behind such a byte.
 */
#include "tests/fuzz/AnalysisSamplesFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "sample/ports/OperationSamplesData.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzLoggerScope.h"

namespace {

// Version byte, body version 1, the ready flag, then per port an empty file specification.
std::string EmptyPorts(int ports)
{
    // The explicit lengths keep the zero bytes, at which a plain C string would end.
    std::string bytes("\x01\x01\x00\x00", 4);
    for (int port = 0; port < ports; ++port)
        bytes += std::string("\xE0\x01\x00\xE0\x01\x00\x00\x00\x00\x00", 10);
    return bytes;
}

}  // namespace

int FuzzAnalysisSamples(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // A stored file that is missing is reported through the message log.
    const CFuzzLoggerScope logger;
    // Byte 5 gives six ports; byte 6 wraps round to one.
    const int ports = 1 + data[0] % 6;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    CGasAnalysisSamplesData list(ports);
    std::istringstream in(bytes);
    if (list.Read(in) == 0)
        return 0;
    std::ostringstream out;
    Check(list.Write(out) != 0, "a list read writes");
    const std::string written = out.str();
    Check(written.size() == list.GetStoredSize(), "the list has its stored size");
    Check(!written.empty() && written.back() == '\x01', "the body ends in the byte 1");
    CGasAnalysisSamplesData again(ports);
    std::istringstream back(written);
    Check(again.Read(back) != 0, "the written list reads again");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeAnalysisSamplesSeeds()
{
    // In seed-cut four ports need 4 + 4 * 10 = 44 bytes, so the 30 kept end inside the third
    // entry.
    return {
        {"seed-six-empty", std::string("\x05", 1) + EmptyPorts(6) + std::string("\x01", 1)},
        {"seed-one-empty", std::string("\x00", 1) + EmptyPorts(1) + std::string("\x01", 1)},
        {"seed-closing-zero", std::string("\x05", 1) + EmptyPorts(6) + std::string("\x00", 1)},
        {"seed-cut", std::string("\x03", 1) + EmptyPorts(4).substr(0, 30)},
        {"seed-ready", std::string("\x01", 1) + std::string("\x01\x01\x01\x00", 4) + EmptyPorts(2).substr(4) +
                           std::string("\x01", 1)},
    };
}
