#pragma once

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace quorvex::core {

/// A map that is saved as two parallel lists. Of a repeated key the last value holds; unpaired entries are ignored.
template <typename Key, typename Value>
class ListBackedDictionary : public std::map<Key, Value> {
public:
    using std::map<Key, Value>::map;

    nlohmann::json Save() const {
        auto keyData = nlohmann::json::array(), valueData = nlohmann::json::array();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
        return {{"keyData", std::move(keyData)}, {"valueData", std::move(valueData)}};
    }

    static ListBackedDictionary Load(const nlohmann::json& saved) {
        const auto &keyData = saved.at("keyData"), &valueData = saved.at("valueData");
        ListBackedDictionary dictionary;
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) {
            dictionary.insert_or_assign(keyData[i].get<Key>(), valueData[i].get<Value>());
        }
        return dictionary;
    }
};

}  // namespace quorvex::core
