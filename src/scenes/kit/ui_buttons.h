#pragma once

#include "engine/ui/toggle.h"
#include "foundations/ui/zl_ui_button.h"
#include "scenes/kit/ui_basics.h"

namespace nursery {

/// The round buttons' pictures, 100 design pixels across; `Play` is 190.
enum class Icon {
    Back,
    Home,
    Next,
    Tick,
    Close,
    Menu,
    Play,
    Replay,
    Yes,
    No,
    Up,
    Down,
    Left,
    Right,
    Settings,
    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    Info,
    Share,
    Language,
    Delete,
    Gift,
    Blank,
};

/// The resource path of an icon's round button.
std::string spriteOf(Icon icon);

/// The corners where buttons sit.
namespace corner {

inline const Pin topLeft{anchor::topLeft, 76, -74};
inline const Pin topRight{anchor::topRight, -76, -74};

} // namespace corner

/// Makes a node that has an image or a rectangle a button with the click animation and sound.
ZLUIButton& makeButton(Node& node);
/// A sprite that is a button.
ZLUIButton& addImageButton(Node& parent, std::string name, std::string_view sprite, Pin pin = {});
/// A round button, with a view that pops (`viewOf(button)`). Arrows pale while they are not interactable.
ZLUIButton& addRoundButton(Node& parent, std::string name, Icon icon, Pin pin = {});

/// The button named "back", top left, that leaves for the previous scene.
ZLUIButton& addBackButton(Node& canvas, Icon icon = Icon::Back);
/// The buttons named "next" and "finish", top right, larger than the others.
ZLUIButton& addNextButton(Node& canvas);
ZLUIButton& addFinishButton(Node& canvas);

/// A round engine button: it squeezes, but reports at once, makes no sound and ignores the click gate.
Button& addPlainButton(Node& parent, std::string name, Icon icon, Pin pin = {});
/// A round toggle with a picture for each state.
Toggle& addRoundToggle(Node& parent, std::string name, Icon on, Icon off, Pin pin = {});
/// Has any control squeeze when it is pressed.
void squeezeOnPress(Control& control);
/// Has any control make the click sound when it is pressed.
void clickOnPress(Control& control);

} // namespace nursery
