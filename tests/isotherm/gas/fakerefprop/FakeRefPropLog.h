#pragma once
// What the stand-in REFPROP library records of the calls it receives; the tests
// read it through the exported function FakeRefPropLog of the loaded copy.

#include <cstddef>

struct SFakeRefPropLog {
    int setModCalls = 0;
    int setUpCalls = 0;
    int infoCalls = 0;
    int satPCalls = 0;
    int satTCalls = 0;
    int tpRhoCalls = 0;

    // SETMODdll's arguments.
    int setModComponents = 0;
    char setModTexts[3][8] = {};
    std::size_t setModLengths[4] = {};

    // SETUPdll's last arguments.
    int setUpComponents = 0;
    char fluidPath[260] = {};
    char mixturePath[260] = {};
    char reference[8] = {};
    std::size_t setUpLengths[4] = {};

    // The last saturation and density calls.
    int lastPhase = 0;
    double lastComposition = 0;
    double lastPressure = 0;     // kPa, as received
    double lastTemperature = 0;  // K, as received
    int lastGuessFlag = -1;
    std::size_t lastMessageLength = 0;
};

extern "C" {
using FakeRefPropLogFn = SFakeRefPropLog* (*)();
}
