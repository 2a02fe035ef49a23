/*
 * Turns the `<sprite>` elements of drawing files into `Drawing` values. The constructor loads the
 * style sheet and shared parts once; `Read` then opens the given files against them. For a sprite,
 * `ReadSprite` checks the name, collects the layers, settles the canvas and hands the layers to
 * one `MarkupWriter`. The first problem found ends the reading with a `ContentError` that says
 * where it is.
 */
#include "pack/art_library.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "pack/content_error.h"
#include "pack/markup_writer.h"

namespace hall::pack {
namespace {

constexpr int kLargestSide = 2040;

// Comments go before `ClassesOf` runs, or a dot inside one would count as the start of a class
// name. A comment that is not closed takes the rest of the text with it.
std::string WithoutComments(std::string css) {
    for (auto open = css.find("/*"); open != std::string::npos; open = css.find("/*", open)) {
        const auto close = css.find("*/", open);
        css.erase(open, close == std::string::npos ? close : close + 2 - open);
    }
    return css;
}

std::set<std::string> ClassesOf(const std::string& css) {
    std::set<std::string> classes;
    for (auto dot = css.find('.'); dot != std::string::npos; dot = css.find('.', dot + 1)) {
        // The name ends at the first of these characters or at the end of the text: ".gold:hover"
        // gives "gold".
        classes.insert(css.substr(dot + 1, css.find_first_of(" \t\n.,:;>{}", dot + 1) - dot - 1));
    }
    return classes;
}

/// The numbers of an attribute, or none when the sprite does not have it.
std::vector<double> Numbers(const ArtFile& file, pugi::xml_node sprite, const char* name, size_t count) {
    std::vector<double> numbers;
    if (!sprite.attribute(name)) return numbers;
    std::istringstream in(sprite.attribute(name).value());
    for (double number = 0; in >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is not a number. Only when that was the end of the
    // text is `eof` set, so "10 20 left" is refused although it starts with two numbers.
    if (numbers.size() != count || !in.eof()) {
        throw ContentError(file.PlaceOf(sprite), std::string(name) + " needs " + std::to_string(count) + " numbers");
    }
    return numbers;
}

/// The sprites that make up this one, from the back to the front: those it is `of`, then itself.
std::vector<pugi::xml_node> LayersOf(const ArtFile& file, pugi::xml_node sprite, size_t depth = 0) {
    const std::vector<pugi::xml_node> all = file.Sprites();
    // A chain without a loop passes each sprite at most once, so its depth stays below the number
    // of sprites. Going beyond that number proves a loop and ends the recursion.
    if (depth > all.size()) throw ContentError(file.PlaceOf(sprite), "it is made of itself");
    std::vector<pugi::xml_node> layers;
    for (const std::string& name : SplitWords(sprite.attribute("of").value())) {
        const auto source = std::ranges::find(all, name, [](auto node) { return node.attribute("name").value(); });
        if (source == all.end()) throw ContentError(file.PlaceOf(sprite), "this file has no sprite \"" + name + "\"");
        // Sources come in with their own sources first. If "c" is of "a b" and "b" is of "a", the
        // layers are a, a, b, c: a sprite reached twice is drawn twice.
        std::ranges::copy(LayersOf(file, *source, depth + 1), std::back_inserter(layers));
    }
    layers.push_back(sprite);
    return layers;
}

/// Left, top, width and height of the canvas that the sprite asks for, if it does.
std::vector<double> CanvasOf(const ArtFile& file, pugi::xml_node sprite) {
    for (const char* centred : {"size", "fit"}) {
        const auto size = Numbers(file, sprite, centred, 2);
        // The origin lies in the middle: a size of "40 20" gives -20, -10, 40, 20. A `box` takes
        // precedence, but a malformed `size` or `fit` is still refused.
        if (!size.empty() && !sprite.attribute("box")) return {-size[0] / 2, -size[1] / 2, size[0], size[1]};
    }
    return Numbers(file, sprite, "box", 4);
}

}  // namespace

ArtLibrary::ArtLibrary(const Path& folder) {
    if (exists(folder / "style.css")) styleSheet_ = WithoutComments(ReadFile(folder / "style.css"));
    classes_ = ClassesOf(styleSheet_);
    for (const Path& file : FilesUnder(folder / "parts", ".svg")) {
        parts_.push_back(std::make_unique<ArtFile>(file, parts_));
    }
    // A second pass, because a part may use a table of any other part, including one parsed after
    // it.
    for (const auto& part : parts_) part->Expand();
}

std::vector<Drawing> ArtLibrary::Read(const std::vector<Path>& files) const {
    std::vector<Drawing> drawings;
    std::map<std::string, std::string> places;
    for (const Path& path : files) {
        ArtFile file(path, parts_);
        file.Expand();
        for (pugi::xml_node sprite : file.Sprites()) {
            const Drawing& drawing = drawings.emplace_back(ReadSprite(file, sprite));
            // The names are shared by all the files of this call, and the place is kept so that
            // the complaint can point to both sprites.
            const auto [other, isNew] = places.emplace(drawing.name, drawing.place);
            if (!isNew) throw ContentError(drawing.place, "the name is taken by " + other->second);
        }
    }
    return drawings;
}

Drawing ArtLibrary::ReadSprite(const ArtFile& file, pugi::xml_node sprite) const {
    Drawing drawing;
    drawing.name = sprite.attribute("name").value();
    drawing.place = file.PlaceOf(sprite);
    // `FillIn` leaves a column it does not know in its braces, so a brace that is still here means
    // that no row had that column.
    if (drawing.name.empty() || drawing.name.find_first_of("{/") != std::string::npos) {
        throw ContentError(drawing.place, "it needs a name without a slash or an unknown {column}");
    }

    const std::vector<pugi::xml_node> layers = LayersOf(file, sprite);
    std::vector<double> canvas = CanvasOf(file, sprite);
    // A sprite without a canvas of its own takes that of its backmost layer.
    if (canvas.empty()) canvas = CanvasOf(file, layers.front());
    if (canvas.empty()) throw ContentError(drawing.place, "it needs a size, a box or a fit");
    if (std::min(canvas[2], canvas[3]) < 1 || std::max(canvas[2], canvas[3]) > kLargestSide) {
        throw ContentError(drawing.place, "each side must be 1 to " + std::to_string(kLargestSide) + " pixels");
    }
    drawing.left = canvas[0];
    drawing.top = canvas[1];
    // Rounding up keeps a last pixel that is partly covered: 10.2 becomes 11. The limit is a whole
    // number, so a side that passed the check can't exceed it now.
    drawing.width = static_cast<int>(std::ceil(canvas[2]));
    drawing.height = static_cast<int>(std::ceil(canvas[3]));

    if (const auto fit = Numbers(file, sprite, "fit", 2); !fit.empty()) drawing.fit = {fit[0], fit[1]};
    // Without the attribute there is nothing to copy and the border keeps its default. Fractions
    // are cut off: 3.9 becomes 3.
    std::ranges::transform(Numbers(file, sprite, "border", 4), drawing.border.begin(),
                           [](double edge) { return static_cast<int>(edge); });
    drawing.isTexture = sprite.attribute("texture").as_bool();
    drawing.atlas = sprite.attribute("atlas").value();

    MarkupWriter writer(classes_);
    for (pugi::xml_node layer : layers) writer.Add({&file, layer});
    drawing.markup = writer.Finish();
    drawing.styleSheet = styleSheet_;
    return drawing;
}

}  // namespace hall::pack
