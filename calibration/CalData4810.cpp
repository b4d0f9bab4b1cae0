/*
 * Holds one 640-byte calibration record, which starts as the uncalibrated default and is replaced
 * whole, either by a block the analyser reports or by a restored file. A file passes two stages:
 * ReadRecordBytes checks the length alone, ReadRecordFile adds the range checks, and only a record
 * that passes both is sent to the analyser. Refuse repeats these stages to find out which one
 * failed and words its message to suit. The kind and the restored flag together decide whether the
 * calibration is valid, which the configuration is told on attaching an instrument and after a
 * restore.
 */
#include "calibration/CalData4810.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "calibration/CalRecordRanges.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/time/TimeStamp.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/startup/InstInitInit4810.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "platform/AtomicFile.h"

namespace {

constexpr unsigned kSaveFailedId = 33900;      // file
constexpr unsigned kRestoredId = 33901;        // file
constexpr unsigned kRestoreRefusedId = 33902;  // file
constexpr unsigned kValueRefusedId = 38301;    // file, value's name, value, range
constexpr unsigned kKindLineId = 33903;        // kind
constexpr unsigned kValueLineId = 33904;       // index, value
// The record's values the details list: 15 at 56 + 32 i, one at 584.
constexpr int kDefaultValues = 15;
// With i = 14 the step reaches 504. The sixteenth value is at 584, not at 536 where one more step
// would land, so it needs an offset of its own.
constexpr std::size_t kFirstValueAt = 56;
constexpr std::size_t kValueStep = 32;
constexpr std::size_t kLastValueAt = 584;

std::filesystem::path PathOf(const CFileSpec& file) { return std::filesystem::path(file.GetFullPath().ToUtf8()); }

// Copies the bytes because a byte array promises no alignment for a float. Nothing checks the
// offset: the caller keeps all four bytes inside the record.
float FloatAt(const CCalData4810::Record& record, std::size_t at)
{
    float value;
    std::memcpy(&value, record.data() + at, sizeof value);
    return value;
}

}  // namespace

CCalData4810::CCalData4810(std::shared_ptr<NInstLog::CInstLogBase> log, std::shared_ptr<CInstConfig4810> config)
    : m_record(DefaultRecord()), m_log(std::move(log)), m_config(std::move(config))
{
}

CCalData4810::~CCalData4810() = default;

CCalData4810::Record CCalData4810::DefaultRecord() { return CInstInitInit4810::DefaultCalibration(); }

// A null record leaves the record, the kind and the restored flag as they were.
void CCalData4810::OnCalibrationBlock(const std::uint8_t* record, std::uint32_t status,
                                      std::shared_ptr<CInstConfig4810> config, CInstInitInit4810*)
{
    if (record == nullptr) return;
    std::copy_n(record, kRecordSize, m_record.begin());
    m_kind = status;
    // What the analyser reports now is what it holds.
    m_restored = false;
    // A block that comes without a configuration keeps the one already held.
    if (config) m_config = std::move(config);
}

void CCalData4810::AttachInstrument(CInstrument* instrument)
{
    m_instrument = instrument;
    // Takes validity as it stands at this moment, so a reported calibration counts here only if
    // its block arrived before the call.
    if (m_config) m_config->SetCalibrationValid(IsValid());
}

bool CCalData4810::Save(const CFileSpec& file)
{
    const std::string_view bytes(reinterpret_cast<const char*>(m_record.data()), kRecordSize);
    if (platform::WriteFileAtomically(PathOf(file), bytes)) return true;
    CLogMessage().Warning(CStr(LoadFormat(kSaveFailedId) % file.GetFullPath()));
    return false;
}

namespace {

// The file's bytes when it is exactly one record long.
std::optional<CCalData4810::Record> ReadRecordBytes(const CFileSpec& file)
{
    std::ifstream in(PathOf(file), std::ios::binary);
    if (!in) return std::nullopt;
    // One byte more than a record tells a longer file from a record.
    std::vector<std::uint8_t> bytes(CCalData4810::kRecordSize + 1);
    // Asking for 641 bytes of a 640-byte file ends in a failed stream state even though the file
    // is good. The test below therefore uses the count: 640 passes, 639 and 641 do not.
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::size_t>(in.gcount()) != CCalData4810::kRecordSize) return std::nullopt;
    CCalData4810::Record record;
    std::copy_n(bytes.begin(), CCalData4810::kRecordSize, record.begin());
    return record;
}

}  // namespace

std::optional<CCalData4810::Record> CCalData4810::ReadRecordFile(const CFileSpec& file)
{
    std::optional<Record> record = ReadRecordBytes(file);
    if (record && FindCalRecordFault(*record)) return std::nullopt;
    return record;
}

bool CCalData4810::CanRestore(const CFileSpec& file) const
{
    if (ReadRecordFile(file)) return true;
    Refuse(file);
    return false;
}

bool CCalData4810::Restore(const CFileSpec& file, CInstInitInit4810* channel)
{
    const std::optional<Record> record = ReadRecordFile(file);
    if (!record || channel == nullptr) {
        Refuse(file);
        return false;
    }
    // Reached only with a good record and a channel, so a refused restore leaves the held record
    // untouched. The kind is not changed either; the flag alone makes IsValid true when the kind
    // is 0.
    m_record = *record;
    channel->SendCalibration(m_record.data());
    m_restored = true;
    if (m_config) m_config->SetCalibrationValid(true);
    const CStr text(LoadFormat(kRestoredId) % file.GetFullPath());
    LogResult(text, true);
    CLogMessage().Message(text);
    return true;
}

void CCalData4810::Refuse(const CFileSpec& file) const
{
    // A record whose values are numbers is refused with the first one out of its range;
    // anything else is no calibration file at all.
    const std::optional<Record> record = ReadRecordBytes(file);
    // No fault also comes back for a good file refused for want of a channel, which then gets the
    // general text.
    const std::optional<SCalRecordFault> fault = record ? FindCalRecordFault(*record) : std::nullopt;
    const CStr text = fault && !fault->notANumber
                          ? CStr(LoadFormat(kValueRefusedId) % file.GetFullPath() % fault->field % fault->value %
                                 fault->range)
                          : CStr(LoadFormat(kRestoreRefusedId) % file.GetFullPath());
    CLogMessage().Warning(text);
    LogResult(text, false);
}

void CCalData4810::LogResult(const CStr& text, bool ok) const
{
    // Without a log only the entry is dropped, since the callers put the message on screen
    // themselves.
    if (!m_log) return;
    CTimeStamp now;
    now.SetTime(static_cast<std::int64_t>(std::time(nullptr)));
    m_log->LogCalibrationEvent(now, text, ok);
}

void CCalData4810::WriteDetails(std::wostream& out) const
{
    out << CStr(LoadFormat(kKindLineId) % m_kind) << L"\n";
    // Numbers count from 1 as in the refusal messages, so a value refused as 16 is the line
    // written after this loop.
    for (int i = 0; i < kDefaultValues; ++i) {
        const float value = FloatAt(m_record, kFirstValueAt + kValueStep * static_cast<std::size_t>(i));
        out << CStr(LoadFormat(kValueLineId) % (i + 1) % value) << L"\n";
    }
    out << CStr(LoadFormat(kValueLineId) % (kDefaultValues + 1) % FloatAt(m_record, kLastValueAt)) << L"\n";
}
