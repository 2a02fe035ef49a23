/*
 * Gives a shaker its picture and candy count; a decoration outside 1 to 10 makes `at` throw.
 */
#include "games/frame/sprinkles.h"

#include "kit/pictures.h"
#include "kit/shaker/shaker.h"

namespace hall {

void FillShaker(Object& shaker, std::string_view family, int decoration) {
    SetPicture(shaker, family, decoration);
    shaker.Get<Shaker>().SetCandyCount(decorCandyNum.at(decoration));
    shaker.Show();
}

}  // namespace hall
