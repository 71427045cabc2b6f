/*
 * Fills the scene's lists: colours, patterns and stickers to design with, saved designs to paint
 * on further, and pyjamas to wear. Each ShowItemsGroup sets its data and `countItem` before it
 * calls the base's version, because that runs InitListYowlItems, which spawns the cells from them.
 * Taps pass the choice on to the single WearSleepScene, which must exist by then. A saved design
 * is loaded again by name when it is chosen, as the lists hold thumbnails.
 */
#include "care/pyjama/wear_sleep_groups.h"

#include <algorithm>

#include "care/pyjama/wear_sleep_scene.h"
#include "engine/base/ranges.h"
#include "engine/base/strings.h"
#include "engine/ui/layout.h"

namespace nursery {
namespace {

WearSleepScene& scene() {
    return *WearSleepScene::ins;
}

// Does nothing for a null cell, or for a ready-made pyjama, whose cell is no
// WearSleepItemCollection.
void showDeleteButton(const Ref<Node>& cell, bool show) {
    if (auto* thumbnail = cell ? cell->get<WearSleepItemCollection>() : nullptr)
        thumbnail->btnDelete->node().setActive(show);
}

} // namespace

void WearSleepGroupItem::ShowItemsGroup(const std::string& name) {
    // The list of saved designs switches the template off when there are none, so it has to be
    // switched on again here.
    scene().currentDrawClothes->node().setActive(true);
    dataItemGroup = WearSleepData::load(name);
    countItem = int(dataItemGroup.items.size());
    ShowItemsGroup();
    if (dataItemGroup.typeWearSleep == TypeWearSleep::Paint) scene().ShowTut("DrawColor1");
}

void WearSleepGroupItem::InitListYowlItems() {
    GridLayout& grid = content->require<GridLayout>();
    // Half the items, rounded up, make two rows: 7 items give 4 columns. The minimum of 1 keeps
    // the division below valid for an empty list.
    grid.columns = std::max((countItem + 1) / 2, 1);
    // n columns have n - 1 gaps, so one spacing is added before dividing. A width of 1000 with
    // padding 15, spacing 10 and 4 columns gives 980 / 4 - 10 = 235, and 4 * 235 + 30 fills the
    // 970 between the paddings.
    grid.cellSize.x =
        (UiRect::of(*content).size().x - 2 * grid.padding.x + grid.spacing.x) / float(grid.columns) - grid.spacing.x;

    std::vector<Node*> cells;
    for (const WearSleepDataInfo& item : dataItemGroup.items)
        cells.push_back(&SpawnItem(item.id, item.icon, itemPrefab));

    const TypeWearSleep type = dataItemGroup.typeWearSleep;
    // The first item is chosen for the child only the first time a kind of list is shown. Coming
    // back to a tab therefore doesn't replace the colour or pattern, and a sticker always waits
    // for a tap.
    if (cells.empty() || type == TypeWearSleep::Sticker || ranges::count(listTypeOnClicked, type) > 0) return;
    listTypeOnClicked.push_back(type);
    OnClickItem(dataItemGroup.items.at(0).id, cells.at(0), true);
}

void WearSleepGroupItem::OnClickItem(const std::string& id, Node* object, bool isFirst) {
    WearSleepGroupItemBase::OnClickItem(id, object, isFirst);
    if (dataItemGroup.typeWearSleep == TypeWearSleep::Sticker) {
        // A sticker's id is the index of its item in this list. An id that is no number, or is out
        // of range, throws.
        scene().SetSticker(dataItemGroup.items.at(parseInt(id).value()).icon);
    } else if (dataItemGroup.typeWearSleep == TypeWearSleep::Pattern) {
        scene().SetPattern(parseInt(id).value());
    } else {
        scene().SetPaint(parseHtmlColor(id).value_or(Color::white()));
        if (!isFirst) scene().ShowTut("DrawColor2");
    }
}

void WearSleepGroupOfDesigns::spawnThumbnails(const WearSleepItemBase::OnClick& onClick) {
    for (const SavedDesign& design : designs)
        SpawnItem(design, onClick, Config::isOneYearOld() ? itemPrefabClothes1 : itemPrefabClothes2);
}

bool WearSleepGroupOfDesigns::loadIntoTemplate(const std::string& name) {
    const std::optional<SavedDesign> design = scene().currentDrawClothes->loadDesign(name);
    if (design) scene().SetCollection(*design);
    return design.has_value();
}

void WearSleepGroupItemCollection::ShowItemsGroup() {
    designs = scene().currentDrawClothes->LoadCollection();
    countItem = int(designs.size());
    scene().currentDrawClothes->node().setActive(!designs.empty());
    WearSleepGroupItemBase::ShowItemsGroup();
}

void WearSleepGroupItemCollection::InitListYowlItems() {
    spawnThumbnails({this, &WearSleepGroupItemCollection::OnClickItem});
    if (!designs.empty()) loadIntoTemplate(designs.front().name);
}

void WearSleepGroupItemCollection::OnClickItem(const std::string& id, Node* object, bool isFirst) {
    WearSleepGroupItemBase::OnClickItem(id, object, isFirst);
    loadIntoTemplate(id);
}

void WearSleepGroupSample::WearFirst(const std::string& name) {
    dataItemGroup = WearSleepData::load(name);
    if (!dataItemGroup.items.empty()) scene().WearSample(dataItemGroup.items.front().id);
}

void WearSleepGroupSample::ShowItemsGroup(const std::string& name) {
    dataItemGroup = WearSleepData::load(name);
    // Only the kind is kept from the record. The items come from the folder for the current baby
    // type, and a picture's name becomes the id that WearSample gets.
    dataItemGroup.items.clear();
    for (const Sprite& icon : Sprite::loadFolder("Wear/pyzama/" + nameOf(Config::currBabyType)))
        dataItemGroup.items.push_back({icon.name(), icon});
    countItem = int(dataItemGroup.items.size());
    scene().ChooseClothes();
    designs = scene().currentDrawClothes->LoadCollection();
    ShowItemsGroup();
}

void WearSleepGroupSample::InitListYowlItems() {
    for (const WearSleepDataInfo& item : dataItemGroup.items) SpawnItem(item.id, item.icon, itemPrefab);
    spawnThumbnails({this, &WearSleepGroupSample::OnClickItemDraw});
}

void WearSleepGroupSample::select(Node* cell) {
    // The qualified call just moves the marker. The override calls `select` itself, and would
    // recurse without end.
    WearSleepGroupItemBase::OnClickItem({}, cell, false);
    // The old cell comes before the new one, so tapping the worn design again still ends with its
    // delete button hidden.
    showDeleteButton(currentItemSelect, true);
    currentItemSelect = cell;
    showDeleteButton(currentItemSelect, false);
}

void WearSleepGroupSample::OnClickItem(const std::string& id, Node* object, bool) {
    select(object);
    scene().WearSample(id);
    scene().ShowNext();
}

void WearSleepGroupSample::OnClickItemDraw(const std::string& id, Node* object, bool) {
    // Loading comes first, so a design whose files have gone leaves the marker and the baby's
    // clothes as they were.
    if (!loadIntoTemplate(id)) return;
    select(object);
    scene().ShowNext();
    scene().ResetWear();
    scene().WearDraw(true);
}

} // namespace nursery
