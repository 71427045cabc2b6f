#include "feeding/eat/eat_cues.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundations/utils/utils.h"

namespace nursery::eat {

void startWobble(Node& prop) {
    Vec2 stretch;
    for (float* side : {&stretch.x, &stretch.y}) {
        *side = dice::real(0.1f, 0.2f);
        *side *= float(zandle::RandomExtension::RandomSign());
    }
    tween::scale(prop, stretch, 1).relative().ease(Ease::Linear).loops(Tween::endless, Loop::Yoyo);
}

void stopWobble(Node& prop) {
    tween::kill(prop);
    prop.scale = Vec2(1);
}

} // namespace nursery::eat
