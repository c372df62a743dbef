/*
 * Adds the promotion components to the type registry, grouped by adverts, in-house adverts,
 * notifications, replays and social features. The caller supplies the registry, and nothing is
 * kept here.
 */
#include "promotion/types.h"

#include "platform/scene/type.h"
#include "promotion/adverts/ad_displayer.h"
#include "promotion/adverts/advanced_ads.h"
#include "promotion/in_house/in_house_ad_controller.h"
#include "promotion/in_house/in_house_ad_display_settings.h"
#include "promotion/in_house/in_house_ad_gui_controller.h"
#include "promotion/notifications/notification_controller.h"
#include "promotion/notifications/push_notifications_controller.h"
#include "promotion/replays/everyplay_controller.h"
#include "promotion/replays/everyplay_replayer.h"
#include "promotion/social/screen_shot_controller.h"
#include "promotion/social/share_controller.h"
#include "promotion/social/social_buttons.h"
#include "promotion/social/social_controller_pro.h"
#include "promotion/social/social_popup_controller.h"

namespace qm {

// A new component of these features needs its header included above and its name in one of these
// lists. SocialRewardController and SocialControllerInterface are not listed, as neither is a
// Component.
void registerPromotionTypes(TypeRegistry& types) {
    types.add<AdDisplayer, AdvancedAds, StartExample>();
    types.add<InHouseAdBanner, InHouseAdController, InHouseAdDisplaySettings, InHouseAdGUIController>();
    types.add<NotificationController, PushNotificationsController>();
    types.add<EPFrame, EPHelper, EveryplayInitializer, EveryplayReplayer>();
    types.add<FacebookLinkOpener, ScreenShotController, ShareController, SocialControllerPro, SocialPopupController,
              SocialPostButton>();
}

}  // namespace qm
