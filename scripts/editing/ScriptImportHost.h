#pragma once
// What the script editor asks of the view that hosts it to import the steps of another
// service-test file: the service-test document ranks above the scripts, so the host,
// which knows it, opens the file. A host view without this interface offers no import.

#include <cstdint>
#include <memory>

#include "core/text/Str.h"

class CScrAnlScript;

// An open service-test file; destroying it closes the file.
class CScrImportFile {
public:
    virtual ~CScrImportFile() = default;
    // The script of the file's analysis conditions.
    virtual const CScrAnlScript& GetScript() const = 0;
};

class IScrScriptImportHost {
public:
    virtual ~IScrScriptImportHost() = default;
    // Opens the file as a service-test document of the instrument kind; null when it cannot
    // be opened, with the file's error message in `error`.
    virtual std::unique_ptr<CScrImportFile> OpenServiceTestFile(std::int32_t kind, const CStr& path, CStr& error) = 0;
};
