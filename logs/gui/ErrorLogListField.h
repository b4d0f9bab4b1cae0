#pragma once
// The error-log view's list of log lines: a list-box field without bound data that can
// also drop its first (oldest) item.

#include "ui/fields/lists/VXListBoxField.h"

class CErrorLogListField : public CVXListBoxField {
public:
    using CVXListBoxField::CVXListBoxField;

    // Removes the first item; nothing without the list control or items.
    void DeleteFirstItem();
};
