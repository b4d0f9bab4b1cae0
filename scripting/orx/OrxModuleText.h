#pragma once
// The source of the module "orx" that the program carries: its main text followed by its
// control text.

#include <string>

std::string OrxModuleText();
