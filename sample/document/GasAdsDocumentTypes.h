#pragma once
// The factories of the gas-adsorption documents and their registration as document types.
// Each factory makes the document bound to its file and runs its post-open step; callers
// test IsOpen on the result.

#include <memory>

class CFileManager;
class CFileSpec;
class CGasAdsDefaultSample;
class CGasAdsMethod;
class CGasAdsSample;
class CStr;

// The open mode of a report's overlay samples: read, as reports and copies read a sample.
inline constexpr int kOverlaySampleOpenMode = 9;

// A sample over the program's file manager, read; null without a file subsystem.
std::unique_ptr<CGasAdsSample> OpenGasAdsSample(const CFileSpec& spec, int openMode);
// The same over a given file manager.
std::unique_ptr<CGasAdsSample> CreateGasAdsSample(CFileManager& manager, const CFileSpec& spec, int openMode);
// A method over the program's file manager, its own record not read (the document-type
// factory of type 338); null without a file subsystem.
std::unique_ptr<CGasAdsMethod> CreateGasAdsMethod(const CFileSpec& spec, int openMode);
std::unique_ptr<CGasAdsMethod> CreateGasAdsMethod(CFileManager& manager, const CFileSpec& spec, int openMode);
// A method, read whole (every section again) when read is set.
std::unique_ptr<CGasAdsMethod> OpenGasAdsMethod(const CFileSpec& spec, int openMode, bool read);
// Makes the model's option record current, then the default sample, read.
std::unique_ptr<CGasAdsDefaultSample> CreateGasAdsDefaultSample(CFileManager& manager, const CFileSpec& spec,
                                                                const CStr& modelText, int openMode);

// Registers, in this order: 300 the sample (rank 3), 1021 the sample tube (1), 725 the
// degas conditions (1), 320 the adsorptive (1), 302 the analysis conditions (2), 304 the
// report options (1), 338 the method (4). An adsorptive file opens as the gas-adsorption
// adsorptive section (CGasAdsAdsorptiveData), or as the plain adsorptive-property section
// when plainAdsorptive is set; either replaces a factory registered before for 320. Every
// other type registered before keeps its factory.
void RegisterGasAdsDocumentTypes(bool plainAdsorptive);
