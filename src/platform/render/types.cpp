/*
 * Adds the component types of rendering to the given registry in one call; a new one has to join
 * this list and include its header here.
 */
#include "platform/render/types.h"

#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/model_instance.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {

void registerRenderTypes(TypeRegistry& types) {
    types.add<BlobShadow, Camera, Environment, Light, ModelInstance, Particles, Renderer, SkinnedRenderer>();
}

}  // namespace qm
