#pragma once

#include "platform/render/model.h"
#include "platform/scene/codec.h"

// Fields of these types are written as the asset's name. An unknown name is a mistake in the data; "" is none.
namespace qm {

namespace detail {
ClipPtr parseClip(const Node& node);
MaterialPtr parseMaterial(const Node& node);
ModelPtr parseModel(const Node& node);
TexturePtr parseTexture(const Node& node);
}  // namespace detail

// clang-format off
template <> struct Codec<ClipPtr> : ParsedBy<ClipPtr, detail::parseClip> {};
/// Also "#rrggbb" for a tint over the vertex colours, or the fields of a material in place.
template <> struct Codec<MaterialPtr> : ParsedBy<MaterialPtr, detail::parseMaterial> {};
template <> struct Codec<ModelPtr> : ParsedBy<ModelPtr, detail::parseModel> {};
template <> struct Codec<TexturePtr> : ParsedBy<TexturePtr, detail::parseTexture> {};
// clang-format on

}  // namespace qm
