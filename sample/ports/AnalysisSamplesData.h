#pragma once
// CAnalysisSamplesData: the samples of an operation that runs on several analysis ports
// at once (an analysis, a service test): one file specification and at most one open
// sample document per port, two per-port value lists the operation keeps, and whether
// the samples held are ready to run. The owner stores it; the selection editor shows and
// changes it. A port index is valid below the port count and, with a single port, only
// for that port; every per-port operation ignores other indices.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/files/FileSpec.h"
#include "core/text/Str.h"

class CFileManager;
class CSampleBase;
class IPortSampleWindow;

class CAnalysisSamplesData : public CDataContainer {
public:
    // Message and title ids of the list's refusals.
    static constexpr unsigned kOpenFailedMessage = 1397;
    static constexpr unsigned kNotSelectableWarning = 1518;
    static constexpr unsigned kBrowseTitle = 1626;
    static constexpr unsigned kAlreadyOpenWarning = 1773;
    static constexpr unsigned kUsedByOtherPortWarning = 2604;
    static constexpr unsigned kTooManyFilesWarning = 2605;
    static constexpr unsigned kFolderMissingWarning = 2646;
    static constexpr unsigned kNotWritableWarning = 2647;
    static constexpr unsigned kStoredFileMissingMessage = 3147;
    static constexpr unsigned kOtherKindWarning = 38562;  // file name, what it is, what it should be
    static constexpr int kShownPathLength = 54;
    // The open mode of browsed and assigned files: for writing, a new one is made there.
    static constexpr int kWritingOpenMode = 4;

    CAnalysisSamplesData(std::uint16_t typeId, int portCount, std::uint32_t staleMask, std::uint32_t selectableMask);
    ~CAnalysisSamplesData() override;
    CAnalysisSamplesData(const CAnalysisSamplesData&) = delete;
    CAnalysisSamplesData& operator=(const CAnalysisSamplesData&) = delete;

    // ---- Stored form: version 1; body version 1, ready flag, one specification a port ----
    void SetDefaults() override { Reset(); }
    virtual void Reset();
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // A list read aside, only to learn whether its record takes the stored bytes, leaves a
    // stored file that is missing unsaid: the window's own read of the record says it.
    void SetReadAside(bool aside) { m_readAside = aside; }

    // ---- Operations the operation's own lists refine ------------------------------------
    virtual void SetListOption(std::int32_t option);
    virtual bool CloseSampleWindows();
    virtual void OpenPortSample(int port, const CFileSpec& spec, int openMode, bool onlyExisting,
                                std::uint16_t typeId);
    virtual bool BrowsePortSamples(int port, bool allowSeveral);
    virtual bool CheckUniqueFile(int port, const CFileSpec& spec);

    // ---- Samples ----------------------------------------------------------------------------
    bool OpenSamples(int openMode);
    std::weak_ptr<CSampleBase> GetSample(int port) const;
    void GetSampleRef(int port, std::weak_ptr<CSampleBase>& holder) const { holder = GetSample(port); }
    void SetSample(int port, std::shared_ptr<CSampleBase> sample);
    void ReleaseSample(int port);
    std::int32_t ReleaseAll();
    bool AssignFileToPort(int port, const CFileSpec& spec);
    // The port's file of a run taken up, as a stored record names it: none of a choice's
    // checks (the file in progress is no file a user chooses); OpenSamples opens it.
    void SetTakenUpPortFile(int port, const CFileSpec& spec);
    int CountSamples() const;
    const CFileSpec& GetPortFileSpec(int port) const;
    IPortSampleWindow* GetPortWindow(int port) const;
    bool CloseWindowOfFile(const CFileSpec& spec);
    // Every port's file that an editor window shows is committed the way the window
    // commits on closing (asking about unsaved changes; the list keeps the document); false
    // at the first window that refuses, before a run takes the samples.
    bool CommitOpenSamples() { return CloseSampleWindows(); }
    IPortSampleWindow* ShowPortSample(int port);

