/*
 * Turns the shows and taps of promoted games into changes of their stored weights. Creation loads
 * the list from the settings, and Init takes the rules and seeds the list anew when a newer
 * download has been recorded. After that, a show or tap of a listed game changes its entry in
 * memory and writes the whole list back as JSON. Until Init has brought rules, the defaults of
 * CrossPromotionConfig apply.
 */
#include "services/promotions/cross_promotion_weight_manager.h"

#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "services/promotions/download_zip_resource.h"

namespace nursery::com::zandle::utils::crosspromotion {
namespace {

// A positive amount lowers the weight and a negative one raises it: 10 less 3 is 7, 10 less -3 is
// 13. The amount is a long long so that negating the lowest int cannot overflow.
void reduce(CrossPromotionWeight& entry, long long amount) {
    entry.Weight = clampedSum(entry.Weight, -amount);
}

} // namespace

void CrossPromotionWeightManager::onCreate() {
    if (Instance)
        destroy();
    else
        Instance = this;
    _crossPromotionWeights = GetCrossPromotionWeights();
}

void CrossPromotionWeightManager::Init(const MoreGame& moregame) {
    // Taken before the early return, since the rules are not stored with the weights. A list
    // without rules leaves the present ones in force.
    if (moregame.CrossPromotionConfig) _crossPromotionConfig = *moregame.CrossPromotionConfig;
    const int version = settings::getInt(DownloadZipResource::versionKey, 1);
    // With 2 recorded here and 3 unpacked, the weights are seeded again and 3 is recorded; with 3
    // and 3 the stored weights stay.
    if (settings::getInt(_InitKey) != 0 && settings::getInt(_VersionKey, 1) >= version) return;
    SaveCrossPromotionWeights(moregame);
    settings::setInt(_InitKey, 1);
    settings::setInt(_VersionKey, version);
}

int CrossPromotionWeightManager::GetWeight(const std::string& gameName) {
    const CrossPromotionWeight* entry = find(gameName);
    return entry ? entry->Weight : 0;
}

void CrossPromotionWeightManager::ShowGame(const std::string& gameName) {
    CrossPromotionWeight* entry = find(gameName);
    if (!entry) return;
    reduce(*entry, _crossPromotionConfig.ShowWeightToReduce);
    entry->ConsecutiveShownTime = clampedSum(entry->ConsecutiveShownTime, 1);
    // The count has to pass the limit: with a limit of 30, the 31st show takes both reductions and
    // sets the count back to 0.
    if (entry->ConsecutiveShownTime > _crossPromotionConfig.ConsecutiveShowTimeToMassReduce) {
        reduce(*entry, _crossPromotionConfig.ConsecutiveShowWeightToReduce);
        entry->ConsecutiveShownTime = 0;
    }
    SaveCrossPromotionWeights();
}

void CrossPromotionWeightManager::ClickGame(const std::string& gameName) {
    CrossPromotionWeight* entry = find(gameName);
    if (!entry) return;
    reduce(*entry, _crossPromotionConfig.ClickWeightToReduce);
    SaveCrossPromotionWeights();
}

std::vector<CrossPromotionWeight> CrossPromotionWeightManager::GetCrossPromotionWeights() {
    return parseWeights(settings::getString(_weightKey));
}

std::vector<CrossPromotionWeight> CrossPromotionWeightManager::ToCrossPromotionWeights(const MoreGame& moregame) {
    std::vector<CrossPromotionWeight> weights;
    for (const ItemPromotionalWall& game : moregame.ItemPromotionalWalls)
        weights.push_back({game.Name, game.StartWeight});
    return weights;
}

void CrossPromotionWeightManager::SetCrossPromotionWeight(std::vector<CrossPromotionWeight> weights) {
    _crossPromotionWeights = std::move(weights);
    SaveCrossPromotionWeights();
}

void CrossPromotionWeightManager::SaveCrossPromotionWeights() {
    const std::string json = toJson(_crossPromotionWeights);
    settings::setString(_weightKey, json);
    logger::debug("Saved CrossPromotion Weighted: {}", json);
}

void CrossPromotionWeightManager::SaveCrossPromotionWeights(const MoreGame& moregame) {
    SetCrossPromotionWeight(ToCrossPromotionWeights(moregame));
}

// The pointer leads into the vector, so it holds only until the list is replaced. Of two entries
// with the same name, the first is found.
CrossPromotionWeight* CrossPromotionWeightManager::find(const std::string& gameName) {
    for (CrossPromotionWeight& entry : _crossPromotionWeights)
        if (entry.GameName == gameName) return &entry;
    return nullptr;
}

} // namespace nursery::com::zandle::utils::crosspromotion
