/*
 * Draws a frame's meshes with sun, shadows, lamps and fog. For each frame prepare has to run
 * first: it updates the lamp map, fills the queue that the later passes draw from, and renders the
 * shadow map if the sun has a projection. It may leave the shadow target and its viewport set, so
 * the caller binds its own before going on. Opaque meshes come next, then blobs, which darken what
 * is already there, then transparent meshes. Surface programs are made on first need, one for each
 * combination of switches.
 */
#include "platform/render/detail/surface_pass.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/detail/shaders.h"

namespace qm::gl {
namespace {

constexpr int SHADOW_UNIT = 1;
constexpr int LAMP_UNIT = 2;
/// How many shadow-map texels a surface is moved outward so that it does not shade itself.
constexpr float SHADOW_BIAS_TEXELS = 1.6f;

Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

void setLamps(const Program& program, const Spot& spot, const LampMap& lamps) {
    // Scales the cone so that light rises from 0 at its rim to full 1/2.2 of the way to the axis,
    // measured in cosines. With a cone cosine of 0.8 the sharpness is 11 and the edge 8.8, so
    // light is full from a cosine of about 0.89. The floor avoids dividing by zero for a cone
    // without width.
    const float sharpness = 2.2f / std::max(1 - spot.coneCosine, 1e-4f);
    program.set("spotPlace", Vec4(spot.position, 1 / spot.range));
    program.set("spotAxis", -spot.direction * sharpness);
    program.set("spotEdge", spot.coneCosine * sharpness);
    program.set("spotLight", spot.light);
    program.set("lampMap", LAMP_UNIT);
    program.set("lampMapPlacement", lamps.placement());
    program.set("lampTop", lamps.top());
}

void setFog(const Program& program, const Frame& frame) {
    const auto& fog = frame.atmosphere.fog;
    // The shader computes depth * x + y. With fog from 10 to 60 that is (0.02, -0.2), so depth 35
    // gives 0.5. Zeros switch fog off without another shader, and the floor covers an end equal to
    // the start.
    program.set("fog", fog.enabled ? Vec2(1, -fog.start) / std::max(fog.end - fog.start, 0.01f) : Vec2(0));
    program.set("fogColor", rgb(fog.color));
}

/// Limits drawing to the pixels that a box may cover.
void scissorTo(const Bounds& box, const Mat4& viewProjection, glm::ivec2 size) {
    // Starting from the opposite ends leaves a box that is wholly off one side with a width or
    // height of zero, never a negative one, which glScissor would reject.
    Vec2 low(1), high(-1);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::bvec3 far(corner & 1, corner & 2, corner & 4);
        const Vec4 seen = viewProjection * Vec4(glm::mix(box.min, box.max, far), 1);
        // Dividing by a w near zero or below it would throw the corner to the wrong side, so a
        // single corner there opens the area to the whole target.
        const bool behindEye = seen.w < 1e-3f;
        low = glm::min(low, behindEye ? Vec2(-1) : Vec2(seen) / seen.w);
        high = glm::max(high, behindEye ? Vec2(1) : Vec2(seen) / seen.w);
    }
    const auto toPixels = [&](Vec2 point) { return (glm::clamp(point, -1.0f, 1.0f) + 1.0f) / 2.0f * Vec2(size); };
    // The low corner is rounded down and the high one up, so pixels covered in part are kept.
    const glm::ivec2 first(toPixels(low)), last(glm::ceil(toPixels(high)));
    glScissor(first.x, first.y, last.x - first.x, last.y - first.y);
}

void setFrame(const Program& program, const Frame& frame) {
    const auto& [ambient, fog, skyMaterial] = frame.atmosphere;
    const Sky sky = skyMaterial ? skyMaterial->sky : Sky{};
    program.set("viewProjection", frame.viewProjection);
    program.set("eye", frame.eye);
    program.set("towardSun", frame.towardSun);
    program.set("sunlight", frame.sunlight);
    program.set("lightFromAbove", rgb(ambient) * sky.lightFromAbove);
    program.set("lightFromBelow", rgb(ambient) * sky.lightFromBelow);
    program.set("paleness", sky.paleness);
    setFog(program, frame);
    if (frame.sunViewProjection) {
        const float texel = 1 / float(frame.quality.shadowMapSize);
        // Halves and then shifts, taking clip coordinates from -1 to 1 into the 0 to 1 of texture
        // coordinates and stored depth.
        const Mat4 toUnitCube = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
        program.set("toShadowMap", toUnitCube * *frame.sunViewProjection);
        program.set("shadowMap", SHADOW_UNIT);
        program.set("shadowTexel", texel);
        // Turns texels into world units, with the map spanning twice shadowRadius: at 1024 texels
        // and a radius of 20, the surface moves 1.6 * 40 / 1024 = 0.0625.
        program.set("shadowBias", SHADOW_BIAS_TEXELS * texel * 2 * frame.quality.shadowRadius);
    }
}

/// `opacity` scales the material's own.
void setMaterial(const Program& program, const Material& material, double time, float opacity) {
    // Swings between 0.4 and 1, and stays at 1 for a pulse of 0. The sum is done in double, so a
    // long running time does not make the beat jerky.
    const float beat = float(0.7 + 0.3 * std::cos(time * material.pulse * glm::two_pi<double>()));
    program.set("tint", Vec4(rgb(material.color), material.color.a * opacity));
    program.set("emission", rgb(material.emission) * beat);
    program.set("rim", rgb(material.rim) * beat);
    program.set("uvTransform", Vec4(material.textureScale, material.textureOffset));
    program.set("vertexColors", material.vertexColors ? 1.0f : 0.0f);
    program.set("unlit", material.unlit ? 1.0f : 0.0f);
    // At 0 the shader writes zero alpha, so the colour is added to the background and fog fades it
    // to black instead of to the fog colour.
    program.set("covers", material.additive ? 0.0f : 1.0f);
    setEnabled(GL_CULL_FACE, !material.doubleSided);
}

}  // namespace

