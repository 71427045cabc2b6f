/*
 * Checks skeletons from the parsing of a rig to the order in which its sprites are drawn. One
 * puppet rig serves most tests: they play clips on it, step time, then compare bone positions in
 * the rig's pixels or a text of what was drawn. Others cover what code sets over a clip, listeners
 * that change the skeleton while it reports, and nodes tied to bones. Mistakes in names or files
 * must end up in faults::all() and not stop play, so many tests finish by looking at that list.
 */
#include <gmock/gmock.h>

#include "engine/graphics/batch.h"
#include "engine/scene/world.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/storage/content.h"
#include "support/frames.h"
#include "support/rigs.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Positions are in pixels with y down, relative to the parent bone, so the head at -100 is above
// the origin. Keys and poses are offsets from this setup. A "~" before a pose mirrors it, swapping
// the _R and _L bones. With "mix" at 0 a new clip takes over at once, which lets tests look
// without stepping first. Slots are drawn in the order listed: hand_R, face, dirt.
constexpr const char* puppet = R"({"rig": "puppet", "mix": 0,
  "bones": {"head": {"at": [0, -100]},
    "arm_R": {"at": [30, -50]}, "fore_R": {"parent": "arm_R", "at": [0, 40]}, "hand_R": {"parent": "fore_R", "at": [0, 40]},
    "arm_L": {"at": [-30, -50], "scale": [-1, 1]}, "fore_L": {"parent": "arm_L", "at": [0, 40]},
    "hand_L": {"parent": "fore_L", "at": [0, 40]}},
  "slots": {"hand_R": {"show": "b"}, "face": {"bone": "head", "show": "a"}, "dirt": "head"},
  "attachments": {"no": null, "shirt*": {"at": [5, 0]}},
  "skins": {"small": {}, "big": {"sprites": "big/", "bones": {"head": {"at": [0, -110]}}}, "twin": {"like": "big"}},
  "poses": {"wave": {"arm_R": -70, "fore_R": -30}, "eat": {"hand_R.reach": [10, 5, "head"]}},
  "clips": {
    "rest": {},
    "nod": {"keys": {"0.5": {"head": [0, 20], "face": "b", "dirt.alpha": 0, "event": "down"}, "1": {"keep": true, "head.x": 10}}},
    "sway": {"length": 1, "loop": true, "ease": "linear", "events": {"0": "lap"}, "keys": {"0.5": {"head.x": 40}}},
    "quick": {"like": "sway", "speed": 2, "mirror": true},
    "breathe": {"length": 4, "wobble": {"head.y": 8}, "keys": {"1": {"face": "b"}}},
    "busy": {"length": 2, "with": "breathe", "curves": {"head.y": [[1, 10]], "face.show": {"1.5": null}}},
    "right": {"add": true, "pose": {"head.x": 100}},
    "wave": {"pose": "wave"}, "waveLeft": {"pose": "~wave"},
    "eat": {"pose": ["eat", "~eat", {"arm_R.over": "face"}], "wobble": {"head": 20}}
  }})";

/// Notes what is drawn.
struct Story : Batch {
    void sprite(const Sprite& sprite, const Affine&, Color, const Material* material) override {
        text += sprite.path + (material ? "* " : " ");
    }
    void triangles(const TexturePtr&, std::span<const Vertex>, std::span<const std::uint16_t>,
                   const Material*) override {}
    void pushMask(const std::function<void()>& shape) override {
        shape();
        text += "( ";
    }
    void popMask() override { text += ") "; }
    void pushClip(const Rect&) override {}
    void popClip() override {}

    std::string text;
};

std::string drawn(Renderer& renderer) {
    Story story;
    renderer.draw(story, {});
    return story.text;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    // The tolerance is in the unit of the caller: rig pixels for at(), world units for nodes.
    return glm::distance(arg, Vec2(x, y)) < 0.05f;
}

struct Skeletons : testing::Test {
    // The members are built in order, the root from the world and the skeleton in the root. Only
    // then is the root opened, with the skeleton already in it.
    Skeletons() { world.openRoot(root); }

    /// In the rig's pixels.
    Vec2 at(std::string_view bone) const { return skeleton.boneToNode(bone).origin * Vec2(100, -100); }

    World world;
    Node& root = world.buildRoot("Scene", [](Node&) { faults::clear(); });
    SkeletonAnimation& skeleton = root.addChild("Puppet").add<SkeletonAnimation>(rigOf({puppet}));
};

