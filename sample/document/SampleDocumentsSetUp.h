#pragma once
// The sample documents' part of the program's model set-up: the model's default tube
// type, the document types and their descriptions, and the documents' own entries of the
// shell's sample operations (added to those InstallSampleDocumentOps installed). Called
// once while the application sets its model up.

void SetUpSampleDocuments();
