#pragma once
// The program's own settings file: beside the program, named after it, with the
// extension "INI" (<program folder>/vestra.INI).

class CFileSpec;
class CIniFile;

CFileSpec GetProgramSettingsFile();

// The store on the program's settings file, made on first use (the program folder must
// be set by then); it follows the program folder should that move.
CIniFile& GetProgramSettings();
