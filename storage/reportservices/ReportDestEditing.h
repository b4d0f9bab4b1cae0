#pragma once
// IReportDestEditing: what the file layer does with a report destination (CReportDest,
// the stored record, ReportDestRecord.h): file selections that end in a report keep one
// and edit it on a copy, put back or taken over when the dialog closes; a document
// window's reports button sends a sample's reports to the screen through one.

#include <cstdint>
#include <memory>

#include "core/files/FileSpec.h"

// Where reports go; the stored destination word.
enum EReportDestinationEnum : std::uint16_t {
    kDestinationScreen = 0,
    kDestinationPrinter = 1,
    kDestinationFile = 2,
};

class IReportDestEditing {
public:
    virtual ~IReportDestEditing();

    // A copy of the same dynamic type (the undo point of a destination dialog).
    virtual std::unique_ptr<IReportDestEditing> Clone() const = 0;
    // Takes the other's values (the other is of the same dynamic type).
    virtual void Assign(const IReportDestEditing& other) = 0;
    // Replaces the destination's file.
    virtual void SetFilePath(const CStr& path) = 0;

    virtual std::uint16_t GetDestination() const = 0;
    virtual const CFileSpec& GetFileSpec() const = 0;
    virtual std::uint16_t GetCopies() const = 0;
};

// Makes the stored record as a destination: the screen, output and export switches on,
// one copy, the report file type; without a file (or with a file without name and
// extension) the file is "*.rep".
std::unique_ptr<IReportDestEditing> MakeReportDest();
std::unique_ptr<IReportDestEditing> MakeReportDest(const CFileSpec& file);
