#pragma once
// Whether the interpreter's packages the report scripts need are there: the folders
// "scipy/" and "numpy/" in the package folder. Tests folders only; loads nothing.

class CStr;

bool IsPythonInstalled();
bool IsPythonInstalled(const CStr& packageFolder);
