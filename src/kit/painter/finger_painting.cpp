#include "kit/painter/finger_painting.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace hall {

void ScribblePeopleTest::Describe(Schema<ScribblePeopleTest>& schema) {
    schema.Field("eyeshadow", &ScribblePeopleTest::eyeshadow).Field("drawoffset", &ScribblePeopleTest::drawoffset);
}

void ScribblePeopleTest::Init(Vec2 tempoffset) {
    if (eyeshadow) eyeshadow->Init();
    drawoffset = tempoffset;
    SetEnabled(false);
}

void ScribblePeopleTest::Update() {
    if (!eyeshadow) return;
    const Input& input = Service<Input>();
    if (input.Held()) eyeshadow->Drawing(input.Position() + drawoffset);
    if (input.Released()) eyeshadow->EndDraw();
}

// The screen may disable us on the very release that we would have seen. The next stroke must not join on to this one.
void ScribblePeopleTest::OnDisabled() {
    if (eyeshadow) eyeshadow->EndDraw();
}

}  // namespace hall
