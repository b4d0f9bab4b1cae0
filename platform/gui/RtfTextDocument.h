#pragma once
// The rich-edit text exchange over a Qt text document: a document of the RTF subset
// (platform/RtfSubset.h) fills a QTextDocument, and a QTextDocument gives one back. Text
// without a colour of its own takes the widget's text colour (automatic colour).

#include "platform/RtfSubset.h"

class QTextCharFormat;
class QTextDocument;

namespace platform {

QTextCharFormat ToTextCharFormat(const RtfCharFormat& format);
RtfCharFormat FromTextCharFormat(const QTextCharFormat& format, const QTextDocument& document);

// Replaces the document's content: one block per paragraph, one fragment per run.
void SetDocumentContent(QTextDocument& document, const RtfDocument& content);
// The document's blocks as paragraphs (an empty block as a paragraph without runs).
RtfDocument DocumentContent(const QTextDocument& document);

}  // namespace platform
