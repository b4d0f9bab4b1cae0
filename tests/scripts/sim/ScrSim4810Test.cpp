/*
 * Checks how the simulator turns one record into one handler call. A logging subclass overrides
 * the handlers and writes each call as text, and the tests compare that text with the expected
 * opcode and field offsets. Execute takes the payload length as an argument, which lets one zeroed
 * buffer of 400 bytes stand for records of different lengths. The log's base pointer and expected
 * context must be set before a record with fields is run.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "scripts/sim/ScrSim4810.h"

namespace VESTRA_TEST_FILE {

namespace {

// Writes down each handler call as its opcode and the payload offsets of its pointers.
class CallLog : public CScrSim4810 {
public:
    // Start of the payload given to Execute. Field pointers must point into the same buffer for
    // the subtraction in Log to be valid.
    const std::uint8_t* base = nullptr;
    void* expectedContext = nullptr;
    std::vector<std::string> calls;

    void Log(void* context, int opcode, std::initializer_list<P> fields)
    {
        // A wrong context adds a question mark, so it fails the text comparison without a check of
        // its own. Opcode 1 with fields at the start and eight bytes in gives "1: 0 8"; a record
        // without fields gives just "20:".
        std::string text = std::to_string(opcode) + (context == expectedContext ? ":" : ":?");
        for (P field : fields) text += " " + std::to_string(field - base);
        calls.push_back(text);
    }

    // In each override c is the context, which is why the field names go from b to d.
    void ExecWaitTime(void* c, P a) override { Log(c, 0, {a}); }
    void ExecWaitOperator(void* c, P a, P b) override { Log(c, 1, {a, b}); }
    void ExecWaitPressure(void* c, P a) override { Log(c, 2, {a}); }
    void ExecWaitPressureStable(void* c, P a) override { Log(c, 3, {a}); }
    void ExecWaitTemperature(void* c, P a) override { Log(c, 4, {a}); }
    void ExecWaitTemperatureStable(void* c, P a) override { Log(c, 5, {a}); }
    void ExecManualServo(void* c, P a, P b, P d) override { Log(c, 6, {a, b, d}); }
    void ExecServo(void* c, P a, P b, P d, P e, P f, P g) override { Log(c, 7, {a, b, d, e, f, g}); }
    void ExecManualDegasServo(void* c, P a, P b) override { Log(c, 8, {a, b}); }
    void ExecDegasServo(void* c, P a, P b, P d, P e) override { Log(c, 9, {a, b, d, e}); }
    void ExecSetValves(void* c, P a) override { Log(c, 10, {a}); }
    void ExecSelectValve(void* c, P a) override { Log(c, 11, {a}); }
    void ExecSetDegasValves(void* c, P a) override { Log(c, 12, {a}); }
    void ExecSetHeaters(void* c, P a) override { Log(c, 13, {a}); }
    void ExecSetHeater(void* c, P a, P b, P d, P e) override { Log(c, 14, {a, b, d, e}); }
    void ExecMoveElevators(void* c, P a) override { Log(c, 15, {a}); }
    void ExecRaiseElevator(void* c, P a) override { Log(c, 16, {a}); }
    void ExecLowerElevator(void* c, P a) override { Log(c, 17, {a}); }
    void ExecStopElevator(void* c, P a) override { Log(c, 18, {a}); }
    void ExecZeroCalibration(void* c, P a) override { Log(c, 19, {a}); }
    void ExecDegasZeroCalibration(void* c) override { Log(c, 20, {}); }
    void ExecMatchCalibration(void* c, P a, P b) override { Log(c, 21, {a, b}); }
    void ExecServoCalibration(void* c, P a) override { Log(c, 22, {a}); }
    void ExecDegasServoCalibration(void* c) override { Log(c, 23, {}); }
    void ExecVolumeCalibration(void* c, P a, P b, P d, P e) override { Log(c, 24, {a, b, d, e}); }
};

class ScrSim4810Test : public ::testing::Test {
protected:
    ScrSim4810Test()
    {
        // The members are initialised before this body runs and the vector is not resized
        // afterwards, so both pointers stay valid for the whole test.
        sim.base = payload.data();
        sim.expectedContext = &context;
    }
    std::string Run(std::int32_t opcode, std::uint32_t length)
    {
        // Cleared first, so the answer belongs to this record alone; "none" means that no handler
        // was called.
        sim.calls.clear();
        sim.Execute(&context, opcode, length, payload.data());
        return sim.calls.empty() ? std::string("none") : sim.calls.front();
    }

    int context = 0;
    std::vector<std::uint8_t> payload = std::vector<std::uint8_t>(400, 0);
    CallLog sim;
};

TEST_F(ScrSim4810Test, EachOpcodeCallsItsHandlerWithTheContextAndItsFieldPointers)
{
    // Single fields sit on eight-byte steps, while a block such as the 104 bytes of opcode 10 is
    // passed as one pointer to its start. The longest payload, 296 bytes, must fit the fixture's
    // buffer.
    const struct {
        std::int32_t opcode;
        std::uint32_t length;
        const char* call;
    } cases[] = {
        {0, 8, "0: 0"},        {1, 16, "1: 0 8"},       {2, 16, "2: 0"},          {3, 16, "3: 0"},
        {4, 16, "4: 0"},       {5, 16, "5: 0"},         {6, 24, "6: 0 8 16"},
        {7, 48, "7: 0 8 16 24 32 40"},                  {8, 16, "8: 0 8"},        {9, 32, "9: 0 8 16 24"},
        {10, 104, "10: 0"},    {11, 8, "11: 0"},        {12, 48, "12: 0"},        {13, 296, "13: 0"},
        {14, 32, "14: 0 8 16 24"},                      {15, 24, "15: 0"},        {16, 8, "16: 0"},
        {17, 8, "17: 0"},      {18, 8, "18: 0"},        {19, 24, "19: 0"},        {20, 0, "20:"},
        {21, 32, "21: 0 8"},   {22, 8, "22: 0"},        {23, 0, "23:"},           {24, 32, "24: 0 8 16 24"},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.opcode, c.length), c.call) << "opcode " << c.opcode;
}

TEST_F(ScrSim4810Test, OpcodesOutsideTheVocabularyAreIgnored)
{
    // 25 is the first number after the last handled opcode. A length of 400 is enough for every
    // handler, so only the opcode can be the reason that nothing runs.
    for (std::int32_t opcode : {25, 26, 0x7FFD, -1}) EXPECT_EQ(Run(opcode, 400), "none") << opcode;
}

TEST_F(ScrSim4810Test, APayloadShorterThanTheHandlersLastFieldIsNotRun)
{
    // The last field of opcode 7 starts at 40 and the payload has to reach 48, so 47 bytes are too
    // few even though the field's first byte is present.
    EXPECT_EQ(Run(7, 47), "none");
    EXPECT_EQ(Run(13, 295), "none");
    EXPECT_EQ(Run(0, 0), "none");
    // A longer payload is read by its first bytes.
    EXPECT_EQ(Run(6, 400), "6: 0 8 16");
    // Run would pass the buffer, so Execute is called directly to show that a record without
    // fields also runs with a null payload.
    sim.calls.clear();
    sim.Execute(&context, 20, 0, nullptr);
    EXPECT_EQ(sim.calls, std::vector<std::string>{"20:"});
}

} // namespace

}  // namespace VESTRA_TEST_FILE
