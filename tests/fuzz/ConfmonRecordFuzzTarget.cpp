/*
 * Reads arbitrary bytes as a wizard record around one of two small job kinds, chosen by the low
 * bit of the first byte. An accepted record must write its stated size and read back to the same
 * state. The seeds show the layout: selector, record version, four-byte state, kind version, then
 * the kind's body.
 */
#include "tests/fuzz/ConfmonRecordFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/data/DataContainer.h"
#include "core/io/BinaryIO.h"
#include "scripts/confmon/WizConfMonRecord.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The base kind: its version byte and no body.
class CBaseKind : public CDataContainer {
public:
    void SetDefaults() override {}
    // Counts the version byte, although the body functions below neither read nor write anything.
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
};

// A kind with a body, as a calibration kind keeps its set-up.
class CTestKind : public CDataContainer {
public:
    void SetDefaults() override
    {
        count = 0;
        target = 0;
    }
    // One version byte, two for count and four for target; this must follow any change to the
    // fields.
    std::size_t GetStoredSize() const override { return 7; }
    // Stops at the first field that fails, so a cut body may leave count set and target as it was.
    std::uint16_t ReadBody(std::istream& in) override { return ReadLE(in, count) && ReadLE(in, target) ? 1 : 0; }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, count);
        WriteLE(out, target);
        return StreamOk(out);
    }
    std::uint16_t count = 0;
    std::uint32_t target = 0;
};

void Fuzz(CDataContainer& kind, const std::string& bytes)
{
    CWizConfMonRecord record(nullptr, CFileSpec(), 1352, kind);
    std::istringstream in(bytes);
    if (record.Read(in) == 0) return;
    std::ostringstream out;
    Check(record.Write(out) != 0, "a record read writes");
    Check(out.str().size() == record.GetStoredSize(), "the record has its stored size");
    const std::int32_t state = record.GetState();
    // Flips the low bit so that the second Read has something to restore: 2 becomes 3 and must
    // come back as 2. Without this, a Read that skipped the state would pass.
    record.SetState(state ^ 1);
    std::istringstream again(out.str());
    Check(record.Read(again) != 0 && record.GetState() == state, "the written record reads to the same state");
}

std::string State(std::int32_t state)
{
    std::string s;
    // Low byte first, so 2 becomes 02 00 00 00. The unsigned cast keeps the shift free of sign
    // bits.
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(static_cast<std::uint32_t>(state) >> (8 * i)));
    return s;
}

}  // namespace

int FuzzConfmonRecord(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) == 0) {
        CBaseKind kind;
        Fuzz(kind, bytes);
    } else {
        CTestKind kind;
        Fuzz(kind, bytes);
    }
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeConfmonRecordSeeds()
{
    // The explicit length is needed because the literal begins with a zero byte.
    const std::string base("\x00", 1);
    const std::string test("\x01", 1);
    const std::string v1("\x01", 1);
    return {
        {"seed-base-running", base + v1 + State(2) + v1},
        {"seed-base-idle", base + v1 + State(0) + v1},
        {"seed-test-setup", test + v1 + State(1) + v1 + std::string("\x05\x00\x10\x27\x00\x00", 6)},
        {"seed-test-cut", test + v1 + State(2) + v1 + std::string("\x05", 1)},
        {"seed-base-newer", base + std::string("\x02", 1) + State(2) + v1},
        {"seed-kind-newer", test + v1 + State(3) + std::string("\x02", 1)},
    };
}
