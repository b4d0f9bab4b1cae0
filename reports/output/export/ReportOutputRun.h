#pragma once
// CReportOutputRun: one run of a command that writes a file for each of several files (File >
// Sample Reports..., File > Export..., the service tests' reports, File > Convert Files...).
// While one lives, the report output (and the conversion) asks it for each source's file, so
// that two sources of the run never share one: a source whose file another source of the run has already taken gets the first of
// "<stem> (2)", "<stem> (3)", ... that no source of the run has taken. The mapping depends
// on the run's sources and their order only, never on the files on disk: the same choice
// run again writes the same files (each that is there already asked about, as always). A
// source that asks again for the same file keeps the one it was given.
//
// A run made while another lives joins it. One thread (the windows') runs them.

#include <vector>

#include "core/files/FileSpec.h"

class CReportOutputRun {
public:
    CReportOutputRun();
    ~CReportOutputRun();
    CReportOutputRun(const CReportOutputRun&) = delete;
    CReportOutputRun& operator=(const CReportOutputRun&) = delete;

    // The file the source's report goes to: file itself, or the first free numbered one.
    CFileSpec Claim(const CFileSpec& file, const CFileSpec& source);

    // The run that lives now; null outside every run.
    static CReportOutputRun* Current();

private:
    bool Taken(const CFileSpec& file) const;

    struct SClaim {
        CFileSpec asked;
        CFileSpec source;
        CFileSpec taken;
    };
    std::vector<SClaim> m_claims;
    bool m_joined = false;
};

// The file of the current run for the source (file itself outside a run).
CFileSpec ClaimReportOutputFile(const CFileSpec& file, const CFileSpec& source);
