/*
 * Turns a level number into one food's order. Each getter takes the level's record from its own
 * table and copies the members into a struct by key, as single texts or as lists split at commas.
 * A missing level or member throws before the struct is returned, so a caller never receives a
 * half-filled order. The quoted names are the keys of the data, so a change to one has to be made
 * on both sides.
 */
#include "framework/levels/food_data.h"

namespace hall {

cakeInfo FoodData::GetCakeInfo(const std::string& clevel) const {
    const LevelRecord level = cakejd.Level(clevel);
    // The initialisers must follow the order in which `cakeInfo` declares its fields, as C++
    // demands. They also run in that order, so the fault names the first member that fails.
    return {.cakecup = level.Item("cake_cup"),
            .cakeflavor = level.Item("cake_flavor"),
            .cream = level.Item("cake_cream"),
            .decors = level.List("cake_decor"),
            .cakeReward = level.Item("cake_reward")};
}

donutsInfo FoodData::GetDonutsInfo(const std::string& clevel) const {
    const LevelRecord level = donutsjd.Level(clevel);
    // Fields and keys are not always spelled alike: `donutsice` comes from "donuts_icing" and
    // `donutglaze` from "donuts_glaze".
    return {.donutsshape = level.Item("donuts_shape"),
            .donutglaze = level.Item("donuts_glaze"),
            .donutsice = level.Item("donuts_icing"),
            .decors = level.List("donuts_decor"),
            .donutsreward = level.Item("donuts_reward")};
}

juiceInfo FoodData::GetJuiceInfo(const std::string& clevel) const {
    const LevelRecord level = juicejd.Level(clevel);
    // The juice order alone carries a colour, and a "juicecolor" without three numbers fails the
    // whole order.
    return {.fruit = level.List("fruit"),
            .decor = level.Item("decor"),
            .ice = level.Item("ice"),
            .reward = level.Item("reward"),
            .juicecolor = level.Colour("juicecolor")};
}

popsicleInfo FoodData::GetpopsicleInfo(const std::string& clevel) const {
    const LevelRecord level = popsiclejd.Level(clevel);
    return {.shape = level.Item("shape"),
            .flavor = level.List("flavor"),
            .decor = level.List("decor"),
            .reward = level.Item("reward")};
}

pizzaInfo FoodData::GetPizzaInfo(const std::string& clevel) const {
    const LevelRecord level = pizzajd.Level(clevel);
    // The number of cuts stays text here, so whoever counts with it has to convert it.
    return {.decor = level.List("decor"), .cutLines = level.Item("cutline"), .reward = level.Item("reward")};
}

bubbleInfo FoodData::GetbubbleInfo(const std::string& clevel) const {
    const LevelRecord level = bubblejd.Level(clevel);
    return {.ingre = level.List("ingre"),
            .sauce = level.Item("sauce"),
            .tea = level.Item("tea"),
            .decor = level.Item("decor"),
            .reward = level.Item("reward")};
}

hotdogInfo FoodData::GethotdogInfo(const std::string& clevel) const {
    const LevelRecord level = hotdogjd.Level(clevel);
    // Hot dogs and coffee list their sauces. The bubble, burger and taco orders read a single one,
    // where "1,2" would stay one text.
    return {.sausage = level.Item("sausage"),
            .sauce = level.List("sauce"),
            .ingre = level.List("ingre"),
            .reward = level.Item("reward")};
}

burgerInfo FoodData::GetburgerInfo(const std::string& clevel) const {
    const LevelRecord level = burgerjd.Level(clevel);
    return {.meat = level.Item("meat"),
            .ingre = level.List("ingre"),
            .sauce = level.Item("sauce"),
            .reward = level.Item("reward")};
}

iceInfo FoodData::GeticeInfo(const std::string& clevel) const {
    const LevelRecord level = icejd.Level(clevel);
    // Cream is a list here, but a single item for cake, milk and coffee.
    return {.cup = level.Item("cup"),
            .cream = level.List("cream"),
            .topping = level.Item("topping"),
            .reward = level.Item("reward")};
}

milkInfo FoodData::GetmilkInfo(const std::string& clevel) const {
    const LevelRecord level = milkjd.Level(clevel);
    return {.ingre = level.List("ingre"),
            .cream = level.Item("cream"),
            .decor = level.List("decor"),
            .reward = level.Item("reward")};
}

tacoInfo FoodData::GettacoInfo(const std::string& clevel) const {
    const LevelRecord level = tacojd.Level(clevel);
    return {.meat = level.Item("meat"),
            .sauce = level.Item("sauce"),
            .ingre = level.List("ingre"),
            .reward = level.Item("reward")};
}

coffeeInfo FoodData::GetCoffeeInfo(const std::string& clevel) const {
    const LevelRecord level = coffeejd.Level(clevel);
    // `Item` accepts an empty text but not an absent member, so a coffee without ice still needs
    // its "ice" key.
    return {.kind = level.Item("kind"),
            .sauce = level.List("sauce"),
            .icecream = level.Item("icecream"),
            .cream = level.Item("cream"),
            .ice = level.Item("ice"),
            .reward = level.Item("reward")};
}

}  // namespace hall
