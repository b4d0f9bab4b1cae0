/*
 * Checks how a hub mediates between participants holding the same code: requests they can agree to
 * or refuse, notices of change, the mode of each entry, and what is left when a holder or the hub
 * goes away. The hub tests register probes with AcquireCode, then check the hub's return values
 * and, in many cases, a shared log of the calls that reached the probes. Acquiring a code asks the
 * active holders already there, so setup can leave lines in the log and several tests clear it
 * before the step they check. The last test covers a data request on its own, without a hub.
 */
#include "storage/hub/Hub.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/hub/BaseRequest.h"
#include "storage/hub/BaseVXI.h"

namespace VESTRA_TEST_FILE {

namespace {

// A participant that answers as told and records what reaches it.
class CProbe : public CBaseVXI {
public:
    // The log is borrowed, not owned. Several probes write to the same vector, which is what shows
    // the order of calls across them.
    CProbe(Hub* hub, std::string name, std::vector<std::string>* log, int answer = kNoOpinion)
        : CBaseVXI(hub), answer(answer), m_name(std::move(name)), m_log(log) {}

    // Neither argument is read, so the null request that the tests hand to Notify does no harm
    // here.
    void OnItemChanged(const SHubCode&, CBaseRequest*) override
    {
        m_log->push_back("changed " + m_name);
        if (onCall)
            onCall();
    }
    int AnswerRequest(const SHubCode&, CBaseRequest& request) override
    {
        // Logged before the hook runs, so calls the hook sets off appear after this line.
        m_log->push_back("asked " + m_name + " kind " + std::to_string(request.GetKind()) + " mode " +
                         std::to_string(request.GetMode()));
        if (onCall)
            onCall();
        return answer;
    }

