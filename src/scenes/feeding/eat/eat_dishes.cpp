/*
 * Builds the dishes of the feeding scene, switched off, and gives the scene component a reference
 * to each one and to the start of its hint. A short-lived builder class does the work: shared
 * helpers make the hidden node, the plate, bowl or drink, and the piece that can be dragged.
 * Pictures of the food are not loaded while building. They are noted as pairs of sprite and path
 * on the dish's node and loaded when that node is first activated. This makes the order of calls
 * matter: a dish needs its picture store before any food is added, and lists of sprites need their
 * final size before their elements are noted.
 */
#include <algorithm>
#include <span>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "feeding/eat/dishes/dishes.h"
#include "feeding/eat/eat_scene.h"
#include "scenes/feeding/eat/eat.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

const Vec2 plateMiddle = px(667, 614), bowlOpening = px(667, 540);
/// Where the drinks' own code stands them.
const Vec2 drinkPlace{0, -1.5f};
// The orders stack a dish from back to front: plate or back of a bowl, food, piece, front of a
// bowl. A spoon at 8 thus stands in the food at 6 and still dips behind the bowl's front at 9.
// Order 7 is left for the back of the milk cup.
constexpr int dishOrder = 5, foodOrder = 6, pieceOrder = 8, frontOrder = 9;

/// Loads a dish's pictures when it is first served: all fourteen at once would not fit a scene's textures.
class DishPictures : public Component {
public:
    /// `sprite` belongs to a component on or below this node.
    void want(Sprite& sprite, const std::string& name) { wanted_.emplace_back(&sprite, "Eat/Food/" + name); }

    // This is delayed only because the node is inactive when the component is added. A path noted
    // after this has run would not be loaded.
    void onCreate() override {
        for (const auto& [sprite, path] : wanted_) *sprite = Sprite::load(path);
    }

private:
    // These are plain pointers into other components, so a sprite must not move in memory between
    // want() and onCreate(). Resizing a list of levels in that time would leave them dangling.
    std::vector<std::pair<Sprite*, std::string>> wanted_;
};

// The node must be a dish's hidden node or lie below one, as the result of the search is used
// without a check. The hidden node itself counts too, since plates and bowls pass it directly.
void setFood(Node& ofDish, Sprite& sprite, const std::string& picture) {
    ofDish.getInParents<DishPictures>()->want(sprite, picture);
}

/// Gives the levels the pictures of a name, numbered from `first`.
void setLevels(Node& ofDish, std::span<Sprite> levels, const std::string& name, int first = 1) {
    // The number goes up with each element: two levels named "toast" from 0 on ask for "toast0"
    // and "toast1".
    for (Sprite& level : levels) setFood(ofDish, level, name + std::to_string(first++));
}

// The renderer starts with an empty picture and gets its real one when the dish is served, while
// its place and order hold from the start.
SpriteRenderer& addFood(Node& ofDish, std::string name, const std::string& picture, Vec2 place, int order) {
    SpriteRenderer& icon = addSprite(ofDish, std::move(name), "", place, order);
    setFood(ofDish, icon.sprite, picture);
    return icon;
}

/// Makes a node a piece that is held by a box, given in design pixels from the node.
template <class Piece>
Piece& makePiece(Node& node, Vec2 size, Vec2 middle = Vec2(0)) {
    // The middle shifts only the collider and not the node, so a box can cover more than the
    // picture or lie beside it. Contacts are reported for the node, so that the piece can notice
    // the zones it is moved into.
    node.add<Collider>(Shape::box(pxSize(size.x, size.y), pxOffset(middle.x, middle.y)));
    return reportContacts(node).add<Piece>();
}

/// Shrinks a big food on its way to the mouth, where it would otherwise hide the whole face.
class Perspective : public Component {
public:
    void onUpdate() override {
        const auto& piece = node().require<EatPiece>();
        // Only height gained while the piece is held counts; on release the lift is 0 and the full
        // size returns at the next update. A lift of 1.2 gives 1 - 0.42 * 0.5 = 0.79, and from 2.4
        // upwards the scale stays at 0.58. The clamp keeps a piece pulled below its start at 1.
        const float lift = piece.isCheckMouseDown ? node().worldPosition().y - piece.origin_Pos.y : 0;
        // The scale is overwritten on each update, so a scale set on this node elsewhere does not
        // last.
        node().scale = Vec2(1 - 0.42f * std::clamp(lift / 2.4f, 0.0f, 1.0f));
    }
};

