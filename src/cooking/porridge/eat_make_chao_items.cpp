/*
 * Passes each tap on a prop to the scene's single `instance`, where the matching `Touch` method
 * decides whether it counts.
 */
#include "cooking/porridge/eat_make_chao_items.h"

#include "cooking/porridge/eat_make_chao_scene.h"

namespace nursery {

void EatMakeChao_BinhNuocItem::onPointerDown() {
    EatMakeChaoScene::instance->TouchBinhNuoc();
}

void EatMakeChao_TouchFlourItem::onPointerDown() {
    EatMakeChaoScene::instance->TouchFlourItem();
}

void EatMakeChao_TouchSpoonItem::onPointerDown() {
    EatMakeChaoScene::instance->TouchSpoonItem();
}

} // namespace nursery
