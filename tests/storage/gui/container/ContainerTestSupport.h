#pragma once
// A small stand-in document for the document-window tests: a root section (a title and a
// count) with one child section (a note), registered as a document type, edited by one
// editor with two edits (title, note). The document answers the lock-mask question with
// a mask the test sets, and announces mask changes through the hub.
//
// The fixture gives an MDI area, a file manager over a temporary folder and a display
// side of the message log that records every message and answers the questions from a
// queue the test fills (Yes, No or Cancel).

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/VXIEditor.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "tests/support/TempFolder.h"

class CVXTextEditField;

namespace container_test {

constexpr std::uint16_t kLabId = 1760;
constexpr std::uint16_t kNoteId = 1761;
constexpr int kTitleEdit = 100;
constexpr int kNoteEdit = 101;
constexpr std::uint16_t kTitleGroup = 0x1;

class CNotePart : public CCoordSubset {
public:
    explicit CNotePart(CCoordSubset* parent) : CCoordSubset(parent) { SetDefaults(); }
    std::uint16_t GetBlockId() const override { return kNoteId; }
    void SetDefaults() override { text = CStr(u"no note"); }
    std::size_t GetStoredSize() const override { return 1 + static_cast<std::size_t>(text.GetStreamSize()); }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    CStr text;
};

class CLabDocument : public CCoordSubset {
public:
    CLabDocument(CFileManager& manager, const CFileSpec& spec, int codeMode);
    std::uint16_t GetBlockId() const override { return kLabId; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 1 + static_cast<std::size_t>(title.GetStreamSize()) + 4; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    int ReadFromFile(CSubsetFile* file) override;
    int WriteToFile(CSubsetFile* file) override;

    int CreateEditors(CContainer* container) override;
    int GetPageCount() override { return pageCount; }
    CStr GetPageCaption(int index) override;
    int CreatePageEditors(CContainer* container, int page) override;
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;
    void OnLockMaskChanged(CContainer* container, std::uint16_t mask) override;

    // Takes the mask and tells the other holders of the file (a kind-10 CodeRequest).
    void AnnounceLockMask(std::uint16_t mask);

    CStr title;
    std::int32_t count = 0;
    CNotePart note{this};

    std::uint16_t lockMask = 0;      // answered to a kind-4 question while not 0
    int pageCount = defaultPageCount;  // report pages it offers
    static inline int defaultPageCount = 0;
    // The report pages are offered but their editors cannot be built (a report's editors
    // not installed).
    static inline bool pageEditorsMissing = false;
    int editorsMade = 0;
    // The captions of the section editors (view 1), one editor each.
    std::vector<CStr> sectionCaptions{CStr(u"Lab")};
    std::vector<std::uint16_t> masksHeard;  // OnLockMaskChanged
};

// The editor of the stand-in: title and note, the title in the lock group kTitleGroup.
class CLabEditor : public CVXIEditor {
public:
    CLabEditor(CContainer* container, CLabDocument& document, const CStr& caption = CStr(u"Lab"));

    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(GetDlgItem(id)); }

    CLabDocument& document;
};

// Records every shown message and answers questions from a queue.
struct SMessageLog {
    struct SShown {
        std::string text;
        int kind;
    };
    std::vector<SShown> shown;
    std::deque<int> answers;  // CLogMessage::Yes, No or Cancel; Cancel when empty

    std::vector<std::string> Questions() const;
    std::vector<std::string> Warnings() const;
    bool Showed(const std::string& text) const;
};

class ContainerTest : public ::testing::Test {
protected:
    ContainerTest();
    ~ContainerTest() override;

    CFileSpec SpecOf(const std::string& name) const;
    // A document file written and committed with these values.
    void WriteLabFile(const std::string& name, const CStr& title, const CStr& noteText);
    // Opens the file as a document in its window (code mode 4: the one writer).
    CContainer* OpenWindow(const std::string& name, int codeMode = 4);
    // The stored values, read from the file by a fresh document.
    CStr StoredTitle(const std::string& name);
    CStr StoredNote(const std::string& name);

    static CLabEditor* EditorOf(CContainer* container);
    static CLabDocument* DocumentOf(CContainer* container);
    // Types the text into the edit as a user: focus, select all, type, then the focus moves
    // to the other edit, which commits the change.
    static void TypeInto(CLabEditor* editor, int id, const QString& text);
    static void Click(CVXField* button);
    // Runs the posted events (posted closes) and the deferred deletions.
    static void Settle();
    // Runs the body as a user without special rights (in a forked child when the tests
    // run as root, who may write any file); its answer: empty for success.
    static std::string RunAsOtherUser(const std::function<std::string()>& body);

    std::vector<std::string> Questions() const { return messages->Questions(); }
    std::vector<std::string> Warnings() const { return messages->Warnings(); }
    void Answer(int answer) { messages->answers.push_back(answer); }

    std::shared_ptr<SMessageLog> messages = std::make_shared<SMessageLog>();
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    const CStr program{u"Vestra 4850"};
    QMdiArea area;

private:
    struct SLoggerSwap;
    std::unique_ptr<SLoggerSwap> m_logger;
};

// The default documents a file subsystem keeps in these tests: one stand-in document.
class LabDefaultSource final : public IRegisteredDocumentSource {
public:
    explicit LabDefaultSource(CFileSpec file) : m_file(std::move(file)) {}
    CFileSpec GetDefaultDocumentFile() const override { return m_file; }
    std::unique_ptr<CCoordSubset> CreateFirstRegisteredDocument(CFileManager& manager, const CFileSpec& file,
                                                                 int codeMode) override;
    std::unique_ptr<CCoordSubset> CreateNextRegisteredDocument(CFileManager&, const CFileSpec&, int) override
    {
        return nullptr;
    }

private:
    CFileSpec m_file;
};

}  // namespace container_test
