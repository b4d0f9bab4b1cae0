/*
 * Stores a replaceable check in a hook slot and runs it anew on each query.
 */
#include "reports/model/dest/PdfOutputAvailable.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetPdfOutputCheck(PdfOutputCheck check)
{
    HookSlot<PdfOutputCheck, SPdfOutputCheckTag>() = std::move(check);
}

bool IsPdfOutputAvailable()
{
    const PdfOutputCheck& check = HookSlot<PdfOutputCheck, SPdfOutputCheckTag>();
    // An empty slot means no.
    return check && check();
}
