#pragma once
// CCalData4810: the analyser unit's calibration as the analyser reported it at start-up
// (a 640-byte record and the status value that came with it). It saves the record to a
// calibration file, restores one by sending it to the analyser, and writes its details
// into the unit's information file.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>

class CFileSpec;
class CInstConfig4810;
class CInstInitInit4810;
class CInstrument;
class CStr;
namespace NInstLog {
class CInstLogBase;
}

class CCalData4810 {
public:
    static constexpr std::uint32_t kRecordSize = 640;
    using Record = std::array<std::uint8_t, kRecordSize>;

    CCalData4810(std::shared_ptr<NInstLog::CInstLogBase> log, std::shared_ptr<CInstConfig4810> config);
    ~CCalData4810();
    CCalData4810(const CCalData4810&) = delete;
    CCalData4810& operator=(const CCalData4810&) = delete;

    // The record of an uncalibrated analyser: zero but for the 32-bit floats 100.0 at
    // 56 + 32 i (i = 0 to 14) and at 584.
    static Record DefaultRecord();

    // A calibration the analyser reported (channel 1, message 101): the record, the status
    // value after it; the status is the calibration kind (0: no calibration).
    void OnCalibrationBlock(const std::uint8_t* record, std::uint32_t status, std::shared_ptr<CInstConfig4810> config,
                            CInstInitInit4810* channel);
    void ClearKind()
    {
        m_kind = 0;
        m_restored = false;
    }
    std::uint32_t GetKind() const { return m_kind; }
    // A calibration the analyser reported, or one this program restored to it since: the
    // analyser holds what was sent, which can be saved back.
    bool IsValid() const { return m_kind != 0 || m_restored; }
    const Record& GetRecord() const { return m_record; }

    // Keeps the instrument (not owned) and marks the configuration's calibration valid or not.
    void AttachInstrument(CInstrument* instrument);

    // The record a calibration file holds, when it can be one as far as the record's known
    // layout tells: exactly one record long, and every value the program knows of it within
    // the range an analyser holds (FindCalRecordFault). Nothing for any other file.
    static std::optional<Record> ReadRecordFile(const CFileSpec& file);

    // Writes the record as the whole file; false (with a message) when it cannot.
    bool Save(const CFileSpec& file);
    // Whether the file can be restored (ReadRecordFile); a file that cannot is refused with
    // a message and an entry in the unit's log, which name the first value out of its
    // range when the file is a record of numbers.
    bool CanRestore(const CFileSpec& file) const;
    // Reads a calibration file, sends its record to the analyser on the channel, logs the
    // result and tells it on screen; the record sent is then the calibration held (and
    // saved). A file ReadRecordFile refuses, or no channel, sends nothing and is refused as
    // CanRestore refuses it.
    bool Restore(const CFileSpec& file, CInstInitInit4810* channel);

    // The calibration's details for the information file, lines ended by "\n".
    void WriteDetails(std::wostream& out) const;

private:
    void LogResult(const CStr& text, bool ok) const;
    void Refuse(const CFileSpec& file) const;

    Record m_record;
    std::uint32_t m_kind = 0;
    bool m_restored = false;
    std::shared_ptr<NInstLog::CInstLogBase> m_log;
    std::shared_ptr<CInstConfig4810> m_config;
    CInstrument* m_instrument = nullptr;
};
