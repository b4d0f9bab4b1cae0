#pragma once
// CSampleBase: the root section of every sample-like document (sample, method, default
// sample, service-test sample). It keeps the sample state in header attribute 3 and
// agrees it with the other holders of the file through the hub, writes the header
// attributes that file lists show, saves what its open mode allows, names new samples
// through its identifier control, shares its sample log with its sample information
// and tells the observers of sample writes after every write.
//
// Open modes: 3 and 9 read-only sharing; 4 and 10 writing; 5 only the collected data
// is saved (an analysis holds the file); 8 the whole document is saved.
//
// The sample state: 8 a sample without analysis data (also for a header holding 0 or
// nothing), 2 an analysis under way, 4 points entered by hand or imported (the sample
// information's "Manually entered"); the operations that run on samples set the others.
// The state is the kind of the sample's collected data (GetCollectedDataType). A state set while the file is held for writing is provisional: the header's
// former state is put back when the document goes without saving.

#include <cstdint>
#include <memory>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "sample/idcontrol/NewSampleIDControl.h"
#include "storage/sections/CoordSubset.h"

class ISampleRunFields;
class CReportDest;
class CReportModel;
class CReportOptionsBase;
class CReportTypeData;
class CSampleInformationBase;
class CSampleLog;
class CSubsetFile;
class CTimeStamp;

class CSampleBase : public CCoordSubset {
public:
    static constexpr std::uint16_t kNoDataState = 8;
    static constexpr std::uint16_t kRunningState = 2;
    static constexpr std::uint16_t kEnteredDataState = 4;
    // An analysis cut short (the program stopped and the analyser no longer ran it): the
    // sample keeps the points measured, but is not complete.
    static constexpr std::uint16_t kIncompleteState = 128;
    // Requests between the holders of one sample file, by kind:
    static constexpr std::int32_t kRequestAskOpen = 0;    // may I take the file in this mode?
    static constexpr std::int32_t kRequestFullOpenRefused = 2;     // made without the file, modes 5 and 8
    static constexpr std::int32_t kRequestWritingOpenRefused = 11; // made without the file, modes 4 and 10
    static constexpr std::int32_t kRequestWritten = 3;    // the document was written
    static constexpr std::int32_t kRequestStateQuery = 4;  // the state, as a CodeRequest's value
    static constexpr std::int32_t kRequestStateChange = 5;  // please take this state
    static constexpr std::int32_t kRequestStateChanged = 10;  // the state changed to the value
    static constexpr std::int32_t kRequestMayTake = 12;   // could the file be taken in this mode? (asks only)
    // The open status: the file layer's status word (kind in bits 0-3, detail above).
    static constexpr std::uint16_t kStatusRefused = 2;
    static constexpr std::uint16_t kStatusOpened = 5;
    static constexpr std::uint16_t kDetailFullOpenRefused = 2;
    static constexpr std::uint16_t kDetailWritingOpenRefused = 3;

    // A root section bound to the file in the open mode; see the status word for a
    // refusal. The subclass opens the document (which opens the identifier control),
    // builds and opens its sections, then calls CreateSampleLog.
    CSampleBase(Hub* hub, const CFileSpec& spec, int openMode);
    // Puts a provisional state back into the header, then lets go of the log.
    ~CSampleBase() override;

    // ---- Own record (the document segment): version 1, no body -------------------------
    std::uint16_t GetBlockId() const override = 0;
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Hub ----------------------------------------------------------------------------
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;
    // The release mark the document window sets when it lets the document go: another
    // party may then take the file in modes 5 and 8 although this one holds mode 4.
    void SetReleased(bool released) { m_released = released; }
    bool IsReleased() const { return m_released; }

    // ---- State --------------------------------------------------------------------------
    virtual std::uint16_t GetState() const { return m_state; }
    // The kind of the collected data is the state: 1 an analysis complete, 2 one under way,
    // 4 points entered by hand or imported, 8 none yet.
    std::uint16_t GetCollectedDataType() const { return GetState(); }
    virtual void SetState(std::uint16_t state);
    // The header state remembered by the first SetState since the last save; 0: none.
    std::uint16_t GetSavedState() const { return m_savedState; }
    std::uint16_t GetOpenStatus() const { return m_openStatus; }
    // The status kind is neither 4 nor 5.
    bool HasOpenFailure() const;
    // Warnings 2060 and 2064 for refusals at construction, else the section's report.
    virtual int ReportOpenError();
    // The state or the header's state shares a bit with the main window's state mask.
    virtual bool MatchesStateFilter() const;

    // ---- Saving -------------------------------------------------------------------------
    // Empty spec (the current file): mode 8 writes the whole document, mode 5 only the
    // collected data; other modes and other files as every section.
    int Save(const CFileSpec& spec) override;
    // Writes this record, the identifier control, the subclass's sections
    // (WriteSections) and the sample log; then the header attributes and a commit (root only), the hub's
    // change notification (3) and the observers of sample writes. 0, and no commit,
    // when a block could not be written.
    int WriteToFile(CSubsetFile* file) override;
    virtual int Flush();
    void WriteHeaderAttributes(CSubsetFile& file) const;

