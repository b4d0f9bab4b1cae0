#include "reports/model/dest/PdfOutputAvailable.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetPdfOutputCheck(PdfOutputCheck check)
{
    HookSlot<PdfOutputCheck>() = std::move(check);
}

bool IsPdfOutputAvailable()
{
    const PdfOutputCheck& check = HookSlot<PdfOutputCheck>();
    return check && check();
}
