#pragma once

#include "engine/particles/particle_system.h"
#include "play/mini_games/frame/mini_game_base.h"
#include "play/shared/idle_hint.h"

namespace nursery::MiniGame {

/// The layers of what is picked up and of where it is put down.
inline constexpr int carriedLayer = 8, goalLayer = 9;

enum class Score { Shown, Hidden };

/// Fills a canvas with the back button, the display and the three popups, and hands them to the game. The score's
/// picture is the node "score star".
void addFrame(MiniGameBase& game, UIControlBase& display, Score score = Score::Shown);

void addIdleHint(Node& root, MiniGameBase& game, std::function<std::optional<IdleHint::Move>()> suggest);

/// Has an effect drawn over the display and the popups.
ParticleSystem& overUi(ParticleSystem& effect);

/// Has a group show one of its children, drawn at the start.
void showOneChild(Node& group);

} // namespace nursery::MiniGame
