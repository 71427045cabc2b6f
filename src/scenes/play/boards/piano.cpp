/*
 * Assembles the piano board: ten keys in a row, a song key, a bubble for the asked note, and the
 * effects. A key reports its presses through onMoved, and a listener there sinks a node with short
 * tweens: the note's picture on an ordinary key, the whole node on the song key. The control is
 * given the tone data and the hand by the song key, while the idle hint finds the asked key by the
 * name it was built with.
 */
#include <fmt/core.h>

#include "engine/tween/tween.h"
#include "play/boards/piano_control.h"
#include "play/boards/piano_item.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/ui.h"
#include "scenes/play/boards/board_parts.h"
#include "scenes/play/boards/boards.h"

namespace nursery {
namespace {

using namespace boards;
using namespace Nuvo;

/// Has a node follow its key down to another size and place, and back.
void sinkWith(PianoItem& key, Node& node, float scale, Vec2 shift) {
    // The rest position is read when the listener is added, so the node has to be in place by
    // then. Its scale returns to 1, whatever it was before.
    key.onMoved.add(node, [&node, scale, shift, rest = node.position](bool isDown) {
        // Without this, a quick release would run against the press that is still under way.
        tween::kill(node);
        tween::scale(node, isDown ? scale : 1, 0.08f);
        tween::localMove(node, isDown ? rest + shift : rest, 0.08f);
    });
}

void addPianoKeys(Node& content, PianoControl& piano) {
    constexpr std::uint32_t tints[] = {0xe6f0fa, 0xffe0f0, 0xffdcd8, 0xffecd0, 0xfffad2,
                                       0xe6fbd4, 0xd5f7e6, 0xd8f5ff, 0xdfe5ff, 0xf5e0ff};
    for (int id = 0; id < 10; ++id) {
        // From x = 163 for key 0 to 1171 for key 9. The touch area hangs from this point: 240 high
        // with its middle 110 below, it reaches from 10 above to 230 below.
        const Vec2 top = px(163.0f + 112 * id, 502);
        auto& key = addPiece<PianoItem>(content, fmt::format("key {}", id), top,
                                        Shape::box(pxSize(112, 240), pxOffset(0, 110)), Fittings);
        key.id = id;
        key.icon = {Sprite::load("Piano/key down"), Sprite::load("Piano/key")};
        key.render->color = Color::hex(tints[id]);
        SpriteRenderer& picture =
            addSprite(key.node(), "picture", fmt::format("Piano/tone{}", id), pxOffset(0, 134), Placed);
        sinkWith(key, picture.node(), 0.9f, pxOffset(0, 20));
        piano.dataTone.push_back({id, picture.sprite});
        // No black key follows an E or a B.
        if (id % 7 != 2 && id != 6) addSprite(content, "black key", "Piano/black key", top + pxOffset(56, -2), Placed);
    }
}

std::optional<IdleHint::Move> suggestKey(const PianoControl& piano) {
    // With the song key's hand already showing, a second one would point elsewhere at the same
    // time.
    if (piano.isSpawnTone || piano.hand->isActive()) return {};
    // The name must be the one that addPianoKeys gave the key, with idTone from 0 to 9, or there
    // is no node to measure from.
    const Vec2 key = piano.node().find(fmt::format("key {}", piano.idTone))->worldPosition() + pxOffset(0, 176);
    // Start and end are the same, as a key is tapped and not dragged.
    return IdleHint::Move{key, key};
}

} // namespace

void buildPianoBoard(Node& node) {
    auto [piano, content] = makeBoard<PianoControl>(node);
    addSprite(content, "lid", "Piano/lid", px(940, 470), Backing - 1);
    addSprite(content, "case", "Piano/case", Vec2(0), Backing);
    addPianoKeys(content, piano);

    const Vec2 songKey = px(1010, 326);
    auto& song = addPiece<PianoItem>(content, "song key", songKey, Shape::circle(1), Fittings);
    song.id = PianoItem::songId;
    // Both states share one picture, so the press shows only in the shrinking set up below.
    song.icon.fill(Sprite::load("Piano/song"));
    sinkWith(song, song.node(), 0.86f, Vec2(0));
    piano.hand = addHintHand(content, "song hint", {songKey}).node();

    Node& canvas = addWorldCanvas(content, "bubble canvas", px(404, 122), Trim);
    // Multiplied, to keep the scale that the canvas came with.
    canvas.scale *= 1.7f;
    const BubbleParts bubble = addThoughtBubble(canvas, "asked note", "Piano/tone0");
    piano.questTone = bubble.view;
    piano.imgTone = bubble.icon;

    piano.effectCorrect = effects::sparkleBurst(node);
    piano.effSing = effects::notes(content);
    piano.effSong = effects::notes(content, {.at = px(667, 500), .scale = 1.3f, .area = {10, 0.4f}});
    piano.effSong->settings.loop = true;
    addBoardHint(node, [&piano = piano] { return suggestKey(piano); });
}

} // namespace nursery
