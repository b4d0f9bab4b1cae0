// The configure-and-monitor wizard's stored record: version 1, the state in 4 bytes, the
// job kind's versioned record; what is refused and what is kept after a refusal.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "core/data/DataContainer.h"
#include "core/io/BinaryIO.h"
#include "scripts/confmon/WizConfMonRecord.h"

namespace VESTRA_TEST_FILE {

namespace {

// A kind without a body, as the base kind stores it.
class CNoBody : public CDataContainer {
public:
    // Counts the calls, so a test can tell that the record passed its own reset on to the kind.
    void SetDefaults() override { ++defaults; }
    // The single byte is the kind's version, which is stored even without a body.
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    int defaults = 0;
};

// A kind with a 16-bit body.
class CWordBody : public CDataContainer {
public:
    void SetDefaults() override { word = 0; }
    std::size_t GetStoredSize() const override { return 3; }
    // A nonzero result means success. With one body byte left ReadLE fails, and the 0 returned
    // makes the whole record refused.
    std::uint16_t ReadBody(std::istream& in) override { return ReadLE(in, word) ? 1 : 0; }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, word);
        return StreamOk(out);
    }
    std::uint16_t word = 0;
};

// Takes numbers so that zero bytes and 0xFF can be written plainly; a string built from a literal
// would end at the first zero.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

TEST(WizConfMonRecordTest, TheBaseKindInState2IsSixBytes)
{
    CNoBody kind;
    CWizConfMonRecord record(nullptr, CFileSpec(), 1352, kind);
    record.SetState(2);
    std::ostringstream out;
    ASSERT_NE(record.Write(out), 0);
    // Record version 1, state 2 with its low byte first, then the kind's version 1: 1 + 4 + 1
    // gives the six bytes.
    EXPECT_EQ(out.str(), Bytes({1, 2, 0, 0, 0, 1}));
    EXPECT_EQ(record.GetStoredSize(), 6u);
    EXPECT_EQ(record.GetBlockId(), 1352);
}

TEST(WizConfMonRecordTest, ReadingTakesTheStateAndTheKindsRecordOrRefuses)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
        // State and word are compared for accepted records; the refused rows just carry 0.
        std::int32_t state;
        std::uint16_t word;
    };
    // The numbers are stored low byte first: 0x34, 0x12 reads as 0x1234, and four bytes of 0xFF as
    // the signed state -1.
    const Case cases[] = {
        {"running", Bytes({1, 2, 0, 0, 0, 1, 0x34, 0x12}), true, 2, 0x1234},
        {"a negative state", Bytes({1, 0xFF, 0xFF, 0xFF, 0xFF, 1, 5, 0}), true, -1, 5},
        {"newer record", Bytes({2, 2, 0, 0, 0, 1, 0, 0}), false, 0, 0},
        {"no version", Bytes({0, 2, 0, 0, 0, 1, 0, 0}), false, 0, 0},
        {"state cut", Bytes({1, 2, 0}), false, 0, 0},
        {"kind newer", Bytes({1, 2, 0, 0, 0, 2, 0, 0}), false, 0, 0},
        {"kind cut", Bytes({1, 2, 0, 0, 0, 1, 0x34}), false, 0, 0},
    };
    for (const Case& c : cases) {
        CWordBody kind;
        // The starting values 9 and 7 occur in no expected result, so a value left unread cannot
        // pass for one that was read.
        kind.word = 9;
        CWizConfMonRecord record(nullptr, CFileSpec(), 1352, kind);
        record.SetState(7);
        std::istringstream in(c.bytes);
        const bool read = record.Read(in) != 0;
        EXPECT_EQ(read, c.read) << c.name;
        if (c.read) {
            EXPECT_EQ(record.GetState(), c.state) << c.name;
            EXPECT_EQ(kind.word, c.word) << c.name;
        }
    }
}

TEST(WizConfMonRecordTest, DefaultsResetTheKindAndTheState)
{
    CNoBody kind;
    CWizConfMonRecord record(nullptr, CFileSpec(), 1352, kind);
    // A state other than 0 is set first, so the 0 below has to come from SetDefaults.
    record.SetState(3);
    record.SetDefaults();
    EXPECT_EQ(record.GetState(), 0);
    EXPECT_EQ(kind.defaults, 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
