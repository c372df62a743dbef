#pragma once

#include <functional>
#include <map>

#include "bake/models/figure.h"
#include "bake/models/palette.h"

namespace qm::modelling {

/// Every model recipe and every rig's clips, by name. The language is described in docs/models.md.
class RecipeBook {
public:
    explicit RecipeBook(const Node& paletteFile) : colors(paletteFile) {}

    /// Adds a file that maps the names of models to their lines.
    void addModels(const Node& file);
    /// Adds a file that maps the names of rigs to clips and poses.
    void addClips(const Node& file);

    std::vector<std::string> names() const;
    Figure compile(const std::string& name) const;
    /// Changes whenever anything changes that the compiled model depends on.
    std::string fingerprint(const std::string& name) const;

    /// Throws for the first material or coat that a recipe names and that does not exist.
    void checkMaterials(const std::function<bool(const std::string&)>& exists) const;

    const Palette& palette() const { return colors; }
    /// The lines of a model, or none.
    const Node* find(const std::string& name) const;
    std::vector<Line> clipsOf(const std::string& rig) const;

private:
    Palette colors;
    std::map<std::string, Node> recipes;
    std::multimap<std::string, Node> clips;
};

}  // namespace qm::modelling
