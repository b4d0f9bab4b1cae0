#pragma once
// CConvertFilesCommand: the main frame's conversion of files of other formats into sample
// files (command 1017, bound by CProgramMainFrame). The user picks files in the
// conversion selector; each becomes a sample file of the same name beside the first chosen
// file, filled by the gas-adsorption sample's import (SampleFileConversion), and a report lists
// what was converted. One is made for the frame on the first run; it lives as long as
// the frame.
//
// The file choice runs the program's file selector unless a chooser is set (tests answer
// it there).

#include <QObject>
#include <functional>
#include <vector>

#include "core/text/Str.h"

class CFileSpec;
class CMainFrameBase;

class CConvertFilesCommand : public QObject {
public:
    static constexpr unsigned kCommand = 1017;
    // Texts: the overwrite question (path), the report's line of a converted file and of
    // one with remarks (source, sample file), the description of a sample that has none
    // ("$": the file's name) and the remark of a sample file that could not be written.
    static constexpr unsigned kOverwriteQuestion = 1502;
    static constexpr unsigned kConvertedLine = 1790;
    static constexpr unsigned kDescriptionTemplate = 1792;
    static constexpr unsigned kConvertedWithRemarksLine = 1793;
    static constexpr unsigned kNotWrittenRemark = 9720;
    static constexpr int kCompactPathLength = 54;

    struct SChoice {
        std::vector<CStr> paths;  // full paths, in the order of choice; empty: cancelled
        int option = -1;          // the file type the user picked (-1: none)
    };
    // The files the user chose from the source proposal; the destination proposal and the
    // description template are what the selector shows besides.
    using FileChooser =
        std::function<SChoice(const CFileSpec& source, const CFileSpec& destination, const CStr& descriptionTemplate)>;

    explicit CConvertFilesCommand(CMainFrameBase& frame);

    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    // The whole command; always handled.
    int Run();

private:
    struct SPair;
    SChoice RunFileSelector(const CFileSpec& source, const CFileSpec& destination, const CStr& descriptionTemplate);
    // Steps per chosen file: the window showing the destination closes, an existing one is
    // asked about. False when the user cancelled the collection.
    bool Collect(const CStr& path, const CStr& destinationDirectory, std::vector<SPair>& pairs);
    void Convert(const SPair& pair, int option, const CStr& descriptionTemplate, CStr& report, bool& errorMark);
    void ShowReport(const CStr& report, bool errorMark);

    CMainFrameBase& m_frame;
    FileChooser m_chooser;
};

// Makes the frame's conversion command (once; later calls only return it).
CConvertFilesCommand& BindConvertFilesCommand(CMainFrameBase& frame);