/// Glints on what waits to be picked up, for the visits on which no hand points at it.
void addGlints(EatCountedPiece& piece, Vec2 at, Vec2 area) {
    ParticleSystem& glints = effects::twinkles(piece.node(), {.at = at, .playOnEnable = true, .area = area});
    glints.settings.rate = 1.2f;
    // The piece gets the node and not the particle system, so it can switch the whole effect off
    // and on; playOnEnable starts the glints again when it comes back on.
    piece.glints = glints.node();
}

/// Lays the dishes out on the table, each switched off until it is served.
class Table {
public:
    // The dishes share one parent node, which is created here. The class keeps plain references to
    // it and to the scene and is meant to live only while it builds.
    Table(Node& root, EatScene& scene) : root_(root.addChild("dishes")), scene_(scene) {}

    void addHandFoods() {
        scene_.breadItem =
            addHandFood(&EatBreadItem::itemBread, "toast", "blue", scene_.startBreadTranform, {0, 0.26f});
        scene_.hambergerItem = addHandFood(&EatHambergerItem::itemHamberger, "hamburger", "green",
                                           scene_.startHambergerTranform, {0, 0.5f});
        scene_.chickenItem =
            addHandFood(&EatChickenItem::itemChicken, "chicken", "salad", scene_.startChickenTranform, {0, 0.3f});
        scene_.sausageItem =
            addHandFood(&EatSausageItem::itemSausage, "sausage", "salad", scene_.startSausageTranform, {-0.02f, 0.22f});
        auto& pizza = addPlate<EatPizzaItem>("pizza", "green", scene_.startPizzaTranform);
        // The slices are numbered from the size of the list before each is added, so the name, the
        // picture and the position in the list agree: slice 1 is at index 0, at the upper left.
        for (const Vec2 side : {Vec2(-1, -1), {1, -1}, {-1, 1}, {1, 1}}) {
            const std::string number = std::to_string(pizza.listItemPizza_OnebyOnes.size() + 1);
            Node& slice = addFood(pizza.node(), "food pizza " + number, "pizza" + number,
                                  pxOffset(side.x * 75, side.y * 42 - 14), pieceOrder)
                              .node();
            // The boxes are pushed 10 pixels outwards so that neighbours touch without
            // overlapping. The left slice sits at x -75, its box is centred at -85 and, being 170
            // wide, ends at 0, where the right one begins. In height the upper box reaches from
            // -118 to -14 and the lower one from -14 to 90. A change to the offsets or to the box
            // size has to keep this balance.
            pizza.listItemPizza_OnebyOnes.push_back(makePiece<EatPizzaItem_ItemPizza>(slice, {170, 104}, side * 10.0f));
        }
        // The steam hangs on the first slice, so it moves with that slice and goes when it is
        // switched off.
        effects::steam(pizza.listItemPizza_OnebyOnes.front()->node(), {.at = {0, 0.2f}, .playOnEnable = true});
        scene_.pizzaItem = pizza;
    }

    void addCake() {
        auto& cake = addPlate<EatCakeItem>("cake", "pink", scene_.startCakeTranform);
        // The foot is where the picture stands, so the box is shifted up to end 14 pixels below it
        // whatever the height: 220 gives a middle of -96 and a span from -206 to 14, and 150 gives
        // -61 and a span from -136 to 14. The icon is left empty, as no picture is asked for here.
        const auto addPiece = [&](const std::string& name, Vec2 foot, Vec2 size) -> EatCakeItem_ItemCake& {
            SpriteRenderer& icon = addSprite(cake.node(), name, "", foot, pieceOrder);
            auto& piece = makePiece<EatCakeItem_ItemCake>(icon.node(), size, {0, 14 - size.y / 2});
            piece.iconCake = icon;
            return piece;
        };
        cake.itemCakeAllIn = addPiece("food cake", pxOffset(0, 36), {260, 220});
        // Only the whole cake is large enough to need this; the three small pieces keep their size
        // while they are dragged.
        cake.itemCakeAllIn->node().add<Perspective>();
        for (const Vec2 foot : {pxOffset(-104, 22), pxOffset(104, 22), pxOffset(0, 50)}) {
            const std::string number = std::to_string(cake.listItemCake_OnebyOnes.size() + 1);
            auto& piece = addPiece("food cake " + number, foot, {116, 150});
            // The whole cake keeps the type its class starts with, so just the small pieces are
            // marked here.
            piece.cakeType = Config::CAKE_TYPE::CAKE_TYPE_ONE_BY_ONE;
            cake.listItemCake_OnebyOnes.push_back(piece);
        }
        scene_.cakeItem = cake;
    }

