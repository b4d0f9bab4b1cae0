#pragma once
// Whether a selection's include or exclude list names an identity: an entry of attribute
// 0 whose text is the identity, ignoring case.

#include "storage/attributes/FileAttr.h"

inline bool ListHasIdentity(const FileAttrList& list, const CStr& identity)
{
    for (const SFileAttr& entry : list) {
        if (entry.id == FileAttrId::Identity && entry.text.CompareNoCase(identity) == 0)
            return true;
    }
    return false;
}
