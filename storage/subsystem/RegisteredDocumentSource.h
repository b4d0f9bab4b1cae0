#pragma once
// What the application gives the file subsystem to make the documents it keeps open
// for the program's own use (the default documents).

#include <memory>

class CCoordSubset;
class CFileManager;
class CFileSpec;

class IRegisteredDocumentSource {
public:
    // The default file: the data directory, the application's name, extension ".SMP".
    virtual CFileSpec GetDefaultDocumentFile() const = 0;
    // The default document for the file, opened in the code mode; null when it cannot be made.
    virtual std::unique_ptr<CCoordSubset> CreateFirstRegisteredDocument(CFileManager& manager,
                                                                         const CFileSpec& file, int codeMode) = 0;
    // Each further document in turn; null when there are no more.
    virtual std::unique_ptr<CCoordSubset> CreateNextRegisteredDocument(CFileManager& manager,
                                                                        const CFileSpec& file, int codeMode) = 0;

protected:
    ~IRegisteredDocumentSource() = default;
};
