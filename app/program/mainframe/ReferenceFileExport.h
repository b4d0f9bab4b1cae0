#pragma once
// The save-as's export branch for this program's documents: a sample saved under the
// name of one of its reference files ("*.ALS", "*.THK") writes that file from its
// isotherm instead of saving itself. The frame answers the sample's questions: which
// sample its active window shows, and the surface-area dialog of a thickness curve.

class CCoordSubset;
class CFileSpec;
class CMainFrameBase;

// The save-as exporter's answer: -1 the file is no reference file of the document,
// 0 the export failed or was cancelled, 1 the file was written.
int ExportReferenceFileOf(CMainFrameBase& frame, CCoordSubset& document, const CFileSpec& file);

// Hands the exporter to the frame's save-as.
void BindReferenceFileExport(CMainFrameBase& frame);
