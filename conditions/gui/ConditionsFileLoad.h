#pragma once
// Another analysis-conditions file chosen for a sample's conditions (the form's file combo
// and the simple sample editor's): the file replaces the conditions and their adsorptives,
// the analysis adsorptive among them, whose values the sample's points are reduced with.
// Over points the user imported or typed, a file that would recompute them stands only once
// she agrees (No, the default, puts the conditions, the adsorptives and the points back);
// a file that moves no point is taken without a question.

#include "core/text/Str.h"

class CFileSelectComboField;
class CFileSpec;
class CGasAdsAnalysisCond;
class Editor;

enum class EConditionsFileLoad { Taken, Kept, Unread };

// Unread: the file could not be read (the record's last error tells why). The combo has
// written the file's description into the record before it tells of the choice: Kept puts
// back the description held before (heldDescription), with the rest.
EConditionsFileLoad LoadConditionsFileAsked(CGasAdsAnalysisCond& record, const CFileSpec& file,
                                            const CStr& heldDescription);

// A conditions form's file combo told of a choice: the chosen file loaded as above, then the
// form (its container's pages, or the form alone) shows the conditions it holds, marked
// changed only when the file was taken (or could not be read, the combo having written its
// description); a file that cannot be read is said. The combo itself marks nothing
// (DisableModifiedNotify), so that a file refused leaves the form as modified as it was.
void TakeChosenConditionsFile(Editor& form, CFileSelectComboField* combo, CGasAdsAnalysisCond& record,
                              const CStr& heldDescription);
