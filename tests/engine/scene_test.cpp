/*
 * Exercises scene objects and components through one recording component: Probe writes a line into
 * a shared list of strings for its lifecycle calls, handlers and routine steps, and the tests
 * compare that list with what they expect. Objects come from JSON templates or from code, and the
 * fixture's TestRun moves time on step by step. Reading the list also empties it, so a check
 * covers what happened since the read before it. Much of what is asserted is order and timing:
 * what happens at once and what waits for a step.
 */
#include "engine/scene/component_types.h"
#include "harness/test_run.h"
#include "support/matchers.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Heat { Low, High = 5 };
// The text must be kept in step with the enum by hand; High stands at 5 there, so its number is
// spelled out here. Templates give a Heat by these names.
constexpr const char* EnumNames(Heat) { return "Low High=5"; }

/// Writes down all that happens to it.
class Probe : public Component {
public:
    // Templates and Send look these strings up, so renaming one breaks the JSON below. Ping is
    // left out and is reached by member pointer instead.
    static void Describe(Schema<Probe>& schema) {
        schema.Field("heat", &Probe::heat).Field("other", &Probe::other).Field("onRing", &Probe::onRing);
        schema.Handler("Hear", &Probe::Hear).Handler("Count", &Probe::Count);
    }

    void Hear(Probe& sender) { Note("heard " + sender.Self().name); }
    void Count(int number) { Note(Text("count ", number)); }
    void Ping() { Note("ping"); }
    void Note(const std::string& what) { Service<std::vector<std::string>>().push_back(what); }

    Routine Rest(float seconds) {
        Note("resting");
        co_await Seconds(seconds);
    }
    Routine Work() {
        co_await Rest(0.5F);
        Note("rested");
        co_await Until([this] { return heat == Heat::High; });
        Note("hot");
    }

    Heat heat = Heat::Low;
    Ref<Object> other;
    Event<> onRing;

private:
    void Wake() override { Note("wake"); }
    void OnEnabled() override { Note("enabled"); }
    void Start() override { Note("start"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

/// Something that a component may also be, and that lies elsewhere within it.
class Hearing {
public:
    virtual ~Hearing() = default;
    int loudness = 3;
};

// Component comes first, so the Hearing part starts at another address and a cast to it must shift
// the pointer.
class Ear : public Component, public Hearing {};

class SceneTest : public testing::Test {
protected:
    SceneTest() { Service<ComponentTypes>().Add("Probe", kComponentType<Probe>); }

    static std::vector<std::string> Notes() { return std::exchange(Service<std::vector<std::string>>(), {}); }

    Probe& StartedProbe() {
        Probe& probe = Object::Create("probe").Add<Probe>();
        run.Step();
        Notes();
        return probe;
    }

    TestRun run;
};

TEST_F(SceneTest, WakesOnActivationStartsLaterAndIsDestroyedAtTheFramesEnd) {
    const Ref<Object> object = run.Build(R"({"active": false, "children": [{"Probe": {}}]})");
    run.Step();
    EXPECT_THAT(Notes(), ElementsAre());

    // Show wakes and enables before it returns, but start waits for a step; the two steps below
    // must bring it once, not twice.
    object->Show();
    EXPECT_THAT(Notes(), ElementsAre("wake", "enabled"));
    run.Step(2);
    EXPECT_THAT(Notes(), ElementsAre("start"));

    object->Destroy();
    EXPECT_TRUE(object);
    run.Step();
    EXPECT_THAT(Notes(), ElementsAre("disabled", "destroyed"));

    // A new object may take over the slot of the destroyed one; the old reference must still read
    // as empty and not point at the newcomer.
    Object::Create("takes the freed place");
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Show(), Fault);
}

TEST_F(SceneTest, CastsOfComponentsAgreeWithTheLanguagesOwnAlsoWhenRemembered) {
    Object& object = Object::Create("both");
    Component* probe = &object.Add<Probe>();
    Component* ear = &object.Add<Ear>();
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_EQ(As<Hearing>(ear), dynamic_cast<Hearing*>(ear));
        EXPECT_NE(static_cast<void*>(As<Hearing>(ear)), static_cast<void*>(ear));
        EXPECT_EQ(As<Hearing>(ear)->loudness, 3);
        EXPECT_EQ(As<Hearing>(probe), nullptr);
        EXPECT_EQ(As<const Probe>(static_cast<const Component*>(probe)), probe);
        EXPECT_EQ(As<Probe>(ear), nullptr);
        EXPECT_EQ(As<Component>(ear), ear);
        EXPECT_EQ(As<Probe>(static_cast<Component*>(nullptr)), nullptr);
    }
    EXPECT_EQ(object.TryGet<Hearing>(), dynamic_cast<Hearing*>(ear));
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    Object& tray = run.Build(R"({"position": [1, 2], "rotation": 90, "scale": 2})");
    Object& cup = run.Build(R"({"position": [1, 4]})");
    // From tray to cup is (0, 2) in the world; turned back by 90 degrees that is (2, 0), and
    // halved for the scale it is (1, 0).
    cup.SetParent(&tray);
    EXPECT_THAT(cup.LocalPosition(), IsNear({1, 0}));
    EXPECT_THAT(cup.Scale(), IsNear({1, 1}));

    tray.SetLocalRotation(0);
    EXPECT_THAT(cup.Position(), IsNear({3, 2}));
    EXPECT_THROW(tray.SetParent(&cup), Fault);
}

TEST_F(SceneTest, ACopyRemapsWhatPointsInsideItAndStaysInactive) {
    Object& root = run.Build(R"({"name": "root", "children": [
        {"name": "pan", "active": false, "Probe": {"other": "/", "heat": "High"}, "children": [
            {"name": "bell", "Probe": {"other": "..", "onRing": "..:Hear"}}]}]})");
    Object& copy = root.Child("pan").Copy(&root);
    // Pan's link to root leads out of the copied part and stays; bell's link to pan lies inside it
    // and must lead to the copy. Destroying the original shows that the copied handler doesn't
    // lean on it.
    root.Child("pan").DestroyNow();

    EXPECT_FALSE(copy.IsActive());
    EXPECT_EQ(copy.Get<Probe>().heat, Heat::High);
    EXPECT_EQ(copy.Get<Probe>().other.Get(), &root);
    EXPECT_EQ(copy.Get<Probe>("bell").other.Get(), &copy);
    copy.Get<Probe>("bell").onRing();
    EXPECT_THAT(Notes(), ElementsAre("heard bell"));
}

