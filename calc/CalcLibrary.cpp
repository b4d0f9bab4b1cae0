#include "calc/CalcLibrary.h"

#include "calc/dft/DFTDescriptions.h"
#include "calc/reference/ReferenceDescriptions.h"
#include "calc/thickness/ThicknessDescriptions.h"

void RegisterCalcLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterThicknessDescriptions();
    RegisterDFTDescriptions();
    RegisterReferenceDescriptions();
}
