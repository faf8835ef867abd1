/*
 * Supplies the wording of the privacy notice for a language code and assembles its description
 * with two clickable links. The wording comes from a constant table that is searched by code,
 * while the link addresses are read from the maker's links file each time a description is built.
 * Callers get references into the table, so nothing has to be freed or kept alive.
 */
#include "services/consent/consent_texts.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "platform/device.h"
#include "services/maker_links.h"

namespace quorvex::services {
namespace {

// English has to stay first, because For falls back to the front entry. The values are positional
// and all of one type, so two swapped strings would still compile; their order must follow the
// fields of ConsentTexts. The last five are pieces of one sentence and carry their own spaces and
// punctuation, since Description joins them with nothing in between. The tail is filled only where
// the sentence goes on after the privacy link, as in Czech, German and Vietnamese.
constexpr auto kTexts = std::to_array<ConsentTexts>({
    {"en", "Welcome!", "ACCEPT AND CONTINUE", "Do not sell/share/target my personal information", "Privacy Settings",
     "By tapping Accept and Continue, you are confirming that you reviewed and accepted our ", "Terms of Use", " and ",
     "Privacy Policy", ""},
    {"cs", "Zdravíme!", "PŘIJMOUT A POKRAČOVAT", "Neprodávat/sdílet/cílit na mé osobní údaje", "Nastavení soukromí",
     "Kliknutím na tlačítko „Přijmout a pokračovat“ souhlasíte s tím, že jste si přečetli naše ", "Podmínky používání",
     " a ", "Osobní údaje", " a souhlasíte s nimi."},
    {"fr", "Bienvenue !", "ACCEPTER ET CONTINUER", "Ne pas vendre/partager/cibler mes informations personnelles",
     "Paramètres de confidentialité",
     "En touchant Accepter et continuer, vous confirmez que vous avez lu et que vous acceptez nos ",
     "conditions d’utilisation", " et notre ", "politique de confidentialité.", ""},
    {"de", "Herzlich willkommen!", "AKZEPTIEREN UND FORTFAHREN",
     "Meine persönlichen Informationen nicht verkaufen/teilen/zielen", "Datenschutzeinstellungen",
     "Indem du auf „Akzeptieren und fortfahren“ tippst, bestätigst du, dass du unsere ", "Nutzungsbedingungen", " und ",
     "Datenschutzerklärung", " akzeptierst."},
    {"id", "Selamat datang!", "TERIMA DAN LANJUTKAN", "Jangan menjual/membagikan/menarget informasi pribadi saya",
     "Pengaturan Privasi",
     "Dengan menekan tombol Terima dan Lanjutkan, Anda mengonfirmasi bahwa Anda telah meninjau dan menerima ",
     "Syarat Penggunaan", " dan ", "Kebijakan Privasi.", ""},
    {"it", "Ti diamo il benvenuto!", "ACCETTA E CONTINUA",
     "Non vendere/condividere/mirare le mie informazioni personali", "Impostazioni privacy",
     "Toccando Accetta e Continua, confermi di aver letto e accettato le nostre ", "Condizioni di Utilizzo", " e ",
     "Normativa sulla Privacy.", ""},
    {"pl", "Witaj!", "ZAAKCEPTUJ I KONTYNUUJ", "Nie sprzedawać/dzielić się/docierać do moich danych osobowych",
     "Ustawienia prywatności",
     "Naciskając przycisk Zaakceptuj i kontynuuj, potwierdzasz, że znasz i wyrażasz zgodę na nasze ",
     "Warunki użytkowania", " oraz ", "Politykę prywatności.", ""},
    {"pt", "Bem-vindo!", "ACEITAR E CONTINUAR", "Não vender/compartilhar/direcionar minhas informações pessoais",
     "Configurações de privacidade", "Ao clicar em Aceitar e Continuar, você confirma que leu e aceitou nossos ",
     "Termos de Uso", " e ", "Política de Privacidade.", ""},
    {"ru", "Добро пожаловать!", "ПРИНЯТЬ И ПРОДОЛЖИТЬ", "Не продавать/разглашать/нацеливать мои личные данные",
     "Настройки конфиденциальности",
     "Нажав принять и продолжить, вы подтверждаете что ознакомились и согласились с нашими ", "Условиями использования",
     " и ", "Политикой конфиденциальности.", ""},
    {"es", "¡Te damos la bienvenida!", "ACEPTAR Y CONTINUAR", "No vender/compartir/dirigir mi información personal",
     "Configuración de privacidad", "Al tocar Aceptar y continuar, confirmas que leíste y aceptaste nuestros ",
     "Términos de uso", " y nuestra ", "Política de privacidad.", ""},
    {"vi", "Xin chào!", "CHẤP NHẬN VÀ TIẾP TỤC", "Không bán/chia sẻ/nhắm mục tiêu thông tin cá nhân của tôi",
     "Cài đặt quyền riêng tư ", "Bằng cách nhấn vào Chấp nhận và Tiếp tục, bạn xác nhận rằng mình đã xem và chấp nhận ",
     "Điều khoản Sử dụng", " và ", "Chính sách Bảo mật", " của chúng tôi."},
});

// Wraps the title in a link tag that holds the address and a colour tag that sets it apart. Both
// strings are inserted unescaped, so they must not contain markup of their own.
std::string Link(std::string_view address, std::string_view title) {
    return fmt::format("<link=\"{}\"><color=#E54C5D>{}</color></link>", address, title);
}

}  // namespace

// The code must match exactly: "de" finds German, but "de-AT" or "DE" would get English.
const ConsentTexts& ConsentTexts::For(std::string_view languageCode) {
    const auto* found = std::ranges::find(kTexts, languageCode, &ConsentTexts::language);
    return found == kTexts.end() ? kTexts.front() : *found;
}

const ConsentTexts& ConsentTexts::ForDevice() {
    return For(Service<platform::Device>().Language());
}

// The pieces go in a fixed order: lead-in, terms link, joiner, privacy link, tail. A translation
// therefore has to name the terms before the privacy policy.
std::string ConsentTexts::Description() const {
    // Read anew on each call, so an exception from loading or parsing the file reaches whoever
    // asked for the description.
    const auto links = MakerLinks::Load();
    return fmt::format("{}{}{}{}{}", leadIn, Link(links.termsOfUse, termsTitle), joiner,
                       Link(links.privacyPolicy, privacyTitle), tail);
}

}  // namespace quorvex::services
