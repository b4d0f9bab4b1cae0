#pragma once
// CDegasSample: the sample file chosen for one of the analyser's degas ports, with its
// open sample document and the time its degas run started. The start dialogs fill it,
// the degas system starts it (the sample is then "being degassed", status 32), follows
// it and finishes it ("degassed", status 64).
//
// Stored record (version 1, little-endian, inside the degas system's record): u32 start
// time (seconds since 1970, low 32 bits), the stored file specification of the sample
// file (empty without a document). Reading it reopens the sample file as a sample being
// degassed; a file that is missing or cannot be reopened leaves the sample without a
// document.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/data/DataContainer.h"
#include "core/files/FileSpec.h"
#include "core/text/Str.h"

class CDegasCond;
class CFileManager;
class CGasAdsSample;
class CSampleLog;
class CTimeStamp;
class QWidget;

class CDegasSample : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 1;
    static constexpr int kPorts = 12;
    // Sample statuses: accepted for a start, being degassed, degassed.
    static constexpr std::uint16_t kNoDataStatus = 8;
    static constexpr std::uint16_t kDegassingStatus = 32;
    static constexpr std::uint16_t kDegassedStatus = 64;
    // Open modes of the sample file: chosen in a dialog, reopened while degassed, and
    // the conditions read from it.
    static constexpr int kChosenMode = 8;
    static constexpr int kDegassingMode = 5;
    static constexpr int kReadConditionsMode = 3;

    using Samples = std::array<CDegasSample*, kPorts>;

    // files: the file manager the sample files open through; none opens nothing.
    explicit CDegasSample(CFileManager* files);
    ~CDegasSample() override;
    CDegasSample(const CDegasSample&) = delete;
    CDegasSample& operator=(const CDegasSample&) = delete;

    // ---- Choosing the file (the file selector lives with the dialogs) -----------------
    // Runs the file selector for a sample file; true when a document is held afterwards.
    bool ChooseFile(QWidget* parent);
    // The same; a file that another sample of the array holds is refused (warning 30201).
    bool ChooseFileAmong(QWidget* parent, const Samples& samples);
    // What a choice does with the chosen path: a file without the sample extension
    // changes nothing; otherwise the former document is closed and the file opened in
    // mode 8 and saved, and kept when its status is 8 or 64 (else notice 30246); with
    // among, a file another sample holds is not opened (warning 30201). True when a
    // document is held afterwards.
    bool TakeChosenFile(const CStr& path, const Samples* among);
    // Lets go of the chosen file: marked, saved and closed (see the source).
    void Release();

    // ---- The run -----------------------------------------------------------------------
    // Marks the sample being degassed and reopens it for the run; conditions (or none)
    // become the sample's degas conditions first and are saved to their own file.
    void Start(CDegasCond* conditions);
    // Marks the sample degassed, saves and closes it.
    void Finish();
    void AddLogEntry(const CTimeStamp& time, const CStr& text);
    CStr GetSampleId() const;
    std::shared_ptr<CSampleLog> GetSampleLog() const;
    CFileSpec GetFileSpec() const;
    CDegasCond* GetDegasCond() const;
    void SetStatus(std::uint16_t status);

    CGasAdsSample* GetDocument() const { return m_document.get(); }
    std::uint32_t GetStartTime() const { return m_startTime; }

    // ---- Stored form -------------------------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    // Opens the file in the mode; null when it does not open.
    std::unique_ptr<CGasAdsSample> Open(const CFileSpec& file, int mode) const;
    // Reopens the file for the run, status 32, saved; the document only when all worked.
    void Reopen(const CFileSpec& file);
    // Sets the sample-information flag word to 1 and saves the document.
    void MarkAndSave();
    bool IsHeldByAnother(const CStr& path, const Samples& samples) const;

    CFileManager* m_files;
    std::unique_ptr<CGasAdsSample> m_document;
    std::uint32_t m_startTime = 0;
};
