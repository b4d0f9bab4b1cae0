#pragma once
// The style file that replaces the default style table: "font.dta" in the program folder,
// a 16-byte header (u16 0x3627, u16 10, u32 480, eight reserved bytes), then ten 48-byte
// blocks, styles 0 to 9 (a font record without its use-default flag and style index).

#include <filesystem>

#include "reports/model/items/ReportFont.h"

std::filesystem::path FontStyleFilePath();

// Reads the style file into the program's style table; when the file is missing, its
// header is not the one above or it ends before the last block, the table stays as it
// was and the result is false. The reserved bytes, and anything after the blocks, are
// not looked at.
bool LoadFontStyles();
bool LoadFontStyles(const std::filesystem::path& path, ReportFontStyleTable& table);

// The first drawing use of the style table reads the style file; a missing or damaged file
// is not read again for every text drawn, only after RetryFontStylesOnNextUse (the style
// dialog saved or closed).
void LoadFontStylesOnFirstUse();
void RetryFontStylesOnNextUse();

// Writes the program's style table to the style file (reserved bytes zero), whole or
// not at all.
bool SaveFontStyles();
bool SaveFontStyles(const std::filesystem::path& path, const ReportFontStyleTable& table);
