/*
 * Runs an icon that flips through the games' logos and the panel of cells that it opens. Start
 * takes the cached list if it can be read, and ShowCached then waits for its pictures; without
 * such a list, or when a picture is of no use, ShowBuiltIn fills the panel. Both call LayOut
 * before AddCell, which puts its cells into the grid that LayOut chose. AddCell also collects the
 * logos that Update flips through. A tap on the icon opens the panel at once or, in child mode,
 * after the parental gate.
 */
#include "screens/more_games/panel.h"

#include <numbers>

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/system/files.h"
#include "engine/system/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_text.h"
#include "framework/build_settings.h"
#include "framework/hosting/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "kit/cues.h"
#include "screens/gate/parental_gate.h"
#include "screens/shared/open_web_page.h"
#include "screens/shared/widgets.h"

namespace hall {
namespace {

constexpr std::string_view kBuiltInList = "MoreImage/more_googleplay";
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
// A quarter turn in radians: the cosine is zero there, so the icon has no width.
constexpr float kEdgeOn = std::numbers::pi_v<float> / 2;

}  // namespace

void moreController::Start() {
    Self().Get<UiImage>("btn_more").sprite = Service<Resources>().LoadSprite(kFirstIcon);
    Child("bg").Show();
    // Set before any cell is made, because AddCell builds each button's finished address from it.
    GooglePlayURL = BuildSettings::Instance().appStore + "/store/apps/details?id=";

    if (std::optional<GameList> list = ReadCachedList()) {
        StartRoutine(ShowCached(std::move(*list)));
    } else {
        ShowBuiltIn();
    }

    Self().Get<Button>("btn_more").onClick.Add(this, &moreController::IconClick);
    Self().Get<Button>("more/btn_quit").onClick.Add(this, &moreController::QuitClick);
}

std::optional<GameList> moreController::ReadCachedList() {
    const std::string file = Text(DataFolder(), localTxTpath);
    if (DataFolder().empty() || !PathExists(file)) return std::nullopt;
    jsonStr = ReadFile(file, kMostListBytes).value_or("");
    try {
        return GameList::Parse(jsonStr);
    } catch (const Fault& fault) {
        ForgetCache(Text(file, ": ", fault.what()));
        return std::nullopt;
    }
}

Routine moreController::ShowCached(GameList list) {
    // Read before the first wait, so that a version stored while the pictures are being decoded
    // shows up as a difference later.
    const std::string version = Settings().GetString(kCachedVersionKey);
    // A long list of large pictures takes a while to decode: the worker does it, and the screen goes on meanwhile.
    struct Pictures {
        Errand<SpritePtr> logo;
        Errand<SpritePtr> background;
    };
    std::vector<Pictures> pictures;
    for (const ListedGame& game : list.games) {
        // All the errands are started before the first one is waited for; waiting in this loop
        // would hold back the next game's pictures until this one's were done.
        pictures.push_back({LoadLogoFromLocal(game.id), LoadBgFromLocal(game.id)});
    }
    for (const Pictures& game : pictures) {
        while (!game.logo.IsDone() || !game.background.IsDone()) co_await NextFrame();
    }

    for (size_t i = 0; i < pictures.size(); ++i) {
        // Every picture is checked before the first cell is made, so ShowBuiltIn never adds its
        // cells to a half-filled grid.
        if (!pictures[i].logo.Result() || !pictures[i].background.Result()) {
            // A new version that was stored meanwhile took the pictures of games that it doesn't list: then the
            // cache is whole, and only this panel is behind.
            if (Settings().GetString(kCachedVersionKey) == version) {
                ForgetCache(Text("a picture of ", list.games[i].id, " is missing or is of no use"));
            }
            ShowBuiltIn();
            co_return;
        }
    }
    isloaded = true;
    LayOut(static_cast<int>(list.games.size()));
    for (size_t i = 0; i < pictures.size(); ++i) {
        AddCell(list.games[i], pictures[i].logo.Result(), pictures[i].background.Result());
    }
}

void moreController::ShowBuiltIn() {
    Resources& resources = Service<Resources>();
    // A missing resource counts as an empty array, which lays out a grid without cells.
    jsonStr = resources.Read(kBuiltInList).value_or("[]");
    GameList list;
    Guarded([&] { list = GameList::Parse(jsonStr); });
    LayOut(static_cast<int>(list.games.size()));
    for (const ListedGame& game : list.games) {
        const auto picture = [&](const std::string& folder) {
            // Both folder members end in a slash, so the id is simply appended: "MoreImage/logo/"
            // and "a" give "MoreImage/logo/a". If there is no such picture, the cell is still
            // added, with a null sprite.
            SpritePtr sprite = resources.LoadSprite(folder + game.id);
            if (!sprite) LogWarning("More games: there is no built-in picture ", folder, game.id);
            return sprite;
        };
        AddCell(game, picture(logoPath), picture(bgPath));
    }
}

Errand<SpritePtr> moreController::LoadBgFromLocal(const std::string& id) const {
    return LoadCachedPicture(bgPath, id, kKeptBackground);
}

Errand<SpritePtr> moreController::LoadLogoFromLocal(const std::string& id) const {
    return LoadCachedPicture(logoPath, id, kKeptLogo);
}

void moreController::LayOut(int games) {
    const Screen& screen = Service<Screen>();
    const bool wide = screen.WindowWidth() > screen.WindowHeight();
    // Rounded up so that an odd game gets a pair of its own: 5 games make 3 pairs, which is 3 *
    // 480 + 200 = 1640 long in the wide grid and 3 * 400 + 200 = 1400 in the tall one.
    const int pairs = (games + 1) / 2;
    const float length = static_cast<float>(pairs) * (wide ? kPairWidth : kPairHeight) + kGridEnds;

    currentContent = Child(wide ? "more/Rect/Content_h" : "more/Rect/Content_v");
    UiRect& grid = RectOf(*currentContent);
    grid.SetSize(wide ? Vec2{length, kWideGridHeight} : Vec2{kTallGridWidth, length});
    // The offset is half the length, to the right or downwards: 820 for a wide grid of 1640, -700
    // for a tall one of 1400. It has to change with the length, or a grid placed by its middle
    // would begin elsewhere for each number of games.
    grid.SetAnchoredPosition(wide ? Vec2{length / 2, 0} : Vec2{kTallGridX, -length / 2});

    auto& scroll = Self().Get<UiScroll>("more/Rect");
    scroll.content = currentContent;
    // Scrolling is allowed only along the side that grows with the number of games.
    scroll.horizontal = wide;
    scroll.vertical = !wide;
    for (const char* part : {"btn_more", "more/btn_quit", "bg"}) Child(part).SetLocalScale(wide ? 1 : kTallButtonScale);
}

void moreController::AddCell(const ListedGame& game, SpritePtr logo, SpritePtr background) {
    const TemplatePtr recipe = Service<Resources>().LoadTemplate(PrefabPath);
    if (!recipe) throw Fault("there is no template ", PrefabPath);
    Object& cell = recipe->Instantiate(currentContent.Get());
    cell.name = game.id;
    cell.Get<UiImage>("bg_game").sprite = std::move(background);
    // The cell and the flipping icon share one sprite: emplace_back returns the element just
    // added, and the cell takes a copy of that pointer. The order of allSprite is therefore the
    // order in which cells are added.
    cell.Get<UiImage>("bg_icon").sprite = allSprite.emplace_back(std::move(logo));

    // Only the beginning of the name counts, so every variant of Chinese gets the Chinese texts
    // and font, and any other language gets the English ones.
    const bool chinese = LanguageManager::instance().GetLanguageName().starts_with("Chinese");
    SetLabel(cell.Child("txt_info"), chinese ? game.chineseInfo : game.englishInfo);
    SetLabel(cell.Child("bg_download/txt_download"), chinese ? "下载" : "Download");
    for (UiText* label : cell.AllWithin<UiText>()) label->font = chinese ? "Font/ChineseSimplified" : "Font/English";

    // The address is captured by value, because the list that game refers to is gone by the time
    // the button is pressed.
    cell.Get<Button>("btn_more").onClick.Add(this, [page = game.StorePage(GooglePlayURL)] {
        OpenWebPage::instance().OpenPage(page);
    });
}

void moreController::Update() {
    // TickOver stands first so that the timer is also run while there are no logos yet.
    if (TickOver(timer, kSecondsPerLogo) && !allSprite.empty()) FlipIcon();
}

void moreController::FlipIcon() {
    // Needs at least one logo, which Update makes sure of, as a remainder by zero is undefined.
    // The index moves before it is used: with 3 logos the icon shows 1, 2, 0, 1 and so on, and a
    // single logo stays at 0.
    currentBgNum = (currentBgNum + 1) % static_cast<int>(allSprite.size());
    Object& icon = Child("btn_more");
    icon.Get<UiImage>().sprite = allSprite[currentBgNum];

    // A card that turns about its upright axis only looks narrower.
    const auto turn = [&icon](float angle) {
        // The full size is read from the height, which the turn leaves alone. The width is
        // rewritten at each step and would stay zero once it got there. At a scale of 1.4, a turn
        // of 60 degrees gives a width of 0.7.
        const float scale = icon.LocalScale().y;
        icon.SetLocalScale({scale * std::cos(angle), scale});
    };
    // The sprite was changed just before, so the new logo opens from edge-on to full width.
    tween::Value(icon, kEdgeOn, 0, kFlipSeconds, turn);
}

void moreController::IconClick() {
    Sounds().PlayUIButtonSound();
    if (!GameManager::Instance()->isChild) return ShowMore();
    // Kept in a member because both answers need it to close the gate.
    parentalGate = ParentalGate::Open(CanvasOf(*this), {this, &moreController::OnParentAgree},
                                      {this, &moreController::OnParentNotAgree});
}

void moreController::OnParentAgree() {
    ShowMore();
    parentalGate->Close();
}

void moreController::OnParentNotAgree() { parentalGate->Close(); }

void moreController::ShowMore() {
    // QuitClick brings the banner back; backMore by itself only hides the panel.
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
