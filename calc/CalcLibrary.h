#pragma once

// Registers what the calculation core describes for reflection (thickness curves, DFT
// model specifications and smoothing settings), in dependency order.
void RegisterCalcLibrary();
