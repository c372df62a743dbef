/*
 * Converts between world points, window pixels and clip space, and keeps `Lineup::cameras` in the
 * order of enabling, on which `main` relies to settle ties. Both point conversions scale by
 * `heightAt` the point's depth, so one undoes the other.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/detail/lineup.h"
#include "platform/render/graphics.h"
#include "platform/scene/type.h"

namespace qm {

void Camera::describe(Type<Camera>& type) {
    type.field("fieldOfView", &Camera::fieldOfView)
        .field("nearPlane", &Camera::nearPlane)
        .field("farPlane", &Camera::farPlane)
        .field("priority", &Camera::priority)
        .field("clear", &Camera::clear)
        .field("background", &Camera::background)
        .field("cullDistances", &Camera::cullDistances);
}

Ref<Camera> Camera::main() {
    Camera* best = nullptr;
    for (Camera* camera : Lineup::cameras) {
        // With `>=` a later camera wins a tie: priorities 0, 5, 5 give the third.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

float Camera::heightAt(float distance) const {
    // 60 degrees at distance 10 give 2 * 10 * tan(30°), about 11.5.
    return 2 * distance * std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec2 screen = graphics().window().size();
    const Vec3 local = object().directionToLocal(point - object().position());
    // A point level with the eye would divide by zero; it lands in the middle of the screen
    // instead.
    const float pixelsPerMetre = local.z == 0 ? 0 : screen.y / heightAt(local.z);
    return {screen / 2.0f + Vec2(local) * pixelsPerMetre, local.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Vec2 screen = graphics().window().size();
    const Vec3 local((Vec2(point) - screen / 2.0f) * heightAt(point.z) / screen.y, point.z);
    return object().position() + object().directionToWorld(local);
}

Camera::Ray Camera::rayThrough(Vec2 screen) const {
    // Depth 1 serves for the direction, as any positive depth lies on the same line from the eye.
    return {screenToWorld({screen, nearPlane}), normalized(screenToWorld({screen, 1}) - object().position())};
}

Mat4 Camera::viewProjection(float aspect) const {
    // The translation applies first, then the conjugate, which undoes a unit rotation.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) * view;
}

void Camera::onEnable() {
    Lineup::cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(Lineup::cameras, this);
}

}  // namespace qm
