#include "instrument/InstrumentLibrary.h"

#include "instrument/texts/AnalyserLogTexts.h"

void RegisterInstrumentLibrary()
{
    RegisterAnalyserLogTexts();
}