SurfacePass::SurfacePass(Uploads& uploads, StreamBuffers& streams, DrawStats& stats)
    : uploads(uploads), queue(uploads, streams, stats) {}

void SurfacePass::prepare(const Frame& frame) {
    drewLit = false;
    // Must precede the fill, whose callback asks the lamp map which boxes it reaches.
    lampMap.update(frame.lamps);
    queue.fill(frame.items, [&](const Bounds& box) {
        return MeshQueue::LampReach{.pools = lampMap.reaches(box), .spot = frame.spot && spotReaches(*frame.spot, box)};
    });
    glActiveTexture(GL_TEXTURE0 + LAMP_UNIT);
    uploads.bind(lampMap.texture());
    // Back to unit 0, where material textures are bound later. The sampler for them is never set
    // here and keeps its initial 0.
    glActiveTexture(GL_TEXTURE0);
    if (frame.sunViewProjection) {
        drawShadowMap(frame);
    }
}

void SurfacePass::drawShadowMap(const Frame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
    // The map is bound to its unit only in here, so later frames count on nothing else taking that
    // unit. The depth program is made here too, so the first shadow pass has to find a differing
    // size.
    if (shadowMapSize != frame.quality.shadowMapSize) {
        shadowMapSize = frame.quality.shadowMapSize;
        glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, shadowMapSize, shadowMapSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Needed for sampler2DShadow, whose lookups then return the result of the depth
        // comparison, not the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glActiveTexture(GL_TEXTURE0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
        depthProgram.emplace(DEPTH_SHADER, "");
    }
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    glEnable(GL_DEPTH_TEST);
    // Has to come before the clear, which respects the mask; the blob and transparent passes leave
    // depth writing off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, which together with the outward shift in the
    // surface shader keeps surfaces from shading themselves.
    glPolygonOffset(1.5f, 4);
    depthProgram->use();
    depthProgram->set("viewProjection", *frame.sunViewProjection);
    queue.draw(MeshQueue::Pass::Shadow, [](const MeshQueue::Look&) {});
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SurfacePass::drawOpaque(const Frame& frame) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawLit(frame, MeshQueue::Pass::Opaque);
}

