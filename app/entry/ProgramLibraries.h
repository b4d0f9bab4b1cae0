#pragma once
// What each library of the program registers (reflection descriptions of its stored
// classes, formatters, file types, option tables), made explicit and in dependency order,
// lowest first, before the application object starts. Further calls change nothing.

void RegisterProgramLibraries();
