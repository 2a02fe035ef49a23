#pragma once

#include <gmock/gmock.h>

#include "engine/system/settings_store.h"
#include "engine/ui/ui_text.h"
#include "framework/progress/game_data.h"
#include "harness/test_run.h"
#include "screens/gate/parental_gate.h"

namespace hall {

constexpr const char* kAllLanguages[] = {"English",           "German", "French",  "Spanish", "Portuguese",
                                         "Italian",           "Dutch",  "Russian", "Korean",  "ChineseSimplified",
                                         "ChineseTraditional"};

/// A run of the game as a visitor sees it: things are found by their path below the screen's UI root, and only what
/// shows can be tapped. Anything logged as a warning fails the test.
class Visit : public TestRun {
public:
    using TestRun::TestRun;
    ~Visit() { EXPECT_THAT(log.warnings, testing::IsEmpty()); }

    Object& At(const std::string& path) { return UiRoot().Child(path); }
    bool Shows(const std::string& path) {
        const Object* object = UiRoot().Find(path);
        return object && object->IsActive();
    }
    std::string Reads(const std::string& path) { return At(path).Get<UiText>().text; }
    /// How many of the three stars below a path are filled.
    int FilledStars(const std::string& path);
    bool Heard(const std::string& effect) const;
    void ExpectAllWordsFit();

    /// Waits for the thing to show, taps it, and lets whatever that opens come to rest.
    void Touch(const std::string& path);
    void Touch(const Object& object);

    /// Sits through the advert that is up, or closes it early.
    void WatchAdvert();
    void SkipAdvert();

    /// Comes to the cupcake counter as the kitchen leaves things after an order of the current level.
    void ReturnWithOrder(float stars, int coins, const std::string& reward = "");
    /// Waits for the thought bubble of the next customer.
    [[nodiscard]] bool AwaitCustomer();
};

/// The parental gate that is up, or null.
ParentalGate* Gate();
/// Presses the gate's keys: digits, '<' for delete, '=' for check and 'x' for quit.
void Type(Visit& run, std::string_view keys);

}  // namespace hall
