#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/singleton_behaviour.h"
#include "flow/content/sheets/auto_arranger.h"
#include "flow/content/sheets/level_rows.h"
#include "gameplay/board/board_container3.h"

namespace quorvex::devtools {

/// Shows any row of the level sheets on the board, as laid out by hand or as suggested, and exports the suggestions.
/// It starts from the sheets that came with the build, and downloads those whose document `designer.json` in the data
/// folder names.
class DesignerManager final : public core::SingletonBehaviour<DesignerManager> {
public:
    using Language = core::TarvelLocalizationLanguages;

    struct Setup {
        Handle<gameplay::BoardContainer3> board;
        Handle<TextInput> idInputField;
        Handle<Dropdown> levelTypeDropdown, autoArrangeDropdown, languageDropdown;
        Handle<Label> levelIdText, statusText;
    };

    explicit DesignerManager(Setup setup) : SingletonBehaviour(core::kLongLivedManager), ui(std::move(setup)) {}

    /// Fetches the current language's sheets and suggests a layout for each row. A failure leaves the rows as they
    /// were.
    Task<> Import();
    void ImportButton() { StartTask(Import()); }
    /// Shows the level whose id was typed.
    void LoadLevel();
    void NextLevel() { Step(1); }
    void PreviousLevel() { Step(-1); }
    /// Into the data folder.
    void ExportAutoAligned();
    /// Logs the suggestion for the hand-made layout of a Turkish main level.
    void AutoArrangeTest(std::string_view id);

    /// The game's language follows, and goes back to the player's when the designer closes.
    void SetCurrentLanguage(Language language);
    static Event<>& OnLanguageChangedEvent();

private:
    void OnInstanceCreate() override;
    void OnStart() override { ImportButton(); }
    void OnDestroy() override;

    void ReadDropdowns();
    void TakeRows(Language language, flow::SpreadshetContent content);
    std::vector<flow::LevelRow*> Rows(Language language, flow::LevelType type);
    int& Position() { return levelType == flow::LevelType::Main ? testLevelIdxMain : testLevelIdxBonus; }
    void Step(int rows);
    void Preview(const flow::LevelRow& row);
    void Complain(std::string_view problem) const;

    Setup ui;
    core::PerLanguage<std::optional<flow::SpreadshetContent>> containers;
    flow::AutoArranger arranger;
    Language currentLanguage = Language::English;
    std::optional<Language> playerLanguage;
    flow::LevelType levelType = flow::LevelType::Main;
    bool autoArrange = false;
    int testLevelIdxMain = 0, testLevelIdxBonus = 0;
};

}  // namespace quorvex::devtools
