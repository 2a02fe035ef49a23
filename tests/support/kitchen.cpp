#include "support/kitchen.h"

#include <set>

#include "engine/assets/resources.h"
#include "kit/pictures.h"

namespace hall {
namespace {

using testing::IsEmpty;

std::vector<int> ItemsOf(const Json& record, const LevelPart& part) {
    std::vector<int> items;
    const std::string written = record[part.member].AsText();
    if (written.empty() && part.optional) return items;
    for (const std::string& item : Split(written, ',')) items.push_back(ParseInt(item).value_or(-1));
    EXPECT_LE(items.size(), part.most) << part.member;
    EXPECT_EQ(std::ranges::adjacent_find(items, std::greater_equal()), items.end()) << part.member << " must ascend";
    EXPECT_GE(items.front(), part.first) << part.member;
    EXPECT_LE(items.back(), part.last) << part.member;
    return items;
}

}  // namespace

Kitchen::Kitchen(const std::string& food, int level, const TestOptions& options) : run(options) {
    data.currentlevel = level;
    run.Enter(food);
}

void Kitchen::CookUntilStep(const std::string& step) {
    player.CookUntil([&] { return player.Ui<MiniGameUi>().currentStep == step; });
}

void Kitchen::Save() {
    EXPECT_TRUE(player.CanSave());
    player.Save();
}

void ExpectPerfectLevels(const std::string& food, const std::function<Pay(const std::string&)>& pay) {
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(Text(food, " level ", level));
        const play::Outcome outcome = play::Play({.food = food, .level = level});
        const TestRun run;
        const Pay expected = pay(Text(level));
        EXPECT_TRUE(outcome.finished);
        EXPECT_THAT(outcome.warnings, IsEmpty());
        EXPECT_NEAR(outcome.stars, expected.stars, 0.0001);
        EXPECT_EQ(outcome.coins, expected.coins);
    }
}

void ExpectForgiving(const std::string& food) {
    for (const play::Style style : {play::Style::Wrong, play::Style::Monkey}) {
        for (const int level : {1, 14, 27, 40}) {
            SCOPED_TRACE(Text(food, " level ", level, ", ", play::NameOf(style)));
            const play::Outcome outcome = play::Play({.food = food, .level = level, .style = style});
            EXPECT_TRUE(outcome.finished);
            EXPECT_THAT(outcome.warnings, IsEmpty());
            if (style == play::Style::Wrong) {
                EXPECT_LT(outcome.stars, 3);
            }
        }
    }
}

void ExpectSoundLevels(const std::string& food, const std::vector<LevelPart>& parts, const std::string& rewardMember) {
    TestRun run;
    run.EnterEmpty("demandscene");
    const Json table = Json::Parse(Service<Resources>().Read("Language/" + food + "info").value())[food + "Info"];
    EXPECT_EQ(table.Size(), size_t{kLevelCount});

    std::set<std::vector<std::vector<int>>> orders;
    std::set<std::string> asked;
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(Text(food, " level ", level));
        const Json record = table[Text(food, "_lv", level)];
        std::vector<std::vector<int>> order;
        std::vector<std::string> novelties;
        for (const LevelPart& part : parts) {
            for (const int item : order.emplace_back(ItemsOf(record, part))) {
                const std::string name = Text(part.family, item);
                if (!part.family.empty() && asked.insert(name).second) novelties.push_back(name);
            }
        }
        EXPECT_TRUE(orders.insert(order).second) << "repeats an earlier order";

        const std::string reward = record[rewardMember].AsText();
        if (reward.empty()) {
            EXPECT_TRUE(level == 1 || novelties.empty()) << "brings a new item but no reward";
        } else {
            EXPECT_THAT(novelties, testing::Contains(reward));
            EXPECT_TRUE(Art(reward, "_b"));
        }
    }
    for (const LevelPart& part : parts) {
        for (int item = part.first; item <= part.last && !part.family.empty(); ++item) {
            EXPECT_THAT(asked, testing::Contains(Text(part.family, item)));
        }
    }
}

}  // namespace hall
