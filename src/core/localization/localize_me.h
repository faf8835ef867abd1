#pragma once

#include <string>
#include <vector>

#include "core/localization/localization_manager.h"
#include "engine/engine.h"

namespace quorvex::core {

/// Keeps a label, a picture or both in the current language.
class LocalizeMe final : public Component {
public:
    struct Setup {
        LocalizationContents key{};
        Handle<Label> text;
        Handle<Image> image;
    };

    explicit LocalizeMe(Setup targets) : setup(std::move(targets)) {}
    /// For the label that is already on the same node.
    explicit LocalizeMe(LocalizationContents key) : setup{.key = key} {}

    /// Shows a text on a label now and after every change of language, in place of any that it followed before.
    template <typename... Args>
    static LocalizeMe& Show(Label& label, LocalizationContents key, const Args&... arguments) {
        return Bind(label, key, {fmt::format("{}", arguments)...});
    }

    void UpdateText();

private:
    static LocalizeMe& Bind(Label& label, LocalizationContents key, std::vector<std::string> arguments);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Setup setup;
    std::vector<std::string> arguments;
};

}  // namespace quorvex::core
