#pragma once

// All fourteen dishes.
#include "feeding/eat/dishes/cake.h"
#include "feeding/eat/dishes/drinks.h"
#include "feeding/eat/dishes/fruit_plate.h"
#include "feeding/eat/dishes/hand_foods.h"
#include "feeding/eat/dishes/spoon_foods.h"
