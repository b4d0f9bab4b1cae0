/*
 * Answers yes on every call; nothing is looked up or loaded.
 */
#include "reports/model/dest/PdfLibraryPresent.h"

bool IsPdfLibraryPresent()
{
    return true;
}
