#pragma once
// Installs the sample documents' answers to the shell's sample operations
// (SSampleDocumentOps): which documents are samples, their running identifiers, the
// next free sample file name, their state and open status. Called once at start-up.

void InstallSampleDocumentOps();
