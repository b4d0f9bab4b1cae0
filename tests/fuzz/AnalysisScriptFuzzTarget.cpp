/*
 * Runs one input through one of three stored records: a whole analyser script, a show-if set or a
 * report item. The first byte selects the record and an option flag, and the rest is read,
 * written, read again and compared. Scripts are also compiled into a buffer and listed in a report
 * table. Prepare has to come first, because reading and seed building both depend on the
 * registered step kinds and item makers. The seeds join records from the current writers with
 * older layouts spelled out byte by byte.
 */
#include "tests/fuzz/AnalysisScriptFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "core/io/BinaryIO.h"
#include "core/options/OptionFlags.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/editing/ScrRptItem.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/AnalyserSteps.h"
#include "scripts/steps/AnlStep.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// kRecords is the divisor that turns the first byte into a record, so a new record goes before it
// and needs its own case in FuzzAnalysisScript, where the default takes the report item.
enum ERecord : std::uint8_t { kScript = 0, kShowIf = 1, kReportItem = 2, kRecords = 3 };

template <class Record>
std::string Stored(const Record& record)
{
    std::ostringstream out;
    Check(record.Write(out) != 0, "a record writes");
    return out.str();
}

// The report item of the target: a show-if set and one value.
class CFuzzItem : public CScrRptItem, public CScrShowIfBase {
public:
    explicit CFuzzItem(std::int32_t kind, std::uint16_t code) : CScrShowIfBase(kind), m_code(code) {}
    void SetDefaults() override
    {
        GetShowIf().SetDefaults();
        value = 0;
    }
    // The 3 is the 16-bit value plus the one byte that stands ahead of the body, as in the
    // report-item seed. It has to change together with WriteBody.
    std::size_t GetStoredSize() const override { return GetShowIf().GetStoredSize() + 3; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        // The set's own result is not used; success is judged from the stream once both parts are
        // read. The order must match WriteBody.
        GetShowIf().Read(in);
        ReadLE(in, value);
        return StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        GetShowIf().Write(out);
        WriteLE(out, value);
        return StreamOk(out);
    }
    std::uint16_t GetKind() const override { return m_code; }
    CStr GetTitle() const override { return L"fuzz"; }
    bool IsShown(const ScrItemValues* values) const override { return Evaluate(values); }

    std::uint16_t value = 0;

private:
    std::uint16_t m_code;
};

// A maker is handed only the instrument kind, so the item code is a template argument and each
// registered code has its own function.
template <std::uint16_t Code>
std::unique_ptr<CScrRptItem> MakeItem(std::int32_t kind)
{
    return std::make_unique<CFuzzItem>(kind, Code);
}

void Prepare()
{
    RegisterAnalyserSteps();
    CScrRptItem::SetMaker(0, &MakeItem<0>);
    CScrRptItem::SetMaker(1, &MakeItem<1>);
    // Code 2 gets no maker here, which lets the report-item-no-maker seed reach the reader with a
    // code this function does not register.
    CScrRptItem::SetMaker(3, &MakeItem<3>);
    CScrRptItem::SetMaker(4, &MakeItem<4>);
    SInstrumentFileNames& analyser = GetInstrumentFileNames(kAnalyserKind);
    for (int i = 0; i < 8; ++i)
        analyser.AddStepCaption(i, 30135 + i);
}

// The answers are discarded; the calls only have to finish, both with a set of values and with
// none.
void Describe(const CScrShowIfBase& showIf)
{
    CStr required;
    CStr excluded;
    showIf.GetConditionLists(required, excluded);
    const ScrItemValues values{{0, 1}, {3, 0}, {7, 9}};
    showIf.Evaluate(&values);
    showIf.Evaluate(nullptr);
    showIf.GetConditionBlock32();
}

