#include "care/bath/item_shower.h"

#include "care/bath/item_valve.h"
#include "care/bath/shower_scene.h"
#include "services/analytics/zandle_manager.h"

namespace nursery::Shower {

ShowerScene& ItemShower::scene() {
    return *ShowerScene::instance;
}

bool ItemShower::isBathFree() {
    return !ItemValve::isOn && !scene().isLock;
}

void ItemShower::beginUse(const std::string& name) {
    if (ZandleManager::instance) ZandleManager::instance->LogShower_TouchItem(name);
    scene().CheckComplete();
    scene().isLock = true;
}

void ItemCotton::Select() {
    if (ItemValve::isOn || isSelect) return;
    isSelect = true;
    scene().PlayAnim(scene().animBabyCottonSmile, false);
}

void ItemTowel::Select() {
    if (scene().step != step) return;
    isSelect = true;
    scene().GoToDrying();
}

} // namespace nursery::Shower
