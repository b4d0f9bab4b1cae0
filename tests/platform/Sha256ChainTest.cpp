// The chain step of the message log's digests, whole or fed in pieces.
#include "platform/Sha256.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/FileBytes.h"

namespace platform {
namespace VESTRA_TEST_FILE {

// SHA-256 of 32 zero bytes and "abc", worked out with an independent SHA-256.
TEST(Sha256ChainTest, PiecesGiveTheDigestOfTheirJoinedBytes)
{
    const std::string expected = "365aa7d8f7f9402c4b9434502b4cc89ddb09fe50d7cd95b493b834c62d5a5370";
    EXPECT_EQ(HexText(ChainSha256({}, "abc", 3)), expected);
    CChainSha256 pieces({});
    pieces.Add("a", 1);
    pieces.Add("", 0);
    pieces.Add("bc", 2);
    EXPECT_EQ(HexText(pieces.Finish()), expected);
}

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
