#pragma once

#include "engine/scene/schema.h"

namespace hall {

/// An unseen sheet over the whole canvas that swallows every touch for a while, and then removes itself.
class LockPage : public Component {
public:
    static void Describe(Schema<LockPage>& schema) { schema.Field("waitTime", &LockPage::waitTime); }

    float waitTime = 3;    ///< Read on the first frame.
    Action<> LockDestroy;  ///< The removal.

private:
    void Wake() override;
    void Start() override;
};

}  // namespace hall
