#include "reports/model/dest/PdfOutputAvailable.h"

#include <utility>

#include "core/hooks/HookSlot.h"

namespace {

// Its own tag: another slot of the same function type (the account test) must never
// answer for it.
struct SPdfOutputCheckTag;

}  // namespace

void SetPdfOutputCheck(PdfOutputCheck check)
{
    HookSlot<PdfOutputCheck, SPdfOutputCheckTag>() = std::move(check);
}

bool IsPdfOutputAvailable()
{
    const PdfOutputCheck& check = HookSlot<PdfOutputCheck, SPdfOutputCheckTag>();
    return check && check();
}
