#pragma once

#include "bake/models/part.h"
#include "bake/models/recipe_book.h"

namespace qm::modelling {

/// Adds the parts of a recipe, and of the recipes that it uses, to a figure.
class Assembler {
public:
    Assembler(const RecipeBook& book, Figure& figure) : book(book), figure(figure) {}

    /// Adds a line's part: to the model itself or, after `on Node`, in the space of that node.
    void add(Line line);

private:
    /// What a line inherits from the lines around it.
    struct Context {
        Mat4 matrix{1};
        int joint = 0;
        int copy = 0;
        int depth = 0;
        std::string color;  // for shapes that name none
        std::string material;
        float brightness = 1;
        std::vector<std::map<std::string, std::string>> swaps;  // outermost first
    };

    void add(Line line, const Context& outer);
    Context enter(const Part& part, int copy, const Context& outer) const;
    void addSolid(const Part& part, Sculpt sculpt, const Context& context, const Line& line);
    void addModel(const Part& part, Context context, const Line& line);
    int addJoint(const std::string& name, const Context& context);
    Vec3 resolve(std::string color, const Context& context, const Line& line) const;

    const RecipeBook& book;
    Figure& figure;
};

}  // namespace qm::modelling
