/*
 * Builds two kinds of button. `ZLUIButton`s get their click animation in `makeButton`, and the
 * round ones a popping view as well; plain engine buttons and toggles squeeze through an
 * `AnimatedUi` instead. Their round pictures come from `spriteOf`, which finds a path by the
 * icon's place in the enumeration, so the enumeration and its table must change together.
 */
#include "scenes/kit/ui_buttons.h"

#include "foundations/sound/sound_manager.h"
#include "scenes/kit/ui_motions.h"

namespace nursery {
namespace {

constexpr Vec2 roundSize{100};

bool isArrow(Icon icon) {
    // Counts on the four arrows standing together in `Icon`; an icon put between them would be
    // taken for an arrow too.
    return icon >= Icon::Up && icon <= Icon::Right;
}

ZLUIButton& addOnwardButton(Node& canvas, std::string name, Icon icon) {
    ZLUIButton& button = addRoundButton(canvas, std::move(name), icon, {anchor::topRight, -86, -84});
    button.node().scale = Vec2(1.2f);
    // The button and its view were set up before the scale changed, so both record their start
    // values again, now with 1.2.
    button.recordStartValues();
    viewOf(button).recordStartValues();
    return button;
}

} // namespace

std::string spriteOf(Icon icon) {
    // In the order of the enumeration.
    static constexpr const char* names[] = {
        "back",      "home", "next",  "tick",     "close",  "menu",     "play",     "replay",    "tick",
        "close",     "up",   "down",  "left",     "right",  "settings", "sound_on", "sound_off", "music_on",
        "music_off", "info", "share", "language", "delete", "gift",     "blank"};
    // Stops the build when an icon is added without a name, as long as `Blank` stays last. It
    // can't notice names in the wrong order.
    static_assert(std::size(names) == std::size_t(Icon::Blank) + 1);
    // Icons may share a picture: `Yes` has index 8 and gives `UI/Button/tick`, just as `Tick` does
    // with index 3.
    return std::string("UI/Button/") + names[int(icon)];
}

ZLUIButton& makeButton(Node& node) {
    ZLUIButton& button = node.add<ZLUIButton>();
    button.Button();
    button.OnPointerClick_ZLUIButtonBehavior.uiAnimationData = clickAnimation();
    return button;
}

ZLUIButton& addImageButton(Node& parent, std::string name, std::string_view sprite, Pin pin) {
    return makeButton(addImage(parent, std::move(name), sprite, pin).node());
}

ZLUIButton& addRoundButton(Node& parent, std::string name, Icon icon, Pin pin) {
    ZLUIButton& button = addImageButton(parent, std::move(name), spriteOf(icon), pin);
    if (isArrow(icon)) button.Button().disabledTint = Color::white().withAlpha(0.4f);
    addView(button.node(), Motion::Pop);
    return button;
}

ZLUIButton& addBackButton(Node& canvas, Icon icon) {
    return addRoundButton(canvas, "back", icon, corner::topLeft);
}

ZLUIButton& addNextButton(Node& canvas) {
    return addOnwardButton(canvas, "next", Icon::Next);
}

ZLUIButton& addFinishButton(Node& canvas) {
    return addOnwardButton(canvas, "finish", Icon::Tick);
}

Button& addPlainButton(Node& parent, std::string name, Icon icon, Pin pin) {
    Button& button = addImage(parent, std::move(name), spriteOf(icon), pin).node().add<Button>();
    squeezeOnPress(button);
    return button;
}

Toggle& addRoundToggle(Node& parent, std::string name, Icon on, Icon off, Pin pin) {
    // The box has a fixed size and holds both pictures as children, so it stays the same whichever
    // of them shows.
    Node& node = addBox(parent, std::move(name), pin, roundSize);
    Toggle& toggle = node.add<Toggle>();
    toggle.whenOff = addImage(node, "off", spriteOf(off)).node();
    toggle.whenOn = addImage(node, "on", spriteOf(on)).node();
    // Only the picture for off shows to begin with.
    toggle.whenOn->setActive(false);
    squeezeOnPress(toggle);
    return toggle;
}

void clickOnPress(Control& control) {
    control.onDown.add(control, [] { SoundManager::Ins().PlaySoundCommom(AudioType::DataSoundCommom_click); });
}

// Call it once for a control, since each call adds another `AnimatedUi` and another handler. The
// handler keeps a reference to that component, which must therefore last as long as presses can
// arrive.
void squeezeOnPress(Control& control) {
    AnimatedUi& animated = control.node().add<AnimatedUi>();
    control.onDown.add(animated, [&animated] { animated.play(clickAnimation()); });
}

} // namespace nursery
