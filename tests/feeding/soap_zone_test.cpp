/*
 * Checks how a soap zone foams when tagged tools touch it. A small scene holds the zone and one
 * round tool, and stroke moves that tool in and out under a given tag. The tests read the result
 * from the zone's child nodes, which are its bubbles, and from the callback given to Init.
 */
#include "scenes/feeding/soap/soap_zone.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/catalogue.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

class SoapZone : public Walkthrough {
protected:
    void SetUp() override {
        options.prepare = [this] {
            Catalogue::current().addScene("Zone", [this](Node& root) {
                zone = addSoapZone(root, {0, 0});
                tool = root.addChild("tool", away);
                tool->add<Collider>(Shape::circle(0.2f));
                tool->add<RigidBody>();
            });
        };
        start("Zone");
        wait(0.1f);
    }

    // Even steps enter the zone and odd ones leave it, so 3 times means 6 moves and 3 separate
    // contacts. The tool ends outside, ready for the next stroke.
    void stroke(const std::string& tag, int times = 1) {
        tool->tag = tag;
        for (int i = 0; i < 2 * times; ++i) {
            tool->position = i % 2 == 0 ? Vec2(0) : away;
            wait(0.05f);
        }
    }

    const std::vector<Node*>& bubbles() const { return zone->node().children(); }

    static constexpr Vec2 away{3, 0};
    Ref<Eat_HandWashing_GroupItemSoap> zone;
    Ref<Node> tool;
};

TEST_F(SoapZone, FoamsAtAnyWashingContactAndOnlySoapAndSpongeAddBubbles) {
    int reports = 0;
    zone->Init([&] { ++reports; });
    stroke("Wiper");
    EXPECT_EQ(zone->indexCollision, 0);
    EXPECT_FALSE(bubbles()[0]->isActive());

    stroke("Hand", 3);
    EXPECT_TRUE(bubbles()[0]->isActive());
    EXPECT_EQ(bubbles().size(), 1u);

    stroke("BongTam", 2);
    EXPECT_EQ(bubbles().size(), 3u);
    // Nine more contacts would make 12 bubbles, but the zone stops at 6 and reports that once.
    stroke("Soap", 9);
    EXPECT_EQ(bubbles().size(), 6u);
    EXPECT_EQ(reports, 1);

    zone->HideAllItemSoap();
    wait(1.6f);
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(SoapZone, SoapedAgainDuringTheRinseKeepsItsFoam) {
    stroke("Soap");
    wait(2);
    bubbles()[0]->require<Eat_HandWashing_ItemSoap>().HideItemSoapDontDestroy();
    zone->Init({});
    wait(0.5f);
    // The soap returns 0.5 s after the hiding began. The 2 s that follow would reveal a leftover
    // hide that still shrinks or switches off the bubble.
    stroke("Soap");
    wait(2);
    EXPECT_TRUE(bubbles()[0]->isActive());
    EXPECT_GE(bubbles()[0]->scale.x, 1);
}

} // namespace
} // namespace nursery
