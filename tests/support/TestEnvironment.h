#pragma once
// The environment ctest gives a test executable, for one started by hand: the build writes
// it beside the executable (<executable>.environment, NAME=value a line), and this sets each
// variable that the caller's environment leaves unset. Called first in the test mains.
void TakeTheBuildsTestEnvironment();
