#pragma once
// CCoordSubset: one stored section of a document. A document (sample, method,
// service test...) is a tree of sections; each is an item of a subset file with
// its own block id, known to the hub under {block id, file path}. The root section
// holds the open file through the file manager; the other sections reach the file
// through their root. Sections read themselves from their block when opened, write
// themselves back on saving, supply their unsaved record to other holders of the
// same section, and open the document window that edits them.
//
// Document classes derive from it, define their block id and record, build their
// child sections and override the hooks below.
//
// File modes (the mode in which the root holds its file's hub code):
//   3 read; 4 write (saving in place, data answered, a second writer refused);
//   9 writable (data answered; saving to another file does not pass mode 9 on);
//   10 writable (saving in place).

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/files/FileSpec.h"
#include "storage/hub/HubCode.h"
#include "storage/subset/FileVXI.h"

class CContainer;
class CFileManager;
class CSubsetFile;
class CSubsetOptions;
class CWnd;

class CCoordSubset : public CFileVXI {
public:
    // A reference-file type: {file type id, wildcard}.
    using ReferenceFileType = std::pair<std::int32_t, CStr>;

    // A child section: shares the parent's hub and joins the parent's children.
    explicit CCoordSubset(CCoordSubset* parent);
    // A root section bound to no file.
    explicit CCoordSubset(Hub* hub);
    // A root section bound to its file: opened (created when missing) through the
    // file manager that hub is, with the code mode and, when cacheFlag is set, the
    // folder's attribute cache. Chooses the creating program's options.
    CCoordSubset(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag);
    // Leaves the parent, lets go of every file it holds and leaves the hub. Children
    // are not destroyed (their owners do that); they become roots without a file.
    ~CCoordSubset() override;

    // ---- Hub participant -------------------------------------------------------
    // Answers whether another holder may take the file, and supplies this section's
    // record to a reader of the same section while the file is held writable.
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;

    // ---- Opening, reading, writing -----------------------------------------------
    // Takes the section's code and reads it from its file; the section is open only
    // when it reaches a file. A failed read leaves it open with its defaults.
    void Open();
    // As Open, without reading (for sections filled otherwise).
    void OpenNoRead();
    bool IsOpen() const { return m_open; }

    // Reads the section from spec (empty or the bound file: from the bound file),
    // another file opened read-only with the code mode. False when not open.
    virtual int Load(const CFileSpec& spec, int codeMode);
    int LoadFrom(const CFileSpec& spec, int codeMode, int fileMode);
    // Writes the section: in place when spec is empty or the bound file (file mode 4
    // or 10 only), otherwise into spec (emptied first when removeAll is set), to
    // which a root section is then rebound after a complete write, unless it is the
    // default document of its kind.
    virtual int Save(const CFileSpec& spec);
    int SaveAs(const CFileSpec& spec, int removeAll);
    // Binds the root to another file, opened with the code mode.
    virtual int Rebind(const CFileSpec& spec, int codeMode);
    // Flushes the file before a save in mode 4; 0 when there is nothing to do.
    virtual int AfterSave();
    // Reads or writes this section's block; 0 when not open or without file.
    // Document classes extend them to their children.
    virtual int ReadFromFile(CSubsetFile* file);
    virtual int WriteToFile(CSubsetFile* file);
    // Reports why the section could not be opened; nothing when it is open.
    virtual void ReportOpenFailure();

    // ---- Document window and editors ---------------------------------------------
    virtual int CreateEditors(CContainer* container);
    // The document window, which then owns the document; null when the file is not
    // held writable or the window could not be made (the document stays the caller's).
    virtual CContainer* OpenWindow();
    virtual int CreateBasicEditor(CContainer* container);
    // The editor pages the document's window offers. Report types are sections too and
    // count their report pages with a const GetPageCount of the same name, which hides
    // this one on purpose: one override must never answer both.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    virtual int GetPageCount();
#pragma GCC diagnostic pop
    virtual CStr GetPageCaption(int index);
    virtual int CreatePageEditors(CContainer* container, int page);
    virtual void OnLockMaskChanged(CContainer* container, std::uint16_t mask);
    // The section's own editor window; none here.
    virtual int OpenEditor(CWnd* parent);

