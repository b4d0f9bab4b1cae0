/*
 * Throws arbitrary bytes at the analyser channels at three depths: straight into the message
 * handlers, into the gas inlet record, and through the data link with its physical layer. The
 * message target builds its channels without a link, attaches observers and renews its requests
 * before each message. The link target puts the channels on a link over fakes with a virtual
 * clock, and reads the input as a script of steps. Observers in both add what they receive to the
 * shared g_sum. The seed makers build inputs in the layouts the targets parse, so the two must
 * change together.
 */
#include "tests/fuzz/ChannelFuzzTargets.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "instrument/channels/CommManual.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/channels/CommOperationNotify.h"
#include "instrument/channels/ManualSnk.h"
#include "instrument/channels/OperationReplies.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/channels/ScrNotify.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/gas/InstGasConfig.h"
#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysicalTCP.h"
#include "instrument/startup/CommStartupFE.h"
#include "instrument/startup/InstInitInit4810.h"
#include "platform/net/DatagramSocket.h"
#include "platform/net/NetServices.h"
#include "tests/fuzz/FuzzMessages.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace {

// Observers that read what they are given, so that a read past a record shows.
std::uint64_t g_sum = 0;

class Sink : public CManualSnk {
    void OnReadings(const std::uint8_t* record) override
    {
        // Walks the full kReadingsSize bytes, so the pointer must have a complete record behind
        // it.
        for (std::uint32_t i = 0; i < CCommManual::kReadingsSize; ++i) g_sum += record[i];
    }
    // Index 7 needs a record of at least eight bytes.
    void OnPortState(int, const std::uint8_t* record) override { g_sum += record[7]; }
    void OnReply101(std::uint32_t v) override { g_sum += v; }
};

class Observer : public CCommOperationNotify {
    void OnReply102(const SOperationPoints& r) override { g_sum += r.count; }
    void OnReply104(const SOperationSummaries& r) override { g_sum += r.count; }
    // Reads the last of the six bytes, as OnCounters below reads the last of its four values, so a
    // shorter buffer shows there.
    void OnPortBytes(int, bool, std::uint8_t, const std::uint8_t* six) override { g_sum += six[5]; }
    void OnCounters(int, const std::uint16_t* four) override { g_sum += four[3]; }
    void OnStatusLine(int, std::int8_t, const CStr& text) override { g_sum += static_cast<std::uint64_t>(text.GetLength()); }
};

class Data : public CScrDataNotify {
public:
    using CScrDataNotify::CScrDataNotify;
    // Touching the last byte needs a length of at least 1, since 0 would give index -1.
    void OnDataItem(const std::uint8_t* item, std::uint16_t length) override { g_sum += item[length - 1]; }
    void OnRecord(const std::vector<std::uint8_t>& r) override { g_sum += r.size(); }
};

// Overrides nothing, so the base class's own handlers run while it is attached.
class State : public CScrStateNotify {
public:
    using CScrStateNotify::CScrStateNotify;
};

// The TCP layer's wake-up broadcast goes nowhere.
class QuietProbe : public platform::net::IDatagramSocket {
public:
    int Open(const char*, std::uint16_t, Step&) override { return 0; }
    int SendTo(const void*, std::size_t, std::uint32_t, std::uint16_t) override { return 0; }
};

// The analyser's side of the TCP connection: while the layer waits for its connection
// the analyser takes it (after a reset or a broken record the layer connects anew).
linktest::FakeStreamSocket* AnalyserSocket(CCommPhysicalTCP& tcp, linktest::FakeSockets& sockets)
{
    linktest::FakeStreamSocket* socket = sockets.For(CCommPhysicalTCP::kAnalyserPort);
    // Accept can change the layer's state, so the state is read again below. The caller gets null
    // unless the connection is up.
    if (socket != nullptr && tcp.GetState() == CCommPhysicalTCP::kConnecting) socket->Accept();
    return tcp.GetState() == CCommPhysicalTCP::kConnected ? socket : nullptr;
}

