/*
 * Writes the text or sprite of a key to its targets, and does so again whenever the language
 * changes while the component is enabled.
 */
#include "core/localization/localize_me.h"

namespace quorvex::core {

LocalizeMe& LocalizeMe::Bind(Label& label, LocalizationContents key, std::vector<std::string> arguments) {
    Node& node = label.GetNode();
    // An existing binding is reused, because a second one would also answer language changes and
    // overwrite the label with its own text.
    auto* existing = node.Get<LocalizeMe>();
    LocalizeMe& binding = existing ? *existing : node.Add<LocalizeMe>(key);
    binding.setup = {.key = key, .text = label};
    binding.arguments = std::move(arguments);
    binding.UpdateText();
    return binding;
}

void LocalizeMe::UpdateText() {
    if (setup.text) setup.text->SetText(FillPlaceholders(LocalizationManager::Text(setup.key), arguments));
    if (setup.image) setup.image->SetSprite(LocalizationManager::SpriteName(setup.key));
}

void LocalizeMe::OnCreate() {
    if (!setup.text && !setup.image) setup.text = GetNode().Get<Label>();
}

void LocalizeMe::OnEnable() {
    LocalizationManager::OnLanguageChangedEvent().Subscribe(*this, &LocalizeMe::UpdateText);
    // Catches up with a change of language that came while this was not subscribed.
    UpdateText();
}

void LocalizeMe::OnDisable() {
    LocalizationManager::OnLanguageChangedEvent().Unsubscribe(*this);
}

}  // namespace quorvex::core
