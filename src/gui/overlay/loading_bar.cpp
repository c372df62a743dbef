/*
 * Shows a loading indicator and moves it by a progress value. The flags choose the indicator at
 * start: a bar comes before the sliced circle, and that before the rotating one. `setProgress`
 * tests them in the same order, so the element it drives is the one on show. Closing the panel can
 * notify another object, while a black backing fades out alongside.
 */
#include "gui/overlay/loading_bar.h"

#include "gui/panels/panel_animation_info.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"

namespace qm {
namespace {

void show(Ref<Object> element, bool shown) {
    // An element that was left unset is skipped, here and in the overload below.
    if (element) element->setActive(shown);
}

template <std::derived_from<Component> T>
void show(Ref<T> element, bool shown) {
    // Switches the whole object that carries the component, not the component alone.
    if (element) element->object().setActive(shown);
}

}  // namespace

void LoadingBar::GUIElements::describe(Record<GUIElements>& record) {
    record.field("progressBar", &GUIElements::progressBar)
        .field("progressBarPercentage", &GUIElements::progressBarPercentage)
        .field("slicedCircle", &GUIElements::slicedCircle)
        .field("rotatingCircle", &GUIElements::rotatingCircle)
        .field("loadingSign", &GUIElements::loadingSign)
        .field("statickBlackPanel", &GUIElements::statickBlackPanel);
}

void LoadingBar::describe(Type<LoadingBar>& type) {
    type.field("isOn", &LoadingBar::isOn)
        .field("progressBar", &LoadingBar::progressBar)
        .field("progressBarWithPercentage", &LoadingBar::progressBarWithPercentage)
        .field("slicedCircle", &LoadingBar::slicedCircle)
        .field("rotatingCircle", &LoadingBar::rotatingCircle)
        .field("loadingSign", &LoadingBar::loadingSign)
        .field("rotationSpeed", &LoadingBar::rotationSpeed)
        .field("rotationAffectedByProgress", &LoadingBar::rotationAffectedByProgress)
        .field("GUIelements", &LoadingBar::GUIelements);
}

void LoadingBar::onStart() {
    if (!isOn) return;
    // `animatePanelWithNotify` works through this reference, so it may be called only after a bar
    // with `isOn` set has started.
    panelAnimation = sibling<PanelAnimationInfo>();

    show(GUIelements.loadingSign, loadingSign);
    show(GUIelements.progressBar, hasBar());
    show(GUIelements.progressBarPercentage, progressBarWithPercentage);
    show(GUIelements.slicedCircle, slicedCircle && !hasBar());
    // Each condition rules out the choices before it, so with several flags set only the first in
    // the order is visible.
    show(GUIelements.rotatingCircle, rotatingCircle && !hasBar() && !slicedCircle);

    // The flags add up as 0 or 1. With no bar but both circles set the sum is 2: a warning is
    // logged and the sliced circle is used. The loading sign does not count as an indicator.
    const int chosen = hasBar() + slicedCircle + rotatingCircle;
    if (chosen > 1) logWarning("Too many loading objects enabled!, Try to choose only one in {}.", object().name());
    if (chosen == 0) logError("No loading object enabled!, Try to choose one in {}.", object().name());
}

void LoadingBar::setProgress(float share) {
    progress = share;
    // The chosen element is used without a test, so a flag that is set needs its element wired.
    if (hasBar()) {
        GUIelements.progressBar->setValue(progress);
    } else if (slicedCircle) {
        GUIelements.slicedCircle->setFillAmount(progress);
    } else if (rotatingCircle) {
        // This turns the circle by a step per call, not to an angle: with speed 10 and progress
        // 0.5 the step is 5, or 10 if progress is not to affect it. The pace therefore depends on
        // how often the method is called.
        GUIelements.rotatingCircle->rotate(FORWARD * rotationSpeed * (rotationAffectedByProgress ? progress : 1));
    }
}

void LoadingBar::animatePanelWithNotify(Ref<Object> notifyThis, const std::string& useThisMethod) {
    panelAnimation->Animate(false, notifyThis, useThisMethod);
    if (!GUIelements.statickBlackPanel) return;
    // The backing takes as long as the panel's own exit, which either fades or slides.
    const float duration = panelAnimation->Fade ? panelAnimation->FadeDuration : panelAnimation->SlideDuration;
    // An existing tween is reused, so repeated closings do not pile up components.
    GUIelements.statickBlackPanel->getOrAdd<AlphaTween>()->play(1, 0, duration);
}

}  // namespace qm
