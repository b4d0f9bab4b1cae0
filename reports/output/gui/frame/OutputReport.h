#pragma once
// OutputReport: where every finished report model goes. It opens a report frame and, by
// the destination, shows it, prints it the destination's number of copies or writes it to
// a file of the chosen type (the source file's stem replacing a "*" in the destination's
// file name); printer and file frames close after their work. A file that is there already
// is replaced only after the user's Yes to the question Save As asks (No is its default).
// Within a CReportOutputRun no two sources of the run are written to one file.

#include <functional>
#include <memory>

class CFileSpec;
class CReportDest;
class CReportModel;
class QWidget;

// Whether a run that outputs the reports of several files goes on after this one: Cancel at
// the replace question ends it; Yes, No and every other output let it go on.
enum class EOutputRun { GoOn, End };

EOutputRun OutputReport(QWidget* owner, std::shared_ptr<CReportModel> model, const CReportDest& destination,
                        const CFileSpec& source);
// The same, asking `made` once the frame is made (its windows laid out): false closes it
// unshown, with no output (the user cancelled the laying out of a very long report).
EOutputRun OutputReport(QWidget* owner, std::shared_ptr<CReportModel> model, const CReportDest& destination,
                        const CFileSpec& source, const std::function<bool()>& made);

// Whether a report may be written to the file: it is not there, or the user answered Yes
// to Save As's question whether to replace it (No, its default, and Cancel keep it).
bool MayWriteReportFile(const CFileSpec& file);

// The file a report goes to: the destination's file with the source file's stem (all but its
// last extension) in place of a "*" in its stem (what follows the star is dropped) and, for a file destination, the
// extension of the file type (types 5 and above 6 keep the name's own).
CFileSpec MakeReportOutputFile(const CReportDest& destination, const CFileSpec& source);
