#pragma once

#include "engine/scene/component.h"
#include "services/promotions/records.h"

namespace nursery::com::zandle::utils::crosspromotion {

/// Keeps the stored weight of each promoted game, by which the wall orders them.
class CrossPromotionWeightManager : public Component {
public:
    static constexpr const char* _weightKey = "CROSS_PROMOTION_WEIGHT";
    static constexpr const char* _InitKey = "CROSS_PROMOTION_INIT";
    static constexpr const char* _VersionKey = "CROSS_PROMOTION_VERSION";

    static inline Ref<CrossPromotionWeightManager> Instance;

    /// Takes the list's rules, and seeds the weights on the first run and after each newer download.
    void Init(const MoreGame& moregame);

    /// A game without an entry weighs 0, and its shows and taps change nothing.
    int GetWeight(const std::string& gameName);
    void ShowGame(const std::string& gameName);
    void ClickGame(const std::string& gameName);

    static std::vector<CrossPromotionWeight> GetCrossPromotionWeights();
    static std::vector<CrossPromotionWeight> ToCrossPromotionWeights(const MoreGame& moregame);
    void SetCrossPromotionWeight(std::vector<CrossPromotionWeight> weights);
    void SaveCrossPromotionWeights();
    /// Seeds the weights anew.
    void SaveCrossPromotionWeights(const MoreGame& moregame);

    void onCreate() override;

private:
    CrossPromotionWeight* find(const std::string& gameName);

    std::vector<CrossPromotionWeight> _crossPromotionWeights;
    CrossPromotionConfig _crossPromotionConfig;
};

} // namespace nursery::com::zandle::utils::crosspromotion