TEST_F(SceneTest, BrokenTemplatesNameThePlaceAndTheReason) {
    for (const auto& [child, message] : {
             std::pair{R"("Prob": {})", "test/pan, Prob: unknown component"},
             {R"("Probe": {"hot": 1})", "test/pan, Probe.hot: unknown field"},
             {R"("Probe": {"heat": "Mild"})", "expected one of Low High"},
             {R"("Probe": {"other": "lid"})", "has nothing at \"lid\""},
             {R"("Probe": {"onRing": "Answer"})", "unknown handler \"Answer\""},
             {R"("position": [1])", "expected 2 numbers"},
         }) {
        run.Build(Text(R"({"children": [{"name": "pan", )", child, "}]}"));
        // Taking the warnings empties the log for the next case, and ElementsAre demands exactly
        // one per broken template.
        EXPECT_THAT(std::exchange(run.log.warnings, {}), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(SceneTest, MessagesReachOnlyHandlersOfTheirNameAndType) {
    Object& object = StartedProbe().Self();
    object.Send("Count", 3);
    object.Send("Count", std::string("three"));
    object.Send("Unheard", 4);
    EXPECT_THAT(Notes(), ElementsAre("count 3"));
}

TEST_F(SceneTest, ASubscriptionEndsByAnEqualActionOrWithItsOwner) {
    Probe& first = StartedProbe();
    Probe& second = StartedProbe();
    Event<int> event;
    // Subscribed first, so it removes Count while event(1) is still going round; Count is called
    // that one time more and is gone for event(2).
    event.Add(&first, [&](int) { event.Remove(&first, &Probe::Count); });
    event.Add(&first, &Probe::Count);
    event.Add(&second, &Probe::Ping);

    event(1);
    event(2);
    EXPECT_THAT(Notes(), ElementsAre("count 1", "ping", "ping"));
    second.RemoveNow();
    event(3);
    EXPECT_THAT(Notes(), ElementsAre("disabled", "destroyed"));
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndThenAsItsWaitsEnd) {
    Probe& probe = StartedProbe();
    probe.StartRoutine(probe.Work());
    // Half a second is 30 steps here: after 29 the wait still holds, and the 30th ends it.
    run.Step(29);
    EXPECT_THAT(Notes(), ElementsAre("resting"));
    run.Step();
    EXPECT_THAT(Notes(), ElementsAre("rested"));
    probe.heat = Heat::High;
    run.Step();
    EXPECT_THAT(Notes(), ElementsAre("hot"));
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    Probe& probe = StartedProbe();
    probe.StartRoutine(probe.Work());
    probe.CallLater("kept", 1, {&probe, &Probe::Ping});
    probe.CallLater("cancelled", 1, {&probe, &Probe::Ping});
    probe.CancelCall("cancelled");
    // Hiding ends the routine in its wait, so "rested" is not noted after Show, while the delayed
    // Ping still comes.
    probe.Self().Hide();
    probe.Self().Show();
    run.Advance(2);
    EXPECT_THAT(Notes(), ElementsAre("resting", "disabled", "enabled", "ping"));
}

TEST_F(SceneTest, ALoadReplacesAllThatIsNotKept) {
    Scene& scene = Service<Scene>();
    scene.sceneSource = [](const std::string& name) {
        return std::make_shared<Template>(name, Json::Parse(R"({"children": [{"name": "new"}]})"));
    };
    const Ref<Object> kept = Object::Create("kept");
    const Ref<Object> left = Object::Create("left");
    kept->KeepAcrossScenes();

    // The load is carried out in the step, so left is still there right after the request.
    scene.Load("next");
    EXPECT_TRUE(left);
    run.Step();
    EXPECT_FALSE(left);
    EXPECT_THAT(scene.Roots(), ElementsAre(kept.Get(), scene.FindObject("new")));
}

}  // namespace
}  // namespace hall
