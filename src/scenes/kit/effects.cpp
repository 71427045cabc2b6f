/*
 * Creates particle effects as child nodes, each described by a table of `ParticleSettings`. The
 * public functions hand their table to `add`, which lays the caller's `Options` over it and builds
 * the node. Effects made of several kinds of particle go on to call `addTo`, which hangs a further
 * system under the first and returns the first, so one reference stands for the whole effect.
 * Directions are in degrees, with 90 upwards and 270 downwards, and positive gravity pulls down.
 * Effects with bursts play out, while those with `rate` and `loop` keep going.
 */
#include "scenes/kit/effects.h"

namespace nursery::effects {
namespace {

constexpr Color yellow = Color::hex(0xffd84d), pink = Color::hex(0xff7d8a), blue = Color::hex(0x5cc4ee),
                green = Color::hex(0x7fd98a), violet = Color::hex(0xb9a2f2), orange = Color::hex(0xff9448);

std::vector<Color> rainbow() {
    return {yellow, pink, blue, green, violet, orange};
}

// Keeps duplicates: a name that is given twice is in the list twice.
std::vector<Sprite> pictures(std::initializer_list<const char*> names) {
    std::vector<Sprite> sprites;
    for (const char* name : names) sprites.push_back(Sprite::load(std::string("Effects/") + name));
    return sprites;
}

// Takes the settings by value, since it changes them to suit the options. Colours and an area from
// the caller replace those of the effect; left empty or zero, the effect keeps its own.
ParticleSystem& add(Node& parent, const char* name, const Options& options, ParticleSettings settings) {
    settings.playOnEnable = options.playOnEnable;
    settings.gravity *= options.scale;
    settings.sway *= options.scale;
    if (!options.colors.empty()) settings.colors = options.colors;
    // The caller's area is in the parent's units, but the node's scale will enlarge it, so it is
    // divided first: 3 wide at scale 2 is stored as 1.5. The scale must not be zero when an area
    // is given.
    if (options.area != Vec2(0)) settings.area = options.area / options.scale;
    // Moves the settings into the component, so it is good for a single call.
    const auto build = [&](Node& node) {
        node.position = options.at;
        node.scale = Vec2(options.scale);
        node.add<ParticleSystem>(std::move(settings)).sortingOrder = options.order;
    };
    return parent.buildChild(name, build).require<ParticleSystem>();
}

/// Adds a second kind of particle to an effect, and gives the effect.
ParticleSystem& addTo(ParticleSystem& effect, const char* name, ParticleSettings settings, Vec2 at = Vec2(0)) {
    // The new node sits under the effect's node and inherits its scale, which `add` does not see
    // in the options below. Gravity therefore has to be scaled here.
    settings.gravity *= effect.node().scale.y;
    // No colours are passed on, so a further layer shows the ones in its own settings. Where the
    // caller's colours should reach it, they have to be put there first.
    const Options options{.at = at, .order = effect.sortingOrder, .playOnEnable = effect.settings.playOnEnable};
    add(effect.node(), name, options, std::move(settings));
    return effect;
}

// A gentle rise in two bursts, the second one smaller by one: a count of 3 gives 3 particles and,
// 0.35 seconds later, 2 more. The directions spread evenly to both sides of 90, and the negative
// gravity keeps lifting.
ParticleSettings floating(const char* picture, int count) {
    return {.sprites = pictures({picture}),
            .bursts = {{count}, {count - 1, 0.35f}},
            .duration = 0.5f,
            .area = {0.5f, 0.2f},
            .lifetime = {1.1f, 1.5f},
            .speed = {1.6f, 2.4f},
            .direction = {25, 155},
            .gravity = -0.6f,
            .drag = 1,
            .sway = 0.08f,
            .size = {0.65f, 1.1f},
            .sizeOverLife = {0, 1.1f, 1, 1, 1, 1, 0.8f},
            .alphaOverLife = {1, 1, 1, 1, 0},
            .rotation = {-18, 18}};
}

// The speed sets both the width of the ring and its number of particles, so wider rings are not
// sparser: 6 gives 24, 4.2 gives 16 and 2.4 gives 9, rounded down. The duration runs 0.1 past
// `at`, so that the delayed burst still falls within it.
ParticleSettings fireworkRing(const char* picture, Color color, float at, float speed) {
    return {.sprites = pictures({picture}),
            .colors = {color, color, mix(color, Color::white(), 0.4f)},
            .bursts = {{int(speed * 4), at}},
            .duration = at + 0.1f,
            .lifetime = {0.9f, 1.2f},
            .speed = {speed * 0.85f, speed},
            .gravity = 0.8f,
            .drag = 3,
            .size = {0.85f, 1.1f},
            .sizeOverLife = {0.5f, 1, 1, 0.8f, 0},
            .alignToFlight = true};
}

} // namespace

// The picture depends on the caller's colours: "twinkle" when there are none, as no colours are
// set here either, and "sparkle" when there are some to give it.
ParticleSystem& sparkleBurst(Node& parent, const Options& options) {
    return add(parent, "SparkleBurst", options,
               {.sprites = pictures({options.colors.empty() ? "twinkle" : "sparkle"}),
                .bursts = {{14}},
                .duration = 0.1f,
                .area = Vec2(0.4f),
                .lifetime = {0.55f, 0.9f},
                .speed = {2.5f, 5.5f},
                .drag = 4,
                .size = {0.45f, 1.05f},
                .sizeOverLife = {0.3f, 1, 0.9f, 0.7f, 0},
                .spin = {-90, 90}});
}

// Thrown upwards in a wide fan and pulled back by gravity. Yellow fills three of the six entries,
// which makes it the main colour.
ParticleSystem& stars(Node& parent, const Options& options) {
    return add(parent, "Stars", options,
               {.sprites = pictures({"star"}),
                .colors = {yellow, yellow, yellow, pink, blue, violet},
                .bursts = {{12}},
                .duration = 0.1f,
                .area = Vec2(0.5f),
                .lifetime = {0.9f, 1.2f},
                .speed = {3, 5.5f},
                .direction = {15, 165},
                .gravity = 5,
                .drag = 1.5f,
                .size = {0.55f, 1.05f},
                .sizeOverLife = {0.3f, 1, 1, 1, 0.9f, 0},
                .rotation = {0, 72},
                .spin = {-200, 200}});
}

ParticleSystem& notes(Node& parent, const Options& options) {
    ParticleSettings settings = floating("note", 3);
    // Set before `add`, so that colours in the options still win over the rainbow.
    settings.colors = rainbow();
    return add(parent, "Notes", options, std::move(settings));
}

// Two bursts, 70 and then 50 a quarter of a second later, make 120 pieces in all. "paper" is
// listed twice to make it more common than streamers and dots. Strong drag soon brakes the fast
// start, and the pieces stay opaque until the last step of their alpha.
ParticleSystem& confetti(Node& parent, const Options& options) {
    return add(parent, "Confetti", options,
               {.sprites = pictures({"paper", "paper", "streamer", "dot"}),
                .colors = rainbow(),
                .bursts = {{70}, {50, 0.25f}},
                .duration = 0.3f,
                .area = {1, 0.3f},
                .lifetime = {2.4f, 3.4f},
                .speed = {4, 15},
                .direction = {20, 160},
                .gravity = 4.5f,
                .drag = 2.6f,
                .sway = 0.15f,
                .size = {0.8f, 1.2f},
                .alphaOverLife = {1, 1, 1, 1, 1, 1, 0},
                .rotation = {0, 360},
                .spin = {-160, 160},
                .flutter = {0.5f, 1.2f}});
}

// Sets off five fireworks one after another, each made of three rings that burst together at the
// same place. The outer and middle rings share a colour, and the inner one is white whatever the
// caller chose.
ParticleSystem& fireworks(Node& parent, const Options& options) {
    // Relative to the show's node, so they spread out with the scale in the options.
    const Vec2 places[] = {{0, 0.6f}, {-3.6f, 0}, {3.4f, 0.4f}, {-1.8f, 1.1f}, {1.9f, -0.3f}};
    const auto colors = options.colors.empty() ? std::vector{pink, blue, orange, green, violet} : options.colors;
    // Has no pictures or bursts of its own; it is the root that gives the rings their scale,
    // sorting order and `playOnEnable`.
    ParticleSystem& show = add(parent, "Fireworks", options, {.duration = 0});
    for (std::size_t i = 0; i < std::size(places); ++i) {
        // The bursts start at 0, 0.4, 0.8, 1.2 and 1.6 seconds.
        const float at = 0.4f * float(i);
        // Wraps around, so any number of colours will do: two of them alternate as first, second,
        // first, second, first.
        const Color color = colors[i % colors.size()];
        addTo(show, "Outer", fireworkRing("ray", color, at, 6), places[i]);
        addTo(show, "Middle", fireworkRing("dot", color, at, 4.2f), places[i]);
        addTo(show, "Inner", fireworkRing("twinkle", Color::white(), at, 2.4f), places[i]);
    }
    return show;
}

// A short cloud: strong drag stops the particles soon after they leave, and the slightly negative
// gravity then lets them drift upwards while they shrink away.
ParticleSystem& puff(Node& parent, const Options& options) {
    return add(parent, "Puff", options,
               {.sprites = pictures({"puff"}),
                .bursts = {{10}},
                .duration = 0.1f,
                .area = Vec2(0.4f),
                .lifetime = {0.55f, 0.8f},
                .speed = {2, 3},
                .gravity = -0.8f,
                .drag = 4,
                .size = {0.6f, 1.1f},
                .sizeOverLife = {0.4f, 1, 1, 0.7f, 0},
                .rotation = {-25, 25},
                .spin = {-40, 40}});
}

// A narrow fan upwards. Even the fastest drop, at 4.8 against a gravity of 11, turns after about
// 0.44 seconds, and the shortest life is 0.55, so drops are seen falling back.
ParticleSystem& splash(Node& parent, const Options& options) {
    return add(parent, "Splash", options,
               {.sprites = pictures({options.colors.empty() ? "water" : "drop"}),
                .bursts = {{16}},
                .duration = 0.1f,
                .area = {0.6f, 0.1f},
                .lifetime = {0.55f, 0.8f},
                .speed = {2.5f, 4.8f},
                .direction = {50, 130},
                .gravity = 11,
                .size = {0.55f, 1.1f},
                .sizeOverLife = {0.6f, 1, 1, 1, 0.3f},
                .alignToFlight = true});
}

// Slow and heavy: at 2.2 against a gravity of 9 a crumb rises for a quarter of a second at most,
// and falls for the rest of its life.
ParticleSystem& crumbs(Node& parent, const Options& options) {
    return add(parent, "Crumbs", options,
               {.sprites = pictures({"crumb1", "crumb2"}),
                .colors = {Color::hex(0xf3c27d), Color::hex(0xdfa05c)},
                .bursts = {{10}},
                .duration = 0.1f,
                .area = {0.4f, 0.15f},
                .lifetime = {0.5f, 0.75f},
                .speed = {0.8f, 2.2f},
                .direction = {10, 170},
                .gravity = 9,
                .size = {0.7f, 1.3f},
                .sizeOverLife = {1, 1, 1, 1, 0},
                .rotation = {0, 360},
                .spin = {-300, 300}});
}

ParticleSystem& pop(Node& parent, const Options& options) {
    ParticleSystem& spray = add(parent, "Pop", options,
                                {.sprites = pictures({"ray", "dot"}),
                                 .colors = {blue, Color::hex(0x9edcf7), Color::hex(0xffb3d9)},
                                 .bursts = {{12}},
                                 .duration = 0.1f,
                                 .lifetime = {0.35f, 0.5f},
                                 .speed = {3.5f, 4.5f},
                                 .drag = 5,
                                 .size = {0.5f, 0.8f},
                                 .sizeOverLife = {0.5f, 1, 0.8f, 0},
                                 .alignToFlight = true});
    // One ring that widens as it fades and is gone in 0.3 seconds, before the first of the spray.
    // Its colours are read back from the spray, which by then holds the caller's if there were
    // any. The spray is what is returned.
    return addTo(spray, "Ring",
                 {.sprites = pictures({"ring"}),
                  .colors = spray.settings.colors,
                  .bursts = {{1}},
                  .duration = 0.1f,
                  .lifetime = 0.3f,
                  .sizeOverLife = {0.8f, 1.3f, 1.5f},
                  .alphaOverLife = {1, 0}});
}

// Six a second that live about 1.1 seconds keep six or seven in sight. They are not in world
// space, so they move along with the node.
ParticleSystem& twinkles(Node& parent, const Options& options) {
    return add(parent, "Twinkles", options,
               {.sprites = pictures({options.colors.empty() ? "twinkle" : "sparkle"}),
                .rate = 6,
                .loop = true,
                .area = Vec2(2),
                .worldSpace = false,
                .lifetime = {0.9f, 1.3f},
                .speed = 0.1f,
                .direction = 90,
                .size = {0.45f, 0.95f},
                .sizeOverLife = {0, 0.8f, 1, 0.6f, 0},
                .spin = {-30, 30}});
}

ParticleSystem& powder(Node& parent, const Options& options) {
    ParticleSystem& cloud = add(parent, "Powder", options,
                                {.sprites = pictures({"puff", "glow"}),
                                 .rate = 14,
                                 .loop = true,
                                 .area = Vec2(0.25f),
                                 .lifetime = {0.8f, 1.1f},
                                 .speed = {0.8f, 1.8f},
                                 .direction = {225, 315},
                                 .drag = 1.5f,
                                 .size = {0.5f, 0.9f},
                                 .sizeOverLife = {0.3f, 0.9f, 1.1f},
                                 .alphaOverLife = {0.9f, 0.8f, 0},
                                 .spin = {-40, 40}});
    // Copied after `add` has run, so the specks already have the caller's colours and the
    // converted area, neither of which `addTo` would pass on. The cloud sets no gravity, so
    // nothing has to be undone before it is scaled again.
    ParticleSettings specks = cloud.settings;
    specks.sprites = pictures({"dot"});
    specks.rate = 24;
    specks.speed = {1.2f, 2.6f};
    specks.size = {0.3f, 0.6f};
    return addTo(cloud, "Specks", std::move(specks));
}

// Few, slow wisps: 2.5 a second with a life of about 1.7 seconds make roughly four at a time.
// Their alpha starts and ends at 0, so that none appears or vanishes suddenly.
ParticleSystem& steam(Node& parent, const Options& options) {
    return add(parent, "Steam", options,
               {.sprites = pictures({"wisp"}),
                .rate = 2.5f,
                .loop = true,
                .area = {0.9f, 0.05f},
                .roundArea = false,
                .lifetime = {1.5f, 1.9f},
                .speed = {0.55f, 0.75f},
                .direction = {82, 98},
                .sway = 0.05f,
                .size = {1, 1.35f},
                .sizeOverLife = {0.5f, 1, 1.25f},
                .alphaOverLife = {0, 1, 0.9f, 0.6f, 0}});
}

// Falls from a flat strip, within 18 degrees of straight down. At 45 a second and a life of just
// over half a second, about 26 drops are in the air at once.
ParticleSystem& drops(Node& parent, const Options& options) {
    return add(parent, "Drops", options,
               {.sprites = pictures({options.colors.empty() ? "water" : "drop"}),
                .rate = 45,
                .loop = true,
                .area = {0.6f, 0.05f},
                .roundArea = false,
                .lifetime = {0.5f, 0.65f},
                .speed = {2, 3},
                .direction = {252, 288},
                .gravity = 6,
                .size = {0.5f, 0.85f},
                .sizeOverLife = {0.5f, 1, 1},
                .alphaOverLife = {1, 1, 1, 1, 0},
                .alignToFlight = true});
}

// Lifetime and speed are single values rather than ranges, so that the stream ends at an even
// length: 2.5 * 0.5 + 6 * 0.5 * 0.5 / 2 = 2 units at scale 1. A change to the gravity, speed or
// lifetime changes that reach.
ParticleSystem& waterStream(Node& parent, const Options& options) {
    ParticleSystem& jet = add(parent, "WaterStream", options,
                              {.sprites = pictures({"flow"}),
                               .colors = {Color::hex(0x8fd8f7), Color::hex(0x9bddf8)},
                               .rate = 90,
                               .loop = true,
                               .area = {0.03f, 0},
                               .lifetime = 0.5f,
                               .speed = 2.5f,
                               .direction = 270,
                               .gravity = 6,
                               .size = {1.15f, 1.3f},
                               .sizeOverLife = {0.7f, 1, 1, 1, 1, 1},
                               .alignToFlight = true});
    ParticleSettings glints = jet.settings;
    // The glints stay white when the caller colours the water, since `addTo` hands on no colours.
    glints.colors = {Color::white().withAlpha(0.75f)};
    glints.rate = 14;
    glints.area = {0.14f, 0};
    glints.size = {0.25f, 0.4f};
    // The copied gravity already includes the scale, and `addTo` multiplies by it again. At scale
    // 2 the jet has 12, which becomes 6 here and 12 once more in `addTo`; undivided, the glints
    // would get 24 and fall out of the stream.
    glints.gravity /= options.scale;
    return addTo(jet, "Glints", std::move(glints));
}

// About eleven bubbles at a time, from three a second that live 3 to 4.5 seconds. Each swells
// quickly, keeps its size for most of its life, and at the very end grows a little while it fades,
// as if it burst.
ParticleSystem& soapBubbles(Node& parent, const Options& options) {
    return add(parent, "SoapBubbles", options,
               {.sprites = pictures({"bubble"}),
                .rate = 3,
                .loop = true,
                .area = {1.5f, 0.3f},
                .lifetime = {3, 4.5f},
                .speed = {0.5f, 1},
                .direction = {60, 120},
                .gravity = -0.1f,
                .sway = 0.15f,
                .swayRate = {0.25f, 0.5f},
                .size = {0.4f, 1.1f},
                .sizeOverLife = {0.1f, 0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 1.1f},
                .alphaOverLife = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}});
}

} // namespace nursery::effects