    // Runs inside the hub's call to the probe. It may release or destroy other probes but must not
    // destroy its own: the function being run is a member, and the answer is read after it
    // returns.
    std::function<void()> onCall;
    int answer;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

const CStr kPath(u"/data/run.smp");

class HubTest : public ::testing::Test {
protected:
    // Probes are locals of the test bodies, so they are gone before the hub and the log they point
    // to.
    Hub hub;
    std::vector<std::string> log;
};

TEST_F(HubTest, RequestWithoutOtherHoldersHasNoOpinion)
{
    CProbe sender(&hub, "sender", &log);
    const SHubCode code = hub.AcquireCode(&sender, 300, kPath, 1);
    CBaseRequest request(7);
    // The sender is the only holder and is not asked about its own request, so nobody gives an
    // opinion.
    EXPECT_EQ(hub.Request(&sender, code, request), CBaseVXI::kNoOpinion);
    EXPECT_TRUE(log.empty());
}

struct AnswerOrder {
    // One answer for each holder besides the sender, in the order they acquire the code.
    std::vector<int> answers;
    int expected;
    // How many of those holders the request reaches before it ends.
    std::size_t asked;
};

TEST_F(HubTest, RequestStopsAtTheFirstRefusal)
{
    // A refusal ends the walk and wins over earlier answers, so refuse, agree, no opinion asks 1
    // probe, while the same refusal in third place asks 3. Without a refusal all are asked, and
    // one agreement outweighs any number of missing opinions.
    const AnswerOrder cases[] = {
        {{CBaseVXI::kNoOpinion, CBaseVXI::kAgree, CBaseVXI::kRefuse}, CBaseVXI::kRefuse, 3},
        {{CBaseVXI::kRefuse, CBaseVXI::kAgree, CBaseVXI::kNoOpinion}, CBaseVXI::kRefuse, 1},
        {{CBaseVXI::kNoOpinion, CBaseVXI::kAgree, CBaseVXI::kNoOpinion}, CBaseVXI::kAgree, 3},
        {{CBaseVXI::kNoOpinion, CBaseVXI::kNoOpinion}, CBaseVXI::kNoOpinion, 2},
    };
    for (const AnswerOrder& c : cases) {
        Hub local;
        std::vector<std::string> calls;
        CProbe sender(&local, "sender", &calls);
        const SHubCode code = local.AcquireCode(&sender, 300, kPath, 1);
        std::vector<std::unique_ptr<CProbe>> others;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            // Every probe agrees while the holders gather, because each acquisition asks those
            // already in. A probe refusing from the start would keep the later ones out; the
            // answers under test are set once all hold the code.
            others.push_back(std::make_unique<CProbe>(&local, "p" + std::to_string(i), &calls, CBaseVXI::kAgree));
            local.AcquireCode(others.back().get(), 300, kPath, 1);
        }
        for (std::size_t i = 0; i < c.answers.size(); ++i)
            others[i]->answer = c.answers[i];
        calls.clear();
        CBaseRequest request(7);
        EXPECT_EQ(local.Request(&sender, code, request), c.expected);
        EXPECT_EQ(calls.size(), c.asked);
    }
}

TEST_F(HubTest, PassiveHolderIsNeitherAskedNorToldButCounts)
{
    CProbe sender(&hub, "sender", &log);
    // It would refuse if it were asked, so the result below also proves that it was not.
    CProbe passive(&hub, "passive", &log, CBaseVXI::kRefuse);
    const SHubCode code = hub.AcquireCode(&sender, 300, kPath, 1);
    // Mode 2 makes the holder passive: it has an entry but is skipped by requests and notices.
    ASSERT_FALSE(hub.AcquireCode(&passive, 300, kPath, 2).IsNull());
    log.clear();

    CBaseRequest request(7);
    EXPECT_EQ(hub.Request(&sender, code, request), CBaseVXI::kNoOpinion);
    EXPECT_EQ(hub.Notify(&sender, code, nullptr), &sender);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(hub.IsHeld(&passive, code));
    EXPECT_EQ(hub.FindCode(300, kPath), code);
}

TEST_F(HubTest, NotifyFromNonHolderSendsNothing)
{
    CProbe sender(&hub, "sender", &log);
    CProbe other(&hub, "other", &log);
    hub.AcquireCode(&other, 300, kPath, 1);
    log.clear();
    // A code built by hand equals the acquired one, but the sender has no entry for it, so the
    // result is null and the real holder hears nothing.
    EXPECT_EQ(hub.Notify(&sender, SHubCode(300, kPath), nullptr), nullptr);
    EXPECT_TRUE(log.empty());

    const SHubCode code = hub.AcquireCode(&sender, 300, kPath, 1);
    log.clear();
    EXPECT_EQ(hub.Notify(&sender, code, nullptr), &sender);
    EXPECT_EQ(log, std::vector<std::string>{"changed other"});
}

TEST_F(HubTest, AcquiringAgainChangesTheModeOfTheOneEntry)
{
    CProbe holder(&hub, "holder", &log);
    const SHubCode code = hub.AcquireCode(&holder, 0, kPath, 3);
    // The same holder and code again: the entry goes from mode 3 to mode 4 and no second one is
    // added.
    ASSERT_EQ(hub.AcquireCode(&holder, 0, kPath, 4), code);
    EXPECT_EQ(hub.GetMode(&holder, code), 4);
    EXPECT_EQ(hub.GetEntryCount(), 1u);
    EXPECT_TRUE(hub.SetMode(&holder, code, 9));
    EXPECT_EQ(hub.GetMode(&holder, code), 9);
    // SetMode changes existing entries only; number 1 with this path was never acquired.
    EXPECT_FALSE(hub.SetMode(&holder, SHubCode(1, kPath), 9));
}

TEST_F(HubTest, ModeZeroAndRefusalGiveTheNullCode)
{
    CProbe holder(&hub, "holder", &log);
    CProbe refuser(&hub, "refuser", &log, CBaseVXI::kRefuse);
    EXPECT_TRUE(hub.AcquireCode(&holder, 0, kPath, 0).IsNull());
    // Succeeds although this probe refuses everything, since nobody else holds the code and it is
    // not asked about itself.
    hub.AcquireCode(&refuser, 0, kPath, 4);
    log.clear();
    EXPECT_TRUE(hub.AcquireCode(&holder, 0, kPath, 4).IsNull());
    // An acquisition reaches the holders as a request of kind 0 carrying the wanted mode, here 4.
    // The refusal leaves the asker without an entry.
    EXPECT_EQ(log, std::vector<std::string>{"asked refuser kind 0 mode 4"});
    EXPECT_FALSE(hub.IsHeld(&holder, SHubCode(0, kPath)));
}

TEST_F(HubTest, CodesDifferingOnlyInCaseAreDifferent)
{
    CProbe a(&hub, "a", &log);
    hub.AcquireCode(&a, 300, CStr(u"/data/RUN.smp"), 1);
    EXPECT_TRUE(hub.FindCode(300, kPath).IsNull());
    EXPECT_FALSE(hub.IsHeld(&a, SHubCode(300, kPath)));
    EXPECT_FALSE(hub.FindCode(300, CStr(u"/data/RUN.smp")).IsNull());
}

TEST_F(HubTest, ReleaseRemovesOneEntryAndDestructionAll)
{
    auto a = std::make_unique<CProbe>(&hub, "a", &log);
    const SHubCode file = hub.AcquireCode(a.get(), 0, kPath, 4);
    const SHubCode section = hub.AcquireCode(a.get(), 300, kPath, 1);
    std::vector<SHubCode> codes;
    // Both codes share the path and differ only in their number, 0 and 300, so they are separate
    // entries.
    hub.CodesOf(a.get(), codes);
    EXPECT_EQ(codes, (std::vector<SHubCode>{file, section}));
    hub.Release(a.get(), file);
    EXPECT_FALSE(hub.IsHeld(a.get(), file));
    EXPECT_TRUE(hub.IsHeld(a.get(), section));
    // Destroying a participant drops the entry it still had, with no Release call.
    a.reset();
    EXPECT_EQ(hub.GetEntryCount(), 0u);
    EXPECT_TRUE(hub.FindCode(300, kPath).IsNull());
}

TEST_F(HubTest, RequestIfHeldRefusesForNonHolder)
{
    CProbe sender(&hub, "sender", &log);
    CProbe agreeing(&hub, "agreeing", &log, CBaseVXI::kAgree);
    hub.AcquireCode(&agreeing, 300, kPath, 1);
    CBaseRequest request(4);
    // Refused because the sender is not a holder, even though the one holder would agree. Once the
    // sender has acquired the code, the same request gets that agreement.
    EXPECT_EQ(hub.RequestIfHeld(&sender, SHubCode(300, kPath), request), CBaseVXI::kRefuse);
    const SHubCode code = hub.AcquireCode(&sender, 300, kPath, 1);
    EXPECT_EQ(hub.RequestIfHeld(&sender, code, request), CBaseVXI::kAgree);
}

// Handlers may change the hub while it walks its entries.
TEST_F(HubTest, HandlersMayReleaseOrDestroyDuringAWalk)
{
    // Entries stand in the order sender, first, second, third, and the notice skips its sender.
    CProbe sender(&hub, "sender", &log);
    auto first = std::make_unique<CProbe>(&hub, "first", &log);
    auto second = std::make_unique<CProbe>(&hub, "second", &log);
    CProbe third(&hub, "third", &log);
    const SHubCode code = hub.AcquireCode(&sender, 300, kPath, 1);
    hub.AcquireCode(first.get(), 300, kPath, 1);
    hub.AcquireCode(second.get(), 300, kPath, 1);
    hub.AcquireCode(&third, 300, kPath, 1);
    // The first holder closes itself and destroys the second when it is told.
    first->onCall = [&] {
        hub.Release(first.get(), code);
        second.reset();
        // Lives only until the hook ends, so its entry is added and removed while the outer walk
        // is still under way.
        CProbe late(&hub, "late", &log);
        hub.AcquireCode(&late, 300, kPath, 1);
    };
    log.clear();
    hub.Notify(&sender, code, nullptr);
    // The late holder's acquisition asks the live holders; the walk then goes on
    // past the removed entries and ends before the entry added during it.
    EXPECT_EQ(log, (std::vector<std::string>{"changed first", "asked sender kind 0 mode 1",
                                             "asked third kind 0 mode 1", "changed third"}));
    EXPECT_FALSE(hub.IsHeld(first.get(), code));
    EXPECT_EQ(hub.GetEntryCount(), 2u);  // sender and third; "late" left with its destruction
}

TEST_F(HubTest, ParticipantsOutlivingTheHubForgetIt)
{
    auto local = std::make_unique<Hub>();
    CProbe survivor(local.get(), "survivor", &log);
    local->AcquireCode(&survivor, 0, kPath, 4);
    local.reset();
    EXPECT_EQ(survivor.GetHub(), nullptr);  // its destruction must not touch the gone hub
}

TEST(DataRequestTest, StreamIsMadeOnceAndRewoundForTheAsker)
{
    CDataRequest request;
    EXPECT_EQ(request.GetKind(), 1);
    EXPECT_EQ(request.GetMode(), 1);
    EXPECT_EQ(request.GetFlags(), 1);
    EXPECT_FALSE(request.HasStream());
    // The first call creates the stream. The second must return the same one, set to read from the
    // start, or the text would not come back.
    request.GetStream() << "record";
    std::string read;
    request.GetStream() >> read;
    EXPECT_EQ(read, "record");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