    void addFruitPlate() {
        auto& plate = addPlate<EatFruit3yItem>("fruit", "blue", scene_.startFruit3YTranform);
        // One fruit lies at the back and two in front of it. Their icons stay empty, as no picture
        // is asked for here.
        for (const Vec2 place : {pxOffset(0, -50), pxOffset(-102, 8), pxOffset(102, 8)}) {
            const std::string number = std::to_string(plate.listItemFruits.size() + 1);
            SpriteRenderer& icon = addSprite(plate.node(), "food fruit " + number, "", place, pieceOrder);
            auto& piece = makePiece<EatFruit3yItem_ItemFruit>(icon.node(), {150, 150});
            piece.iconFruit = icon;
            plate.listItemFruits.push_back(piece);
        }
        scene_.fruit3yItem = plate;
    }

    void addBowls() {
        // A spoon's own code poses its picture about a unit below its node.
        const Vec2 spoonPlace{-0.67f, 1.44f};

        auto& porridge = addBowl<EatBatChaoItem>("porridge", scene_.startChao1YTranform);
        porridge.iconChao = addSprite(porridge.node(), "porridge", "", {}, foodOrder);
        porridge.eatBatChaoItem_Thia = addSpoon<EatBatChaoItem_Thia>(porridge.node(), "porridge", spoonPlace);
        // The steam belongs to the porridge's picture and not to the bowl, so hiding that picture
        // hides the steam as well.
        effects::steam(porridge.iconChao->node(), {.at = {-0.3f, 0.3f}, .scale = 0.8f, .playOnEnable = true});
        scene_.batChaoItem = porridge;

        auto& cereal = addBowl<EatBatNguCocItem>("cereal", scene_.startCerealTranform);
        cereal.batAnimation = addSkeleton(cereal.node(), "cereal", "Eat/cereal_served", {}, foodOrder);
        cereal.eatBatNguCocItem_Thia = addSpoon<EatBatNguCocItem_Thia>(cereal.node(), "cereal", spoonPlace);
        scene_.batNguCocItem = cereal;

        auto& yogurt = addBowl<EatYogurtItem>("yogurt", scene_.startYogurtTranform);
        // The picture sits at the origin of its own "level" node, so its position can be changed
        // without losing the height of -0.36 at which the yogurt lies in the bowl.
        yogurt.iconYogurt = addSprite(addMarker(yogurt.node(), "level", {0, -0.36f}), "yogurt", "", {}, foodOrder);
        setLevels(yogurt.node(), yogurt.levels, "yogurt");
        // The marker and the offset add up to (-0.67, 1.19): the same x as the other spoons, but
        // 0.25 lower. The extra node lets the spoon move relative to a point of its own.
        auto& spoon = addSpoon<EatYogurtItem_Thia>(addMarker(yogurt.node(), "spoon", {-0.865f, 2.01f}), "yogurt",
                                                   {0.195f, -0.82f});
        // The helping is created empty by addSpoon, so its picture is asked for here. The spoon
        // lies below the bowl's node, and both therefore use the same store.
        setFood(yogurt.node(), spoon.helping->sprite, "yogurt_helping");
        yogurt.eatYogurtItem_Thia = spoon;
        scene_.yogurtItem = yogurt;
    }

