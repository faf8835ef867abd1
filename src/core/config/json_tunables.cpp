/*
 * Converts the JSON tunables to records and back. The prices and the links each have a table that
 * pairs a JSON name with a field, and the same table drives both reading and writing. The streak
 * steps have free keys, so they are handled by hand.
 */
#include "core/config/json_tunables.h"

#include <algorithm>

#include "core/extensions/text_parsing.h"
#include "platform/json_text.h"

namespace quorvex::core {
namespace {

using platform::OrderedJson;

// A new field of a record takes part in Parse and ToJson only once it has a row in the record's
// table.
template <typename Record, typename T>
struct Member {
    const char* name;
    T Record::*field;
};

constexpr Member<BoosterValues, int> kPrices[] = {
    {"HAMMER_BOOSTER_1x_COST", &BoosterValues::HAMMER_BOOSTER_1x_COST},
    {"HAMMER_BOOSTER_3x_COST", &BoosterValues::HAMMER_BOOSTER_3x_COST},
    {"SC_BOOSTER_1x_COST", &BoosterValues::SC_BOOSTER_1x_COST},
    {"SC_BOOSTER_3x_COST", &BoosterValues::SC_BOOSTER_3x_COST},
    {"LS_BOOSTER_1x_COST", &BoosterValues::LS_BOOSTER_1x_COST},
    {"LS_BOOSTER_3x_COST", &BoosterValues::LS_BOOSTER_3x_COST},
};

constexpr Member<SocialMediaUrls, std::string> kLinks[] = {
    {"twitter_intent", &SocialMediaUrls::twitter_intent},
    {"facebook_intent", &SocialMediaUrls::facebook_intent},
    {"tiktok_intent", &SocialMediaUrls::tiktok_intent},
    {"instagram_intent", &SocialMediaUrls::instagram_intent},
    {"twitter_web_url", &SocialMediaUrls::twitter_web_url},
    {"facebook_web_url", &SocialMediaUrls::facebook_web_url},
    {"tiktok_web_url", &SocialMediaUrls::tiktok_web_url},
    {"instagram_web_url", &SocialMediaUrls::instagram_web_url},
    {"smart_url", &SocialMediaUrls::smart_url},
};

template <typename Record>
Record ReadRecord(std::string_view text, const auto& members) {
    // The record starts with its defaults and the loop overwrites what the text supplies. Empty
    // text returns early with the defaults, as it is not valid JSON and could not be parsed.
    Record record;
    if (text.empty()) return record;
    const OrderedJson json = platform::ParseJson(text);
    for (const auto& member : members) platform::ReadJsonMember(json, member.name, record.*member.field);
    return record;
}

std::string WriteRecord(const auto& record, const auto& members) {
    OrderedJson json;
    for (const auto& member : members) json[member.name] = record.*member.field;
    return json.dump();
}

}  // namespace

BoosterValues BoosterValues::Parse(std::string_view json) {
    const auto values = ReadRecord<BoosterValues>(json, kPrices);
    for (const auto& price : kPrices) {
        // A price of 0 is accepted, while -1 makes the whole text fail.
        if (values.*price.field < 0) throw std::out_of_range(fmt::format("{} is negative", price.name));
    }
    return values;
}

std::string BoosterValues::ToJson() const {
    return WriteRecord(*this, kPrices);
}

SocialMediaUrls SocialMediaUrls::Parse(std::string_view json) {
    return ReadRecord<SocialMediaUrls>(json, kLinks);
}

std::string SocialMediaUrls::ToJson() const {
    return WriteRecord(*this, kLinks);
}

StreakFallbacks StreakFallbacks::Parse(std::string_view json) {
    const OrderedJson object = platform::ParseJson(json);
    // The default steps are cleared first, or the parsed ones would be appended behind them.
    StreakFallbacks parsed{.steps = {}};
    for (const auto& member : platform::RequireObject(object).items()) {
        // Each key is the upper limit and its value the fallback: {"10": 1, "20": 10} gives the
        // steps {10, 1} and {20, 10}. They are stored in the order in which the object yields
        // them, without sorting, and After depends on that order.
        const Step step{ParseNumber<int>(member.key()), platform::JsonAs<int>(member.value())};
        if (step.fallback < 1) throw std::out_of_range("streak points start at 1");
        parsed.steps.push_back(step);
    }
    return parsed;
}

std::string StreakFallbacks::ToJson() const {
    // Made an object explicitly, because a default JSON value is written as null. With no steps
    // this gives {}, which Parse can read back.
    OrderedJson json = OrderedJson::object();
    for (const Step& step : steps) json[std::to_string(step.upTo)] = step.fallback;
    return json.dump();
}

int StreakFallbacks::After(int streakPoint) const {
    // The first match wins, so the steps must rise by `upTo`. With the defaults, 25 passes over 10
    // and 20, stops at 30 and gives 20. A point of exactly 20 still belongs to the step {20, 10}
    // and gives 10, while 101 lies beyond the last step and gives 1.
    const auto step = std::ranges::find_if(steps, [&](const Step& each) { return each.upTo >= streakPoint; });
    return step == steps.end() ? 1 : step->fallback;
}

}  // namespace quorvex::core
