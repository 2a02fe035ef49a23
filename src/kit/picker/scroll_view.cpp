// Building the strip, its locks and its intro. Gestures are in scroll_view_gestures.cpp.
#include "kit/picker/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace hall {
namespace {

// With number 3, "cake_%_x" splits into "cake_" and "_x" and gives "cake_3_x", while plain "cake"
// gives "cake3".
std::string SpriteName(const std::string& pattern, int number) {
    const std::vector<std::string> pieces = Split(pattern, '%');
    if (pieces.size() == 1) return Text(pattern, number);
    std::string name = pieces.front();
    for (size_t i = 1; i < pieces.size(); ++i) name += Text(number, pieces[i]);
    return name;
}

}  // namespace

void ScrollView::LockBean::Describe(Schema<LockBean>& schema) {
    schema.Field("lockType", &LockBean::lockType)
        .Field("lockSprite", &LockBean::lockSprite)
        .Field("lockNumbers", &LockBean::lockNumbers)
        .Field("lockIndex", &LockBean::lockIndex);
}

bool ScrollView::LockBean::Locks(int item) const {
    switch (lockType) {
        case LockType::OddNumber: return item % 2 == 1;
        case LockType::EvenNumber: return item % 2 == 0;
        // Items count from 1, so a `lockIndex` of 3 leaves items 1 to 3 open and locks from item 4
        // on.
        case LockType::AfterNumber: return item > lockIndex;
        case LockType::CustomerNumber: return std::ranges::find(lockNumbers, item) != lockNumbers.end();
        case LockType::None: break;
    }
    return false;
}

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Inherit<UiScroll>()
        .Field("canDrag", &ScrollView::canDrag)
        .Field("canScroll", &ScrollView::canScroll)
        .Field("canClick", &ScrollView::canClick)
        .Field("texturesName", &ScrollView::texturesName)
        .Field("startIndex", &ScrollView::startIndex)
        .Field("itemCount", &ScrollView::itemCount)
        .Field("itemSize", &ScrollView::itemSize)
        .Field("itemInset", &ScrollView::itemInset)
        .Field("hasBackground", &ScrollView::hasBackground)
        .Field("defaultBackgrdound", &ScrollView::defaultBackgrdound)
        .Field("offset", &ScrollView::offset)
        .Field("lockOffset", &ScrollView::lockOffset)
        .Field("rankCount", &ScrollView::rankCount)
        .Field("lockBeans", &ScrollView::lockBeans);
}

void ScrollView::Wake() {
    // `Build` may call this ahead of the engine, so the flag lets the body run only once.
    if (std::exchange(prepared_, true)) return;
    // Leaving here keeps `layout_` empty, and that makes `Build` do nothing later.
    if (horizontal && vertical) {
        LogError("请检查ScrollView的滚动方向，暂不支持横纵同时滚动");
        return;
    }
    UiScroll::Wake();
    RectOf(*viewport).SetPivot(FractionOf(Align::Centre));
    if (horizontal || vertical) {
        UiRect& rect = RectOf(*content);
        // The content stretches across the strip and is pinned at its start along it. Position
        // zero therefore shows item 1, which `Build` and `PlaceIntro` count on.
        rect.SetAnchors(horizontal ? Anchors{{0, 0}, {0, 1}} : Anchors{{0, 1}, {1, 1}});
        rect.SetPivot(FractionOf(horizontal ? Align::Left : Align::Top));
    }
    ChooseLayout();
}

void ScrollView::ChooseLayout() {
    if (rankCount > 1) {
        UiGrid& grid = content->Get<UiGrid>();
        grid.align = horizontal ? Align::Left : Align::Top;
        // Only the count across the strip is fixed; the zero leaves the other to follow from the
        // number of items.
        grid.rows = horizontal ? rankCount : 0;
        grid.columns = horizontal ? 0 : rankCount;
        layout_ = grid;
    } else if (rankCount == 1) {
        layout_ = horizontal ? Ref<UiLayout>(content->Get<UiRow>()) : Ref<UiLayout>(content->Get<UiColumn>());
        layout_->align = horizontal ? Align::Centre : Align::Top;
    }
}

