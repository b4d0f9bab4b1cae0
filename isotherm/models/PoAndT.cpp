/*
 * Defines the virtual destructors that let a model be destroyed through CPoInfo.
 */
#include "isotherm/models/PoAndT.h"

CPoInfo::~CPoInfo() = default;
CPoAndT::~CPoAndT() = default;
