#pragma once
// MakeFileSelector: the file selector over a kind record, a starting file specification
// (its folder and pattern), a directory record and the statuses the caller allows
// (flags; 0 all), with an empty initial name. The kind and directory records must
// outlive the selector.

#include <cstdint>
#include <memory>

class CFileSelector;
class CFileSelectorInfo;
class CFileSpec;
class QWidget;
struct SFileSelectType;

std::unique_ptr<CFileSelector> MakeFileSelector(SFileSelectType& type, const CFileSpec& spec, CFileSelectorInfo* info,
                                                std::uint32_t flags, QWidget* parent = nullptr);
