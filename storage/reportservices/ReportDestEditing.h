#pragma once
// IReportDestEditing: what the file layer does with a report destination (CReportDest,
// the report model's stored record): file selections that end in a report keep one and
// edit it on a copy, put back or taken over when the dialog closes; a document window's
// reports button sends a sample's reports to the screen through one. The report model
// installs its record as the destination every caller gets (SetReportDestFactory);
// until it does, a plain destination with the same values serves.

#include <cstdint>
#include <functional>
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

// Makes a destination: screen, no file and one copy (file null); or the screen with the
// file, whose extension defaults to "*.rep".
using ReportDestFactory = std::function<std::unique_ptr<IReportDestEditing>(const CFileSpec* file)>;
struct SReportDestFactoryTag;
// A data link: the stored record sits in reports/model, one rank above the file layer.
void SetReportDestFactory(ReportDestFactory factory);
bool IsReportDestFactoryInstalled();
std::unique_ptr<IReportDestEditing> MakeReportDest();
std::unique_ptr<IReportDestEditing> MakeReportDest(const CFileSpec& file);
