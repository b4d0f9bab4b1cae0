#pragma once
// What stored sections need from the parts of the program above the storage
// engine: the document window, the file subsystem's registered documents and the
// main frame. Those parts install their answers at start-up; without them a
// section opens no window, is no default document and is not inside a main frame.

#include <cstdint>
#include <functional>

class CContainer;
class CCoordSubset;

// Makes the document window for a document, which the window then owns; null when
// the window could not be made, in which case the document stays the caller's.
using DocumentWindowFactory = std::function<CContainer*(CCoordSubset& document)>;
struct SDocumentWindowFactoryTag;
// Upward hook: document windows are windows (storage/gui), above this Qt-free engine.
void SetDocumentWindowFactory(DocumentWindowFactory factory);
const DocumentWindowFactory& GetDocumentWindowFactory();

// The file subsystem's registered (default) document of a block id, or null.
using RegisteredDocumentFinder = std::function<CCoordSubset*(std::uint16_t blockId)>;
// Same-library link: the file subsystem (storage/subsystem) installs it while it stands.
void SetRegisteredDocumentFinder(RegisteredDocumentFinder finder);
const RegisteredDocumentFinder& GetRegisteredDocumentFinder();

// Whether the program's main window is the application's main frame.
using MainFrameTest = std::function<bool()>;
struct SMainFrameTestTag;
// Upward hook: the main frame belongs to the application shell (app/).
void SetMainFrameTest(MainFrameTest test);
bool IsMainFrameTestInstalled();
bool IsMainWindowMainFrame();

// The file-type flags the main frame registers for a document type (what its file
// selectors offer), or -1 without a main frame, when the caller's fallback holds.
using DocumentTypeFlagsFinder = std::function<std::int32_t(std::int32_t documentType)>;
// Upward hook: the main frame belongs to the application shell (app/).
void SetDocumentTypeFlagsFinder(DocumentTypeFlagsFinder finder);
std::int32_t GetDocumentTypeFlags(std::int32_t documentType, std::int32_t withoutMainFrame);