    void addSpaghetti() {
        auto& plate = addPlate<EatSpaghettiItem>("spaghetti", "blue", scene_.startSpaghettiTranform);
        plate.iconSpaghetti = addSprite(plate.node(), "spaghetti", "", {}, foodOrder);
        setLevels(plate.node(), plate.levels, "spaghetti");
        SpriteRenderer& icon = addFood(plate.node(), "food spaghetti", "fork", pxOffset(50, -20), pieceOrder);
        auto& fork = makePiece<EatSpaghettiItem_Thia>(icon.node(), {330, 190}, {-20, -20});
        fork.iconThia = icon;
        // The forkful is a child of the fork, so it follows every move of the fork. Both have
        // order 8, so their order does not separate them.
        fork.helping = addFood(icon.node(), "forkful", "spaghetti_helping", {}, pieceOrder);
        // The glints are placed from the fork's node, up and to the right, and not over its
        // middle.
        addGlints(fork, {0.7f, 0.5f}, Vec2(0.8f));
        plate.eatSpagettiItem_Thia = fork;
        effects::steam(plate.iconSpaghetti->node(), {.at = {-0.3f, 0.7f}, .scale = 0.8f, .playOnEnable = true});
        scene_.spaghettiItem = plate;
    }

    void addDrinks() {
        auto& bottle = addDrink<EatBinhSuaItem>(root_, "bottle", scene_.startMilk1YTranform);
        // Skeletons are loaded here and not when the drink is served, as the store delays sprites
        // only.
        bottle.animation = addSkeleton(bottle.node(), "bottle", "Eat/bottle_served", {}, pieceOrder);
        scene_.binhSuaItem = bottle;

        auto& juice = addDrink<EatFruitJuiceItem>(root_, "juice", scene_.startFruitJuiceTranform);
        juice.animation = addSkeleton(juice.node(), "glass", "Eat/glass_served", {}, pieceOrder);
        scene_.fruitJuiceItem = juice;

        // The set and the cup inside it are both hidden. Switching on the set shows the carton
        // alone, and the cup needs its own activation. Since the set stands at the origin, the
        // cup's place on the table is the same as that of the other drinks.
        auto& milk = addHidden(root_, "milk set", {}).add<EatMilk3yItem>();
        auto& cup = addDrink<EatMilk3yItem_ItemCoc>(milk.node(), "milk", scene_.startMilk3Y_DragTranform);
        // One skeleton is shown twice, as the cup's back at order 7 and its front at order 9,
        // which leaves order 8 free for something between them. Both must be animated alike, or
        // the halves come apart.
        cup.cocAnimation = addSkeleton(cup.node(), "back", "Eat/glass_served", {}, 7, {}, "milk_back");
        cup.coc2Animation = addSkeleton(cup.node(), "front", "Eat/glass_served", {}, frontOrder, {}, "milk_front");
        milk.itemCoc = cup;

        const Vec2 foot = px(480, 664);
        SkeletonAnimation& body = addSkeleton(milk.node(), "carton", "Eat/carton_served", foot);
        // The box reaches from 242 pixels above the foot to 18 below it, so it covers the standing
        // carton and not just its base.
        body.node().add<Collider>(Shape::box(pxSize(180, 260), pxOffset(0, -112)));
        milk.itemHopSua = body.node().add<EatMilk3yItem_ItemHopSua>();
        milk.itemHopSua->hopSuaAnimation = body;
        // The milk has two hints: addDrink has already marked the one for dragging the cup, and
        // this one marks the carton that is clicked.
        markHint(scene_.startMilk3Y_ClickTranform, foot + pxOffset(0, -100));
        scene_.milk3YItem = milk;
    }

private:
    static Node& addHidden(Node& parent, std::string name, Vec2 place) {
        Node& node = parent.addChild(std::move(name), place);
        // The node has to be switched off before the store is added. Otherwise the store's
        // onCreate could run at once, with an empty list, and the pictures noted later would never
        // be loaded.
        node.setActive(false);
        node.add<DishPictures>();
        return node;
    }

    // The marker goes under the common parent and not under the dish, so it is unaffected by the
    // dish's scale, its being switched off and the dragging of its pieces.
    void markHint(Ref<Node>& hint, Vec2 place) { hint = addMarker(root_, "hint start", place); }

    template <class Dish>
    Dish& addPlate(const std::string& name, const std::string& plate, Ref<Node>& hint) {
        Node& node = addHidden(root_, name + " plate", plateMiddle);
        // The scale applies to whatever is put on the plate: an offset of 75 pixels becomes about
        // 95 on the screen, and colliders grow with it. The hint's marker lies outside the plate,
        // so its place is given unscaled.
        node.scale = Vec2(1.27f);
        addFood(node, "plate", "plate_" + plate, {}, dishOrder);
        markHint(hint, plateMiddle + pxOffset(10, -24));
        return node.add<Dish>();
    }

