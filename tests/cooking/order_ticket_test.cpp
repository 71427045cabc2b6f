#include "engine/scene/world.h"
#include "engine/storage/content.h"
#include "scenes/cooking/juice/juice.h"
#include "support/frames.h"

namespace nursery {
namespace {

class OrderTicket : public testing::Test {
protected:
    OrderTicket() { content::open(content::locate()); }

    static std::vector<Sprite> icons(std::initializer_list<std::string> names) {
        std::vector<Sprite> sprites;
        for (const std::string& name : names) sprites.push_back(Sprite::load("Eat/fruit/icon/" + name));
        return sprites;
    }

    World world;
    EatMakeFruitJuice_Smoothie_OrderGroup& ticket = addOrderTicket(world.persistentRoot(), Vec2(0));
};

TEST_F(OrderTicket, TicksDeliveriesAndReportsACompleteOrderOnce) {
    int reports = 0;
    ticket.InitCallBack([&] { ++reports; });
    ticket.InitListOrder(icons({"tao", "le", "nho"}));
    stepSeconds(2);
    ticket.SetFruitItemFinish("le");
    stepSeconds(1);
    for (const auto& line : ticket.listOrderItems) {
        EXPECT_NEAR(line->node().scale.x, 1, 0.001f);
        EXPECT_EQ(line->tick->node().isActive(), line->icon->sprite.name() == "le");
    }

    ticket.ShowResetListOrder(icons({"kiwi", "dua", "dao"}));
    stepSeconds(1);
    EXPECT_EQ(ticket.GetCounFruitFinished(), 0);
    EXPECT_TRUE(ticket.CheckFruitItem("dua"));
    EXPECT_FALSE(ticket.CheckFruitItem("le"));
    EXPECT_FALSE(ticket.listOrderItems[1]->tick->node().isActive());

    // A fruit that is not on the card counts too, and a fourth delivery reports nothing more.
    for (const char* name : {"kiwi", "bo", "dao", "dua"}) ticket.SetFruitItemFinish(name);
    stepSeconds(1.45f);
    EXPECT_EQ(reports, 0) << "not before the large tick has come";
    EXPECT_TRUE(ticket.tick->node().isActive());
    stepSeconds(2);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(ticket.node().isActive());
}

} // namespace
} // namespace nursery
