#pragma once

namespace nursery {

/// Where a mini game or a board game stands.
enum class GameState { None, Playing, Win, GameOver };

} // namespace nursery