TEST_F(Skeletons, ClipsPutBonesWhereTheirKeysSay) {
    const struct {
        const char* clip;
        bool loop;
        // Halfway to its first key, nod has lowered the head by 10 of 20; long after its end it
        // holds the last key, where "keep" preserved the 20. Sway at 1.75 is at 0.75 of its second
        // lap, halfway back from 40. Quick gets to 40 in half the time and mirrors it. Busy at 1
        // adds its own 10 to the 8 of breathe: -100 + 18 = -82.
        float seconds, x, y;
    } cases[] = {{"nod", false, 0.25f, 0, -90},     {"nod", false, 3, 10, -80},    {"sway", true, 1.75f, 20, -100},
                 {"quick", true, 0.25f, -40, -100}, {"breathe", true, 3, 0, -108}, {"busy", true, 1, 0, -82}};
    for (const auto& one : cases) {
        skeleton.play(one.clip, one.loop);
        stepSeconds(one.seconds);
        EXPECT_THAT(at("head"), IsAt(one.x, one.y)) << one.clip;
    }
    // Busy is now at 1.1, past the key at 1 where breathe shows "b". At 1.8 its own null from 1.5
    // hides the face, leaving just the hand.
    stepSeconds(0.1f);
    EXPECT_EQ(drawn(skeleton), "b b ") << "the layer's face shows";
    stepSeconds(0.7f);
    EXPECT_EQ(drawn(skeleton), "b ") << "the clip's own key wins";
    EXPECT_THAT(faults::all(), IsEmpty());
}

TEST_F(Skeletons, MixesBackToSetupAndAddsWeightedTracks) {
    skeleton.play("nod");
    stepSeconds(1);
    skeleton.play("sway");
    skeleton.play("rest").mixDuration = 1;
    stepSeconds(0.5f);
    // Halfway from nod's last pose (10, -80) to the setup (0, -100). Sway was replaced before any
    // time passed and leaves no trace.
    EXPECT_THAT(at("head"), IsAt(5, -90));
    skeleton.play("right", true, 3).alpha = 0.3f;
    // The added track gives 0.3 of its 100 on top of the mix.
    EXPECT_THAT(at("head"), IsAt(35, -90));
    skeleton.timeScale = 0;
    // With the time scale at 0 the mix stands still too, so clearing the track gives back exactly
    // the earlier place.
    stepSeconds(1);
    skeleton.clearTrack(3);
    EXPECT_THAT(at("head"), IsAt(5, -90));
}

TEST_F(Skeletons, LimbsReachMovingTargetsInEverySkinAndMirror) {
    for (const char* skin : {"small", "twin"}) {
        skeleton.setSkin(skin);
        skeleton.play("eat");
        stepSeconds(0.25f);
        const Affine head = skeleton.boneToNode("head");
        // The reach of [10, 5] pixels is measured from the head, which the clip turns meanwhile
        // and the twin skin raises. In node units with y up it is (0.1, -0.05), and mirrored in x
        // for the left hand.
        EXPECT_LT(glm::distance(skeleton.boneToNode("hand_R").origin, head.point({0.1f, -0.05f})), 1e-3f);
        EXPECT_LT(glm::distance(skeleton.boneToNode("hand_L").origin, head.point({-0.1f, -0.05f})), 1e-3f);
        EXPECT_NEAR(at("fore_L").y, at("fore_R").y, 15) << "both elbows bend alike";
    }
    // The pose puts arm_R over the face, so the hand's "b" now comes after it.
    EXPECT_EQ(drawn(skeleton), "big/a b ");
    skeleton.play("wave");
    const Vec2 right = at("hand_R");
    // The upper arm turns by 70 degrees and the forearm by 30 more: 30 + 40 sin 70 + 40 sin 100 is
    // about 107, against 30 at rest.
    EXPECT_GT(right.x, 100);
    skeleton.play("waveLeft");
    EXPECT_THAT(at("hand_L"), IsAt(-right.x, right.y));
}

TEST_F(Skeletons, WhatCodeSetsOutlastsClipsButNotTheSetupPose) {
    skeleton.setAttachment("face", "mask");
    skeleton.slot("dirt").color = {1, 0, 0, 0.5f};
    skeleton.play("nod");
    stepSeconds(1);
    // The clip's keys cover what code has set without overwriting it, so mask and alpha 0.5 are
    // back as soon as rest plays.
    EXPECT_EQ(skeleton.findAttachment("face")->name, "b");
    EXPECT_EQ(skeleton.shownColor("dirt"), (Color{1, 0, 0, 0}));
    skeleton.play("rest");
    EXPECT_EQ(skeleton.findAttachment("face")->name, "mask");
    EXPECT_EQ(skeleton.shownColor("dirt").a, 0.5f);
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(drawn(skeleton), "b a ");
    EXPECT_EQ(skeleton.shownColor("dirt"), Color::white());
}

