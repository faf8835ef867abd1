/*
 * Copies the keys and values of the remote configuration service into a table of numbered rows and
 * logs each pair. The screen fills itself when it is created and again on refresh, from scratch
 * each time, so the rows show what the service holds at that moment.
 */
#include "devtools/console/rcp_table_screen.h"

#include "platform/remote_config.h"

namespace quorvex::devtools {

void RCPTableRow::Init(int index, std::string_view key, std::string_view value) const {
    texts.index->SetText(std::to_string(index));
    texts.key->SetText(key);
    texts.value->SetText(value);
}

void RCPTableScreen::InitMenu() const {
    const auto& service = Service<platform::RemoteConfig>();
    const std::vector<std::string> keys = service.Keys();
    parts.emptyNote->SetActive(keys.empty());
    parts.rows->DestroyChildren();
    for (int index = 0; const std::string& key : keys) {
        // A key without a value still gets its row, with an empty text.
        const std::string value = service.GetValue(key).value_or("");
        // The increment comes first, so the loop's 0 becomes 1 for the first row.
        parts.rowSample(*parts.rows).Init(++index, key, value);
        LogInfo("Parametre: {}, Değer: {}", key, value);
    }
}

void RCPTableScreen::OnInstanceCreate() {
    for (Event<>* closing : {&parts.closeButton->onClick, &parts.backKey->onBack}) {
        closing->Subscribe(*this, [this] { GetNode().Destroy(); });
    }
    parts.refreshButton->onClick.Subscribe(*this, [this] { InitMenu(); });
    InitMenu();
}

}  // namespace quorvex::devtools
