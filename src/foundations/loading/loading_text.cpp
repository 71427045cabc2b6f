/*
 * Steps through a fixed list of texts on game time, one per interval; at 0.2 seconds the seven
 * take 1.4 seconds.
 */
#include "foundations/loading/loading_text.h"

#include <array>

#include "engine/scene/time.h"

namespace nursery {
namespace {

constexpr std::array texts{"LOADING", "LOADING .", "LOADING.", "LOADING. .", "LOADING..", "LOADING.. .", "LOADING..."};
constexpr int textCount = int(texts.size());

} // namespace

void LoadingText::ShowTextLoading() {
    // The index is a public field, so it is checked before use.
    if (indexTextLoading >= 0 && indexTextLoading < textCount) txtLoading->text = texts[indexTextLoading];
}

void LoadingText::onUpdate() {
    // While the text is hidden, the count stands still.
    if (!txtLoading->isActiveAndEnabled()) return;
    countDonwTimeTextLoading += gameTime::delta();
    if (countDonwTimeTextLoading < TimeTextLoading_Interval) return;
    countDonwTimeTextLoading = 0;
    indexTextLoading = (indexTextLoading + 1) % textCount;
    ShowTextLoading();
}

} // namespace nursery
