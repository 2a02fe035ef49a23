#include "screens/more_games/panel.h"

#include <numbers>

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_text.h"
#include "framework/hosting/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "kit/cues.h"
#include "screens/gate/parental_gate.h"
#include "screens/shared/open_web_page.h"
#include "screens/shared/widgets.h"

namespace hall {
namespace {

constexpr std::string_view kCellTemplate = "MoreImage/Prefab/cell";
constexpr std::string_view kFirstIcon = "MoreImage/logo/space";

// Cells go in pairs: one over the other in the wide grid, side by side in the tall one.
constexpr float kPairWidth = 480;
constexpr float kPairHeight = 400;
constexpr float kGridEnds = 200;
constexpr float kWideGridHeight = 819;
constexpr float kTallGridWidth = 984;
constexpr float kTallGridX = 25;
constexpr float kTallButtonScale = 1.4F;

constexpr float kSecondsPerLogo = 3;
constexpr float kFlipSeconds = 0.5F;
constexpr float kEdgeOn = std::numbers::pi_v<float> / 2;

}  // namespace

void moreController::Start() {
    Self().Get<UiImage>("btn_more").sprite = Service<Resources>().LoadSprite(kFirstIcon);
    Child("bg").Show();

    std::optional<Catalogue> catalogue = Catalogue::Cached();
    isloaded = catalogue.has_value();
    if (!isloaded) catalogue = Catalogue::BuiltIn();
    LayOut(static_cast<int>(catalogue->list.games.size()));
    for (const ListedGame& game : catalogue->list.games) AddCell(*catalogue, game);

    Self().Get<Button>("btn_more").onClick.Add(this, &moreController::IconClick);
    Self().Get<Button>("more/btn_quit").onClick.Add(this, &moreController::QuitClick);
}

void moreController::LayOut(int games) {
    const Screen& screen = Service<Screen>();
    const bool wide = screen.WindowWidth() > screen.WindowHeight();
    const int pairs = (games + 1) / 2;
    const float length = static_cast<float>(pairs) * (wide ? kPairWidth : kPairHeight) + kGridEnds;

    currentContent = Child(wide ? "more/Rect/Content_h" : "more/Rect/Content_v");
    UiRect& grid = RectOf(*currentContent);
    grid.SetSize(wide ? Vec2{length, kWideGridHeight} : Vec2{kTallGridWidth, length});
    grid.SetAnchoredPosition(wide ? Vec2{length / 2, 0} : Vec2{kTallGridX, -length / 2});

    auto& scroll = Self().Get<UiScroll>("more/Rect");
    scroll.content = currentContent;
    scroll.horizontal = wide;
    scroll.vertical = !wide;
    for (const char* part : {"btn_more", "more/btn_quit", "bg"}) Child(part).SetLocalScale(wide ? 1 : kTallButtonScale);
}

void moreController::AddCell(const Catalogue& catalogue, const ListedGame& game) {
    const TemplatePtr recipe = Service<Resources>().LoadTemplate(kCellTemplate);
    if (!recipe) throw Fault("there is no template ", kCellTemplate);
    Object& cell = recipe->Instantiate(currentContent.Get());
    cell.name = game.id;
    cell.Get<UiImage>("bg_game").sprite = catalogue.Background(game);
    cell.Get<UiImage>("bg_icon").sprite = allSprite.emplace_back(catalogue.Logo(game));

    const bool chinese = LanguageManager::instance().GetLanguageName().starts_with("Chinese");
    SetLabel(cell.Child("txt_info"), chinese ? game.chineseInfo : game.englishInfo);
    SetLabel(cell.Child("bg_download/txt_download"), chinese ? "下载" : "Download");
    for (UiText* label : cell.AllWithin<UiText>()) label->font = chinese ? "Font/ChineseSimplified" : "Font/English";

    cell.Get<Button>("btn_more").onClick.Add(this, [page = game.StorePage()] {
        OpenWebPage::instance().OpenPage(page);
    });
}

void moreController::Update() {
    if (TickOver(timer, kSecondsPerLogo) && !allSprite.empty()) FlipIcon();
}

void moreController::FlipIcon() {
    currentBgNum = (currentBgNum + 1) % static_cast<int>(allSprite.size());
    Object& icon = Child("btn_more");
    icon.Get<UiImage>().sprite = allSprite[currentBgNum];

    // A card that turns about its upright axis only looks narrower.
    const auto turn = [&icon](float angle) {
        const float scale = icon.LocalScale().y;
        icon.SetLocalScale({scale * std::cos(angle), scale});
    };
    tween::Value(icon, kEdgeOn, 0, kFlipSeconds, turn);
}

void moreController::IconClick() {
    Sounds().PlayUIButtonSound();
    if (!GameManager::Instance()->isChild) return ShowMore();
    parentalGate = ParentalGate::Open(CanvasOf(*this), {this, &moreController::OnParentAgree},
                                      {this, &moreController::OnParentNotAgree});
}

void moreController::OnParentAgree() {
    ShowMore();
    parentalGate->Close();
}

void moreController::OnParentNotAgree() { parentalGate->Close(); }

void moreController::ShowMore() {
    PluginManagerAD::Instance()->HideBanner();
    Child("more").Show();
}

void moreController::QuitClick() {
    Sounds().PlayUIButtonSound();
    backMore();
    PluginManagerAD::Instance()->ShowBanner();
}

void moreController::backMore() { Child("more").Hide(); }

}  // namespace hall
