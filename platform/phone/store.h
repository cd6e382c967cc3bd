// The phone's store. A purchase stays open until the game has confirmed it, and is reported again at every
// start until then, so that a crash between paying and granting loses nothing.
#pragma once

#include "base/delegate.h"

namespace vorn {

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

enum class PurchaseProcessing { Complete, Pending };

// All but the receipt comes from the game's catalogue, and the store may correct it.
class StoreProduct final : public Object {
public:
    static void Describe(Class<StoreProduct>& type);

    std::string id;
    std::string storeSpecificId;
    std::string localizedPriceString;
    bool availableToPurchase = true;
    // Of its open purchase: a JSON object whose "Payload" is a JSON text with "json" and "signature".
    std::string receipt;
};

struct PurchaseEvent {
    static void Describe(Class<PurchaseEvent>& type);

    Ref<StoreProduct> purchasedProduct;
};

// What the game sells: the shipped resource "ProductCatalogue".
struct ProductCatalogue {
    // Without the resource it is empty. A faulty one throws.
    static ProductCatalogue LoadShipped();

    static void Describe(Class<ProductCatalogue>& type);

    std::vector<Ref<StoreProduct>> products;
};

class StoreController;
class StoreExtensions;

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(StoreFailure reason) = 0;
    virtual PurchaseProcessing ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(StoreProduct& product, PurchaseFailure reason) = 0;
};

class StoreController : public Object {
public:
    // Null when the catalogue has none of that id.
    Ref<StoreProduct> FindProduct(std::string_view id) const;

    virtual void InitiatePurchase(StoreProduct& product, std::string_view developerPayload) = 0;
    virtual void ConfirmPendingPurchase(StoreProduct& product) = 0;

    static void Describe(Class<StoreController>& type);

    std::vector<Ref<StoreProduct>> products;
    // While it is destroyed, purchases stay open and unreported.
    Ref<StoreListener> listener;
};

// What only some platforms need.
class StoreExtensions : public Object {
public:
    // Reports the earlier purchases to the listener again, and then says whether that has worked.
    virtual void RestoreTransactions(Action<bool> done) = 0;

    static void Describe(Class<StoreExtensions>&) {}
};

class StoreService {
public:
    virtual ~StoreService() = default;

    virtual void Initialize(Ref<StoreListener> listener, ProductCatalogue catalogue) = 0;
};

}  // namespace vorn
