#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hall {

/// What the offline stand-in shows in place of a full-screen advert: a friendly picture, a count-down and a close
/// button. It lies over everything, takes all input, and outlasts scene changes.
class AdvertCard : public Component {
public:
    static constexpr const char* kObjectName = "AdvertCard";
    static constexpr float kCountDownSeconds = 3;

    /// `picture` names a child of the card's "window". Null, after an error, when the template is missing.
    static AdvertCard* Open(const std::string& picture);
    static void Describe(Schema<AdvertCard>& schema) { schema.Handler("CloseBtnClick", &AdvertCard::CloseBtnClick); }

    /// With whether the count-down had run out.
    Event<bool> onClosed;

    bool IsWatched() const;

private:
    void Wake() override;
    void Update() override;
    void CloseBtnClick();

    float shownFor_ = 0;
};

}  // namespace hall
