/*
 * Lays out captioned pictures of models, prefabs and scenes on one sheet. A Photographer expands
 * the requested names and picks one of four layouts. For each picture a Subject assembles the
 * objects, the Studio copies them as they are posed and takes the picture, and a Grid writes the
 * caption on it and pastes it into the next free cell. The Studio holds the engine, so it has to
 * exist before runtime() is asked for names or objects.
 */
#include "bake/sheet/contact_sheet.h"

#include <set>

#include "bake/sheet/studio.h"
#include "platform/animation/animation.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/render/graphics.h"
#include "platform/render/model.h"
#include "platform/scene/assembly.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/text/font.h"
#include "platform/widgets/text/text_layout.h"
#include "platform/widgets/text/text_picture.h"

namespace qm {
namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int GAP = 4;
constexpr std::string_view MODEL_PREFIX = "model:";

struct Side {
    std::string_view name;
    float yaw, pitch;
};
// The first entry is the general view, which catalogue() uses as well. Its empty name tells
// sides() to put the subject's full caption there.
constexpr std::array<Side, 6> SIDES{
    {{"", -35, 20}, {"front", 0, 4}, {"right", 90, 4}, {"back", 150, 22}, {"left", -90, 4}, {"top", 180, 88}}};

/// Pictures of one size in rows, each with a caption.
class Grid {
public:
    // Rows are rounded up, and the gap after the last cell is taken off. Seven square pictures in
    // 4 columns get cells of 1800 / 4 = 450 pixels and (7 + 3) / 4 = 2 rows, so the sheet is 4 *
    // 454 - 4 = 1812 by 904. The number of columns must not be 0.
    Grid(int count, int columns, float aspect)
        : columns(columns),
          cell(Vec2(1, 1 / aspect) * float(std::min(SHEET_WIDTH / columns, aspect > 1.5f ? 1280 : 600))),
          sheet(columns * (cell.x + GAP) - GAP, (count + columns - 1) / columns * (cell.y + GAP) - GAP,
                {255, 255, 255, 255}) {}

    glm::ivec2 cellSize() const { return cell; }
    const Picture& picture() const { return sheet; }

    void add(Picture picture, const std::string& caption) {
        const Font& font = Font::named(Font::BUILT_IN);
        // Narrower than the cell by 12 pixels, 6 for each side.
        const TextFormat format{.size = 17, .box = {cell.x - 12, 0}, .align = TextAlign::left};
        const TextInk ink{.fill = {20, 24, 40, 255}, .outline = {255, 255, 255, 255}, .outlineWidth = 1.5f};
        const TextPicture text = paintText(layOutText(caption, font, format), font, ink);
        // The margin of the text picture is taken off, so that the letters themselves start 6
        // pixels from the left and 4 from the top.
        picture.blend(text.picture, 6 - text.margin, 4 - text.margin);
        // Fills row by row: with 3 columns, the fifth picture (used is 4) lands in column 1 of row
        // 1, counted from 0. Nothing here checks for a full sheet, so callers must not add more
        // than the count they gave.
        sheet.paste(picture, used % columns * (cell.x + GAP), used / columns * (cell.y + GAP));
        ++used;
    }

private:
    int columns;
    // Must stay declared before sheet, whose size is worked out from it.
    glm::ivec2 cell;
    Picture sheet;
    int used = 0;
};

// A name without a star passes unchecked, and Subject throws later if nothing is called so.
// Matches of one pattern come out sorted and without duplicates, but two patterns that overlap
// give a name twice.
std::vector<std::string> expandWildcards(const std::vector<std::string>& patterns) {
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        if (!pattern.ends_with('*')) {
            names.push_back(pattern);
            continue;
        }
        // With the prefix in the pattern, model names carry it too, so they match while a prefab
        // of the same plain name does not.
        const std::string kind(pattern.starts_with(MODEL_PREFIX) ? MODEL_PREFIX : "");
        std::set<std::string> known;
        for (const auto& file : listFiles(assetPath("models"), ".glb")) known.insert(kind + file.stem().string());
        for (const std::string& prefab : runtime().library().prefabNames()) known.insert(prefab);
        std::ranges::copy_if(known, std::back_inserter(names), [&](const std::string& name) {
            return name.starts_with(pattern.substr(0, pattern.size() - 1));
        });
    }
    if (names.empty()) throw std::runtime_error("no model or prefab has such a name");
    return names;
}

/// The objects of a name, assembled off stage, where none of their components runs.
class Subject {
public:
    explicit Subject(const std::string& name) {
        Library& library = runtime().library();
        const std::size_t at = name.find('@');
        // "model:tree@bark" gives the model "tree" and, below, the material "bark".
        const std::string model = name.substr(0, at).substr(name.starts_with(MODEL_PREFIX) ? MODEL_PREFIX.size() : 0);
        std::string yaml;
        // The order decides between equal names: a prefab comes before a model, and a model before
        // a scene. The prefab is looked up by the whole name, so the "model:" prefix steers past
        // it.
        if (library.findPrefab(name)) {
            yaml = fmt::format("- {{prefab: '{}', active: true}}", name);
        } else if (Model::find(model)) {
            const std::string material = at == std::string::npos ? "" : name.substr(at + 1);
            yaml = fmt::format("- Model: {{name: '{}', material: '{}'}}", model, material);
        } else if (std::ranges::count(library.sceneNames(), name) == 0) {
            throw std::runtime_error(fmt::format("there is no model, prefab or scene '{}'", name));
        }
        // An empty yaml means that the name was found among the scenes.
        assembly.addScene(yaml.empty() ? library.scene(name) : Node::parse(yaml, name));
    }

    Object& object() { return assembly.top(); }

