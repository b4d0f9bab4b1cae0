#pragma once
// Hands a new field of a sub-editor to the owner view, which then owns it. Without an
// owner, or when the view refuses it (another field holds its control id), the field is
// deleted and the sub-editor goes without it.

#include "ui/views/SubEditor.h"

namespace dft_editor {

template <class Field>
Field* AdoptField(CSubEditor& editor, Field* field)
{
    if (editor.GetOwner() && editor.AddField(field))
        return field;
    delete field;
    return nullptr;
}

}  // namespace dft_editor
