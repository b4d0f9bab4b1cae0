#pragma once
// What the file layer's windows ask of sample-like documents (samples, methods, default
// samples) beyond what every stored section offers: whether a document is one. The
// sample documents install the answer at start-up; until then no document counts as
// sample-like.

#include <functional>

class CCoordSubset;

struct SSampleDocumentOps {
    // The document is sample-like.
    std::function<bool(const CCoordSubset& document)> isSample;
};
struct SSampleDocumentOpsTag;

// Upward hook: the sample documents rank above the file layer's windows (storage/gui).
void SetSampleDocumentOps(SSampleDocumentOps ops);
const SSampleDocumentOps& GetSampleDocumentOps();

bool IsSampleDocument(const CCoordSubset& document);
