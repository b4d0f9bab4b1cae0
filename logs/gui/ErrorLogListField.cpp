/*
 * Deletes index 0 through the list-box adapter, once the count shows an item there.
 */
#include "logs/gui/ErrorLogListField.h"

#include "platform/gui/ListBoxAdapter.h"

void CErrorLogListField::DeleteFirstItem() {
    if (platform::ListBoxAdapter* list = List(); list && list->GetCount() > 0) list->DeleteString(0);
}
