/*
 * Builds status and reply records for the tests and turns observer callbacks into item numbers and
 * strings they can compare. Put writes a value at an offset that EntryAt, BlockAt or LineAt works
 * out; the finished record goes to the channel, which calls the observer back. Callbacks that
 * stand for an item pass through Hear, which records number and text together, while the reply
 * callbacks add only text. Both lists grow until a test clears them.
 */
#pragma once
// Byte fixtures of the analyser's operation status and an observer that writes down the
// items it hears, for the operation channel's tests.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "instrument/channels/CommOperationNotify.h"
#include "instrument/channels/OperationReplies.h"

namespace optest {

// Writes little-endian numbers into a record under construction.
template <class T>
void Put(std::vector<std::uint8_t>& record, std::size_t at, T value)
{
    // The bytes are copied in the host's own order, so the records come out little-endian on a
    // little-endian host. Copying also spares the target offset any alignment demand.
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    // The checked access throws when a value would run past the end of the record.
    for (std::size_t i = 0; i < sizeof(T); ++i) record.at(at + i) = bytes[i];
}

// Offsets of the 968-byte status record.
inline std::size_t EntryAt(int port) { return 32u * static_cast<std::size_t>(port); }
// The blocks follow six entries of 32 bytes, hence the start at 192. Port 2's block begins at 192
// + 160 = 352.
inline std::size_t BlockAt(int port) { return 192u + 80u * static_cast<std::size_t>(port); }
// Six blocks of 80 bytes end at 672. Twelve lines of 24 bytes then reach to 960, where the general
// value lies.
inline std::size_t LineAt(int line) { return 672u + 24u * static_cast<std::size_t>(line); }

// An item's number is the first number of its group plus the port or line, so the second port's
// state is 13 + 1 = 14. These bases must agree with the channel's numbering, since the tests
// compare the items directly.
class RecordingObserver : public CCommOperationNotify {
public:
    // Holds the items in the order heard; replies leave no trace here.
    std::vector<int> items;
    std::vector<std::string> calls;
    // Detaches itself at this item.
    int detachAt = -1;

