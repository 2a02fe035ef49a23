/*
 * Builds a picker item and switches its look. `SetUp` nests the item inside its background, or
 * straight under the content when there is none, then adds picture and lock; the other calls
 * change what it made, so they come after it.
 */
#include "kit/picker/scroll_item.h"

#include "kit/pictures.h"

namespace hall {
namespace {

constexpr std::string_view kSaturation = "_Gray";

Object& AddPicture(std::string name, Object& parent, SpritePtr sprite) {
    Object& object = Object::Create(std::move(name), &parent);
    object.Add<UiImage>().sprite = std::move(sprite);
    return object;
}

}  // namespace

Material& ItemImage::ModifiedMaterial() {
    // Made on first use and then kept, so greying one item leaves the others in colour.
    if (!material) material = std::make_shared<Material>(Shader::Gray);
    return *material;
}

void ScrollItem::SetUp(Vec2 size, float inset) {
    if (defaultBackground) background_ = AddPicture("itembg", *content, defaultBackground);
    Self().name = itemName;
    Self().SetParent(background_ ? background_.Get() : content.Get(), Object::Keep::Local);

    ItemImage& picture = Self().Add<ItemImage>();
    picture.sprite = Art(spritePath);
    picture.keepAspect = true;
    picture.inset = inset;
    ToColor();
    // Without a sprite there is nothing to fit, so the given size is ignored.
    RectOf(*this).SetSize(picture.sprite && size != Vec2{} ? size : picture.NativeSize());
    RectOf(*this).SetAnchoredPosition(ItemOffset);

    if (isLocked) RectOf(AddPicture("lock", Self(), lockSprite)).SetAnchoredPosition(lockOffset);
    isInitDone = true;
}

void ScrollItem::ToGray() {
    LogDebug("ToGray");
    Self().Get<ItemImage>().ModifiedMaterial().SetFloat(kSaturation, 0);
}

void ScrollItem::ToColor() { Self().Get<ItemImage>().ModifiedMaterial().SetFloat(kSaturation, 1); }

void ScrollItem::Unlock() {
    Object* lock = Self().Find("lock");
    // The lock object is found by name, so a second call finds none.
    if (!lock) return;
    isLocked = false;
    lock->Destroy();
}

void ScrollItem::ChangeBackground(const std::string& path) {
    // Only an item set up with a default background has one to change.
    if (!background_) return;
    background_->Get<UiImage>().sprite = path.empty() ? defaultBackground : Art(path);
}

}  // namespace hall