    // ---- Per-port values of the operation -----------------------------------------------------
    std::uint16_t GetPortFlag(int port) const;
    void SetPortFlag(int port, std::uint16_t value);
    std::uint16_t& PortFlagRef(int port);
    std::uint16_t GetPortResult(int port) const;
    void SetPortResult(int port, std::uint16_t value);
    bool HasPortResult1() const { return HasPortResult(1); }
    bool HasPortResult2() const { return HasPortResult(2); }
    // False while restricted accounts (option flag 8) are on.
    bool HasPortResult1Unrestricted() const;
    std::int32_t GetExtraValue(int list, int port) const;
    void SetExtraValue(int list, int port, std::int32_t value);
    bool IsNewlyAssigned(int port) const;
    void ClearNewlyAssigned(int port);
    // A file was put on the port: the views that show the ports load it.
    void MarkNewlyAssigned(int port);

    // ---- Settings -----------------------------------------------------------------------------
    std::uint16_t GetReadyFlag() const { return m_ready; }
    void SetReadyFlag(std::uint16_t ready) { m_ready = ready; }
    int GetPortCount() const { return m_portCount; }
    bool IsSinglePortMode() const { return m_singlePortMode; }
    std::int32_t GetSinglePort() const { return m_singlePort; }
    void SetSinglePort(std::int32_t port) { m_singlePort = port; }
    std::uint32_t GetSelectableMask() const { return m_selectableMask; }
    std::uint32_t GetStaleMask() const { return m_staleMask; }
    std::uint16_t GetTypeId() const { return m_typeId; }
    const CStr& GetModelName() const { return m_modelName; }
    void SetModelName(const CStr& name) { m_modelName = name; }
    void AddAcceptedTypeName(const CStr& name) { m_typeNames.insert(name.ToUtf8()); }
    bool IsValidPort(int port) const;
    // The file manager the list opens documents with; the program's when none is set.
    void SetFileManager(CFileManager* manager) { m_manager = manager; }
    CFileManager* GetFileManager() const;
    // The mode in which the list's operation takes its files when it runs (0: none is
    // checked). A file chosen for a port must be free for it then, or it is refused at once.
    void SetRunOpenMode(std::int32_t mode) { m_runOpenMode = mode; }
    std::int32_t GetRunOpenMode() const { return m_runOpenMode; }

protected:
    // A stored file that holds a document of another kind than the type (a method file
    // named as a sample) is refused with a warning that says what it is, before anything
    // opens it, so that nothing is written into it.
    bool RefusesOtherKindOfFile(const CFileSpec& spec, std::uint16_t typeId) const;

private:
    bool HasPortResult(std::uint16_t value) const;
    std::uint16_t ReadFileState(const CFileSpec& spec) const;
    std::uint16_t ChooseTypeId(const CFileSpec& spec) const;

    std::uint32_t m_staleMask;
    std::uint32_t m_selectableMask;
    int m_portCount;
    std::vector<CFileSpec> m_specs;
    std::vector<std::shared_ptr<CSampleBase>> m_samples;
    std::vector<std::uint16_t> m_portFlags;
    std::vector<std::uint16_t> m_portResults;
    std::vector<bool> m_newlyAssigned;
    std::vector<std::int32_t> m_extra[2];
    std::uint16_t m_ready = 0;
    CStr m_modelName;
    std::set<std::string> m_typeNames;
    std::uint16_t m_typeId;
    bool m_singlePortMode;
    std::int32_t m_singlePort = 0;
    CFileManager* m_manager = nullptr;
    std::int32_t m_runOpenMode = 0;
    bool m_readAside = false;
};

// The numeric value of a header state text: decimal, hexadecimal after "0x", octal after
// a leading 0; 8 (no analysis data) when the text is empty.
std::uint16_t ParseHeaderState(const CStr& text);