TEST_F(Skeletons, PlaceholdersAreRemappedAndShareTheAtlasMaterial) {
    const AtlasPtr atlas =
        Atlas::parse("shirt", R"({"regions": {"red": {"rect": [0, 0, 4, 4]}}})", Texture::create(4, 4));
    // The name matches the pattern "shirt*", so it counts as an attachment although no picture has
    // been given for it yet.
    EXPECT_TRUE(skeleton.hasAttachment("dirt", "shirt7"));
    EXPECT_FALSE(skeleton.hasAttachment("dirt", "sock7"));
    // This attachment is declared as null: it is known, so no fault is recorded, and it draws
    // nothing.
    skeleton.setAttachment("face", "no");
    skeleton.setAttachment("dirt", "shirt7");
    skeleton.remapAttachment("dirt", atlas, "red");
    EXPECT_EQ(drawn(skeleton), "b red ");
    // The batch is handed the material once its shader has changed, hence the star that was
    // missing before.
    atlas->material()->shader = Material::maskShader;
    EXPECT_EQ(skeleton.materialOf("dirt"), atlas->material());
    EXPECT_EQ(drawn(skeleton), "b red* ");
    EXPECT_THAT(faults::all(), IsEmpty());
}

TEST_F(Skeletons, ReportsStartsEventsAndEachEnd) {
    std::string story;
    skeleton.started.add(root, [&](TrackEntry& entry) { story += "+" + entry.name + " "; });
    skeleton.signalled.add(root, [&](TrackEntry&, const std::string& name) { story += name + " "; });
    skeleton.completed.add(root, [&](TrackEntry& entry) { story += "-" + entry.name + " "; });
    skeleton.play("sway", true);
    stepSeconds(2.5f);
    skeleton.play("nod");
    stepSeconds(5);
    // A loop reports an end on each lap, and the event at 0 fires again after it. Sway is replaced
    // in mid-lap and so gets no third end. Nod ends once, however long it is held.
    EXPECT_EQ(story, "+sway lap -sway lap -sway lap +nod down -nod ");
}

TEST_F(Skeletons, ListenersMayRestartReplaceAndDestroy) {
    int ends = 0;
    skeleton.completed.add(root, [&](TrackEntry& entry) {
        // The name passed on belongs to the very entry that play() replaces, so it must stay
        // readable during the call.
        if (++ends < 3) return void(skeleton.play(entry.name));
        // On the third end, the rig and then the node are taken away while the skeleton is still
        // reporting.
        skeleton.setRig(nullptr);
        skeleton.node().destroy();
    });
    const Ref<TrackEntry> first = skeleton.play("nod");
    const Ref<Skeleton> handle = skeleton;
    stepSeconds(5);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(first);
    EXPECT_FALSE(handle);
}

