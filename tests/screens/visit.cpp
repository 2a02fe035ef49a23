#include "screens/visit.h"

#include "engine/ui/ui_image.h"
#include "framework/platform/stand_in/advert_card.h"
#include "framework/resources/resoureces_searcher.h"

namespace hall {
namespace {

constexpr float kSettleSeconds = 0.4F;

Object& AdvertPart(const char* path) { return TheOne<AdvertCard>().Child(path); }

}  // namespace

int Visit::FilledStars(const std::string& path) {
    int filled = 0;
    for (int star = 1; star <= 3; ++star) filled += At(Text(path, "/star", star, "/fill")).Get<UiImage>().color.a == 1;
    return filled;
}

bool Visit::Heard(const std::string& effect) const {
    return std::ranges::count(sounds.played, "Sound/Effect/" + effect) > 0;
}

void Visit::ExpectAllWordsFit() {
    for (UiText* label : UiRoot().AllWithin<UiText>()) {
        EXPECT_TRUE(label->Fits() && label->HasAllGlyphs()) << label->Self().Path() << ": " << label->text;
    }
}

void Visit::Touch(const std::string& path) {
    ASSERT_TRUE(AdvanceUntil([&] { return Shows(path); })) << path << " never shows";
    Touch(At(path));
}

void Visit::Touch(const Object& object) {
    Step();
    Tap(object);
    Advance(kSettleSeconds);
}

void Visit::WatchAdvert() {
    Advance(AdvertCard::kCountDownSeconds + kSettleSeconds);
    SkipAdvert();
}

void Visit::SkipAdvert() { Touch(AdvertPart("card/close")); }

void Visit::ReturnWithOrder(float stars, int coins, const std::string& reward) {
    StartServices();
    GameData& data = GameData::Instance();
    data.gameType = "cake";
    data.currentlevel = data.GetGameLevel();
    data.starNum = stars;
    data.coinNum = coins;
    data.rewardFood = reward;
    data.foodSprite = ResourecesSearcher::Instance().GetSprite("cake");
    data.designScale = 1;
    data.gameComplete = true;
    Enter("demandscene");
}

bool Visit::AwaitCustomer() {
    return AdvanceUntil([&] { return WorldRoot().Child("cPeople/demand").IsActive(); }, 6);
}

ParentalGate* Gate() { return Service<Scene>().Find<ParentalGate>(); }

void Type(Visit& run, std::string_view keys) {
    for (const char key : keys) {
        ASSERT_NE(Gate(), nullptr);
        const std::string name = key == '<' ? "delete" : key == '=' ? "check" : key == 'x' ? "quit" : Text(key);
        run.Touch(Gate()->Child("number/btn_" + name));
    }
}

}  // namespace hall
