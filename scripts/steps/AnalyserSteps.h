#pragma once
// The analyser's script library: its show-if condition versions, one prototype of each
// of its 16 step kinds in type-code order under the library "4810" version 1, and its
// 45 recording channels. The analyser's start-up calls it before any of its scripts is
// read or edited; a further call changes nothing while the library holds its steps (the
// instruments' end frees it).

void RegisterAnalyserSteps();