// Channel 0 takes a message as its transport hands it over: into the buffer it offers
// for the length, else through the stream path, then the message itself.
class Startup : public CCommStartupFE {
public:
    explicit Startup(CCommDataLink* link = nullptr) : CCommStartupFE(link) {}
    void Receive(std::uint8_t id, const std::uint8_t* data, std::uint32_t length)
    {
        // A length of 0 asks for no buffer. Otherwise a null buffer sends the bytes through
        // OnStreamData. OnMessage follows in each case, with a null buffer when nothing was
        // copied.
        std::uint8_t* buffer = length != 0 ? GetReceiveBuffer(id, length) : nullptr;
        if (buffer != nullptr)
            std::copy(data, data + length, buffer);
        else if (length != 0)
            OnStreamData(id, data, length);
        OnMessage(id, buffer, length);
    }

protected:
    // This and the next three overrides touch the last byte of a fixed-size record, so the full
    // size must be there whatever length the message had.
    void OnConfigBlock(const std::uint8_t* block) override { g_sum += block[kConfigBlockSize - 1]; }
    void OnIdentity(const std::uint8_t* identity) override { g_sum += identity[kIdentitySize - 1]; }
    void OnBoardRecord(const std::uint8_t* record) override { g_sum += record[kBoardRecordSize - 1]; }
    void OnStatusReport(const std::uint8_t* report) override { g_sum += report[kStatusReportSize - 1]; }
    void OnStatusValue(std::uint32_t value) override { g_sum += value; }
    void OnSessionID(unsigned id) override { g_sum += id; }
};

// Channel 1's owner reads the whole calibration record it is given.
class InitOwner final : public CInitChannelOwner {
public:
    bool IsFinished() const override { return finished; }
    // Flips the flag instead of setting it, so one input can take the channel through both answers
    // of IsFinished.
    void CreateInstrument() override { finished = !finished; }
    void OnCalibrationBlock(const std::uint8_t* record, std::uint32_t status, CInstInitInit4810*) override
    {
        for (std::uint32_t i = 0; i < CInstInitInit4810::kCalibrationSize; ++i) g_sum += record[i];
        g_sum += status;
    }
    void ClearCalibrationKind() override { ++g_sum; }
    bool finished = false;
};

// Channel 1 takes a message as its transport hands it over.
class Init : public CInstInitInit4810 {
public:
    Init(CCommDataLink* link, CInitChannelOwner* owner) : CInstInitInit4810(link, owner, nullptr) {}
    void Receive(std::uint8_t id, const std::uint8_t* data, std::uint32_t length)
    {
        std::uint8_t* buffer = length != 0 ? GetReceiveBuffer(id, length) : nullptr;
        // Unlike channel 0 there is no stream path: without a buffer the bytes are dropped, and
        // OnMessage still gets their length with a null pointer.
        if (buffer != nullptr) std::copy(data, data + length, buffer);
        OnMessage(id, buffer, length);
    }
};

} // namespace

// One set of channels lives through the whole input, so the state left by one message meets the
// next.
int FuzzChannelMessages(const std::uint8_t* data, std::size_t size)
{
    // The first byte gives 1 to 6 here (8 gives 1 + 8 % 6 = 3) and the second gives 0 to 6 below;
    // an input too short for them gives 6. Both bytes are used again as message bytes, because
    // ForEachFuzzMessage receives the whole input.
    CCommManual manual(nullptr, data != nullptr && size > 0 ? 1 + data[0] % 6 : 6);
    CCommOperation operation(nullptr, size > 1 ? data[1] % 7 : 6, nullptr);
    CScrCommTransport script4(nullptr, 4);
    CScrCommTransport script5(nullptr, 5);
    // Observers are declared after the transports they attach to, so they are destroyed first.
    // Likewise initOwner comes before init, which is handed its address.
    Sink sink;
    Observer observer;
    Data data4(&script4);
    Data data5(&script5);
    State state4(&script4);
    State state5(&script5);
    Startup startup;
    InitOwner initOwner;
    Init init(nullptr, &initOwner);
    sink.Attach(&manual);
    observer.Attach(&operation);
    data4.Attach();
    data5.Attach();
    state4.Attach();
    state5.Attach();
    ForEachFuzzMessage(data, size, [&](std::uint8_t channelByte, std::uint8_t id, std::vector<std::uint8_t>& message) {
        // A byte of 7 gives 2, the script4 channel; 9 gives 4, the startup and init pair.
        const std::uint8_t channel = channelByte % 5;
        const auto count = static_cast<std::uint32_t>(message.size());
        // Requests are renewed for each message, since an earlier one may have answered them; a
        // reply late in the input then still finds one waiting.
        manual.RequestValue101(&sink);
        manual.RequestValue102(&sink);
        for (int port = 0; port < 6; ++port) operation.RequestPort2(port, &observer);
        script4.RequestData(1, &data4);
        script4.RequestRecord(1, 2, &data4);
        script5.RequestData(1, &data5);
        switch (channel) {
        case 0: manual.ReceiveMessage(id, message.data(), count); break;
        case 1: operation.ReceiveMessage(id, message.data(), count); break;
        case 2: script4.ReceiveMessage(id, message.data(), count); break;
        case 3: script5.ReceiveMessage(id, message.data(), count); break;
        default:
            // Channels 0 and 1 both take the message: ids 100 to 103 are channel 1's.
            startup.Receive(id, message.data(), count);
            init.Receive(id, message.data(), count);
            break;
        }
    });
    return 0;
}

