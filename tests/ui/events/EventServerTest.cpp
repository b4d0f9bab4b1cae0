/*
 * Drives a CEventServer with small listener structs and checks which handlers an event reaches, in
 * what order, and what Fire returns. The tests register member functions for a kind and an id
 * range, raise an event, then compare the listeners' copied events or a shared log of names with
 * the expected calls. The later tests change the server from inside a running handler: they remove
 * or add handlers, raise a second event, or destroy the server. Registration order matters
 * throughout, because the handler added last is asked first.
 */
#include "ui/events/EventServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

// A listener that records every call and answers with a preset result.
struct Recorder {
    // With the defaults the log is skipped and the answer is 0, which lets the dispatch go on to
    // older handlers.
    explicit Recorder(std::string n = {}, std::vector<std::string>* l = nullptr, int a = 0)
        : name(std::move(n)), log(l), answer(a) {}
    std::string name;
    std::vector<std::string>* log;
    int answer;
    std::vector<zEvent> seen;

    // Stores a copy of the event, so a test can still examine it after Fire has returned.
    int OnEvent(zEvent* event) {
        seen.push_back(*event);
        if (log) log->push_back(name);
        return answer;
    }
};

// The operation sits in a base class so that the member pointer names a different class than the
// listener registered with it.
struct BoolListenerBase {
    bool answer = false;
    bool OnBool(zEvent*) { return answer; }
};
struct BoolListener : BoolListenerBase {};

// ---- Matching of ids and ranges --------------------------------------------

struct MatchCase {
    // Printed with a failed expectation to tell which row of the table it was.
    const char* what;
    std::uint32_t idFirst;
    std::uint32_t idLast;
    std::uint32_t raisedId;
    bool called;
    std::uint32_t seenId;    // when called
    std::int32_t seenParam;  // when called (raised param is 77)
};

class EventMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(EventMatchTest, HandlerIsCalledWhenTheIdMatchesItsRange) {
    const MatchCase& c = GetParam();
    CEventServer server;
    Recorder listener;
    server.AddClickHandler(&listener, &Recorder::OnEvent, c.idFirst, c.idLast);

    // The param 77 occurs in no range of the table, so a handler that sees 77 got the raised
    // param, and one that sees 9 or 0 got its own last id.
    server.Fire(nullptr, kEventClick, c.raisedId, 77);

    // The size is asserted, not just expected, because seen[0] is read next and must exist.
    ASSERT_EQ(listener.seen.size(), c.called ? 1u : 0u) << c.what;
    if (c.called) {
        EXPECT_EQ(listener.seen[0].id, c.seenId) << c.what;
        EXPECT_EQ(listener.seen[0].param, c.seenParam) << c.what;
    }
}

// A last id of 0 does not mean an empty range: 5 to 0 takes 5 but not 6, and 0 to 0 takes any id,
// here 4321. An event raised with id 0 is rewritten for the handler: range 5 to 9 sees id 5 and
// param 9 instead of 0 and 77. Tests are named by index because gtest names allow no spaces or
// punctuation, which the descriptions contain.
INSTANTIATE_TEST_SUITE_P(
    Ranges, EventMatchTest,
    ::testing::Values(
        MatchCase{"first id of the range", 5, 9, 5, true, 5, 77},
        MatchCase{"inside the range", 5, 9, 7, true, 7, 77},
        MatchCase{"last id of the range", 5, 9, 9, true, 9, 77},
        MatchCase{"one above the last id", 5, 9, 10, false, 0, 0},
        MatchCase{"one below the first id", 5, 9, 4, false, 0, 0},
        MatchCase{"single id, last 0: the id itself", 5, 0, 5, true, 5, 77},
        MatchCase{"single id, last 0: the next id", 5, 0, 6, false, 0, 0},
        MatchCase{"first id 0 takes every id", 0, 0, 4321, true, 4321, 77},
        MatchCase{"raised with id 0: handler's own range", 5, 9, 0, true, 5, 9},
        MatchCase{"raised with id 0, single id", 5, 0, 0, true, 5, 0},
        MatchCase{"ids compare unsigned", 0xFFFFFFF0u, 0xFFFFFFFFu, 0xFFFFFFFFu, true, 0xFFFFFFFFu, 77},
        MatchCase{"last id below first: only first", 9, 5, 7, false, 0, 0}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return "Case" + std::to_string(info.index); });

// ---- Order, results and kinds ----------------------------------------------

