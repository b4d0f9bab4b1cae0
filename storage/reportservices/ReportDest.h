#pragma once
// CReportDest: where reports go (the screen, the printer or a file), as the file layer
// handles it: file selections that end in a report carry one, and a document window's
// reports button sends a sample's reports to the screen. The report subsystem installs
// its own destination (a stored record with its editors) through SetReportDestFactory;
// until it does, a plain destination with the same values serves.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/files/FileSpec.h"

class CReportDest {
public:
    enum EDestination : std::uint16_t { Screen = 0, Printer = 1, File = 2 };

    virtual ~CReportDest();

    // A copy of the same dynamic type (the undo point of a destination dialog).
    virtual std::unique_ptr<CReportDest> Clone() const = 0;
    // Takes the other's values (the other is of the same dynamic type).
    virtual void Assign(const CReportDest& other) = 0;
    // Replaces the destination's file.
    virtual void SetFilePath(const CStr& path) = 0;

    virtual std::uint16_t GetDestination() const = 0;
    virtual const CFileSpec& GetFileSpec() const = 0;
    virtual std::uint16_t GetCopies() const = 0;
};

// Makes a destination: screen, no file and one copy (file null); or the screen with the
// file, whose extension defaults to "*.rep".
using ReportDestFactory = std::function<std::unique_ptr<CReportDest>(const CFileSpec* file)>;
void SetReportDestFactory(ReportDestFactory factory);
std::unique_ptr<CReportDest> MakeReportDest();
std::unique_ptr<CReportDest> MakeReportDest(const CFileSpec& file);
