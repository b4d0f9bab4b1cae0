#pragma once
// What the program's file commands do with sample-like documents (samples, methods,
// default samples) beyond what every stored section offers: their running sample ids,
// the defaults a new sample takes and their state. Each takes any document and does
// nothing (or answers 0) for one that is not sample-like.

#include <cstdint>

class CCoordSubset;
class CStr;

// Makes the sample documents answer the file layer's "is this a sample?" (storage/gui
// asks it of every document window). Called once at start-up.
void InstallSampleDocumentTest();

// On a default document: advances its sample-id sequence and, with store, writes the
// default document; the new id text.
CStr AdvanceDefaultSampleId(CCoordSubset& defaultDocument, bool store);
// On a new sample: takes over what it needs of the default document.
void StartSampleFromDefault(CCoordSubset& sample);
// On a new sample: its identification texts become text, or its sample id when empty.
void ApplySampleIdentification(CCoordSubset& sample, const CStr& text);
// Takes the document's sample-id text again and binds its sequence to its own file.
void RebindSampleIdSequence(CCoordSubset& document);
// The sample state (the file-state flags of the file selection; 0: none).
std::uint16_t SampleStateOf(const CCoordSubset& document);
// The status code of the document (the low four bits of its status word); 4 and 5 mark
// a sample whose opening failed.
int SampleStatusCodeOf(const CCoordSubset& document);
