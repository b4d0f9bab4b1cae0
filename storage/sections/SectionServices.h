#pragma once
// What stored sections need from the parts of the program above the storage
// engine: the document window and the main frame. Those parts install their answers
// at start-up; without them a section opens no window and is not inside a main frame.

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

// Whether the program's main window is the application's main frame.
using MainFrameTest = std::function<bool()>;
struct SMainFrameTestTag;
// Upward hook: the main frame belongs to the application shell (app/).
void SetMainFrameTest(MainFrameTest test);
bool IsMainFrameTestInstalled();
bool IsMainWindowMainFrame();