TEST(EventServerTest, NewestHandlerIsAskedFirstAndTheFirstNonZeroAnswerEndsTheDispatch) {
    struct Case {
        int olderAnswer, newerAnswer;
        std::vector<std::string> calls;
        int result;
    };
    // A zero answer passes the event on, and any other value, negative too, stops it and becomes
    // the result. With answers 5 (older) and 0 (newer) both are called and Fire returns 5; with 5
    // and -3 only the newer is called and Fire returns -3.
    const Case cases[] = {
        {0, 0, {"newer", "older"}, 0},
        {5, 0, {"newer", "older"}, 5},
        {5, -3, {"newer"}, -3},
        {0, 1, {"newer"}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Recorder older{"older", &log, c.olderAnswer};
        Recorder newer{"newer", &log, c.newerAnswer};
        CEventServer server;
        // The order of these two calls is what makes one handler older than the other.
        server.AddCommitHandler(&older, &Recorder::OnEvent, 10, 10);
        server.AddCommitHandler(&newer, &Recorder::OnEvent, 10, 10);

        EXPECT_EQ(server.Fire(nullptr, kEventCommit, 10), c.result);
        EXPECT_EQ(log, c.calls);
    }
}

TEST(EventServerTest, OnlyHandlersOfTheRaisedKindAreCalled) {
    std::vector<std::string> log;
    Recorder click{"click", &log}, commit{"commit", &log}, menu{"menu", &log};
    CEventServer server;
    // First id 0 accepts every id, so only the kind can keep the click and menu listeners out of
    // the log.
    server.AddClickHandler(&click, &Recorder::OnEvent, 0);
    server.AddCommitHandler(&commit, &Recorder::OnEvent, 0);
    server.AddMenuCommandHandler(&menu, &Recorder::OnEvent, 0);

    server.Fire(nullptr, kEventCommit, 3);
    EXPECT_EQ(log, std::vector<std::string>{"commit"});
}

TEST(EventServerTest, EventCarriesSenderValueAndServer) {
    Recorder listener;
    CEventServer server;
    server.AddSelChangeHandler(&listener, &Recorder::OnEvent, 3, 3);
    int sender = 0;

    // The param is negative to show that its sign survives, while ids are unsigned.
    server.Fire(&sender, kEventSelChange, 3, -1, 42);

    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0].sender, &sender);
    EXPECT_EQ(listener.seen[0].param, -1);
    EXPECT_EQ(listener.seen[0].value, 42);
    EXPECT_EQ(listener.seen[0].server, &server);
}

TEST(EventServerTest, EventRaisedWithIdZeroReachesEveryHandlerWithItsOwnRange) {
    Recorder a, b, c;
    CEventServer server;
    server.AddMenuUpdateHandler(&a, &Recorder::OnEvent, 100, 120);
    server.AddMenuUpdateHandler(&b, &Recorder::OnEvent, 200, 200);
    server.AddMenuUpdateHandler(&c, &Recorder::OnEvent, 0, 0);

    // All three listeners answer 0, so none of them ends the dispatch before the others have been
    // reached.
    EXPECT_EQ(server.Fire(nullptr, kEventMenuUpdate, 0), 0);

    ASSERT_EQ(a.seen.size(), 1u);
    EXPECT_EQ(a.seen[0].id, 100u);
    EXPECT_EQ(a.seen[0].param, 120);
    ASSERT_EQ(b.seen.size(), 1u);
    EXPECT_EQ(b.seen[0].id, 200u);
    EXPECT_EQ(b.seen[0].param, 200);
    ASSERT_EQ(c.seen.size(), 1u);
    EXPECT_EQ(c.seen[0].id, 0u);
}

TEST(EventServerTest, DuplicateRegistrationsAreEachCalled) {
    Recorder listener;
    CEventServer server;
    server.AddClickHandler(&listener, &Recorder::OnEvent, 1, 1);
    // The second, identical registration is neither merged nor refused. Both answer 0, so one
    // event arrives twice.
    server.AddClickHandler(&listener, &Recorder::OnEvent, 1, 1);
    server.Fire(nullptr, kEventClick, 1);
    EXPECT_EQ(listener.seen.size(), 2u);
}

