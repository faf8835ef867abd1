/*
 * Checks the store's price text over six pairs of language and currency, putting a new sandbox
 * device in place for each row so that its language picks the separator: 4.5 reads "EUR 4,50"
 * under "de", while "xx" gets a point, "USD 2.00".
 */
#include "platform/store/store.h"
#include "support/sandbox_test.h"

namespace quorvex::platform {
namespace {

using PriceTextTest = test::SandboxTest;

TEST_F(PriceTextTest, HasTwoDecimalsAndTheDevicesDecimalSeparator) {
    const struct {
        const char* language;
        const char* currency;
        double price;
        const char* text;
    } cases[] = {
        {"en", "USD", 1.99, "USD 1.99"},    {"tr", "TRY", 34.99, "TRY 34,99"}, {"de", "EUR", 4.5, "EUR 4,50"},
        {"pt", "BRL", 1000, "BRL 1000,00"}, {"ja", "JPY", 120, "JPY 120.00"},  {"xx", "USD", 2, "USD 2.00"},
    };
    for (const auto& [language, currency, price, text] : cases) {
        Provide<Device>(std::make_shared<SandboxDevice>("test", language, true));
        EXPECT_EQ(PriceText({.isoCurrencyCode = currency, .localizedPrice = price}), text) << language;
    }
}

}  // namespace
}  // namespace quorvex::platform
