#pragma once
// The gas compressibility table and its container in the reflection registry: the
// table's constants are listed (its axes, per-temperature lists and Z grid are not, so
// editing them writes no sample-log line), the container adds its switch.

// Registers both descriptions; later calls change nothing.
void RegisterGasTableDescriptions();
