/*
 * Keeps the level rows of each language, shows one row at a time on the board and exports
 * suggested layouts. Rows come from the packaged sheets and then from a download; both go through
 * TakeRows, which works out the suggestions before it shows anything. Stepping, the id search and
 * the dropdowns end in Preview, with a separate position for each level type. A change of language
 * raises an event that starts a new import.
 */
#include "devtools/designer/designer_manager.h"

#include <fmt/chrono.h>

#include "core/localization/localization_manager.h"
#include "flow/content/sheets/documents.h"
#include "flow/content/sheets/level_export.h"
#include "platform/backend/curl_transport.h"
#include "platform/device.h"

namespace quorvex::devtools {
namespace {

using core::LocalizationManager;
using flow::LevelRow;
using flow::LevelType;

struct Events {
    Event<> languageChanged;
};

// The content is put together only when both pages are in, so an exception from either one reaches
// Import before any held row is replaced.
Task<flow::SpreadshetContent> Download(flow::Documents documents, DesignerManager::Language language) {
    // Lives in the coroutine's frame and so outlasts both awaits.
    platform::CurlTransport network([] { return Service<platform::Device>().IsNetworkReachable(); });
    const flow::PageDownload mainPage(documents, language, flow::kMainPage);
    const flow::PageDownload bonusPage(documents, language, flow::kBonusPage);
    const flow::Sheet mainLevels = mainPage.Finish(co_await network.Send(mainPage.Request()), 50);
    const flow::Sheet bonusLevels = bonusPage.Finish(co_await network.Send(bonusPage.Request()), 100);
    co_return flow::SpreadshetContent(mainLevels, bonusLevels);
}

}  // namespace

void DesignerManager::OnInstanceCreate() {
    // Remembered so that OnDestroy can put the player's language back; while it is unset,
    // OnDestroy leaves the language alone.
    playerLanguage = currentLanguage = LocalizationManager::CurrentLanguage();
    // The enum's number is used as the option index, so the options must stand in the enum's
    // order.
    ui.languageDropdown->SetValueWithoutNotify(static_cast<int>(currentLanguage));
    OnLanguageChangedEvent().Subscribe(*this, &DesignerManager::ImportButton);
    for (const auto& dropdown : {ui.levelTypeDropdown, ui.autoArrangeDropdown, ui.languageDropdown}) {
        dropdown->onValueChanged.Subscribe(*this, &DesignerManager::ReadDropdowns);
    }
}

void DesignerManager::OnDestroy() {
    if (playerLanguage) LocalizationManager::SetCurrentLanguage(*playerLanguage);
}

void DesignerManager::ReadDropdowns() {
    levelType = ui.levelTypeDropdown->Value() == 0 ? LevelType::Main : LevelType::Bonus;
    autoArrange = ui.autoArrangeDropdown->Value() == 1;
    const Language language = core::kLanguages.at(ui.languageDropdown->Value());
    // A new level type or layout only needs the current row drawn again. A new language is drawn
    // by the import that its event starts.
    language == currentLanguage ? Step(0) : SetCurrentLanguage(language);
}

void DesignerManager::SetCurrentLanguage(Language language) {
    // The exchange stores the new language and yields the old one, so picking the same language
    // again raises no event and starts no import.
    if (std::exchange(currentLanguage, language) == language) return;
    LocalizationManager::SetCurrentLanguage(language);
    OnLanguageChangedEvent().Raise();
}

Event<>& DesignerManager::OnLanguageChangedEvent() {
    return Slot<Events>().languageChanged;
}

Task<> DesignerManager::Import() {
    // Copied before the download is awaited: the user may switch languages meanwhile, and the rows
    // must still be stored under the language they were requested for.
    const Language language = currentLanguage;
    try {
        Step(0);
        // The packaged sheets are read only while the language has no rows, so a later import does
        // not put them over downloaded ones.
        if (!containers[language]) TakeRows(language, flow::SpreadshetContent::Read(AssetPath("sheets"), language));
        const auto documents = flow::Documents::Read(App().dataFolder.Path() / "designer.json");
        // Without a document id for this language the packaged rows stay in use.
        if (documents.ids[language].empty()) co_return;
        ui.statusText->SetText("Downloading...");
        TakeRows(language, co_await Download(documents, language));
    } catch (const std::exception& error) {
        Complain(error.what());
    }
}

void DesignerManager::TakeRows(Language language, flow::SpreadshetContent content) {
    containers[language] = std::move(content);
    // Emptied so that the warnings below tell only of the rows just taken.
    arranger.errorResults.clear();
    for (const LevelType type : {LevelType::Main, LevelType::Bonus}) {
        for (LevelRow* row : Rows(language, type)) row->AUTO_ANSWER = arranger.AutoArrange(row->TEXT);
    }
    for (const std::string& text : arranger.errorResults) LogWarning("Does not fit the board: {}", text);
    Step(0);
}

// Gives pointers into the stored content, which hold only until TakeRows replaces that language's
// rows, so fetch them anew rather than keep them. A language without content gives an empty list.
std::vector<LevelRow*> DesignerManager::Rows(Language language, LevelType type) {
    std::vector<LevelRow*> rows;
    const auto collect = [&](auto& page) {
        for (LevelRow& row : page) rows.push_back(&row);
    };
    if (auto& content = containers[language]) {
        type == LevelType::Main ? collect(content->MainLevels) : collect(content->BonusLevels);
    }
    return rows;
}

void DesignerManager::LoadLevel() {
    const std::string& id = ui.idInputField->Text();
    if (id.empty()) return Complain("Level ID is empty");
    const auto rows = Rows(currentLanguage, levelType);
    const auto found = std::ranges::find(rows, id, &LevelRow::ID);
    if (found == rows.end()) return Complain(fmt::format("Level with ID {} not found", id));
    // Next and previous go on from the level that was found.
    Position() = static_cast<int>(found - rows.begin());
    Preview(**found);
}

void DesignerManager::Step(int rows) {
    const auto page = Rows(currentLanguage, levelType);
    if (page.empty()) return;
    // With 30 rows and position 29, a step of 1 gives 30, which is clamped to 29. A step of 0
    // redraws the row, and also pulls the position back into range when a new sheet is shorter.
    Position() = std::clamp(Position() + rows, 0, static_cast<int>(page.size()) - 1);
    Preview(*page[Position()]);
}

void DesignerManager::Preview(const LevelRow& row) {
    ui.board->TestArrangeSocketsBasedOnPositionMode(autoArrange ? row.AUTO_ANSWER : row.ANSWER, currentLanguage);
    ui.board->Category().SetText(row.CATEGORY);
    ui.board->Category().EnableDisableObj(true);
    ui.levelIdText->SetText(row.ID);
    ui.statusText->SetText(row.TEXT);
}

void DesignerManager::ExportAutoAligned() {
    const auto& content = containers[currentLanguage];
    if (!content) return Complain("There are no levels to export");
    try {
        // The clock's time is local already, so gmtime only splits it into fields; a conversion to
        // local time would add the zone's offset twice.
        const std::tm localTime = fmt::gmtime(std::time_t{App().clock.LocalNow().time_since_epoch().count()});
        flow::WriteAll(App().dataFolder.Path(),
                       flow::ExportAutoAligned(*content, {currentLanguage, levelType}, localTime, arranger));
        ui.statusText->SetText("Exported to the data folder");
    } catch (const std::exception& error) {
        Complain(error.what());
    }
}

void DesignerManager::AutoArrangeTest(std::string_view id) {
    // Looks at the Turkish main rows whatever the dropdowns say, and logs nothing if they are not
    // loaded or lack the id.
    for (const LevelRow* row : Rows(Language::Turkish, LevelType::Main)) {
        if (row->ID == id) LogInfo("{}", arranger.AutoArrange(row->ANSWER));
    }
}

void DesignerManager::Complain(std::string_view problem) const {
    LogError("{}", problem);
    ui.statusText->SetText(problem);
}

}  // namespace quorvex::devtools
