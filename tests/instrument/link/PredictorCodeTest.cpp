#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "instrument/link/PredictorCode.h"

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Encode(const Bytes& input) {
    Bytes output(input.size() + input.size() / 8 + 1);
    const std::size_t size = datalink::PredictorEncode(input.data(), input.size(), output.data(), output.size());
    EXPECT_NE(size, datalink::kCodeOverflow);
    output.resize(size);
    return output;
}

Bytes Decode(const Bytes& input, std::size_t capacity = 4096) {
    Bytes output(capacity);
    const std::size_t size = datalink::PredictorDecode(input.data(), input.size(), output.data(), capacity);
    if (size == datalink::kCodeOverflow) return {};
    output.resize(size);
    return output;
}

Bytes Random(std::size_t length, unsigned seed) {
    std::mt19937 generator(seed);
    Bytes bytes(length);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

TEST(PredictorCode, DecodingGivesBackWhatWasEncoded) {
    const std::vector<Bytes> inputs = {
        {}, {0x00}, {0x41}, Bytes(7, 0x41), Bytes(8, 0), Bytes(9, 0x55), Bytes(1000, 'x'), Random(1030, 1),
        Random(129, 2), [] {
            Bytes text;
            for (int i = 0; i < 300; ++i) text.push_back(static_cast<std::uint8_t>("pressure;"[i % 9]));
            return text;
        }()};
    for (const Bytes& input : inputs) EXPECT_EQ(Decode(Encode(input)), input) << input.size();
}

TEST(PredictorCode, WritesAFlagByteAheadOfTheBytesItCouldNotGuess) {
    // Zero is guessed from the empty table; 'A' is not, and neither is the 'A' after it
    // (another hash).
    EXPECT_EQ(Encode({0, 'A', 'A'}), (Bytes{0x01, 'A', 'A'}));
    EXPECT_EQ(Encode(Bytes(8, 0)), Bytes{0xFF});
    EXPECT_EQ(Encode(Bytes(9, 0)), (Bytes{0xFF, 0x01}));
    // Repetitive data shrinks; every pass can be repeated on its own output.
    const Bytes once = Encode(Bytes(1000, 'x'));
    EXPECT_LT(once.size(), 200u);
    EXPECT_EQ(Decode(Decode(Encode(once))), Bytes(1000, 'x'));
}

TEST(PredictorCode, StaysInsideTheBuffersItIsGiven) {
    const Bytes random = Random(200, 3);
    Bytes output(200);
    // An encoding that does not come out shorter is given up within the limit.
    EXPECT_EQ(datalink::PredictorEncode(random.data(), random.size(), output.data(), random.size() - 1),
              datalink::kCodeOverflow);
    // Flag bytes that claim eight guessed bytes each decode to eight times their size.
    const Bytes bomb(200, 0xFF);
    EXPECT_EQ(Decode(bomb, 1600).size(), 1600u);
    Bytes small(1158);
    EXPECT_EQ(datalink::PredictorDecode(bomb.data(), bomb.size(), small.data(), small.size()),
              datalink::kCodeOverflow);
    // A last group cut short ends the pass where its bytes run out.
    EXPECT_EQ(Decode({0x00, 'a', 'b'}), (Bytes{'a', 'b'}));
}

} // namespace

}  // namespace VESTRA_TEST_FILE
