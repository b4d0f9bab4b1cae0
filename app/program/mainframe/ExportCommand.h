#pragma once
// CExportCommand: the main frame's export of chosen files (command 1016). The frame keeps
// one export handler per file kind (the program family that wrote a file); the command
// asks the user for files, sorts them by kind and hands each kind's files to its handler,
// with one report destination and one set of export options that every handler shares.
// One is made for the frame by BindExportCommand; it lives as long as the frame.
//
// The file choice runs the program's file selector unless a chooser is set (tests answer
// it there).

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/text/Str.h"
#include "storage/reportservices/ExportHandlers.h"

class CFileSpec;
class CMainFrameBase;
struct zEvent;

// The kind of the program family that wrote the file: the kind registered with the file
// manager for the text of the file's attribute 0 (exactly equal); 0 when none.
std::int32_t GetFileKind(const CFileSpec& file);

class CExportCommand : public QObject {
public:
    static constexpr unsigned kExportCommand = 1016;
    static constexpr unsigned kTitle = 1602;
    static constexpr unsigned kButtonText = 2427;

    // The files the user chose, starting from the initial file; empty: cancelled.
    using FileChooser = std::function<std::vector<CStr>(const CFileSpec& initial)>;

    explicit CExportCommand(CMainFrameBase& frame);

    // Stores the kind's handler (replacing a former one; an empty handler is not stored)
    // and binds command 1016.
    void AddExportHandler(std::int32_t kind, ExportHandler handler);
    bool HasHandlers() const { return !m_handlers.empty(); }
    bool HasHandler(std::int32_t kind) const { return m_handlers.contains(kind); }
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    // Command 1016; always handled.
    int OnExport(zEvent* event = nullptr);

private:
    CFileSpec InitialFile() const;
    std::vector<CStr> RunFileSelector(const CFileSpec& initial);

    CMainFrameBase& m_frame;
    std::map<std::int32_t, ExportHandler> m_handlers;
    FileChooser m_chooser;
};

// Makes the frame's export command (once; later calls only return it).
CExportCommand& BindExportCommand(CMainFrameBase& frame);
// The frame's export command; null before BindExportCommand.
CExportCommand* FindExportCommand(const CMainFrameBase& frame);
