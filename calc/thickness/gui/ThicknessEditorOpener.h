#pragma once
// Opens the editor of a report's thickness equation of one curve type in a child window
// of the report editor's document window, or brings an open one forward. The report
// editors that choose a thickness curve (BJH, MP) share it.

class CContainer;
class CFileSpec;
class CStr;
class CVXIEditor;
class Equation;
class Hub;

// type: the curve type (0 to 5) of the equation; caption: the document window's text,
// which the user-table editor keeps. False when nothing opened or was brought forward
// (an unknown type, an equation of another class, a form or child that cannot be made).
bool OpenThicknessEditor(CContainer& container, int type, Equation* equation, CVXIEditor* owner,
                         const CStr& caption, Hub* hub, const CFileSpec& file);
