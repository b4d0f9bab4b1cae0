/*
 * Holds the one set of output destinations in a function-local static, made on first use with the
 * struct's defaults.
 */
#include "storage/subsystem/OutputDestinations.h"

SOutputDestinations& GetOutputDestinations()
{
    static SOutputDestinations destinations;
    return destinations;
}
