/*
 * Defines the virtual destructor that lets rows be destroyed through this base.
 */
#include "conditions/points/AssignmentData.h"

AssignmentData::~AssignmentData() = default;
