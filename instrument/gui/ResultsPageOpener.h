#pragma once
// The desktop's default action for the results page of an uploaded sample: the upload
// (instrument/web) has checked that the address is an http or https page.

// Installs the opener for the upload job.
void InstallResultsPageOpener();
