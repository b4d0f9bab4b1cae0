/*
 * Defines the virtual destructor out of line; it leaves the linked section alone.
 */
#include "storage/options/LinkSubsetOptions.h"

CLinkSubsetOptions::~CLinkSubsetOptions() = default;
