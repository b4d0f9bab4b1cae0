#pragma once
// What the sample documents register: the model's default tube type, the document types
// and their descriptions. Runs once from the program's registration list; a repeated call
// changes nothing.

void RegisterSampleDocumentLibrary();