TEST_F(Skeletons, MissingNamesAreRecordedAndPlayGoesOn) {
    bool ended = false;
    // An unknown clip still gives an entry that completes, so code waiting for its end isn't
    // stuck.
    skeleton.play("dance").completed.add(root, [&] { ended = true; });
    skeleton.setSkin("giant");
    // An unknown slot can still be written to, at the cost of a fault. findSlot() gives null and
    // records nothing.
    skeleton.slot("tail").color.a = 0;
    skeleton.setAttachment("face", "hat");
    EXPECT_EQ(skeleton.findSlot("wing"), nullptr);
    stepSeconds(1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(drawn(skeleton), "b a ");
    EXPECT_THAT(faults::all(),
                ElementsAre(HasSubstr("dance"), HasSubstr("giant"), HasSubstr("tail"), HasSubstr("hat")));
}

TEST_F(Skeletons, ExtensionsAddSlotsThatCanBeClippedAndSplit) {
    // The extension redefines "wave" in terms of the earlier "wave", which is no loop, since the
    // inner name means the one before it. The glass has alpha 0 yet still serves as the mask for
    // the milk.
    skeleton.setRig(rigOf({puppet, R"({"extends": true, "poses": {"wave": {"pose": "wave", "milk": "b"}},
        "slots": {"glass": {"show": "mask", "alpha": 0}, "milk": {"inside": "glass", "under": "face"}},
        "clips": {"drink": {"pose": "wave"}}})"}));
    skeleton.play("drink");
    EXPECT_GT(at("hand_R").x, 100);
    EXPECT_EQ(drawn(skeleton), "b mask ( b ) a ");
    // The face and what follows it move to the returned renderer, and the skeleton keeps the slots
    // before it.
    EXPECT_EQ(drawn(skeleton.splitAt("face", 5)), "a ");
    EXPECT_EQ(drawn(skeleton), "b mask ( b ) ");
    EXPECT_THAT(faults::all(), IsEmpty());
}

TEST_F(Skeletons, NodesFollowAndCarryBones) {
    skeleton.node().position = {2, 0};
    Node& spoon = root.addChild("Spoon");
    auto& follower = spoon.add<BoneFollower>(skeleton, "arm_R");
    skeleton.play("wave");
    stepFrames();
    // The arm at (30, -50) is (0.3, 0.5) in node units, added to the skeleton's (2, 0). The turn
    // of -70 becomes 70 because y is flipped.
    EXPECT_THAT(spoon.position, IsAt(2.3f, 0.5f));
    EXPECT_NEAR(spoon.rotation, 70, 0.01f);

    skeleton.play("rest");
    follower.mode = BoneFollower::Mode::Override;
    spoon.position = {5, 1};
    stepFrames();
    // The spoon is (3, 1) from the skeleton, so the arm goes to (300, -100) and the hand hangs 80
    // below. The bone takes the spoon's position but not the turn it still has from following.
    EXPECT_THAT(at("hand_R"), IsAt(300, -20));
    follower.mode = BoneFollower::Mode::Follow;
    stepFrames();
    EXPECT_THAT(at("hand_R"), IsAt(30, 30));

    const auto& inUi = root.addChild("Ui").add<SkeletonGraphic>(skeleton.rig(), "big");
    // In the UI a unit is one rig pixel, so the big skin's head is at 110 and not 1.1.
    EXPECT_THAT(inUi.boneToNode("head").origin, IsAt(0, 110));
}

TEST_F(Skeletons, AMistakeCostsOnlyItsClipAndNamesItsPlace) {
    skeleton.setRig(rigOf({puppet, R"({"clips": {"bad": {"keys": {"0.5": {"tail": 3}}}, "good": "nod"}})"}));
    EXPECT_FALSE(skeleton.hasClip("bad"));
    EXPECT_TRUE(skeleton.hasClip("good"));
    // Files are counted from 0, so "file1" is the extension. The sound clip beside the bad one is
    // still usable.
    EXPECT_THAT(faults::all(), ElementsAre("file1: clips > bad > keys > 0.5 > tail: unknown bone \"tail\""));
}

TEST_F(Skeletons, MalformedDownloadsAreRefused) {
    // Besides broken JSON there is very deep nesting, a number beyond the range of float, and
    // bones, skins, poses and clips that refer to themselves. Each must give null and exactly one
    // fault naming the file.
    for (const std::string& text : std::vector<std::string>{
             "", "[]", "{", std::string(100000, '['), R"({"bone": {}})", R"({"bones": 3})",
             R"({"bones": {"a": {"parent": "a"}}})", R"({"bones": {"a": {"at": [1e300, 0]}}})",
             R"({"slots": {"a": {"color": "red"}}})", R"({"skins": {"a": {"like": "a"}}})",
             R"({"poses": {"a": "b", "b": "~a"}})", R"({"poses": {"a": {"root.reach": [0, 0]}}})",
             R"({"clips": {"a": "a"}})", R"({"clips": {"a": {"with": "a"}}})", R"({"clips": {"a": {"length": 0}}})",
             R"({"clips": {"a": {"keys": {"nan": {}}}}})", R"({"clips": {"a": {"curves": {"root": []}}}})"}) {
        faults::clear();
        EXPECT_EQ(parseRig("cat.json", text, nullptr), nullptr) << text.substr(0, 60);
        EXPECT_THAT(faults::all(), ElementsAre(HasSubstr("cat.json"))) << text.substr(0, 60);
    }
    // The last region runs from 2 to 6 on a texture only 4 pixels wide.
    for (const char* text : {"", "{}", R"({"regions": {"a": {"rect": [2, 2, 4, 4]}}})"})
        EXPECT_EQ(Atlas::parse("cat.atlas.txt", text, Texture::create(4, 4)), nullptr) << text;
}

TEST_F(Skeletons, TheContentsRigsHaveNoMistakes) {
    content::open(content::locate());
    const auto paths = content::listAll(content::Kind::Rig);
    // With an empty list the loop below would pass without having read a rig.
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) loadRig(path);
    EXPECT_THAT(faults::all(), IsEmpty());
}

} // namespace
} // namespace nursery
