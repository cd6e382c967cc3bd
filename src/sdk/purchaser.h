// Sells the store's products for the scripts. It grants nothing and completes nothing by itself: a purchase
// stays pending at the store until the scripts confirm it. They hear of it through "OnStartVerifyReceipt",
// "OnProcessPurchasePending", "OnPurchaseFailed" and "OnInitializeFailed".
#pragma once

#include "base/types/collections.h"
#include "phone/store.h"
#include "scene/behaviour.h"

namespace vorn {

class Purchaser final : public Behaviour, public StoreListener {
public:
    // Where receipts are posted.
    void setIapServer(std::string url) { _iapServer = std::move(url); }
    // The store is initialised once for the process; after that the address is ignored too.
    void InitializePurchasing(std::string url);
    void OnInit() { InitializePurchasing(DefaultIapServer()); }

    void BuyProductID(std::string_view productId, std::string_view developerPayload);
    void RestorePurchases();
    // Of the product that was reported last.
    void confirmPendingPurchase();
    void verifyReceipt(std::string json);

    // For test buttons.
    void onClickBuy1();
    void onClickBuy2();

    void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
    void OnInitializeFailed(StoreFailure reason) override;
    PurchaseProcessing ProcessPurchase(const PurchaseEvent& purchase) override;
    void OnPurchaseFailed(StoreProduct& product, PurchaseFailure reason) override;

    static void Describe(Class<Purchaser, Behaviour>& type);

    bool _isInPurchaseProgress = false;
    Ref<StoreProduct> _purchasingProduct;
    Map<std::string, std::string> localizedPriceStringDict;

private:
    static std::string DefaultIapServer();
    static bool IsInitialized();
    static void TraceIap(std::string_view receipt);
    static Routine PostReceipt(std::string url, std::string receipt);

    bool IsReadyTo(std::string_view operation);
    void ListenUnlessAnotherDoes();

    std::string _iapServer = DefaultIapServer();
};

}  // namespace vorn