    /// Poses it at a share of a clip, and returns the time.
    float pose(const std::string& clip, int frame, int frames) {
        const Ref<Animation> animation = object().getInChildren<Animation>();
        if (!animation || !animation->has(clip)) {
            throw std::runtime_error(fmt::format("there is no clip '{}'; there are: {}", clip,
                                                 fmt::join(animation ? animation->clipNames() : Names{}, ", ")));
        }
        // The share stays below 1, so the end is not shown: 12 frames of a clip of 1.2 s lie 0.1 s
        // apart, the last at 1.1 s. In a cycle, the first pose therefore does not appear twice.
        const float time = animation->length(clip) * float(frame) / float(frames);
        animation->play(clip);
        animation->setLoop(clip, false);
        animation->setTime(clip, time);
        // No time passes here; the call is for bringing the objects to the time just set, before
        // they are copied.
        animation->advance(0);
        return time;
    }

private:
    using Names = std::vector<std::string>;

    Assembly assembly;
};

class Photographer {
public:
    // Members are initialised in the order of their declaration, so studio must stay above names:
    // expandWildcards needs the running engine.
    explicit Photographer(const SheetOptions& options)
        : options(options), studio(options.night, options.quality), names(expandWildcards(options.names)) {}

    Picture draw() {
        // Cameras win over clips, and clips over the rest. A single name with a view of its own
        // goes to catalogue(), which gives one picture instead of six sides.
        if (!options.cameras.empty()) return views();
        if (!options.clips.empty()) return frames();
        return names.size() == 1 && options.view.empty() ? sides() : catalogue();
    }

private:
    /// Puts a subject in the studio, and returns its caption.
    std::string show(const std::string& name) {
        // The Subject is gone after this statement, which is enough because the studio keeps
        // copies.
        studio.show(Subject(name).object());
        // A subject without meshes, such as a lone light, has empty bounds and is captioned with
        // zeros.
        const Vec3 size = studio.bounds().empty() ? Vec3(0) : studio.bounds().size();
        return fmt::format("{}\n{:.2f} x {:.2f} x {:.2f} m, {} tris", name, size.x, size.y, size.z, studio.triangles());
    }

    Picture portrait(const Grid& grid, Bounds framed, Side side) {
        // Empty bounds would leave the camera nothing to frame.
        if (framed.empty()) framed = {Vec3(0), Vec3(1)};
        // Two numbers in the view replace the angles of whichever side was asked for; any other
        // count is ignored.
        if (options.view.size() == 2) side = {"", options.view[0], options.view[1]};
        return studio.portrait(grid.cellSize(), framed, side.yaw, side.pitch);
    }

    Picture sides() {
        Grid grid(SIDES.size(), 3, 1.2f);
        const std::string caption = show(names[0]);
        for (const Side& side : SIDES) {
            grid.add(portrait(grid, studio.bounds(), side), side.name.empty() ? caption : std::string(side.name));
        }
        return grid.picture();
    }

    Picture catalogue() {
        const int count = int(names.size());
        // Slightly more columns than rows, and at most 8: 20 names give sqrt(26) = 5.1, so 6
        // columns and 4 rows.
        Grid grid(count, std::min({count, 8, ceilToInt(std::sqrt(count * 1.3))}), 1);
        for (const std::string& name : names) {
            const std::string caption = show(name);
            grid.add(portrait(grid, studio.bounds(), SIDES[0]), caption);
        }
        return grid.picture();
    }

    Picture frames() {
        const int rows = int(names.size() * options.clips.size());
        // A lone clip gets 12 frames over three rows of 4. Several get 6 frames each, one row per
        // name and clip.
        const int count = rows == 1 ? 12 : 6;
        Grid grid(rows * count, rows == 1 ? 4 : count, 1.2f);
        for (const std::string& name : names) {
            for (const std::string& clip : options.clips) addFrames(grid, name, clip, count);
        }
        return grid.picture();
    }

    // Goes through the clip twice. The first pass gathers the space that the subject takes up over
    // all frames; the second draws each frame within that same box, so that the scale and the
    // camera stay put and the movement shows.
    void addFrames(Grid& grid, const std::string& name, const std::string& clip, int count) {
        Subject subject(name);
        Bounds swept;
        for (int frame = 0; frame < count; ++frame) {
            subject.pose(clip, frame, count);
            studio.show(subject.object());
            swept.include(studio.bounds());
        }
        for (int frame = 0; frame < count; ++frame) {
            const float time = subject.pose(clip, frame, count);
            studio.show(subject.object());
            grid.add(portrait(grid, swept, {"", -75, 10}), fmt::format("{} {:.2f} s", clip, time));
        }
    }

    Picture views() {
        if (options.cameras.size() % 6 != 0) throw std::runtime_error("a camera is six numbers: its place, its target");
        const int count = int(options.cameras.size() / 6);
        Grid grid(count, std::min(count, 2), 16.0f / 9);
        // Further names are ignored when cameras are given.
        show(names[0]);
        for (const float* at = options.cameras.data(); at != options.cameras.data() + 6 * count; at += 6) {
            Picture picture = studio.view(grid.cellSize(), {at[0], at[1], at[2]}, {at[3], at[4], at[5]});
            // Read after the picture was taken, so that the number belongs to this camera.
            grid.add(std::move(picture), fmt::format("{} tris drawn", graphics().stats().triangles));
        }
        return grid.picture();
    }

    // A reference, so the options must outlive the Photographer.
    const SheetOptions& options;
    Studio studio;
    std::vector<std::string> names;
};

}  // namespace

Picture drawContactSheet(const SheetOptions& options) {
    return Photographer(options).draw();
}

}  // namespace qm
