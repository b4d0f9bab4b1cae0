#pragma once
// COldReportConverter: what a report type gives the importers of older sample files to
// take its own settings from them. The importers hand each type's converter the bytes
// they selected the reports from, through the operation of that file's form, then
// delete it. A type converts only the forms its settings were stored in; the others
// do nothing.

#include <cstdint>
#include <span>

class CStr;

class COldReportConverter {
public:
    virtual ~COldReportConverter() = default;

    // The analysis adsorptive of the file the bytes come from, given before the form's
    // operation: settings a type keeps per gas are stored under this name.
    virtual void SetAdsorptive(const CStr& /*adsorptiveName*/) {}

    // Form 1: the whole 19,604-byte record of the oldest sample files.
    virtual void ConvertFormat1(std::span<const std::uint8_t> /*sampleRecord*/) {}
    // Form 2: the report block of the older method files.
    virtual void ConvertFormat2(std::span<const std::uint8_t> /*reportBlock*/) {}
    // Form 3: the report block of the older sample files; notes for the user go on lines
    // of their own into the importer's message text.
    virtual void ConvertFormat3(std::span<const std::uint8_t> /*reportBlock*/, CStr& /*messages*/) {}
};