void ExerciseScript(const std::string& bytes)
{
    CScrAnlScript script(kAnalyserKind);
    std::istringstream in(bytes);
    const bool readOk = script.Read(in) != 0;
    // There is no return here: a refused script goes through all the checks below as an empty one.
    if (!readOk)
        Check(script.GetStepCount() == 0 && script.GetRecordingRegistry().GetCount() == 0,
              "a refused script is empty and holds no recording");
    const std::string written = Stored(script);
    Check(written.size() == script.GetStoredSize(), "the stored size is what is written");
    CScrAnlScript again(kAnalyserKind);
    std::istringstream back(written);
    Check(again.Read(back) != 0, "what is written reads back");
    // The comparison is with the first written form and not with the input, because an input in an
    // older layout is written back in the current one.
    Check(Stored(again) == written, "what reads back writes the same bytes");
    Check(again.GetRecordingRegistry().GetCount() == script.GetRecordingRegistry().GetCount(),
          "the recordings read back");

    CScrScript4810 buffer(1024000);
    const std::uint16_t recordings = script.WriteBinary(buffer);
    Check(recordings == script.GetRecordingRegistry().GetCount(), "the declared recordings are the registry's");
    // The flag must be set only above the limit; a script with exactly kMaxRecordings must leave
    // it clear.
    Check(buffer.HasTooManyRecordings() == (recordings > CScrAnlScript::kMaxRecordings), "the too-many flag");
    // The bound is inclusive, so the last round asks for the index just past the final step. With
    // no steps, index 0 is still asked for. That is why the step pointer is tested before use.
    for (std::uint16_t i = 0; i <= script.GetStepCount(); ++i) {
        script.GetStepText(i);
        script.GetPromptText(i, 0x21);
        script.HasTimedWait(i);
        CScrAnlScript::GetIndent(i, script);
        CScrAnlScript::GetRowColour(i, script);
        script.GetRunningText(i);
        if (const CScrAnlStep* step = script.GetStep(i)) {
            step->GetDetails();
            step->GetReportText();
        }
    }
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
    // The table has to be built before Clear, while the script still holds its steps.
    script.AddStepsTable(SReportTablePlace{model, *page, &last});
    script.Clear();
    Check(script.GetRecordingRegistry().GetCount() == 0, "a cleared script holds no recording");
}

void ExerciseShowIf(const std::string& bytes)
{
    CScrShowIfBase showIf(kAnalyserKind);
    std::istringstream in(bytes);
    // The result of the read is ignored: whatever state a failed read leaves must still write and
    // read back the same.
    showIf.GetShowIf().Read(in);
    const std::string written = Stored(showIf.GetShowIf());
    Check(written.size() == showIf.GetShowIf().GetStoredSize(), "the set's stored size is what is written");
    CScrShowIfData again(kAnalyserKind);
    std::istringstream back(written);
    Check(again.Read(back) != 0, "the written set reads back");
    Check(Stored(again) == written, "the set reads back the same");
    Describe(showIf);
}

void ExerciseReportItem(const std::string& bytes)
{
    std::unique_ptr<CScrRptItem> item;
    std::istringstream in(bytes);
    // The pointer decides, not the result: without an item there is nothing to check.
    CScrRptItem::ReadItem(kAnalyserKind, in, item);
    if (!item)
        return;
    std::ostringstream out;
    Check(CScrRptItem::WriteItem(out, item.get()), "an item writes");
    Check(out.str().size() == CScrRptItem::GetItemStoredSize(*item), "the item's stored size is what is written");
    std::unique_ptr<CScrRptItem> again;
    std::istringstream back(out.str());
    Check(CScrRptItem::ReadItem(kAnalyserKind, back, again), "the written item reads back");
    // The cast holds because the makers registered in Prepare build CFuzzItem objects. Registering
    // another item type there would break it.
    Describe(static_cast<CFuzzItem&>(*item));
    item->IsShown(nullptr);
}

}  // namespace

int FuzzAnalysisScript(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Prepare();
    // The option is set or cleared for every input, so the outcome depends on the input's own
    // bytes and not on the one before.
    if ((data[0] & 0x80) != 0)
        SetOption(kNoDegasSideOption);
    else
        ClearOption(kNoDegasSideOption);
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    // Bit 7 is masked off before the division, so 0x00 and 0x80 both pick the script; 0x7F is 127,
    // and 127 % 3 = 1 picks the show-if set.
    switch ((data[0] & 0x7F) % kRecords) {
    case kScript:
        ExerciseScript(bytes);
        break;
    case kShowIf:
        ExerciseShowIf(bytes);
        break;
    default:
        ExerciseReportItem(bytes);
        break;
    }
    // Clears the process-wide option again, so that later code does not inherit this input's
    // choice.
    ClearOption(kNoDegasSideOption);
    return 0;
}

