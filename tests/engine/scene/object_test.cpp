/*
 * Checks the life cycle of objects and components: the order of their callbacks, what hiding,
 * disabling and destroying do to them, and how exceptions and a change of parent are handled.
 * Probes write their label and the callback's name into the shared `calls` list. The fixture
 * clears it before each test, and tests clear it again midway to look at one phase alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace {

std::vector<std::string> calls;

struct Probe : Component {
    std::string label;
    // Read during Awake, so it must be set before the component wakes. Inside a Build there is
    // time for that, since waking is held back until the build ends.
    bool hideInAwake = false;

    void Awake() override {
        calls.push_back(label + ".Awake");
        if (hideInAwake) GetObject().SetActive(false);
    }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

struct EarlyProbe : Probe {
    // Puts this type ahead of plain probes in each pass: "early" comes first below although it is
    // added last and to a child.
    static constexpr int ExecutionOrder = -10;
};

struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
};

class ObjectTest : public WorldTest {
protected:
    void SetUp() override { calls.clear(); }

    template <class T = Probe>
    T& ProbeOn(Object& object, std::string label) {
        T& probe = object.Add<T>();
        // Set only after Add has returned, so a callback made from within Add would be logged with
        // an empty label.
        probe.label = std::move(label);
        return probe;
    }
};

TEST_F(ObjectTest, ABuildWakesEveryComponentInExecutionOrderThenStartsThemBeforeTheirFirstUpdate) {
    world.Build([&] {
        Object& root = Object::Create("Root");
        ProbeOn(root, "late");
        Object& child = root.AddChild("Child");
        ProbeOn<EarlyProbe>(child, "early");
        EXPECT_TRUE(calls.empty()) << "nothing wakes until the build ends";
    });
    // Both Awakes come before the first OnEnable, so an OnEnable can rely on the other components
    // of the build being awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Awake", "late.Awake", "early.OnEnable", "late.OnEnable"}));
    calls.clear();
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Start", "late.Start", "early.Update", "late.Update"}));
}

TEST_F(ObjectTest, HidingAnObjectInAwakeStillWakesItsChildrenButPutsOffTheirStart) {
    Object* child = nullptr;
    world.Build([&] {
        Object& root = Object::Create("Root");
        ProbeOn<EarlyProbe>(root, "root").hideInAwake = true;
        child = &root.AddChild("Child");
        ProbeOn(*child, "child");
    });
    // Neither object gets OnEnable while the root is hidden, and Start and Update wait with it
    // until the root is shown again.
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake", "child.Awake"}));
    calls.clear();
    RunFrames(2);
    EXPECT_TRUE(calls.empty());

    child->Parent()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"root.OnEnable", "child.OnEnable", "root.Start", "child.Start",
                                               "root.Update", "child.Update"}));
}

TEST_F(ObjectTest, ADisabledComponentGetsNoUpdateAndAnInactiveObjectNoCallbacks) {
    Object& object = Object::Create("Object");
    Probe& probe = ProbeOn(object, "p");
    RunFrames(1);
    calls.clear();

    probe.SetEnabled(false);
    RunFrames(2);
    probe.SetEnabled(true);
    object.SetActive(false);
    RunFrames(2);
    // No frame runs between enabling and deactivating, so no Update appears, and enabling again
    // brings no second Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.OnDisable"}));
}

TEST_F(ObjectTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    Object& parent = Object::Create("Parent");
    Object& child = parent.AddChild("Child");
    Probe& probe = ProbeOn(child, "p");
    Ref<Object> childRef = child;
    Ref<Probe> probeRef = probe;
    RunFrames(1);
    calls.clear();

    // Only the parent is named, but the child goes with it. As removal waits for the end of the
    // frame, the probe still gets one Update.
    Destroy(parent);
    EXPECT_TRUE(childRef) << "still there until the frame ends";
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Update", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.Get(), nullptr);
    EXPECT_THROW((void)probeRef->label, std::logic_error);
}

TEST_F(ObjectTest, AnExceptionInUpdateIsLoggedAndEndsOnlyThatCall) {
    LogCapture log;
    Object& object = Object::Create("Object");
    // Added ahead of the probe on the same object: if the exception cut the pass short, the probe
    // would miss its Update.
    object.Add<Thrower>();
    ProbeOn(object, "p");
    RunFrames(2);
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(std::ranges::count(calls, "p.Update"), 2);
}

TEST_F(ObjectTest, SetParentKeepsTheWorldPoseAndFindWalksPaths) {
    Object& a = Object::Create("A");
    a.transform.SetLocalPosition({10, 0, 0});
    a.transform.SetLocalEulerAngles({0, 90, 0});
    Object& b = Object::Create("B");
    b.transform.SetPosition({10, 0, 5});
    // B must stay where it is in the world. A sits at x = 10 with its right axis turned to -z, so
    // the offset (0, 0, 5) has to become the local position (-5, 0, 0).
    b.SetParent(&a);
    EXPECT_NEAR(glm::distance(b.transform.Position(), glm::vec3(10, 0, 5)), 0, 1e-5f);
    EXPECT_EQ(a.Find("B"), &b);
    // A path given to the scene starts with the root's name, while one given to an object starts
    // at its children.
    EXPECT_EQ(world.ActiveScene().Find("A/B"), &b);
    EXPECT_EQ(world.ActiveScene().Find("A/C"), nullptr);
}

}  // namespace