    template <class Dish, class Piece>
    Dish& addHandFood(Ref<Piece> Dish::*item, const std::string& name, const std::string& plate, Ref<Node>& hint,
                      Vec2 place) {
        // The pointer to the member tells the compiler which piece the dish holds and where to
        // store it, so a caller names just the field.
        Dish& dish = addPlate<Dish>(name, plate, hint);
        SpriteRenderer& icon = addSprite(dish.node(), "food " + name, "", place, pieceOrder);
        Piece& piece = makePiece<Piece>(icon.node(), {300, 200});
        piece.icon = icon;
        icon.node().add<Perspective>();
        // Some foods have a picture numbered 0 and others begin at 1. In both cases an index into
        // the levels equals the number of the picture; without a 0, the first level is skipped and
        // stays empty. With three bites there are four levels, and "name1" to "name3" go to the
        // indices 1 to 3.
        const int first = Sprite::find("Eat/Food/" + name + "0") ? 0 : 1;
        // The list must have its final size before setLevels, because the store keeps the
        // addresses of its elements.
        piece.levels.resize(Piece::bites + 1);
        setLevels(dish.node(), std::span(piece.levels).subspan(first), name, first);
        addGlints(piece, {}, {1.6f, 1});
        dish.*item = piece;
        return dish;
    }

    template <class Bowl>
    Bowl& addBowl(const std::string& name, Ref<Node>& hint) {
        Node& node = addHidden(root_, name + " bowl", bowlOpening);
        node.scale = Vec2(1.2f);
        addFood(node, "back", name + "_back", {}, dishOrder);
        // The front lies above the food and the spoon, which makes both look as if they were
        // inside the bowl. It uses the same place as the back, so the two pictures have to match
        // around the opening.
        addFood(node, "front", name + "_front", {}, frontOrder);
        markHint(hint, bowlOpening + pxOffset(30, -30));
        return node.add<Bowl>();
    }

    /// A spoon that can be taken by any part of its bowl.
    template <class Spoon>
    static Spoon& addSpoon(Node& parent, const std::string& name, Vec2 place) {
        Node& node = parent.addChild("food " + name, place);
        // The spoon's node is high above the bowl, so the box is moved down and to the right: it
        // reaches from -75 to 215 across and from 5 to 255 below the node, which brings it over
        // the bowl.
        Spoon& spoon = makePiece<Spoon>(node, {290, 250}, {70, 130});
        setFood(node, spoon.spriteThia_Khuay, name + "_spoon_standing");
        setFood(node, spoon.spriteThia_An, name + "_spoon");
        // The icon starts empty although two pictures are loaded for the spoon, standing and in
        // use; the spoon's own fields hold them, to be swapped in. The spoonful is a child of the
        // icon and moves with it.
        spoon.iconThia = addSprite(node, "spoon", "", {0.27f, -0.99f}, pieceOrder);
        spoon.helping = addSprite(spoon.iconThia->node(), "spoonful", "", {}, pieceOrder);
        addGlints(spoon, {1.1f, -0.8f}, Vec2(0.8f));
        return spoon;
    }

    template <class Drink>
    Drink& addDrink(Node& parent, const std::string& name, Ref<Node>& hint) {
        Node& node = addHidden(parent, "food " + name, drinkPlace);
        Drink& drink = makePiece<Drink>(node, {190, 280}, {0, 20});
        // The shadow is given its path directly, so it is not delayed like the food. It is a child
        // of the drink at the order of the dishes, which keeps it beneath the drink's own picture.
        drink.shadow = addSprite(node, "shadow", "Eat/Drink/shadow", pxOffset(0, 138), dishOrder).node();
        // The hint is computed from drinkPlace and not from the parent, so it is right only while
        // the parent stands at the origin.
        markHint(hint, drinkPlace + pxOffset(0, 40));
        return drink;
    }

    Node& root_;
    EatScene& scene_;
};

} // namespace

// The table is a local that goes away at the end, while the nodes it made stay under the root. No
// component added by it keeps a reference to it, and a new one must not do so either.
void addEatDishes(Node& root, EatScene& scene) {
    Table table(root, scene);
    table.addHandFoods();
    table.addCake();
    table.addFruitPlate();
    table.addBowls();
    table.addSpaghetti();
    table.addDrinks();
}

} // namespace nursery