TEST(EventServerTest, WhileSwitchedOffNothingIsCalledAndTheResultIsZero) {
    // The answer 9 makes the zero below meaningful: it can only come from the server being
    // switched off.
    Recorder listener{"l", nullptr, 9};
    CEventServer server;
    server.AddClickHandler(&listener, &Recorder::OnEvent, 0);

    server.EnableEvents(false);
    EXPECT_EQ(server.Fire(nullptr, kEventClick, 1), 0);
    EXPECT_TRUE(listener.seen.empty());

    // The handler was not registered again, so switching events off must leave the registrations
    // in place.
    server.EnableEvents(true);
    EXPECT_EQ(server.Fire(nullptr, kEventClick, 1), 9);
}

TEST(EventServerTest, BoolOperationsOfABaseClassCountAsZeroOrOne) {
    BoolListener listener;
    CEventServer server;
    // False becomes 0 and lets the dispatch go on; true becomes 1 and ends it.
    server.AddClickHandler(&listener, &BoolListenerBase::OnBool, 0);
    EXPECT_EQ(server.Fire(nullptr, kEventClick, 1), 0);
    listener.answer = true;
    EXPECT_EQ(server.Fire(nullptr, kEventClick, 1), 1);
}

TEST(EventServerTest, AnEmptyCallableIsAProgrammingErrorThatThrows) {
    CEventServer server;
    // Registering the empty callable is accepted; the exception comes only when a matching event
    // tries to call it.
    server.AddHandler(SEventHandler{0, 0, {}, kEventClick, nullptr});
    EXPECT_THROW(server.Fire(nullptr, kEventClick, 1), std::bad_function_call);

    CEventServer other;
    Recorder listener;
    // The cast gives the null pointer a member function type, which a bare nullptr lacks. It is
    // likewise accepted here and throws in Fire.
    other.AddClickHandler(&listener, static_cast<int (Recorder::*)(zEvent*)>(nullptr), 0);
    EXPECT_THROW(other.Fire(nullptr, kEventClick, 1), std::bad_function_call);
}

// ---- Removal ------------------------------------------------------------------

TEST(EventServerTest, RemovingFrameClosingHandlersComparesTheFirstId) {
    std::vector<std::string> log;
    Recorder mine{"mine", &log}, other{"other", &log};
    CEventServer server;
    server.AddFrameClosingHandler(&mine, &Recorder::OnEvent, 16, 16);
    server.AddFrameClosingHandler(&mine, &Recorder::OnEvent, 2, 2);
    server.AddFrameClosingHandler(&other, &Recorder::OnEvent, 16, 16);

    // Only the entry of this listener with first id 16 goes. Its entry for 2 stays, and so does
    // the other listener's entry for 16, hence the log "other", "mine".
    server.RemoveHandlers(&mine, &Recorder::OnEvent, kEventFrameClosing, 16);

    server.Fire(nullptr, kEventFrameClosing, 16);
    server.Fire(nullptr, kEventFrameClosing, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "mine"}));
}

TEST(EventServerTest, RemovingOtherKindsTakesEveryIdOfTheListenerAndKeepsTheOrder) {
    std::vector<std::string> log;
    Recorder mine{"mine", &log}, first{"first", &log}, last{"last", &log};
    CEventServer server;
    server.AddMenuCommandHandler(&first, &Recorder::OnEvent, 0);
    server.AddMenuCommandHandler(&mine, &Recorder::OnEvent, 100, 110);
    server.AddMenuCommandHandler(&mine, &Recorder::OnEvent, 300, 300);
    server.AddMenuUpdateHandler(&mine, &Recorder::OnEvent, 100, 110);
    server.AddMenuCommandHandler(&last, &Recorder::OnEvent, 0);

    // For menu commands both ranges of the listener go, 100 to 110 and 300, though the id passed
    // is 0. Its menu update handler is of another kind and stays, which leaves three of the five.
    server.RemoveHandlers(&mine, &Recorder::OnEvent, kEventMenuCommand, 0);

    EXPECT_EQ(server.GetHandlerCount(), 3u);
    server.Fire(nullptr, kEventMenuCommand, 100);
    server.Fire(nullptr, kEventMenuCommand, 300);
    server.Fire(nullptr, kEventMenuUpdate, 0);
    // Each menu command event gives "last", "first", so removing entries between them has not
    // disturbed newest-first order. The final "mine" comes from the update event.
    EXPECT_EQ(log, (std::vector<std::string>{"last", "first", "last", "first", "mine"}));
}

// ---- Handlers that change the server while it dispatches -----------------------

