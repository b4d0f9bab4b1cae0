#pragma once
// The style file that replaces the default style table: "font.dta" in the program folder,
// u16 0x3627, u16 10, u32 480, then ten 48-byte blocks (a font record without its
// use-default flag and style index).

#include <filesystem>

#include "reports/model/items/ReportFont.h"

std::filesystem::path FontStyleFilePath();

// Reads the style file into the program's style table; when the file is missing or does
// not read well the table stays as it was and the result is false.
bool LoadFontStyles();
bool LoadFontStyles(const std::filesystem::path& path, ReportFontStyleTable& table);

// Writes the program's style table to the style file, whole or not at all.
bool SaveFontStyles();
bool SaveFontStyles(const std::filesystem::path& path, const ReportFontStyleTable& table);
