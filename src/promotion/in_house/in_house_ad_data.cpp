/*
 * Turns one campaign's parsed JSON file into the fields of its record. A table pairs each required
 * key with the member that takes its value; read walks the table and std::visit picks the
 * readValue overload that fits the member's type. The optional click cap and the conditions are
 * handled after the table, so they change only when every required key was good.
 */
#include "promotion/in_house/in_house_ad_data.h"

#include <nlohmann/json.hpp>

#include "platform/core/text.h"
#include "state/number_text.h"

namespace qm {
namespace {

using Data = InHouseAdData::InHouseAdServerData;
using Names = std::vector<std::string>;

// The alternative held in the variant carries the member's type, so a new field of one of these
// types needs only a new row in the table.
struct Key {
    const char* name;
    std::variant<std::string Data::*, int Data::*, bool Data::*, float Data::*, Names Data::*> field;
};

// The order matters when a file is faulty: rows above the failing one have already been written to
// the record, rows below it have not.
constexpr Key REQUIRED_KEYS[] = {
    {"targetGameName", &Data::targetGameName},
    {"ID", &Data::ID},
    {"priority", &Data::priority},
    {"allowMixingInterstitialWithLowerPriority", &Data::allowMixingInterstitialWithLowerPriority},
    {"allowMixingBannerWithLowerPriority", &Data::allowMixingBannerWithLowerPriority},
    {"texturesBaseUrl", &Data::texturesBaseUrl},
    {"textureInterstitialNames", &Data::textureInterstitialNames},
    {"textureBannerNames", &Data::textureBannerNames},
    {"scenesInterstitialAvailable", &Data::scenesInterstitialAvailable},
    {"scenesBannerAvailable", &Data::scenesBannerAvailable},
    {"showFreeUsers", &Data::showFreeUsers},
    {"showPaidUsers", &Data::showPaidUsers},
    {"targetUrlIOS", &Data::targetUrlIOS},
    {"targetUrlAndroid", &Data::targetUrlAndroid},
    {"timeFromAppLaunch", &Data::timeFromAppLaunch},
    {"timeBetweenDisplays", &Data::timeBetweenDisplays},
    {"timeFromAppLaunchBanner", &Data::timeFromAppLaunchBanner},
    {"timeBetweenDisplaysBanner", &Data::timeBetweenDisplaysBanner},
    {"saveTimeAsInterstitial", &Data::saveTimeAsInterstitial},
    {"timeFromInterstitial", &Data::timeFromInterstitial},
    {"maxDisplayCountInterstitial", &Data::maxDisplayCountInterstitial},
    {"maxDisplayCountBanner", &Data::maxDisplayCountBanner},
    {"maxClickedCountBanner", &Data::maxClickedCountBanner},
};

// Each of these leaves the field alone, and answers false, when the value is not of its form.

bool readValue(const Json& value, std::string& field) {
    field = textOf(value);
    return true;
}

bool readValue(const Json& value, int& field) {
    const std::optional<int> number = parseInt(textOf(value));
    field = number.value_or(field);
    return number.has_value();
}

// Only the number 1 means true: "1" gives true, "0" and "2" give false, and text that is no
// integer is refused.
bool readValue(const Json& value, bool& field) {
    const std::optional<int> number = parseInt(textOf(value));
    if (number) field = *number == 1;
    return number.has_value();
}

bool readValue(const Json& value, float& field) {
    const std::optional<float> number = parseFloat(textOf(value));
    field = number.value_or(field);
    return number.has_value();
}

// Takes names from comma-separated text and replaces the old list. "a.png,,b.png" gives two names,
// and empty text gives an empty list, which still counts as read. A JSON array or object is
// refused before the old list is cleared.
bool readValue(const Json& value, Names& field) {
    if (value.is_structured()) return false;
    field.clear();
    const std::string text = textOf(value);
    for (const std::string_view piece : splitText(text, ',')) {
        if (!piece.empty()) field.emplace_back(piece);
    }
    return true;
}

/// The number in a text such as ">120"; nothing when that operator is not in it.
std::optional<float> boundAfter(char sign, std::string text) {
    // The text is a copy, so erasing the sign does not disturb the caller's next try with another
    // sign.
    if (std::erase(text, sign) == 0) return std::nullopt;
    // A sign without a readable number gives 0, which the conditions take as no bound.
    return parseFloat(text).value_or(0);
}

// Sets one bound at most: ">120" makes min 120, "<300" makes max 300, and text with neither sign
// leaves both as they were.
void readRange(const std::string& text, float& min, float& max) {
    if (const auto above = boundAfter('>', text)) {
        min = *above;
    } else if (const auto below = boundAfter('<', text)) {
        max = *below;
    }
}

InHouseAdData::InHouseAdCondition getConditionsFromConditionsList(const Json& list) {
    InHouseAdData::InHouseAdCondition bounds;
    readRange(textOf(memberOf(list, "timeGameplay")), bounds.minTimeGameplay, bounds.maxTimeGameplay);
    const std::string version = textOf(memberOf(list, "requiredVersion"));
    // Equal bounds admit a single version, because meets includes both ends: "=1200" sets both to
    // 1200.
    if (const auto exactly = boundAfter('=', version)) {
        bounds.minVersion = bounds.maxVersion = *exactly;
    } else {
        readRange(version, bounds.minVersion, bounds.maxVersion);
    }
    return bounds;
}

}  // namespace

Data::Reading Data::read(const Json& file) {
    for (const Key& key : REQUIRED_KEYS) {
        if (!file.contains(key.name)) return Reading::KeyMissing;
        const auto readField = [&](auto field) { return readValue(file.at(key.name), this->*field); };
        if (!std::visit(readField, key.field)) return Reading::BadValue;
    }

    // A file without this key gets a cap of one click. A given 3 stays 3, while 0 or less becomes
    // -1, which mayRun treats as no cap.
    int clickCap = 1;
    const auto givenCap = file.find("maxClickedCountInterstitial");
    if (givenCap != file.end() && !readValue(*givenCap, clickCap)) return Reading::BadValue;
    maxClickedCountInterstitial = clickCap > 0 ? clickCap : -1;

    // All other fields are new by now, but the record keeps its earlier conditions. saveAdInfo
    // accepts this for a campaign it already knows, not for a new one.
    if (!file.contains("conditions")) return Reading::NoConditions;
    conditions = getConditionsFromConditionsList(file.at("conditions"));
    return Reading::Whole;
}

}  // namespace qm
