/*
 * Registers the step's description, then the table's, whose array refers to the step's members.
 */
#include "sample/degas/DegasTableTypes.h"

#include "sample/degas/DegasTable.h"

void RegisterDegasTableTypes()
{
    CDegasTableEntry::RegisterType();
    CDegasTable::RegisterType();
}
