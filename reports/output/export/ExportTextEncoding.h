#pragma once
// The byte forms of the two plain-text exports, made from the text the page windows write.

#include <string>
#include <string_view>

// The text file: the byte-order mark FF FE, then every character as UTF-16LE code units,
// line ends as written (no translation).
std::string EncodeExportText(std::wstring_view text);
// The same characters without the byte-order mark, added to bytes: a long file a piece
// at a time.
void AppendExportText(std::string& bytes, std::wstring_view text);

// The ECD file: one byte per character (its code, for codes 0 to 255; "?" above, where no
// single-byte form exists), every line feed written as CR LF; no byte-order mark.
std::string EncodeExportEcd(std::wstring_view text);
void AppendExportEcd(std::string& bytes, std::wstring_view text);
