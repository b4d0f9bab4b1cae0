/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "conditions/tables/AssignmentTable.h"

AssignmentTable::~AssignmentTable() = default;