struct Mutator {
    Mutator(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    std::vector<std::string>* log;
    std::string name;
    // Set after construction, since the lambdas capture objects that the test has already built.
    // It may stay empty.
    std::function<void()> action;
    int answer = 0;
    int OnEvent(zEvent*) {
        // The name is logged before the action runs, so an event raised by the action appears
        // after its cause in the log.
        log->push_back(name);
        if (action) action();
        return answer;
    }
};

TEST(EventServerTest, HandlerRemovingItselfFinishesAndTheDispatchGoesOn) {
    std::vector<std::string> log;
    CEventServer server;
    Recorder older{"older", &log};
    Mutator self{&log, "self"};
    std::string afterRemoval;
    self.action = [&] {
        // This overload takes no member function and removes by listener and kind. It runs while
        // the handler being removed is still executing.
        server.RemoveHandlers(&self, kEventClick);
        afterRemoval = self.name;  // the bound callable and its listener are still usable
    };
    server.AddClickHandler(&older, &Recorder::OnEvent, 0);
    server.AddClickHandler(&self, &Mutator::OnEvent, 0);

    server.Fire(nullptr, kEventClick, 1);
    server.Fire(nullptr, kEventClick, 1);
    // The first event reaches "self" and still goes on to "older"; the second finds only "older".
    EXPECT_EQ(log, (std::vector<std::string>{"self", "older", "older"}));
    EXPECT_EQ(afterRemoval, "self");
}

TEST(EventServerTest, HandlerRemovedDuringADispatchIsNotCalledAnyMore) {
    std::vector<std::string> log;
    CEventServer server;
    auto victim = std::make_unique<Recorder>("victim", &log);
    Mutator killer{&log, "killer"};
    killer.action = [&] {
        server.RemoveHandlers(victim.get(), kEventClick);
        victim.reset();  // a listener removes its handlers, then goes away
    };
    // Registered first, so the victim is still waiting its turn when the killer runs. Calling it
    // then would use a destroyed listener.
    server.AddClickHandler(victim.get(), &Recorder::OnEvent, 0);
    server.AddClickHandler(&killer, &Mutator::OnEvent, 0);

    EXPECT_EQ(server.Fire(nullptr, kEventClick, 1), 0);
    EXPECT_EQ(log, std::vector<std::string>{"killer"});
}

TEST(EventServerTest, HandlerAddedDuringADispatchIsFirstCalledByTheNextEvent) {
    std::vector<std::string> log;
    CEventServer server;
    Recorder added{"added", &log};
    Mutator adder{&log, "adder"};
    adder.action = [&] {
        // The count is 1 during the first event and 2 during the second, so the handler is added
        // just once.
        if (server.GetHandlerCount() == 1) server.AddClickHandler(&added, &Recorder::OnEvent, 0);
    };
    server.AddClickHandler(&adder, &Mutator::OnEvent, 0);

    server.Fire(nullptr, kEventClick, 1);
    EXPECT_EQ(log, std::vector<std::string>{"adder"});
    server.Fire(nullptr, kEventClick, 1);
    // Being the newest, the added handler comes before "adder" in the second event.
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "added", "adder"}));
}

TEST(EventServerTest, HandlerMayRaiseAnotherEventOnTheSameServer) {
    std::vector<std::string> log;
    CEventServer server;
    Recorder commit{"commit", &log};
    Mutator click{&log, "click"};
    // The inner Fire runs to its end while the outer dispatch is still in progress.
    click.action = [&] { server.Fire(nullptr, kEventCommit, 1); };
    server.AddCommitHandler(&commit, &Recorder::OnEvent, 0);
    server.AddClickHandler(&click, &Mutator::OnEvent, 0);

    server.Fire(nullptr, kEventClick, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "commit"}));
}

TEST(EventServerTest, HandlerThatDestroysTheServerEndsTheDispatchWithItsResult) {
    std::vector<std::string> log;
    auto server = std::make_unique<CEventServer>();
    // The answer 5 would show up as the result if this handler were still asked after the server
    // is gone.
    Recorder older{"older", &log, 5};
    Mutator closer{&log, "closer"};
    closer.action = [&] { server.reset(); };
    server->AddFrameClosingHandler(&older, &Recorder::OnEvent, 16);
    server->AddFrameClosingHandler(&closer, &Mutator::OnEvent, 16);

    // The handler empties the unique_ptr during the call. Fire must therefore read no member of
    // the server once that handler has returned, and raw must not be used afterwards.
    CEventServer* raw = server.get();
    EXPECT_EQ(raw->Fire(nullptr, kEventFrameClosing, 16), 0);
    EXPECT_EQ(log, std::vector<std::string>{"closer"});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
