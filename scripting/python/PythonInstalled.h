#pragma once
// Whether the interpreter's packages the report scripts need are there: the folders
// "scipy/" and "numpy/" in the package folder. Tests folders only; loads nothing.

class CStr;

bool IsPythonInstalled();
bool IsPythonInstalled(const CStr& packageFolder);

// The report's error text when they are not there.
inline constexpr unsigned int kPythonNotInstalledText = 1770;
