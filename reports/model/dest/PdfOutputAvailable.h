#pragma once
// Whether PDF output can be offered: the report output that writes PDF files says so
// when it is installed; until then destinations do not offer the PDF file type.

#include <functional>

using PdfOutputCheck = std::function<bool()>;
struct SPdfOutputCheckTag;
// Upward hook: the PDF writer belongs to the report output (reports/output); not part of the program yet.
void SetPdfOutputCheck(PdfOutputCheck check);
bool IsPdfOutputAvailable();
