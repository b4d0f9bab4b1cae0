#pragma once
// The library of installed DFT kernels: one specification per kernel file ("*.DF2",
// "*.DF3") of the program's "models" folder, with the file's header, path and kind.
// Filled once at start-up and only read afterwards.

#include <vector>

#include "calc/dft/DFTModelSpec.h"

class CFileSpec;

class CDFTModelList : public std::vector<CDFTModelSpec*> {
public:
    CDFTModelList() = default;
    CDFTModelList(const CDFTModelList&) = delete;
    CDFTModelList& operator=(const CDFTModelList&) = delete;
    virtual ~CDFTModelList();

    // The process-wide list, empty until loaded.
    static CDFTModelList& Instance();
    static CDFTModelList& LoadInstance(const CStr& folder);

    // Appends the kernel files of the folder, in file-name order without regard to
    // case; false when a candidate's header could not be read (it is left out).
    bool Load(const CStr& folder);
    // The first entry of the same kind whose identifier matches without regard to case, or -1.
    int IndexOf(const CDFTModelSpecBase& spec) const;
    // Some installed model has the category, DFT type and geometry that spec asks for.
    bool HasKind(const CDFTModelSpecBase& spec) const;
    // The first kernel of the category for the gas (and, above 0 K, the bath temperature
    // within 2 K), of the preferred geometry when one of that geometry fits; -1 when none
    // fits.
    int IndexOfFitting(std::int32_t category, const CStr& gas, double temperature, std::int32_t geometry) const;
};

// Loads the library from the folder "models" beside the program; without that folder
// warning 3351 and an empty list.
void LoadDFTModels(const CFileSpec& program);
