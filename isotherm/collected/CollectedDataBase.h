#pragma once
// CollectedDataBase: the base of every section that holds what an instrument run
// produced. It keeps the run's identity (instrument, unit and port, the programs that
// collected and ended it, its times and the web-service identity of an uploaded copy)
// and decides how the section is written back to a file that an analysis in progress
// may hold at the same time: when the file's holder refuses (request kind 7), or the
// file was found to hold a newer copy when the section was opened, the derived
// section merges the file's copy with its own (MergeAndWrite) instead of overwriting it.
//
// Identity body (inside the derived section's record), version 3, little-endian:
//   u8 marker 0xE0, u16 version, u8 instrument type code, u16 unit, u16 port,
//   model text, end-of-analysis program text, serial number (CStr stored forms),
//   u16 base flag, start time, end time (18-byte time stamps), i64 web sample id,
//   web modification time.
// Older bodies: version 2 lacks the web identity; version 1 has no marker and
// version, no port and texts, and a 24-byte single-byte serial number. A body of a
// newer version is refused: its added fields would be taken for the derived record's.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/text/Str.h"
#include "core/time/TimeStamp.h"
#include "sample/base/SampleRunFields.h"
#include "storage/sections/CoordSubset.h"

// The sample document forwards its run queries through ISampleRunFields.
class CollectedDataBase : public CCoordSubset, public ISampleRunFields {
public:
    static constexpr std::uint8_t kMarker = 0xE0;
    static constexpr std::uint16_t kIdentityVersion = 3;
    // The hub request that asks the file's other holders whether the section may be
    // written, and the notification that tells them it was.
    static constexpr std::int32_t kWriteRequest = 7;
    static constexpr std::uint8_t kBlankTypeCode = 32;

    // A section of a document.
    explicit CollectedDataBase(CCoordSubset* parent);
    // A root section bound to its file in the open mode (a temporary copy read from it).
    CollectedDataBase(Hub* hub, const CFileSpec& spec, int openMode);
    ~CollectedDataBase() override;

    // ---- Hub participant and file -------------------------------------------------
    // Another holder of this section's file asks (kind 7) whether it may write: a
    // section held in mode 4, 5, 8, 9 or 10 refuses, any other agrees.
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;
    // Writes the section into the file, through MergeAndWrite when the file may hold
    // a newer copy. The result is that of the write made (0 when none was made).
    int WriteToFile(CSubsetFile* file) override;
    // Reads the section again from its root's file; the read's result (0 without file).
    // A failed read leaves the section as it was.
    int Reload();
    // Whether the file held a newer copy of this section when it was opened.
    bool MayHoldNewerCopy() const { return m_newerCopy; }

    virtual const CTimeStamp& GetStartTime() const { return m_startTime; }
    virtual const CTimeStamp& GetEndTime() const { return m_endTime; }
    // Writes the section into a file that may hold a newer copy of it; each kind of
    // collected data merges in its own way. The result is the write's.
    virtual int MergeAndWrite(CSubsetFile* file) = 0;

    // ---- Stored form ----------------------------------------------------------------
    void SetDefaults() override { Reset(); }
    virtual void Reset();
    // 73 bytes and the three texts' stored forms (the version byte included).
    std::size_t GetStoredSize() const override;
    // The identity body of any version up to 3; 0 and a failed stream (nothing
    // changed) when it is cut short or of a newer version.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Identity -------------------------------------------------------------------
    void SetInstrumentTypeCode(std::uint8_t code) { m_typeCode = code; }
    std::uint8_t GetInstrumentTypeCode() const { return m_typeCode; }
    // 'A' + code below 32, the code itself up to 126, 'Z' from 127 on.
    char16_t GetInstrumentTypeLetter() const;
    void SetUnitNumber(std::uint16_t unit) { m_unitNumber = unit; }
    std::uint16_t GetUnitNumber() const { return m_unitNumber; }
    // Counted from 1.
    void SetPortNumber(std::uint16_t port) { m_portNumber = port; }
    std::uint16_t GetPortNumber() const { return m_portNumber; }
    void SetModelText(const CStr& text) { m_modelText = text; }
    const CStr& GetModelText() const { return m_modelText; }
    void SetEndProgramText(const CStr& text) { m_endProgramText = text; }
    const CStr& GetEndProgramText() const { return m_endProgramText; }
    void SetSerialNumber(const CStr& text) { m_serialNumber = text; }
    const CStr& GetSerialNumber() const { return m_serialNumber; }
    void SetBaseFlag(std::uint16_t flag) { m_baseFlag = flag; }
    std::uint16_t GetBaseFlag() const { return m_baseFlag; }
    // From seconds since 1970-01-01 UTC.
    void SetStartTime(std::int64_t time) { m_startTime.SetTime(time); }
    void SetEndTime(std::int64_t time) { m_endTime.SetTime(time); }
    void ClearEndTime() { m_endTime.Clear(); }
    void SetStartStamp(const CTimeStamp& time) { m_startTime = time; }
    void SetEndStamp(const CTimeStamp& time) { m_endTime = time; }
    // The times' date-and-time texts in the user's locale.
    CStr GetStartTimeText() const;
    CStr GetEndTimeText() const;
    void SetWebIdentity(std::int64_t sampleId, const CTimeStamp& modified);
    std::int64_t GetWebSampleId() const { return m_webSampleId; }
    const CTimeStamp& GetWebModificationTime() const { return m_webModified; }

    // ---- The run record as the sample document asks it ------------------------------
    CStr GetRunStartText() const override { return GetStartTimeText(); }
    CStr GetRunEndText() const override { return GetEndTimeText(); }
    void SetRunStart(std::int64_t time) override { SetStartTime(time); }
    void SetRunEnd(std::int64_t time) override { SetEndTime(time); }
    std::uint16_t GetRunInstrumentNumber() const override { return m_unitNumber; }
    void SetRunInstrumentNumber(std::uint16_t number) override { m_unitNumber = number; }
    std::uint8_t GetRunInstrumentKind() const override { return m_typeCode; }
    void SetRunInstrumentKind(std::uint8_t code) override { m_typeCode = code; }
    CStr GetRunSerialNumber() const override { return m_serialNumber; }
    void SetRunSerialNumber(const CStr& text) override { m_serialNumber = text; }
    std::uint16_t GetRunMark() const override { return m_baseFlag; }
    void SetRunMark(std::uint16_t mark) override { m_baseFlag = mark; }

protected:
    // Once the section holds its code, asks whether the file holds a newer copy.
    // A derived section that replaces it calls it.
    void OnOpened() override;
    // In open modes 4, 8 and 9, a holder of the section's code that refuses request
    // kind 7 holds a newer copy: the flag stays set for the section's life.
    void CheckFileOwner();

private:
    friend void RegisterCollectedDataBaseDescription();

    std::uint8_t m_typeCode = kBlankTypeCode;
    std::uint16_t m_unitNumber = 0;
    std::uint16_t m_portNumber = 0;
    CStr m_modelText;
    CStr m_endProgramText;
    CStr m_serialNumber;
    std::uint16_t m_baseFlag = 0;
    CTimeStamp m_startTime;
    CTimeStamp m_endTime;
    std::int64_t m_webSampleId = 0;
    CTimeStamp m_webModified;
    bool m_newerCopy = false;  // not stored
};

// Registers the member description of CollectedDataBase; later calls change nothing.
void RegisterCollectedDataBaseDescription();