    // ---- Sections the subclass owns ------------------------------------------------------
    virtual CSampleInformationBase* GetSampleInformation() = 0;
    virtual const CSampleInformationBase* GetSampleInformation() const = 0;
    // The collected-data section (it ranks above this base: reached as a section).
    virtual CCoordSubset* GetCollectedData() = 0;
    virtual const CCoordSubset* GetCollectedData() const = 0;
    // The report-options section; null in a document without one.
    virtual CReportOptionsBase* GetReportOptions() const { return nullptr; }
    // The run fields of the collected data; null when the section offers none.
    virtual ISampleRunFields* GetRunFields();
    const ISampleRunFields* GetRunFields() const;
    virtual CStr GetSampleID() const;
    virtual void SetSampleID(const CStr& id);

    // ---- Forwarded to the collected data ---------------------------------------------------
    CStr GetStartTimeText() const;
    CStr GetEndTimeText() const;
    std::uint16_t GetInstrumentNumber() const;
    // 'A' + code below 32, the code itself below 127, else 'Z'.
    char16_t GetInstrumentKindLetter() const;
    CStr GetSerialNumber() const;
    std::uint16_t GetDataMark() const;
    // Sets the mark to 1.
    void SetDataMark();
    void SetStartTime(std::int64_t time);
    void SetEndTime(std::int64_t time);
    void SetInstrumentNumber(std::uint16_t number);
    void SetInstrumentKind(std::uint8_t code);
    void SetSerialNumber(const CStr& text);

    // ---- Sample log -----------------------------------------------------------------------
    // A new log, child of this document, replacing a former share; whether it opened.
    bool CreateSampleLog();
    std::shared_ptr<CSampleLog> GetSampleLog() const { return m_sampleLog; }
    // Adds the entry to the log (when there is one); under option 8 also copies
    // "<path>: <text>" to the event log.
    void AddLogEntry(const CTimeStamp& time, const CStr& text);

    // ---- File kind and creator -----------------------------------------------------------
    // Whether the document's file is held for writing (modes 4, 5, 8 and 10): only then
    // is the user told of sections that could not be read, before a save.
    bool IsHeldForWriting() const;
    // Header attribute 0 or 8 equals the text.
    bool IsFileOfKind(const CStr& kind) const;
    // Whether the creating program (attribute 8) is accepted; else message 3020 and a
    // line break are appended to problems.
    bool CheckCreator(CStr& problems) const;
    // Whether no other holder would keep the file from the mode (a run under way, a window
    // or another list holding it). The holders are only asked: nobody lets go of the file.
    // Else the reason and a line break are appended to problems.
    bool CheckNotHeldFrom(std::int32_t mode, CStr& problems);
    // Whether the file can be used by an operation that takes it in the mode (5 for an
    // analysis): its creator is accepted and no other holder keeps it from that mode.
    bool CheckFileAccess(std::int32_t mode, CStr& problems) { return CheckCreator(problems) && CheckNotHeldFrom(mode, problems); }

    // ---- Naming (SampleNaming.cpp) ----------------------------------------------------------
    NewSampleIDControl& GetSampleIdSettings() { return m_sampleIdSettings; }
    const NewSampleIDControl& GetSampleIdSettings() const { return m_sampleIdSettings; }
    // The control's file name from the text; with advance the number moves on and the
    // document is saved to its current file, which stores it.
    CStr MakeSampleId(bool advance, const CStr& fileNameTemplate);
    // Empty id: the control's next identifier; each "$" of descriptions 1 to 3 becomes it.
    void ApplySampleId(const CStr& id);
    // Method name 1833; the number remembered for the type's default document.
    void UseDefaultTemplate();
    // Takes the sections and identifier settings of a method file; false, and nothing
    // of the identifier changed, when its sections cannot be taken.
    bool InitFromTemplate(const CFileSpec& methodFile, bool newSample);
    void CopySampleIdSettings(const NewSampleIDControl& other);
    void ResetIdDirectory();
    void SetSampleInfoText2(const CStr& text);
    void SetSampleInfoText3(const CStr& text);
    CStr GetSampleInfoText2() const;

    // ---- What concrete documents supply --------------------------------------------------
    virtual void GenerateReports(CReportModel& model);
    virtual void ExportXml(std::ostream& out);
    virtual int LoadSectionsFrom(const CFileSpec& spec, int flag);
    virtual bool SelectReports();
    virtual int GetSelectedReportCount();
    virtual void PrintContents(CReportTypeData& report, CReportModel& model, CReportDest* destination);
    // Writes only the collected data into the file; non-zero on success.
    virtual int SaveCollectedData(CSubsetFile* file) = 0;
    virtual NewSampleIDControl MakeSampleIdSettings(const CFileSpec& target, const CFileSpec& source) = 0;
    // Prints the document's contents as one report (SampleReports.cpp).
    void Print(CReportDest* destination);

protected:
    // Writes the subclass's sections into the file; true when every one was written.
    virtual bool WriteSections(CSubsetFile* file);
    // Reads the state from the header of the attached file.
    void OnAttach(CSubsetFile* file) override;
    // Opens the identifier control with the document.
    void OnOpened() override;

private:
    void SetStateAttribute(std::uint16_t state);
    int AnswerOpenRequest(const SHubCode& code, CBaseRequest& request);

    std::uint16_t m_state = 0;
    std::uint16_t m_savedState = 0;
    std::uint16_t m_openStatus = kStatusOpened;
    bool m_released = false;
    NewSampleIDControl m_sampleIdSettings{this};
    std::shared_ptr<CSampleLog> m_sampleLog;
};

// The numeric state of a header: the decimal value of the state text (0 when it holds none).
std::uint16_t DecodeFileState(const CStr& typeName, const CStr& stateText);
