#pragma once
// The change record of the gas-adsorption documents: with accounts in force the document
// window describes a sample, method or default sample when it opens and again when it is
// saved, and the differences become one entry of the sample's log. This registers the
// documents' describers and, unless the program has installed its own, the document
// services the window asks (the documents offer report pages; an entry goes to their log;
// the Reports button shows a sample's reports, and is grayed until the report windows
// are there to show them).
// Called once at start-up.

void InstallSampleChangeRecord();
