#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "games/frame/mini_game_ui.h"
#include "harness/test_run.h"
#include "play/hand.h"
#include "play/monkey.h"

namespace hall::play {

enum class Style {
    Perfect,  ///< makes the order
    Wrong,    ///< picks wrong items where there are any, and misses the marks
    Monkey,   ///< makes the order, with mischief mixed into every step
};

/// Plays the game as a child would. It reads the scene to see where things are, and acts by pointer events alone.
///
/// A game's recipe makes one move with it, chosen from what the screen shows. The recipe is asked again and again
/// until the food is served, and keeps no memory, because the monkey may break off any move and change anything.
class Player {
public:
    Player(TestRun& run, Style style, uint64_t seed = 1);

    Hand hand;
    /// Called for the moments that are worth a screenshot, with a word for them.
    std::function<void(const std::string& moment)> onSight;
    /// Runs one frame of the game. Replace it to draw or measure every frame.
    std::function<void()> runFrame = [this] { run_.Step(); };

    // Getting about. These throw a `Fault` when they don't get there.

    /// From the splash, the start screen, the trucks or another counter, to the customer of an open truck.
    void GoToCounter(const std::string& food);
    /// From the counter into the kitchen.
    void TakeOrder();
    /// In the kitchen, until the final save.
    void Cook();
    /// In the kitchen, until the condition holds between two moves.
    void CookUntil(const std::function<bool()>& isDone);
    /// From the final save, through the result page and any gift, to the next customer.
    void CollectResult();
    /// Waits until a button of that name can be hit, and taps it. One in a list that scrolls is brought into view.
    void TapButton(const std::string& name);
    void TapButton(Ref<Object> button);
    /// Watches the advert card that is up to its end, and closes it.
    void SitThroughAdvert();

    // Looking.

    template <class GameUi>
    GameUi& Ui() const {
        return run_.UiRoot().Get<GameUi>();
    }
    Object& World(std::string_view path) const { return run_.WorldRoot().Child(path); }
    /// The object of the world is showing.
    bool Sees(std::string_view path) const { return World(path).IsActive(); }
    /// The list has come in and stands still.
    bool Sees(const ScrollView& list) const;
    bool CanSave() const;
    /// Whether it tries to hit the marks.
    bool IsCareful() const { return style_ != Style::Wrong; }
    /// Marks a moment in the middle of a move for a screenshot.
    void Look(const std::string& moment) const;

    // Choosing.

    /// The ordered item, or in the wrong style another of `first` to `last` if there is one.
    int Choose(const std::string& ordered, int first, int last);
    int Choose(const std::string& ordered, const ScrollView& list);
    /// Any item that is showing and not locked.
    int AnyOf(const ScrollView& list);

    // Moves.

    void TapItem(const ScrollView& list, int item);
    void DragItem(const ScrollView& list, int item, Vec2 to);
    void Pick(const ScrollView& list, const std::string& ordered) { TapItem(list, Choose(ordered, list)); }
    /// Picks the next ordered item, going by how many are chosen; with all of them chosen, saves.
    void PickNextOrSave(const ScrollView& list, const ItemList& ordered, const ItemList& chosen);
    /// For a list of extras, which shows Save once one is chosen: takes any, or saves.
    void PickAnyOrSave(const ScrollView& list);

    /// Taps Save, if it is there.
    void Save();
    /// Taps Save when the moment has come. In the wrong style, at a moment when it has not.
    void SaveWhen(const std::function<bool()>& isTime);
    void StopBar(const progressC& bar);
    /// Grabs a tool and swings it `reach` to either side of `middleX` until it is put away.
    void Swing(Object& tool, float middleX, float reach, float secondsPerSwing = 1.2F);

    int Frames() const { return frames_; }

private:
    /// Thrown through a move that can't go on: its screen is gone, or the monkey has lost patience.
    struct BrokenOff {};

    void Frame();
    void MakeMove();
    void AwaitScene(const std::string& scene);
    /// Scrolls the list of trucks down and back up, as a child looks at them all before choosing.
    void BrowseTrucks();
    Vec2 BringIntoView(const ScrollView& list, int item);

    TestRun& run_;
    Style style_;
    Random random_;
    std::optional<Monkey> monkey_;
    int frames_ = 0;

    bool inMove_ = false;
    Ref<Object> screenOfMove_;
    int patience_ = 0;
};

/// The object is showing, and a press on its middle would reach it.
bool CanHit(const Object& object);

}  // namespace hall::play