    void OnPortTexts(int port, const CStr& t1, const CStr&, std::uint8_t flag) override
    {
        Hear(1 + port, "texts " + std::to_string(port) + " " + t1.ToUtf8() + " " + std::to_string(flag));
    }
    // A reply answers a request and has no item number, so it bypasses Hear and cannot trigger
    // detachAt.
    void OnReply101(int port, std::uint16_t index, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                    std::uint32_t d) override
    {
        calls.push_back("101 " + std::to_string(port) + " " + std::to_string(index) + " " + std::to_string(a) + " " +
                        std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d));
    }
    // Writes out point 1 alone, so a test has to place its sample values in the second point, 16
    // bytes after the first.
    void OnReply102(const SOperationPoints& r) override
    {
        calls.push_back("102 " + std::to_string(r.port) + " " + std::to_string(r.first) + " " +
                        std::to_string(r.count) + " " + std::to_string(r.points[1].value2) + " " +
                        std::to_string(r.points[1].word2) + " " + std::to_string(r.points[1].valid));
    }
    void OnReply103(int port, std::uint16_t index, std::uint32_t a, std::uint32_t b) override
    {
        calls.push_back("103 " + std::to_string(port) + " " + std::to_string(index) + " " + std::to_string(a) + " " +
                        std::to_string(b));
    }
    // Looks at the last of 2000 entries, which shows that decoding reached the end of the reply.
    void OnReply104(const SOperationSummaries& r) override
    {
        calls.push_back("104 " + std::to_string(r.port) + " " + std::to_string(r.count) + " " +
                        std::to_string(r.entries[1999].value) + " " + std::to_string(r.entries[1999].word));
    }
    void OnPortState(int p, std::int8_t code, std::uint8_t flag) override
    {
        Hear(13 + p, "state " + std::to_string(p) + " " + std::to_string(code) + " " + std::to_string(flag));
    }
    void OnValueC(int p, float v, std::uint16_t c) override { Hear(19 + p, Value("C", p, v, c)); }
    void OnValueA(int p, float v, std::uint16_t c) override { Hear(25 + p, Value("A", p, v, c)); }
    void OnValueB(int p, float v, std::uint16_t c) override { Hear(31 + p, Value("B", p, v, c)); }
    // The first and last of the four stand for the whole array; a shift in the offsets would show
    // in either.
    void OnCounters(int p, const std::uint16_t* four) override
    {
        Hear(37 + p, "counters " + std::to_string(p) + " " + std::to_string(four[0]) + " " + std::to_string(four[3]));
    }
    void OnPortCode(int p, std::int8_t code, bool flag, std::uint8_t value) override
    {
        Hear(43 + p, "code " + std::to_string(p) + " " + std::to_string(code) + " " + std::to_string(flag) + " " +
                         std::to_string(value));
    }
    void OnPortPair(int p, bool flag, std::uint16_t a, std::uint16_t b) override
    {
        Hear(49 + p, "pair " + std::to_string(p) + " " + std::to_string(flag) + " " + std::to_string(a) + " " +
                         std::to_string(b));
    }
    void OnPortDouble1(int p, bool f, double v) override { Hear(55 + p, Double(1, p, f, v)); }
    void OnPortDouble2(int p, bool f, double v) override { Hear(61 + p, Double(2, p, f, v)); }
    void OnPortDouble3(int p, bool f, double v) override { Hear(67 + p, Double(3, p, f, v)); }
    void OnPortDouble4(int p, bool f, double v) override { Hear(73 + p, Double(4, p, f, v)); }
    void OnPortValue(int p, bool flag, std::uint16_t v) override
    {
        Hear(79 + p, "value " + std::to_string(p) + " " + std::to_string(flag) + " " + std::to_string(v));
    }
    void OnLineTexts(int line, const CStr& t1, const CStr& t2) override
    {
        Hear(85 + line, "lines " + std::to_string(line) + " " + t1.ToUtf8() + " " + t2.ToUtf8());
    }
    void OnPortStatusText(int p, const CStr& text) override { Hear(7 + p, "text " + std::to_string(p) + " " + text.ToUtf8()); }
    void OnStatusLine(int line, std::int8_t code, const CStr& text) override
    {
        Hear(97 + line, "line " + std::to_string(line) + " " + std::to_string(code) + " " + text.ToUtf8());
    }
    // Only the last of the six state bytes is written down.
    void OnPortBytes(int p, bool flag, std::uint8_t value, const std::uint8_t* six) override
    {
        Hear(109 + p, "bytes " + std::to_string(p) + " " + std::to_string(flag) + " " + std::to_string(value) + " " +
                          std::to_string(six[5]));
    }
    void OnStatusSeen() override { Hear(0, "seen"); }
    // Item 128 has the highest number, yet in a status it is told before the closing item 127.
    void OnGeneralValue(float v) override { Hear(128, "general " + std::to_string(v)); }
    void OnPortEvent(int p) override { Hear(115 + p, "event " + std::to_string(p)); }
    void OnPortEvent2(int p) override { Hear(121 + p, "event2 " + std::to_string(p)); }
    void OnStatusDone() override { Hear(127, "done"); }

private:
    // std::to_string gives floats six decimals, so 6.5 with companion 3 on port 1 reads "B 1
    // 6.500000 3".
    static std::string Value(const char* name, int p, float v, std::uint16_t c)
    {
        return std::string(name) + " " + std::to_string(p) + " " + std::to_string(v) + " " + std::to_string(c);
    }
    // The number n tells the four kinds of double apart, and the flag is written as 0 or 1:
    // "double4 2 0 0.500000".
    static std::string Double(int n, int p, bool f, double v)
    {
        return "double" + std::to_string(n) + " " + std::to_string(p) + " " + std::to_string(f) + " " +
               std::to_string(v);
    }
    void Hear(int item, std::string call)
    {
        items.push_back(item);
        calls.push_back(std::move(call));
        // Detaching comes last, so the item that triggers it is still recorded. It runs inside the
        // channel's own notification, which the channel must survive. The default of -1 matches no
        // item, as numbers start at 0.
        if (item == detachAt) Detach();
    }
};

} // namespace optest
