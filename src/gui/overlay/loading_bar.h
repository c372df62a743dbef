#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

class Label;
class PanelAnimationInfo;
class Slider;
class Sprite;

/// Shows how far a load has come as a bar, a filling circle or a turning one: switch on one of them.
class LoadingBar : public Component {
public:
    /// Only those that are switched on need to be there.
    struct GUIElements {
        static void describe(Record<GUIElements>& record);

        Ref<Slider> progressBar;
        Ref<Label> progressBarPercentage;
        Ref<Sprite> slicedCircle;
        Ref<Object> rotatingCircle;
        Ref<Object> loadingSign;
        Ref<Object> statickBlackPanel;
    };

    static void describe(Type<LoadingBar>& type);

    /// From 0 to 1. The turning circle takes one step with each call.
    void setProgress(float share);
    /// Hides the panel and fades out its backing, and then sends the message. Needs `isOn`.
    void animatePanelWithNotify(Ref<Object> notifyThis, const std::string& useThisMethod);

private:
    void onStart() override;
    bool hasBar() const { return progressBar || progressBarWithPercentage; }

    bool isOn = false;
    bool progressBar = false;
    bool progressBarWithPercentage = false;
    bool slicedCircle = false;
    bool rotatingCircle = false;
    bool loadingSign = true;
    float rotationSpeed = 3;  // degrees a step
    bool rotationAffectedByProgress = false;
    GUIElements GUIelements;

    float progress = 0;
    Ref<PanelAnimationInfo> panelAnimation;
};

}  // namespace qm
