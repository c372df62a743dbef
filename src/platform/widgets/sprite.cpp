#include "platform/widgets/sprite.h"

#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/widgets/brush.h"
#include "platform/widgets/sprite_art.h"

namespace qm {

void Sprite::describe(Type<Sprite>& type) {
    type.field("sprite", &Sprite::name).inherit<Widget>().field("fill", &Sprite::fill).field("amount", &Sprite::amount);
}

void Sprite::setSpriteName(std::string spriteName) {
    // An empty name is accepted silently and clears the sprite; an unknown one is logged but still
    // stored.
    if (!spriteName.empty() && !SpriteArt::find(spriteName)) {
        logError("{}: unknown sprite '{}'", object().path(), spriteName);
    }
    name = std::move(spriteName);
}

Vec2 Sprite::naturalSize() const {
    const SpriteArt* art = SpriteArt::find(name);
    return art ? art->size() : Vec2(0);
}

void Sprite::draw(Brush& brush) {
    const SpriteArt* art = SpriteArt::find(name);
    if (!art || amount <= 0) return;
    const Rect area = localRect();
    if (fill == Fill::radial) return brush.sector(*art, area, amount, color());

    Rect shown = area;
    (fill == Fill::vertical ? shown.height : shown.width) *= amount;
    // A width of 200 at 0.25 leaves the left 50. `bar` fits the whole sprite into those 50, while
    // the others lay it out over all 200 and show only that part.
    brush.sprite(*art, fill == Fill::bar ? shown : area, shown, color());
}

void TextureView::describe(Type<TextureView>& type) {
    type.field("sprite", &TextureView::standIn).inherit<Widget>().field("keepAspect", &TextureView::keepAspect);
}

void TextureView::draw(Brush& brush) {
    Rect area = localRect();
    if (!shown) {
        if (const SpriteArt* art = SpriteArt::find(standIn)) brush.sprite(*art, area, area, color());
        return;
    }
    if (keepAspect) {
        const Vec2 pixels = glm::max(Vec2(shown->width(), shown->height()), 1.0f);
        // The smaller ratio makes both sides fit: 400 by 200 pixels in a 100 by 100 area take
        // min(0.25, 0.5) and become 100 by 50, centred.
        const Vec2 fitted = pixels * std::min(area.width / pixels.x, area.height / pixels.y);
        area = {area.center().x - fitted.x / 2, area.center().y - fitted.y / 2, fitted.x, fitted.y};
    }
    brush.picture(shown, area, color());
}

void readSpriteArtAhead(Object& root) {
    for (const Ref<Sprite>& sprite : root.getAllInChildren<Sprite>(Inactive::Include)) {
        if (const SpriteArt* art = SpriteArt::find(sprite->spriteName())) art->readAhead();
    }
}

}  // namespace qm