// The delay leaves the caller the rest of this frame to fill in item count, names and lock rules,
// which `Build` reads.
void ScrollView::ManualInit() { CallLater("Build", 0, {this, &ScrollView::Build}); }

void ScrollView::Build() {
    Wake();  // A strip that starts hidden has not woken yet.
    // There is no layout when both directions are set or `rankCount` is below 1. A strip that is
    // already built is left as it is.
    if (itemCount <= 0 || !layout_ || isInitDone_) return;
    while (!content->Children().empty()) content->Children().back()->DestroyNow();
    for (int number = 1; number <= itemCount; ++number) AddItem(number);
    // Sized before the screen hears that it is ready, so that this never undoes a size of the screen's own.
    SizeContent();
    RectOf(*content).SetAnchoredPosition({});
    layout_->Arrange();
    isInitDone_ = true;
}

void ScrollView::AddItem(int number) {
    ScrollItem& item = ItemFactory().CreateItem();
    item.itemName = Text("Item_", number);
    // With a `startIndex` of 5, item 1 shows sprite 5 and item 3 shows sprite 7.
    item.spritePath = SpriteName(texturesName, startIndex + number - 1);
    item.content = content;
    if (hasBackground) {
        item.defaultBackground = defaultBackgrdound;
        item.ItemOffset = offset;
    }
    // The loop runs on after a match, so a later rule overwrites the sprite and number of an
    // earlier one.
    for (size_t rule = 0; rule < lockBeans.size(); ++rule) {
        if (!lockBeans[rule].Locks(number)) continue;
        item.isLocked = true;
        item.lockType = static_cast<int>(rule) + 1;
        item.lockSprite = lockBeans[rule].lockSprite;
        item.lockOffset = lockOffset;
    }
    // `SetUp` reads the fields filled in above, so it has to follow them.
    item.SetUp(itemSize, itemInset);
    itemList_.emplace_back(item);
}

// Whichever of background and picture is longer along the strip counts, and its size is returned
// whole, not mixed from both.
Vec2 ScrollView::MeasuredSize(const ScrollItem& item) const {
    const Vec2 background = item.Background() ? RectOf(*item.Background()).Size() : Vec2{};
    return Dot(background, ScrollAxis()) > Dot(item.Size(), ScrollAxis()) ? background : item.Size();
}

void ScrollView::SizeContent() {
    Vec2 total = layout_->margins.Total();
    if (rankCount == 1) {
        // Each item brings one spacing, and the surplus one is taken off after the loop. Three
        // items of 100 with spacing 10 and margins of 20 in total give 20 + 330 - 10 = 340.
        for (const Ref<ScrollItem>& item : itemList_) total += MeasuredSize(*item) + layout_->spacing;
        total -= layout_->spacing;
    } else {
        // All cells of a grid take the size of item 1, so pictures of differing sizes should not
        // rely on their own here.
        const Vec2 cell = content->Get<UiGrid>().cellSize = MeasuredSize(GetItem(1));
        // Rounds up, so that a last line that is only partly filled still gets room: 7 items in
        // ranks of 3 make (7 + 2) / 3 = 3 lines.
        const int lines = (itemCount + rankCount - 1) / rankCount;
        total += (cell + layout_->spacing) * static_cast<float>(lines);
        // A vertical grid keeps a gap below its last line.
        total.x -= layout_->spacing.x;
    }
    if (horizontal) {
        RectOf(*content).SetWidth(total.x);
    } else {
        RectOf(*content).SetHeight(total.y);
    }
}

ScrollItem& ScrollView::GetItem(int index) const {
    if (index < 1 || index > std::ssize(itemList_)) throw Fault(Self().Path(), " has no item ", index);
    return *itemList_[index - 1];
}