// A refused record must leave the inlet names empty, and an accepted one must write as many bytes
// as GetStoredSize states. The size comes from the object and not from the input, so bytes after
// the record are allowed.
int FuzzGasInletConfig(const std::uint8_t* data, std::size_t size)
{
    CInstGasConfig gas(nullptr, nullptr);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    if (gas.Read(in) == 0) {
        for (int i = 0; i < CInstGasConfig::kInletCount; ++i) {
            if (!gas.GetInletName(i).IsEmpty()) std::abort();
        }
        return 0;
    }
    std::ostringstream out;
    gas.Write(out);
    if (out.str().size() != gas.GetStoredSize()) std::abort();
    return 0;
}

// The channel bytes used here are below 5, so they are the case numbers of the switch in
// FuzzChannelMessages.
std::vector<std::pair<std::string, std::string>> MakeChannelMessageSeeds()
{
    const auto message = &FuzzMessage;
    std::string status(968, '\0');
    status[32] = 1;
    status[192 + 32] = 5;
    std::string reading(488, '\0');
    reading[3] = 1;
    std::string script(28 + 16, '\0');
    script[26] = 3;  // three items announced, two present
    std::string items = std::string("\x06\x00\x01\x00\xAA\xBB\x04\x00\x02\x00\x03\x00", 12);
    // 32008 is below 65536, so the mask in the seed changes nothing and the length fits in 16
    // bits.
    std::string reply102(32008, '\0');
    reply102[2] = static_cast<char>(0xFF);
    reply102[3] = static_cast<char>(0xFF);
    // The first seed sends its status twice, so the second copy meets the state the first left.
    // The short status is 967 bytes, one less than the full 968.
    return {
        {"seed-operation-status", message(1, 100, status) + message(1, 100, status)},
        {"seed-operation-short-status", message(1, 100, status.substr(0, 967))},
        {"seed-operation-reply102", message(1, 102, reply102.substr(0, 32008 & 0xFFFF))},
        {"seed-manual-readings", message(0, 100, reading) + message(0, 101, "\x01\x02\x03\x04")},
        {"seed-script-status-items", message(2, 11, script) + message(2, 12, items) + message(3, 13, "xyz")},
        {"seed-startup-identity-status", message(4, 14, std::string(84, '\x01')) + message(4, 12, std::string(19, '\x02')) +
                                             message(4, 15, "\x01\x00\x00\x00") + message(4, 16, std::string(2132, '\x03')) +
                                             message(4, 7, std::string(8, '\x00')) + message(4, 18, "\x07\x00\x00\x00")},
    };
}

