#pragma once
// Helpers of the step tests: a step's stored bytes, a read from given bytes,
// the records a step appends, and small block-structure steps for the rules.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "scripts/records/Script4810.h"
#include "scripts/steps/AnlStep.h"
#include "tests/scripts/records/RecordFixture.h"

inline std::vector<std::uint8_t> StoredBytes(const CScrAnlStep& step)
{
    std::ostringstream out;
    step.Write(out);
    const std::string text = out.str();
    return {text.begin(), text.end()};
}

// Reads the bytes into the step; the read's result.
inline std::uint16_t ReadFrom(CScrAnlStep& step, const std::vector<std::uint8_t>& bytes)
{
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    return step.Read(in);
}

inline std::vector<std::uint8_t> Records(const CScrAnlStep& step, std::uint16_t runningNumber = 0)
{
    CScrScript4810 script(4096);
    step.AppendRecords(script, runningNumber, nullptr);
    return WrittenBytes(script);
}

// A step that only answers the block questions, for the insertion rules.
class CBlockTestStep : public CScrAnlStep {
public:
    enum EKind { kPlain, kRecordStart, kRecordStop, kIfStart, kIfStop };
    explicit CBlockTestStep(EKind kind) : m_kind(kind) {}

    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream& in) override { return StreamOk(in); }
    std::uint16_t WriteBody(std::ostream& out) const override { return StreamOk(out); }
    std::uint16_t GetTypeCode() const override { return 0; }
    std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<CBlockTestStep>(*this); }
    void AppendRecords(CScrScript4810&, std::uint16_t, CRecordingRegistry*) const override {}
    CStr GetName() const override { return {}; }
    bool IsRecordStart() const override { return m_kind == kRecordStart; }
    bool IsRecordStop() const override { return m_kind == kRecordStop; }
    bool IsIfStart() const override { return m_kind == kIfStart; }
    bool IsIfStop() const override { return m_kind == kIfStop; }

private:
    EKind m_kind;
};