/// Drawing the few meshes under a blob again is far cheaper than asking every pixel about every blob.
void SurfacePass::drawBlobs(const Frame& frame, glm::ivec2 size) {
    // Blobs stand in for the shadow map, so a frame that has one draws none of them.
    if (frame.sunViewProjection || frame.blobs.empty()) return;
    if (!blobProgram) blobProgram.emplace(BLOB_SHADER, "");
    blobProgram->use();
    blobProgram->set("viewProjection", frame.viewProjection);
    setFog(*blobProgram, frame);
    glDepthMask(GL_FALSE);
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glEnable(capability);
    // Blobs beyond the limit are dropped from the end of the list.
    const std::size_t shadows = std::min(frame.blobs.size(), std::size_t{Frame::MAX_BLOBS});
    for (const Blob& blob : std::span(frame.blobs).first(shadows)) {
        const Vec3 reach(blob.radius, blob.reach, blob.radius);
        // Ends at the blob's own height, as the shader shades nothing above it. A blob at (0, 2,
        // 0) with radius 0.5 and reach 3 gives a box from (-0.5, -1, -0.5) to (0.5, 2, 0.5).
        const Bounds shaded{blob.position - reach, blob.position + Vec3(blob.radius, 0, blob.radius)};
        blobProgram->set("blobPlace", blob.position);
        blobProgram->set("blobSize", reach);
        scissorTo(shaded, frame.viewProjection, size);
        queue.drawSceneryIn(shaded);
    }
    // Left on, the last blob's rectangle would clip everything drawn afterwards.
    glDisable(GL_SCISSOR_TEST);
}

void SurfacePass::drawTransparent(const Frame& frame) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    drawLit(frame, MeshQueue::Pass::Transparent);
    // The flag is cleared as it is read, so the extra draws follow only when a program has been
    // linked since the last time.
    if (std::exchange(programsUnmet, false) && drewLit) meetBothBlends();
}

/// The driver builds a version of a program for each blending that it is first drawn with, at that draw, where our own
/// count of programs never sees it: in play, an opaque surface that fades out first meets blending, and its frame
/// waits for the compiler, whose code has been given back by then. So each new program is drawn at once with the other
/// blending too, in a triangle that covers no pixel, in the burst of programs that keeps the compiler.
void SurfacePass::meetBothBlends() {
    static constexpr std::array<std::uint32_t, 3> CORNERS{};
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, nothing);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(CORNERS), CORNERS.data(), GL_STATIC_DRAW);
    for (const auto& [variant, program] : programs) {
        for (const bool blended : {false, true}) {
            // Emplace both asks and records: a pair that a real draw has already met is skipped.
            // Programs are told apart by address, so they must stay where they are in the map.
            if (!blendsMet.emplace(&program, blended).second) continue;
            program.use();
            setEnabled(GL_BLEND, blended);
            glDepthMask(blended ? GL_FALSE : GL_TRUE);
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(CORNERS.size()), GL_UNSIGNED_INT, nullptr, 1);
        }
    }
    // The loop may end in either state, so the one that drawTransparent set up is put back.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
}

void SurfacePass::drawLit(const Frame& frame, MeshQueue::Pass pass) {
    const Program* current = nullptr;
    queue.draw(pass, [&](const MeshQueue::Look& look) {
        const Material& material = *look.material;
        drewLit = true;
        // Frame and lamp uniforms belong to a program, so they are set again at each change of
        // program and at the start of each pass, while material uniforms are set for each look.
        if (const Program& program = programFor(material, look); &program != current) {
            current = &program;
            blendsMet.emplace(current, pass == MeshQueue::Pass::Transparent);
            program.use();
            setFrame(program, frame);
            setLamps(program, frame.spot.value_or(Spot{}), lampMap);
        }
        setMaterial(*current, material, frame.time, 1 - look.seeThrough);
        if (material.mainTexture) {
            uploads.bind(material.mainTexture);
        }
    });
}

const Program& SurfacePass::programFor(const Material& material, const MeshQueue::Look& look) {
    const ShadowLookup shadows = look.shadows;
    // Holds just what changes the shader's text; everything else about a material travels as
    // uniforms, so many materials share one program.
    const Variant variant{material.mainTexture != nullptr, shadows, look.lamps};
    if (const auto found = programs.find(variant); found != programs.end()) {
        return found->second;
    }
    const std::string defines = fmt::format(
        "#define TEXTURED {:d}\n#define SHADOWS {:d}\n#define SMOOTH_SHADOWS {:d}\n"
        "#define LAMP_POOLS {:d}\n#define SPOT {:d}\n",
        variant.textured, shadows != ShadowLookup::None, shadows == ShadowLookup::Smoothed, variant.lamps.pools,
        variant.lamps.spot);
    // Tells drawTransparent that a program still has to be drawn with the blending it has not met.
    programsUnmet = true;
    return programs.try_emplace(variant, SURFACE_SHADER, defines).first->second;
}

}  // namespace qm::gl
