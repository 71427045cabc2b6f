/*
 * Formats the score, such as 3/10, and the countdown for their labels; without txtScore the score
 * is skipped.
 */
#include "play/mini_games/frame/ui_control_base.h"

#include <fmt/core.h>

#include "foundations/utils/utils.h"

namespace nursery {

void UIControlBase::ShowScore(int score, int max) {
    if (txtScore) txtScore->text = fmt::format("{}/{}", score, max);
}

void UIControlBase::ShowTime(float t) {
    txtTime->text = Nuvo::Utils::CountDownTimer(t);
}

} // namespace nursery
