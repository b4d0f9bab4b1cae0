#pragma once
// Installs the adsorptive editors' makers (isotherm/adsorptive/AdsorptiveEditorMaker.h), so
// that an adsorptive subset opens its form: inside a parent window (CreateEditor) and as the
// editor of the document window of a stand-alone adsorptive file (CreateEditors). The
// program calls it once at start-up; repeating it does no harm.

void RegisterAdsorptiveEditors();
