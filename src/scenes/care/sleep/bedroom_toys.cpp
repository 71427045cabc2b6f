/*
 * Builds the bedroom's four toys: a book and a music box on the shelf, a carousel and a turtle on
 * the floor. Each goes through addToy, which makes the node, its hit area and its skeleton, and
 * then gets its own clip names, effects and animator. All four are built for every age; the age
 * only decides which two take the tutorial's steps, while the others get noStep. The orders come
 * from the bedroom's shared list, so that lights and open pages land in front of the night.
 */
#include "care/sleep/toys.h"
#include "foundations/config/config.h"
#include "scenes/care/sleep/bedroom_parts.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/ui_motions.h"

namespace nursery::bedroom {
namespace {

using namespace Sleep;

// Each point is where a toy stands, not its middle; pictures and hit areas reach upwards from it.
const Vec2 boxAt = px(1044, 278), bookAt = px(1236, 278), carouselAt = px(1220, 730), turtleAt = px(226, 730);

template <class Toy>
Toy& addToy(Node& root, const char* name, const char* rig, Vec2 at, int step, Vec2 size, float scale) {
    Node& node = root.addChild(name, at);
    node.scale = Vec2(scale);
    // The area is given before the node's scale. For the book's height of 170 its middle is 12 -
    // 85 = -73, so it runs from 158 above the node to 12 below.
    auto& toy = makeItem<Toy>(node, ItemId::toy, step, size);
    toy.anim = addSkeleton(node, "toy", rig, Vec2(0), toys);
    toy.idleName = "idle";
    return toy;
}

void addNotes(Node& toy, float height) {
    ParticleSettings& notes =
        effects::notes(toy.addChild("notes", pxOffset(0, -height)), {.order = toys - 1, .playOnEnable = true}).settings;
    // Drops the preset's bursts for a steady stream of two notes a second.
    notes.bursts.clear();
    notes.rate = 2;
    notes.loop = true;
    notes.area = pxSize(280, 30);
}

// Stores paths such as "Sleep/bird/page1" and loads none of them here. The four page sprites start
// without a picture, and viewBooks keeps them in page order, page 1 at index 0.
void addBook(Node& root, int step) {
    auto& book = addToy<ItemBook>(root, "book", "Sleep/book", bookAt, step, {145, 170}, 1.17f);
    book.openName = "open";
    book.closeName = "close";
    for (const std::string hero : {"bird", "penguin", "monkey"}) {
        book.books.push_back({hero, {}});
        for (const char* page : {"/page1", "/page2", "/page3", "/page4"})
            book.books.back().view.push_back("Sleep/" + hero + page);
    }

    // A child of the root, so that the open book does not take on the 1.17 scale of the toy on the
    // shelf.
    Node& reading = root.addChild("reading", px(1076, 236));
    Node& spread = reading.addChild("spread");
    spread.scale = Vec2(1.2f);
    addSprite(spread, "binding", "Sleep/binding", Vec2(0), dream);
    // The second and third page are the two sides of the leaf that turns.
    for (int page = 1; page <= 4; ++page)
        book.viewBooks.emplace_back(
            addSprite(spread, "page" + std::to_string(page), "", Vec2(0), dream + (page == 2 || page == 3 ? 2 : 1)));
    book.animatorBook = reading.add<Animator>("Sleep/reading");
}

void addMusicBox(Node& root, int step) {
    auto& box = addToy<ItemMusicBox>(root, "music box", "Sleep/box", boxAt, step, {175, 150}, 1.17f);
    box.openReadyName = "opening";
    box.openingName = "playing";
    box.closeName = "closing";
    // The height is in the toy's own measures: 120 at a scale of 1.17 is about 140 design pixels.
    addNotes(box.node(), 120);
    box.animatorMusic = box.node().add<Animator>("Sleep/box_playing");
}

void addCarousel(Node& root, int step) {
    auto& carousel = addToy<ItemMusic2>(root, "music toy", "Sleep/carousel", carouselAt, step, {170, 235}, 1.08f);
    carousel.clickName = "click";
    carousel.openName = "turning";
    addNotes(carousel.node(), 250);
    carousel.animatorBook = carousel.node().add<Animator>("Sleep/carousel_playing");
}

void addTurtle(Node& root, int step) {
    // The turtle, the dusk and the sky share this parent, so that the one animator added to it
    // below has all of them beneath it.
    Node& lights = root.addChild("turtle lights");
    auto& turtle = addToy<ItemTurtle>(lights, "turtle", "Sleep/turtle", turtleAt, step, {230, 125}, 1.2f);
    turtle.clickName = "click";
    turtle.openName = "shining";
    // Only the turtle itself stays bright.
    addSprite(lights, "dusk", "Sleep/night", Vec2(0), toys + 1);
    // With toys at 15 the dusk lies at 16 and dims everything up to the toys; 17 lifts the turtle
    // just above it. Both stay behind the night at 30.
    turtle.anim->sortingOrder = toys + 2;
    turtle.animatorBook = lights.add<Animator>("Sleep/turtle_playing");

    turtle.eff = turtle.node()
                     .addChild("starlight", pxOffset(0, -80))
                     .add<ParticleSystem>(ParticleSettings{.sprites = {Sprite::load("Sleep/star")},
                                                           .colors = {Color::hex(0xffe98a), Color::hex(0xffc2e2),
                                                                      Color::hex(0xa8f0ff), Color::hex(0xb8ffc4)},
                                                           .rate = 4,
                                                           .loop = true,
                                                           .playOnEnable = false,
                                                           .lifetime = 4,
                                                           .speed = {1.2f, 2},
                                                           .direction = {50, 115},
                                                           .size = {0.6f, 1},
                                                           .sizeOverLife = {0.3f, 1, 1.2f},
                                                           .alphaOverLife = {1, 1, 1, 0},
                                                           .spin = {-40, 40}});
    // In front of the night, unlike the turtle that sends the stars out.
    turtle.eff->sortingOrder = glow;

    Node& sky = addSkeleton(lights, "sky", "Sleep/sky", px(667, 385), glow, "wheel").node();
    // Starts hidden. The turtle gets the sky's view through viewEff, which pops it in over 1.2
    // seconds.
    sky.setActive(false);
    AnimationObject& view = sky.add<AnimationObject>();
    view.useShow = view.useHide = true;
    view.animationDataShow = showAnimation(Motion::Pop);
    view.animationDataShow.scale.duration = 1.2f;
    view.animationDataHide = hideAnimation(Motion::Pop);
    turtle.viewEff = view;
}

} // namespace

std::pair<Vec2, Vec2> addToys(Node& root) {
    // The tutorial has room for two toys: the floor's for the little ones, the shelf's for the big ones.
    const bool isLittle = Config::isOneYearOld();
    // Steps 3 and 4 must each go to one toy: turtle and carousel for a one-year-old, book and
    // music box otherwise.
    addTurtle(root, isLittle ? firstToy : noStep);
    addCarousel(root, isLittle ? secondToy : noStep);
    addMusicBox(root, isLittle ? noStep : secondToy);
    addBook(root, isLittle ? noStep : firstToy);
    // Lifts the point from the toy's foot onto its body: the turtle's 730 becomes 665. The pair is
    // in step order, firstToy's place before secondToy's, and has to change together with the
    // calls above.
    const Vec2 up = pxOffset(0, -65);
    return isLittle ? std::pair(turtleAt + up, carouselAt + up) : std::pair(bookAt + up, boxAt + up);
}

} // namespace nursery::bedroom
