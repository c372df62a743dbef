#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/widgets/screen_element.h"

namespace qm {

class Canvas;

/// The objects of a set of canvases in the order of a walk through them, parents first, each with its elements and
/// the end of what lies below it. It is made again only when the hierarchy changes shape, so that the walks of every
/// frame need not ask each object for its children and each component for its class. Whether an object is active and
/// an element running is asked as it is walked, as those change without a change of shape.
class Outline {
public:
    struct Node {
        Object* object;
        std::uint32_t end;  ///< the index after the last node below this one
        std::uint32_t depth;
        std::uint32_t firstElement, endOfElements;
    };
    struct Element {
        ScreenElement* element;
        bool isControl;  ///< a hit area
    };
    struct Shape {
        std::vector<Node> nodes;
        std::vector<Element> elements;

        std::span<const Element> elementsOf(const Node& node) const {
            return std::span(elements).subspan(node.firstElement, node.endOfElements - node.firstElement);
        }

        /// Visits the nodes that are switched on, parents first, each as it is when reached: `visit` returns whether
        /// the walk goes on below the node.
        template <class Visit>
        void walk(Visit&& visit) const {
            for (std::size_t index = 0; index < nodes.size();) {
                const Node& node = nodes[index];
                index = isVisited(node) && visit(node) ? index + 1 : node.end;
            }
        }
    };

    /// The shape of these canvases now. A walk holds on to the one that it began with, whatever is made meanwhile.
    std::shared_ptr<const Shape> of(std::span<const Ref<Canvas>> canvases);

    /// Whether a walk goes into this node: the canvases always, what is below them while it is switched on.
    static bool isVisited(const Node& node) { return node.depth == 0 || node.object->activeSelf(); }

private:
    static void add(Shape& shape, Object& object, std::uint32_t depth);

    std::shared_ptr<const Shape> made;
    std::vector<Ref<Canvas>> madeFor;
    std::uint64_t madeAt = 0;
};

}  // namespace qm
