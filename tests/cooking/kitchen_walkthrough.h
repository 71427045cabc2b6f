#pragma once

#include "feeding/table_walkthrough.h"

namespace nursery {

/// Cooks the recipes by touch, each from its first step until its finish button is there.
class KitchenWalkthrough : public TableWalkthrough {
public:
    void makeMilk();
    void makePorridge();
    void makeCereal();
    void makePizza();
    void makeHamburger();
    void makeToast();

protected:
    /// Taps a prop once it is offered, checks its sound, and takes pictures before and `midway` seconds after.
    void step(const std::string& prop, const std::string& sound, float midway);
    void chooseIngredient(const std::string& id);
    void stir();
    void picture(const std::string& name);

private:
    int pictures_ = 0;
};

} // namespace nursery