    virtual CStr GetName() const;
    virtual void SetName(const CStr& name);

    // ---- The tree and its file ---------------------------------------------------
    CCoordSubset* GetParent() const { return m_parent; }
    CCoordSubset* GetRoot();
    const CCoordSubset* GetRoot() const;
    const std::vector<CCoordSubset*>& GetChildren() const { return m_children; }
    // Depth first: each child, then that child's children.
    CCoordSubset* FindSubset(std::uint16_t blockId) const;
    CCoordSubset* FindDescendant(std::uint16_t blockId) const { return FindSubset(blockId); }

    CSubsetFile* GetFile() const;
    // {0, full path} of the root's file; the null code without file.
    SHubCode GetFileKey() const;
    // The bound file's specification, else the root's own.
    CFileSpec GetFileSpec() const;
    // The root's mode for its file's code; 0 when it holds none.
    std::int32_t GetFileMode() const;
    int GetLastError() const;
    // Why the file manager could not bind the root to its file when it was made (a file
    // layer error number: in use, not a data file, ...); 0 when it was bound or never tried.
    int GetBindError() const { return m_bindError; }
    // File mode 4, 9 or 10.
    bool IsWritable() const;
    bool IsAvailable() const override { return IsWritable(); }
    // The section's own hub code (null until opened or when refused).
    const SHubCode& GetCode() const { return m_code; }
    CFileManager* GetFileManager() const;

    // Attribute 0 of the file, or attribute 8 when 0 is empty.
    CStr GetTitleAttribute() const;
    bool IsFileTypeCompatible(std::uint16_t blockId) const;
    // The section's file is the file of the registered default document of its kind.
    bool IsDefaultDocument() const;

    // The file types (ids of the file-type table) the section can be exported as; none here.
    virtual std::set<std::int32_t> GetExportTypes() const { return {}; }

    void AddReferenceFileType(const ReferenceFileType& type);
    const std::vector<ReferenceFileType>& GetReferenceFileTypes() const { return m_referenceTypes; }
    // Inside the main frame: spec has the extension of one of the reference types.
    bool IsReferenceFile(const CFileSpec& spec) const;

    // ---- Options of the file's creating program ----------------------------------
    // The root's record, or the shared empty record (every option reads false).
    const CSubsetOptions& GetFlags() const;
    // Takes a copy of the record registered under the name, when there is one.
    void SetOptionsFor(const CStr& programName);
    bool HasOwnOptions() const { return m_options != nullptr; }

protected:
    // A section whose first save failed counts as not open: later saves write nothing.
    void MarkNotOpen() { m_open = false; }
    // A root that could not be bound to its own file when it was made (a file that is no
    // data file, say, which its user has since agreed to replace): binds it now, making
    // the file when it is missing, and opens it without reading. 1 when it is open.
    int OpenOwnFileAnew(int codeMode);
    // Called by Open with the file (or null) after the code was taken.
    virtual void OnAttach(CSubsetFile* file);
    // Called at the end of opening (documents register their reference types here).
    virtual void OnOpened();

private:
    void ChooseOptions();
    void CompleteTitleAttributes();
    void TakeCode();
    // Retakes the codes of the whole tree under the bound file's path.
    void RenewCodes();
    // The file itself, when spec names it exactly (paths as written).
    bool NamesBoundFile(const CFileSpec& spec) const;
    void Bind(CSubsetFile* file, const CFileSpec& spec);

    bool m_open = false;
    int m_bindError = 0;
    CCoordSubset* m_parent = nullptr;
    CSubsetFile* m_file = nullptr;
    SHubCode m_code;
    CStr m_name;
    CFileSpec m_ownSpec;
    std::vector<CCoordSubset*> m_children;  // in the order they joined
    std::vector<ReferenceFileType> m_referenceTypes;  // each pair once
    std::unique_ptr<CSubsetOptions> m_options;
};