std::vector<std::pair<std::string, std::string>> MakeGasInletConfigSeeds()
{
    // A version byte and six 7-byte entries make 43 bytes. The explicit lengths keep the zero
    // bytes, at which a plain literal would end.
    std::string empty("\x01", 1);
    for (int i = 0; i < 6; ++i) empty += std::string("\xE0\x01\x00\x00\x00\x00\x00", 7);
    // Keeps the version byte and entries 0 to 2 (22 bytes), puts a 13-byte entry in place of entry
    // 3 and resumes at offset 29, which makes 49 bytes.
    std::string he = empty.substr(0, 1 + 3 * 7) + std::string("\xE0\x01\x00\x06\x00\x00\x00\x48\x00\x65\x00\x00\x00", 13) +
                     empty.substr(1 + 4 * 7);
    std::string version2 = he;
    version2[0] = 2;
    // The cut at 30 bytes falls eight bytes into the 13-byte entry.
    return {{"seed-empty", empty}, {"seed-he-on-3", he}, {"seed-version-2", version2}, {"seed-cut", he.substr(0, 30)}};
}

int FuzzAnalyserLink(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    using namespace linktest;
    // The clock and the network services are replaced before the TCP layer is made and outlive it,
    // so its construction and teardown both run against the fakes.
    SetNow(1000);
    CScopedTickClock clock{&VirtualNow};
    FakeSockets sockets;
    platform::net::NetServices fakes = sockets.Services();
    fakes.createDatagramSocket = [] { return std::make_unique<QuietProbe>(); };
    platform::net::ScopedNetServices services{fakes};
    ScriptedPhysical physical;
    // Bit 0 works inverted: clear means reliable. Bits 0 and 1 set up the scripted layer alone, so
    // a flag byte of 5 makes that layer unreliable but runs the link over tcp.
    physical.reliable = (data[0] & 1) == 0;
    physical.compress = (data[0] & 2) != 0;
    const bool overTcp = (data[0] & 4) != 0;
    CCommPhysicalTCP tcp{nullptr};
    tcp.Setup("4850", "0123", "10.0.0.2", CCommPhysicalTCP::kAnalyserPort, "");
    CCommDataLink link{overTcp ? static_cast<CCommPhysical*>(&tcp) : &physical};
    CCommManual manual(&link, 6);
    CCommOperation operation(&link, 6, nullptr);
    CScrCommTransport script4(&link, 4);
    CScrCommTransport script5(&link, 5);
    Sink sink;
    Observer observer;
    Data data4(&script4);
    State state5(&script5);
    Startup startup(&link);
    InitOwner initOwner;
    CInstInitInit4810 init(&link, &initOwner, nullptr);
    sink.Attach(&manual);
    observer.Attach(&operation);
    data4.Attach();
    state5.Attach();
    // These requests are made once, ahead of the steps, and are not renewed as in
    // FuzzChannelMessages.
    script4.RequestData(1, &data4);
    script4.RequestRecord(1, 2, &data4);
    for (int port = 0; port < 6; ++port) operation.RequestPort4(port, &observer);
    if (overTcp) {
        // The probe's wait is run out here, so the input need not spend a time step on it before
        // the first connection.
        tcp.SendProbe();
        Advance(CCommPhysicalTCP::kProbeWaitMs);
    }
    // Terminal sockets already accepted, so that a later step on the same socket just delivers its
    // bytes.
    std::vector<FakeStreamSocket*> accepted;
    std::size_t at = 1;
    while (at < size) {
        const std::uint8_t kind = data[at++] % 4;
        if (kind == 2) {
            // A completion or close carries no further bytes. Over TCP, AnalyserSocket first
            // accepts a connection still under way, so the close can hit one that has just opened;
            // with none the step does nothing.
            if (!overTcp)
                physical.Complete();
            else if (FakeStreamSocket* socket = AnalyserSocket(tcp, sockets))
                socket->PeerClose();
            continue;
        }
        if (kind == 3) {
            // The byte counts tenths of a second: 31 moves the clock 3100 ms, and 255 gives the
            // longest step, 25500 ms.
            if (at < size) Advance(100u * data[at++]);
            continue;
        }
        std::uint16_t port = 0;
        if (kind == 1) {
            if (at >= size) break;
            // Gives the base port plus 2 to 5: a byte of 5 becomes 1 and so base plus 3.
            port = static_cast<std::uint16_t>(CCommTransport::kTerminalBasePort + 2 + data[at++] % 4);
        }
        if (at + 2 > size) break;
        // The low byte comes first, so 0x2C 0x01 is 300. A length beyond the input is cut to what
        // is left, and the shortened step is still delivered.
        const std::size_t length = data[at] | (data[at + 1] << 8);
        at += 2;
        const std::size_t taken = std::min(length, size - at);
        const std::string bytes(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
        if (kind == 0 && !overTcp) {
            physical.Inject(bytes);
        } else if (kind == 0) {
            // The bytes are dropped when there is no connection to carry them.
            if (FakeStreamSocket* socket = AnalyserSocket(tcp, sockets)) socket->Arrive(bytes);
        } else if (FakeStreamSocket* socket = sockets.For(port)) {
            if (std::find(accepted.begin(), accepted.end(), socket) == accepted.end()) {
                accepted.push_back(socket);
                socket->Accept();
            }
            // Accept may change which socket the port has, so it is looked up again and the bytes
            // go out only if it is still the same one.
            if (sockets.For(port) == socket) socket->Arrive(bytes);
        }
    }
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeAnalyserLinkSeeds()
{
    auto frame = [](std::uint16_t control, const std::string& payload) {
        const std::string f = linktest::MakeFrame(control, payload, false);
        std::string step(1, '\0');
        step += static_cast<char>(f.size() & 0xFF);
        step += static_cast<char>(f.size() >> 8);
        return step + f;
    };
    auto terminal = [](std::uint8_t channel, const std::string& bytes) {
        std::string step(1, '\x01');
        // The target adds the 2 back, so channel 3 is stored as 1 and reaches the base port plus
        // 3.
        step += static_cast<char>(channel - 2);
        step += static_cast<char>(bytes.size() & 0xFF);
        step += static_cast<char>(bytes.size() >> 8);
        return step + bytes;
    };
    // Over TCP: the stream bytes of one step (kind 0, 16-bit length, bytes).
    auto stream = [](const std::string& bytes) {
        std::string step(1, '\0');
        step += static_cast<char>(bytes.size() & 0xFF);
        step += static_cast<char>(bytes.size() >> 8);
        return step + bytes;
    };
    auto record = [](std::uint16_t control, const std::string& payload) {
        const std::string f = linktest::MakeFrame(control, payload, false);
        // The prefix counts its own two bytes: a 10-byte frame gets 12, stored as 0x0C 0x00.
        const std::size_t length = f.size() + 2;
        return std::string(1, static_cast<char>(length & 0xFF)) + static_cast<char>(length >> 8) + f;
    };
    // The message id leads the payload here, so 488 bytes of readings make 489.
    const std::string reading = std::string(1, static_cast<char>(100)) + std::string(488, '\x01');
    std::string status(1, static_cast<char>(11));
    status += std::string(28, '\0');
    const std::string readings = record(2 * 1024 + 30, reading);
    const std::string wait = std::string(1, '\x03') + static_cast<char>(31);  // past the 3000 ms probe wait
    // Each seed opens with the flag byte: 0 keeps the scripted layer, 4 selects TCP. The TCP seed
    // sends its first record as 1 byte, 300 bytes and the rest, so the first split falls inside
    // the two-byte prefix.
    return {
        {"seed-link-readings", std::string(1, '\0') + frame(2 * 1024 + 30, reading) + std::string(1, '\x02')},
        {"seed-link-script-status", std::string(1, '\0') + frame(4 * 1024 + 30, status)},
        {"seed-link-terminal", std::string(1, '\0') + terminal(3, linktest::StreamMessage(100, std::string(968, '\x02')))},
        // A record split across reads, two records in one read, a broken length prefix
        // (a new connection), the analyser closing the connection.
        {"seed-tcp-records", std::string(1, '\x04') + stream(readings.substr(0, 1)) + stream(readings.substr(1, 300)) +
                                 stream(readings.substr(301) + record(4 * 1024 + 30, status)) +
                                 stream(std::string("\x01\x00", 2)) + wait + stream(readings) +
                                 std::string(1, '\x02') + wait + stream(record(3 * 1024 + 30, "x"))},
    };
}