void ScrollView::SetItemEnabled(int index, bool isEnabled, bool withGrayChange) {
    ScrollItem& item = GetItem(index);
    item.controllEnabled = isEnabled;
    if (withGrayChange && isEnabled) item.ToColor();
    if (withGrayChange && !isEnabled) item.ToGray();
}

void ScrollView::SetAllItemsEnabled(bool isEnabled, bool withGrayChange) {
    for (int index = 1; index <= std::ssize(itemList_); ++index) SetItemEnabled(index, isEnabled, withGrayChange);
}

void ScrollView::UnLock(int index) {
    if (isInitDone_) {
        // The check spares items that are already open, and an index out of range throws in
        // `GetItem`.
        if (GetItem(index).isLocked) GetItem(index).Unlock();
        return;
    }
    for (LockBean& rule : lockBeans) {
        if (std::erase(rule.lockNumbers, index) > 0) return;
    }
}

void ScrollView::UnlockAll() {
    // Before the build the list is empty and this does nothing; the rules are then switched off
    // below, so that `AddItem` finds none that match.
    for (int index = 1; index <= std::ssize(itemList_); ++index) UnLock(index);
    if (isInitDone_) return;
    for (LockBean& rule : lockBeans) rule.lockType = LockType::None;
}

void ScrollView::ScrollFromEnd(float time) {
    if (!canScroll) {
        LogDebug("你已设置为不能滚动");
        return;
    }
    // The distance is what sticks out of the viewport: content of 900 in a viewport of 300 gives
    // 600, which a `time` of 2 turns into 300 a second. Content that fits gives 0, and the next
    // `Update` ends the intro.
    introLeft_ = std::max(0.0F, Dot(RectOf(*content).Size() - RectOf(*viewport).Size(), ScrollAxis()));
    // The lower bound keeps a `time` of zero from dividing by zero.
    scrollSpeed_ = introLeft_ / std::max(time, static_cast<float>(kTimeTolerance));
    isAutoScroll_ = true;
    // This blocks scrolling by hand, and also turns away a second call while the intro runs.
    canScroll = false;
    SetAllItemsEnabled(false, false);
    PlaceIntro();
}

void ScrollView::PlaceIntro() {
    // Movement left over from an earlier scroll would otherwise pull against the position set
    // here.
    StopMovement();
    if (horizontal) {
        // The content moves left to show its right end, but up to show its bottom end, hence the
        // opposite signs.
        RectOf(*content).SetAnchoredX(-introLeft_);
    } else {
        RectOf(*content).SetAnchoredY(introLeft_);
    }
}

void ScrollView::Update() {
    if (!isAutoScroll_) return;
    // Stopping at zero lands the strip exactly on its start, however long the last frame was.
    introLeft_ = std::max(0.0F, introLeft_ - FrameTime() * scrollSpeed_);
    PlaceIntro();
    if (introLeft_ > 0) return;
    SetAllItemsEnabled(true, false);
    isAutoScroll_ = false;
    canScroll = true;
}

void ScrollView::LateUpdate() {
    for (const Ref<ScrollItem>& item : itemList_) {
        // The item sits inside its background, so its own flag is read: hiding the background must
        // not count as hiding the item, or showing the item again could not bring the background
        // back.
        if (item && item->Background()) item->Background()->SetActive(item->Self().IsActiveSelf());
    }
    UiScroll::LateUpdate();
}

void ScrollView::ResetView() {
    // Listeners get the last choice before it is forgotten.
    OnViewReset(*this, lastItem_);
    lastItem_ = -1;
}

void ScrollView::ChangeItems(std::string textName, int index, int count) {
    texturesName = std::move(textName);
    startIndex = index;
    itemCount = count;
}

void ScrollView::OnDestroyed() {
    if (content) content->DestroyChildren();
    OnItemBeginDrag.Clear();
    OnTriggerLock.Clear();
    OnItemClicked.Clear();
}

}  // namespace hall
