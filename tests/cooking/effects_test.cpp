#include "cooking/hamburger/eat_make_hamberger_scene.h"
#include "cooking/milk/eat_make_milk_scene.h"
#include "cooking/pizza/eat_make_pizza_scene.h"
#include "cooking/toast/eat_make_bread_scene.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

/// The effects are timed to the clips by delays of their own, so nothing else keeps the two together.
class CookingEffects : public Walkthrough {
protected:
    struct Timing {
        Ref<ParticleSystem> effect;
        std::vector<float> starts;
    };

    /// Watches for six seconds, in which each effect must start at its times and no others.
    void expectStarts(const std::string& step, const std::vector<Timing>& timings) {
        std::vector<std::vector<float>> seen(timings.size());
        for (int frame = 1; frame <= 360; ++frame) {
            wait(1 / 60.0f);
            for (std::size_t i = 0; i < timings.size(); ++i) {
                ParticleSystem& effect = *timings[i].effect;
                if (effect.isPlaying()) seen[i].push_back(float(frame) / 60);
                effect.stop();
                effect.clear();
            }
        }
        for (std::size_t i = 0; i < timings.size(); ++i) {
            ASSERT_EQ(seen[i].size(), timings[i].starts.size()) << step;
            for (std::size_t n = 0; n < seen[i].size(); ++n)
                EXPECT_NEAR(seen[i][n], timings[i].starts[n], 0.045f) << step;
        }
    }

    void step(const std::string& prop, const std::vector<Timing>& timings) {
        press(prop);
        expectStarts(prop, timings);
        release();
    }

    /// Taps the last prop, and watches the stars from the closing tune on.
    void lastStep(const std::string& prop, Ref<ParticleSystem> stars, float delay) {
        tap(prop);
        waitUntil([&] { return heard("Eat_finished"); });
        EXPECT_FALSE(stars->isPlaying());
        wait(delay - 0.03f);
        EXPECT_FALSE(stars->isPlaying());
        wait(0.07f);
        EXPECT_TRUE(stars->isPlaying());
    }
};

TEST_F(CookingEffects, OfThePizza) {
    start("Eat_MakePizza");
    const auto& scene = the<EatMakePizzaScene>();
    step("sauce", {{scene.Efx_StarDone, {2.7f}}});
    step("cheese", {{scene.Efx_StarDone, {2.7f}}});
    step("sausage", {{scene.Efx_StarDone, {1.7f}}});
    step("pepper", {{scene.Efx_StarDone, {1.2f}}});
    step("microwave", {{scene.Efx_FogMachine, {1.3f, 3.3f, 5.3f}}});
    step("microwave", {{scene.Efx_FogPizza, {1.3f, 3.3f}}, {scene.Efx_FogMachine, {}}});
    lastStep("cutter", scene.Efx_StarFinish, 0.05f);
}

TEST_F(CookingEffects, OfTheHamburger) {
    start("Eat_MakeHamberger");
    const auto& scene = the<EatMakeHambergerScene>();
    step("bun", {{scene.Efx_StarDone, {}}});
    step("lettuce", {{scene.Efx_StarDone, {1.6f}}});
    step("cheese", {{scene.Efx_StarDone, {1.5f}}});
    step("tomato", {{scene.Efx_StarDone, {1.2f}}});
    lastStep("meat", scene.Efx_StarFinish, 0.5f);
}

TEST_F(CookingEffects, OfTheToast) {
    start("Eat_MakeBread");
    const auto& scene = the<EatMakeBreadScene>();
    tap("bread");
    step("toaster",
         {{scene.Efx_MachineCloud, {1.2f}}, {scene.Efx_MachineCloud2, {1.2f}}, {scene.Efx_MachineFog, {2.5f}}});
    step("toaster", {{scene.Efx_MachineCloud, {}}, {scene.Efx_MachineFog, {0.5f}}});
    step("cheese", {{scene.Efx_StarDone, {2.6f}}});
    step("egg", {{scene.Efx_StarDone, {1.3f}}});
}

TEST_F(CookingEffects, OfTheMilk) {
    start("EatMakeMilk");
    const auto& scene = the<EatMakeMilkScene>();
    step("kettle", {{scene.listEfx_FogBinhSua.front(), {2.27f}}});
    tap("tin");
    press("spoon");
    game().move(waitFor("bottle mouth").rect.centre());
    expectStarts("spoon", {{scene.listEfx_DoSua.front(), {0.2f}}});
    EXPECT_FALSE(scene.listEfx_DoSua.front()->node().isActive());
}

} // namespace
} // namespace nursery
