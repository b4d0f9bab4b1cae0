#pragma once
// A fuzz target's promise about the code under test: broken, the fuzzer stops on this input
// (abort is what libFuzzer and the replay test take for a finding), naming the promise.

#include <cstdio>
#include <cstdlib>

inline void Check(bool promise, const char* what)
{
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

inline void Check(bool promise)
{
    if (!promise)
        std::abort();
}

inline void Require(bool promise) { Check(promise); }
