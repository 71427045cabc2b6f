/*
 * Measures what one scene costs by running the real game headless, as fast as it goes, under a
 * random player. measureScene makes a SceneBench, whose run() makes three visits, each with a new
 * Playtest that starts in a bare scene so that the load of the measured one can be timed. Load
 * times keep their minimum over the visits, draw calls and texture memory their maximum, while
 * step and frame times gather in two lists that run() reduces to percentiles at the end.
 * dressAllBabies goes in as part of the preparation of each game, before its first scene opens.
 */
#include "bench/scene_costs.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

#include "bench/stopwatch.h"
#include "care/wear/data_wear.h"
#include "engine/graphics/display.h"
#include "engine/graphics/texture_memory.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "foundations/config/config.h"
#include "foundations/data/data_item_group.h"
#include "foundations/loading/game_scene_manager.h"
#include "playtest/random_player.h"

namespace nursery::bench {
namespace {

constexpr int framesPlayed = 60 * 90, framesBetweenCounts = 30, framesBetweenDraws = 60 * 30;

// Works on its own copy, so the caller's order stays. The index rounds down: of 200 values the
// 99th percentile is values[198], and of 7 values the 50th is values[3]. The percentage must be
// below 100, or the index would be one past the end.
double percentile(std::vector<double> values, std::size_t percent) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() * percent / 100];
}

/// Plays one scene, and keeps its costs.
class SceneBench {
public:
    SceneBench(std::string scene, Vec2 size, std::string shots)
        : scene_(std::move(scene)), shots_(std::move(shots)), size_(size) {}

    // The first visit only loads, and the other two also play. The percentiles wait until the end
    // because both of those add to the same lists.
    SceneCosts run() {
        using enum Config::BABY_TYPE;
        visit(boy_1y, 0);
        visit(girl_1y, framesPlayed);
        visit(girl_3y, framesPlayed);
        costs_.stepMs = percentile(steps_, 99);
        costs_.frameMs = percentile(frames_, 50);
        return costs_;
    }

private:
    void visit(Config::BABY_TYPE baby, int frames) {
        // Playtest runs this before it looks up its scene by name, so "Empty" is known by then.
        const auto prepare = [] {
            Catalogue::current().addScene("Empty", [](Node&) {});
            dressAllBabies();
        };
        Playtest game({.scene = "Empty", .baby = baby, .engine = {.size = size_}, .prepare = prepare});
        GameSceneManager::instance();
        game.step();
        // The bare scene goes through a whole frame here, ahead of the clocks below.
        count();
        const auto load = [&] {
            costs_.loadMs = std::min(costs_.loadMs, millisecondsOf(CLOCK_MONOTONIC, [&] { open(game); }));
        };
        // One load feeds both clocks: the processor clock runs around `load`, which itself runs
        // the wall clock around open().
        costs_.loadCpuMs = std::min(costs_.loadCpuMs, millisecondsOf(CLOCK_PROCESS_CPUTIME_ID, load));
        if (frames == 0) return;

        // The baby's number is the seed, so the two babies get different play.
        play(game, frames, unsigned(baby));
        // Play may have ended in another scene, and the next count must be of this one.
        if (scenes::activeName() != scene_) open(game);
        count();
        // Brings in the loading overlay over the scene, so that the last count includes its
        // pictures.
        GameSceneManager::instance().OpenLoading();
        game.wait(0.1f);
        count();
    }

    void open(Playtest& game) {
        // Loading advances with the frames, so the game is stepped until it is done. The draw
        // belongs to the load time, which ends with the first picture.
        for (const auto load = scenes::load(scene_); !load->isDone;) game.step();
        game.draw();
    }

    void play(Playtest& game, int frames, unsigned seed) {
        int played = 0;
        RandomPlayer player(game, seed);
        player.restlessness = 0;
        player.step = [&] {
            const double took = millisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] { game.step(); });
            // A step that leaves the scene is neither kept nor counted as played.
            if (scenes::activeName() != scene_) return;
            steps_.push_back(took);
            if (++played % framesBetweenCounts == 0) count();
            // The first step kept is drawn, as no frame time exists yet; after that come steps
            // 900, 2700 and 4500 of a visit. Two full visits of 5400 steps thus give 7 frames.
            if (played % framesBetweenDraws != framesBetweenDraws / 2 && !frames_.empty()) return;
            frames_.push_back(millisecondsOf(CLOCK_PROCESS_CPUTIME_ID, [&] { game.draw(); }));
            if (!shots_.empty()) game.shot(fmt::format("{}/{}-{}.png", shots_, scene_, frames_.size()));
        };
        // The first scenes move on by themselves, so they are opened again, but not without end.
        for (int opened = 1; played < frames && opened <= 3;) {
            player.act();
            if (scenes::activeName() == scene_) continue;
            // The visit has opened the scene once, so this allows two more. A third departure
            // raises `opened` to 4, which ends the loop short of its frames.
            if (++opened <= 3) open(game);
        }
    }

    /// Goes through all of drawing a whole frame but the pixels, which would take most of the benchmark's time.
    void count() {
        // Vertex work and draw calls still happen while rasterizing is off. It must be on again
        // before anything is really drawn, or that would leave no pixels.
        Display& display = Display::current();
        glEnable(GL_RASTERIZER_DISCARD);
        display.drawOffscreen(Display::Redraw::Whole);
        costs_.drawCalls = std::max(costs_.drawCalls, display.drawCalls());
        glDisable(GL_RASTERIZER_DISCARD);
        // The frame was not drawn, so the next one cannot build on it.
        display.invalidate();
        costs_.textureMiB = std::max(costs_.textureMiB, double(textureMemory::bytes()) / (1 << 20));
    }

    std::string scene_, shots_;
    Vec2 size_;
    SceneCosts costs_;
    std::vector<double> steps_, frames_;
};

} // namespace

SceneCosts measureScene(const std::string& scene, Vec2 size, const std::string& shots) {
    return SceneBench(scene, size, shots).run();
}

void dressAllBabies() {
    using enum Config::ITEM_TYPE;
    // Takes the last item of a category, so a group that is not a one-piece must have at least
    // one.
    for (const Wear::DataWears& baby : DataWearConfig::load().dataWears) {
        for (const Wear::DataWear& category : baby.wears) {
            const DataItemGroup& group = category.group();
            // A shirt and trousers are more pictures than the one piece that would replace them.
            const bool onePiece = group.type == Wear_Boy3y_Clother || group.type == Wear_Girl3y_Clother;
            Config::SetCurrItemType(group.type, onePiece ? DataItemGroup::noneId : group.items.back().id, baby.skin);
        }
    }
}

} // namespace nursery::bench
