#include "calc/CalcLibrary.h"

void RegisterCalcLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
}
