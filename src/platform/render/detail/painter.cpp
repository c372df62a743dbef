#include "platform/render/detail/painter.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/heap.h"
#include "platform/render/detail/contact_pass.h"
#include "platform/render/detail/flat_pass.h"
#include "platform/render/detail/shaders.h"
#include "platform/render/detail/sky_dome.h"
#include "platform/render/detail/surface_pass.h"
#include "platform/render/detail/target.h"

namespace qm::gl {
namespace {

constexpr int SMOOTHING_SAMPLES = 4;

bool drawsInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace

struct Painter::State {
    bool software = drawsInSoftware();
    DrawStats stats;
    Uploads uploads{stats};
    StreamBuffers streams;
    SurfacePass surfaces{uploads, streams, stats};
    FlatPass flats{uploads, streams, stats};
    ContactPass contacts{flats};
    std::optional<Program> edgeFilter;
    Target rough;  ///< the world before its edges are smoothed
    Target offscreen;
    glm::ivec2 size{0};
    MaterialPtr sky;
    DrawList skyDome;
    int programsLinked = 0;
    bool compilerInUse = true;
};

Painter::Painter() : state(std::make_unique<State>()) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Painter::~Painter() = default;

void Painter::paint(const Frame& frame, const DrawList& overlay, glm::ivec2 size, bool intoWindow) {
    state->stats = {};
    state->size = size;
    state->uploads.dropDead();
    state->streams.nextFrame();
    state->surfaces.prepare(frame);

    const auto needed = state->software ? QualityPreset::Smoothing::Always : QualityPreset::Smoothing::OnHardware;
    if (frame.quality.smoothEdges < needed || frame.items.empty()) {
        intoWindow ? glBindFramebuffer(GL_FRAMEBUFFER, 0) : state->offscreen.bind(size, 0);
        paintWorld(frame);
    } else if (state->software && intoWindow) {
        paintFiltered(frame);
    } else {
        paintMultisampled(frame, intoWindow);
    }

    glDisable(GL_DEPTH_TEST);
    state->flats.draw(overlay, glm::ortho(0.0f, float(size.x), float(size.y), 0.0f), size.y);
    releaseCompilerWhenIdle();
}

/// The driver keeps what it needs to compile shaders, some 6 MiB, from the first program to the last, and rebuilds it
/// in a few milliseconds for the next program once it is let go of. Programs come in bursts, as a scene shows new
/// materials, so it goes after the first frame that builds none.
void Painter::releaseCompilerWhenIdle() {
    if (Program::linked() != state->programsLinked) {
        state->programsLinked = Program::linked();
        state->compilerInUse = true;
    } else if (std::exchange(state->compilerInUse, false)) {
        glReleaseShaderCompiler();
        // The software renderer compiles with a library of its own, whose code that brings in stays idle until the
        // next burst: some 45 MiB, back in a few milliseconds from the cached file as it is needed.
        returnIdleCode("libLLVM");
    }
}

void Painter::paintMultisampled(const Frame& frame, bool intoWindow) {
    state->offscreen.bind(state->size, 0);
    state->rough.bind(state->size, SMOOTHING_SAMPLES);
    paintWorld(frame);
    // Samples can only be resolved into a buffer of the same format, which the window's need not be.
    state->rough.copyTo(state->offscreen.name());
    if (intoWindow) state->offscreen.copyTo(0);
}

/// Several samples a pixel cost the software renderer too much for anything but a still.
void Painter::paintFiltered(const Frame& frame) {
    state->rough.bind(state->size, 0);
    paintWorld(frame);

    if (!state->edgeFilter) state->edgeFilter.emplace(EDGE_SHADER, "");
    state->edgeFilter->use();
    state->edgeFilter->set("pixel", 1.0f / Vec2(state->size));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, state->rough.texture());
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(capability);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Painter::paintWorld(const Frame& frame) {
    glViewport(0, 0, state->size.x, state->size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    state->surfaces.drawOpaque(frame);
    state->surfaces.drawBlobs(frame, state->size);
    state->contacts.draw(frame);
    if (frame.showSky) {
        paintSky(frame);
    }
    state->surfaces.drawTransparent(frame);
    state->flats.draw(frame.sprites, frame.viewProjection);
}

void Painter::paintSky(const Frame& frame) {
    if (state->sky != frame.atmosphere.sky) {
        state->sky = frame.atmosphere.sky;
        state->skyDome = buildSkyDome(state->sky->sky);
    }
    // The dome travels with the eye, and is flattened onto the far plane so that only empty pixels pay for it.
    Mat4 aroundEye = frame.viewProjection;
    aroundEye[3] = Vec4(0);
    for (int column = 0; column < 3; ++column) {
        aroundEye[column].z = aroundEye[column].w * 0.999999f;
    }
    aroundEye[3].z = -1e-7f;
    state->flats.draw(state->skyDome, aroundEye);
}

Picture Painter::readBack() const {
    Picture picture(state->size.x, state->size.y);
    glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    for (int y = 0; y < picture.height() / 2; ++y) {
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + picture.width(),
                         &picture.at(0, picture.height() - 1 - y));
    }
    for (Pixel& pixel : picture.pixels()) {
        pixel.a = 255;
    }
    return picture;
}

DrawStats Painter::stats() const {
    return state->stats;
}

}  // namespace qm::gl
