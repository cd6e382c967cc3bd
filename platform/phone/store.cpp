/*
 * Loads the product catalogue that ships with the game, finds products by id and describes the
 * store's types to the class system. A loaded catalogue has been checked for null products and
 * empty ids, which lets later code use its entries without checking. The descriptions at the end
 * decide what is visible of each type by name, and what is stored.
 */
#include "phone/store.h"

#include "base/types/class.h"
#include "content/asset.h"
#include "content/json_reader.h"
#include "content/resources.h"

namespace vorn {

ProductCatalogue ProductCatalogue::LoadShipped() {
    constexpr std::string_view kResource = "ProductCatalogue";
    const Ref<TextAsset> file = Resources::Load<TextAsset>(kResource);
    // No catalogue is not an error: the result is empty, and the simulated store then answers
    // NoProductsAvailable.
    if (!file) return {};
    return Naming(kResource, [&] {
        auto catalogue = JsonReader(nullptr).Read<ProductCatalogue>(Json::Parse(file->Text()));
        for (const Ref<StoreProduct>& product : catalogue.products) {
            // One bad entry rejects the whole catalogue. The id has to be there because
            // FindProduct compares it, and the simulated store names its purchase files by it and
            // uses it where storeSpecificId is empty.
            if (!product || product->id.empty()) throw Error("a product has no id");
        }
        return catalogue;
    });
}

Ref<StoreProduct> StoreController::FindProduct(std::string_view id) const {
    // Compares the game's own id, not storeSpecificId, and dereferences each entry, so the list
    // must hold no null. With equal ids the first product wins.
    const auto found =
        std::ranges::find_if(products, [&](const Ref<StoreProduct>& product) { return product->id == id; });
    // Null for an unknown id, so callers have to check before they use the product.
    return found == products.end() ? nullptr : *found;
}

void StoreProduct::Describe(Class<StoreProduct>& type) {
    // The first four members are marked as stored. The receipt is not, and is read-only here,
    // since it belongs to a purchase and is written by the store.
    type.Field("id", &StoreProduct::id, Stored)
        .Field("storeSpecificId", &StoreProduct::storeSpecificId, Stored)
        .Field("localizedPriceString", &StoreProduct::localizedPriceString, Stored)
        .Field("availableToPurchase", &StoreProduct::availableToPurchase, Stored)
        .ReadOnly("receipt", &StoreProduct::receipt);
}

void ProductCatalogue::Describe(Class<ProductCatalogue>& type) {
    type.Stored("products", &ProductCatalogue::products);
}

void PurchaseEvent::Describe(Class<PurchaseEvent>& type) {
    // The constructor's argument is called "product" while the member is purchasedProduct, so the
    // two names are not interchangeable.
    type.Constructor<Ref<StoreProduct>>(Names("product"))
        .ReadOnly("purchasedProduct", &PurchaseEvent::purchasedProduct);
}

void StoreController::Describe(Class<StoreController>& type) {
    // The list can be read through the description but not replaced. The store fills it from the
    // catalogue before the listener gets the controller.
    type.ReadOnly("products", &StoreController::products);
}

// These constants tie each C++ type to its public name. The name is a separate string, so renaming
// the C++ type does not change it.
const Described<StoreProduct> kStoreProduct("Engine.Phone.StoreProduct");
const Described<ProductCatalogue> kProductCatalogue("Engine.Phone.ProductCatalogue");
const Described<PurchaseEvent> kPurchaseEvent("Engine.Phone.PurchaseEvent");
const Described<StoreController> kStoreController("Engine.Phone.StoreController");
const Described<StoreExtensions> kStoreExtensions("Engine.Phone.StoreExtensions");
// The names are written out by hand, so a new enumerator needs an entry here as well.
const DescribedEnum<StoreFailure> kStoreFailure("Engine.Phone.StoreFailure",
                                                {{"PurchasingUnavailable",
                                                  StoreFailure::PurchasingUnavailable},
                                                 {"NoProductsAvailable", StoreFailure::NoProductsAvailable},
                                                 {"AppNotKnown", StoreFailure::AppNotKnown}});
// Of these the simulated store gives UserCancelled, PaymentDeclined, DuplicateTransaction and
// Unknown.
const DescribedEnum<PurchaseFailure> kPurchaseFailure(
    "Engine.Phone.PurchaseFailure", {{"PurchasingUnavailable", PurchaseFailure::PurchasingUnavailable},
                                     {"ExistingPurchasePending", PurchaseFailure::ExistingPurchasePending},
                                     {"ProductUnavailable", PurchaseFailure::ProductUnavailable},
                                     {"SignatureInvalid", PurchaseFailure::SignatureInvalid},
                                     {"UserCancelled", PurchaseFailure::UserCancelled},
                                     {"PaymentDeclined", PurchaseFailure::PaymentDeclined},
                                     {"DuplicateTransaction", PurchaseFailure::DuplicateTransaction},
                                     {"Unknown", PurchaseFailure::Unknown}});
// The listener's answer to a reported purchase: Complete lets the store confirm it at once,
// Pending leaves it open until ConfirmPendingPurchase is called.
const DescribedEnum<PurchaseProcessing> kPurchaseProcessing("Engine.Phone.PurchaseProcessing",
                                                            {{"Complete", PurchaseProcessing::Complete},
                                                             {"Pending", PurchaseProcessing::Pending}});

}  // namespace vorn