namespace {

// A stored script of those step records (type code and versioned record each).
std::string ScriptOf(const std::vector<std::pair<std::uint16_t, std::string>>& steps)
{
    std::ostringstream out;
    WriteLE(out, std::uint8_t{2});
    CStr(L"4810").Write(out);
    WriteLE(out, std::uint16_t{1});
    // The count must equal the number of records that follow, and it is cut to 16 bits.
    WriteLE(out, static_cast<std::uint16_t>(steps.size()));
    for (const auto& [code, record] : steps) {
        WriteLE(out, code);
        out << record;
    }
    return out.str();
}

std::string Le16(std::uint16_t value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

// Pads with zeros to exactly n bytes: "Old" at 64 is 3 letters and 61 zeros. A text of n or more
// letters is cut to n and has no closing zero.
std::string Ansi(const char* text, std::size_t n)
{
    std::string bytes(text);
    bytes.resize(n, '\0');
    return bytes;
}

// Writes count 16-bit flags with a single 1 at index set. Flags(33, 3) is 66 bytes with the 1 in
// byte 6; an index outside the count leaves all flags zero.
std::string Flags(std::size_t count, std::size_t set)
{
    std::string flags;
    for (std::size_t i = 0; i < count; ++i)
        flags += Le16(i == set ? 1 : 0);
    return flags;
}

std::string Double(double value)
{
    std::ostringstream out;
    WriteLE(out, value);
    return out.str();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeAnalysisScriptSeeds()
{
    Prepare();
    std::vector<std::pair<std::string, std::string>> seeds;
    const SInstrumentFileNames& analyser = GetInstrumentFileNames(kAnalyserKind);
    // Every step kind at its current version, one script.
    std::vector<std::pair<std::uint16_t, std::string>> all;
    for (std::uint16_t code = 0; code < analyser.GetObjectCount(); ++code) {
        // The result is dereferenced at once, so each object in the analyser catalogue has to be a
        // CScrAnlStep.
        const auto* step = dynamic_cast<const CScrAnlStep*>(analyser.GetObject(code));
        all.emplace_back(code, Stored(*step));
    }
    seeds.emplace_back("script-every-kind", std::string(1, kScript) + ScriptOf(all));
    seeds.emplace_back("script-every-kind-no-degas", std::string(1, char(0x80 | kScript)) + ScriptOf(all));
    seeds.emplace_back("script-empty", std::string(1, kScript) + ScriptOf({}));
    // The older step versions of the repeat, recording, comment and if steps.
    const std::string name64 = Ansi("Old", 64);
    // Each record starts with its version byte, and the flag counts go with it: a recording start
    // has 33 flags in version 1 and 45 in version 2, a stored recording 36 and 45.
    const std::vector<std::pair<std::uint16_t, std::string>> older = {
        {kStepRepeatStart, std::string("\x01") + Le16(4)},
        {kStepRecordStart, std::string("\x01") + name64 + Double(0.5) + Flags(33, 3)},
        {kStepRecordStop, std::string("\x01")},
        {kStepRecordStart, std::string("\x02") + name64 + Double(2.0) + Flags(45, 33)},
        {kStepRecordStop, std::string("\x01")},
        {kStepStoreRecording, std::string("\x01") + Ansi("S1", 64) + Flags(36, 17) + std::string(3 * 128, '\0')},
        {kStepStoreRecording, std::string("\x02") + Ansi("S2", 64) + Flags(45, 18) + std::string(3 * 128, '\0')},
        {kStepComment, std::string("\x01") + Ansi("Old comment", 64)},
        {kStepDoIfStart, std::string("\x01\x00", 2) + Le16(0) + Le16(1) + Le16(0) + Le16(2) + Le16(1) + Le16(0) +
                             Le16(2) + Le16(1)},
        {kStepDoIfStop, std::string("\x01")},
        {kStepDoIfStart, std::string("\x02\x01") + Le16(0) + Le16(3) + Le16(1) + Le16(0) + Le16(2) + Le16(4) +
                             Le16(1) + Le16(0) + Le16(2)},
        {kStepDoIfStop, std::string("\x01")},
        {kStepDoIfStart, std::string("\x03\x01") + Le16(0) + Le16(1) + Le16(1) + Le16(1) + Le16(1) + Le16(1) +
                             Le16(1) + Le16(1) + Le16(1)},
        {kStepDoIfStop, std::string("\x01")},
    };
    seeds.emplace_back("script-older-steps", std::string(1, kScript) + ScriptOf(older));
    std::string version1 = ScriptOf(older);
    // Replaces the version byte and the 17 bytes taken by the stored text 4810 with version 1 and
    // a 32-byte padded text. The 17 belongs to this very text; the steps behind it stay as they
    // are.
    version1 = std::string("\x01") + Ansi("4810", 32) + version1.substr(1 + 17);
    seeds.emplace_back("script-version-1", std::string(1, kScript) + version1);
    // Show-if sets of both versions, and report items over them.
    const std::string setVersion0 = std::string("\x00", 1) + Le16(0) + Le16(0) + Le16(1) + Le16(2) + Le16(0) +
                                    Le16(1) + Le16(2) + Le16(0);
    // Comes from the writer itself, so it follows the current layout, unlike the hand-written set
    // above.
    const std::string setVersion1 = Stored(CScrShowIfData(kAnalyserKind));
    seeds.emplace_back("show-if-version-0", std::string(1, kShowIf) + setVersion0);
    seeds.emplace_back("show-if-version-1", std::string(1, kShowIf) + setVersion1);
    // After the selector come item code 1, the byte ahead of the body, the set and the value 7, in
    // the order CFuzzItem reads them.
    seeds.emplace_back("report-item", std::string(1, kReportItem) + Le16(1) + std::string("\x01") + setVersion1 +
                                          Le16(7));
    seeds.emplace_back("report-item-no-maker", std::string(1, kReportItem) + Le16(2) + std::string("\x01"));
    return seeds;
}
