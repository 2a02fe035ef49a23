#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_scroll.h"
#include "kit/picker/scroll_item.h"

namespace hall {

class UiLayout;

/// The strip of pictures that the player chooses from. It is built from a pattern of sprite names, and reports taps,
/// items dragged out across the strip, and attempts on locked items. Items are numbered from 1; -1 is none.
///
/// Screens include the template "parts/picker", or "parts/picker_priced" for one with locks.
class ScrollView : public UiScroll, public PressListener {
public:
    enum class LockType { None, OddNumber, EvenNumber, AfterNumber, CustomerNumber };
    friend constexpr const char* EnumNames(LockType) { return "None OddNumber EvenNumber AfterNumber CustomerNumber"; }

    /// What the current press has turned out to be.
    enum class StateType { None, Click, Drag, Scroll };

    /// One rule that locks items. Of several that match an item, the last wins.
    struct LockBean {
        static void Describe(Schema<LockBean>& schema);
        bool Locks(int item) const;

        LockType lockType = LockType::None;
        SpritePtr lockSprite;
        /// The items that CustomerNumber locks.
        std::vector<int> lockNumbers;
        /// How many items AfterNumber leaves open.
        int lockIndex = 0;
    };

    static void Describe(Schema<ScrollView>& schema);

    bool canDrag = false;
    bool canScroll = true;
    bool canClick = true;
    /// A sprite's number takes the place of every "%" in this, or follows it when there is none.
    std::string texturesName;
    /// The sprite number of item 1.
    int startIndex = 0;
    int itemCount = 0;
    /// Every item is this large, with its picture fitted `itemInset` from the edges. Zero keeps the pictures' sizes.
    Vec2 itemSize;
    float itemInset = 0;
    bool hasBackground = false;
    SpritePtr defaultBackgrdound;
    /// An item's position inside its background.
    Vec2 offset;
    Vec2 lockOffset;
    /// Rows of a horizontal strip, columns of a vertical one.
    int rankCount = 1;
    std::vector<LockBean> lockBeans;

    /// (item, the item chosen before)
    Event<int, int> OnItemClicked;
    /// (item, the pointer's screen position, the item chosen before)
    Event<int, Vec2, int> OnItemBeginDrag;
    /// (item, which of `lockBeans` locked it, counted from 1)
    Event<int, int> OnTriggerLock;
    /// (this strip, the item chosen last)
    Event<ScrollView&, int> OnViewReset;

    /// Builds the strip in the next frame, showing or not. Call it once.
    void ManualInit();
    /// All items are there and the content has its size. A size that the screen gives it from now on stays.
    bool isInitDone() const { return isInitDone_; }

    /// Throws a `Fault` when there is no such item.
    ScrollItem& GetItem(int index) const;
    /// A press on a disabled item only scrolls.
    void SetItemEnabled(int index, bool isEnabled, bool withGrayChange);
    void SetAllItemsEnabled(bool isEnabled, bool withGrayChange);

    /// Before the strip is built, this only takes the item off the first rule that lists it.
    void UnLock(int index);
    void UnlockAll();

    /// Shows the far end and scrolls back in `time` seconds.
    /// Nothing can be chosen meanwhile; afterwards every item is enabled.
    void ScrollFromEnd(float time);
    bool isAutoScroll() const { return isAutoScroll_; }

    void ResetView();
    void SetScrollViewEnabled(bool isEnabled) { SetEnabled(isEnabled); }
    /// Only stores the values, for a build that is still to come.
    void ChangeItems(std::string textName, int index, int count);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void Wake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroyed() override;

private:
    Vec2 ScrollAxis() const { return horizontal ? Vec2{1, 0} : Vec2{0, 1}; }
    void ChooseLayout();
    void Build();
    void AddItem(int number);
    Vec2 MeasuredSize(const ScrollItem& item) const;
    void SizeContent();
    void PlaceIntro();

    int ItemAt(Vec2 screenPosition) const;
    void DecideGesture(const PointerEvent& event);
    /// Raises `OnTriggerLock` if the item under the press is locked.
    bool MeetsLock() const;

    std::vector<Ref<ScrollItem>> itemList_;
    Ref<UiLayout> layout_;
    bool prepared_ = false;
    bool isInitDone_ = false;

    bool isAutoScroll_ = false;
    float scrollSpeed_ = 0;
    /// Canvas units that the intro has still to go.
    float introLeft_ = 0;

    StateType currentState_ = StateType::None;
    int currentItem_ = -1;
    int lastItem_ = -1;
};

}  // namespace hall
