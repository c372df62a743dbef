#pragma once

#include <vector>

namespace qm {

class BlobShadow;
class Camera;
class Light;
class Renderer;
class WorldDrawing;

/// The running components that drawing needs, each kind in the order they were enabled. They list themselves.
struct Lineup {
    static inline std::vector<Camera*> cameras;
    static inline std::vector<Light*> lights;
    static inline std::vector<BlobShadow*> blobs;
    static inline std::vector<Renderer*> renderers;
    static inline std::vector<WorldDrawing*> drawings;
};

}  // namespace qm
