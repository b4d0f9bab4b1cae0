#pragma once
// The attributes of documents that have no file on disk yet (new, untitled documents),
// by full path. The main frame keeps a document's attributes here while its window
// stands and forgets them when the document is written or closed; the attribute cache
// answers from here for a file that does not exist.

#include <cstdint>

class CFAttrGroup;
class CStr;

// Stores a copy of the group unless the file exists or the path is held already.
void KeepUnsavedAttributes(const CStr& fullPath, const CFAttrGroup& group);
void ForgetUnsavedAttributes(const CStr& fullPath);
// Null when the path is not held.
const CFAttrGroup* FindUnsavedAttributes(const CStr& fullPath);
// The attribute of a held path; empty when the path is not held.
CStr LookUpUnsavedAttribute(const CStr& fullPath, std::uint16_t id);
void ClearUnsavedAttributes();
