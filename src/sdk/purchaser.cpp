/*
 * Connects the scripts to the phone's store. The store's controller and extensions are kept for
 * the whole process, while purchasers come and go with their scenes, so whichever finds the store
 * without a listener becomes it. A payment is reported to the scripts, posted to the receipt
 * server and traced, and is then held in _purchasingProduct until confirmPendingPurchase completes
 * it.
 */
#include "sdk/purchaser.h"

#include "base/text.h"
#include "base/types/class.h"
#include "content/json.h"
#include "host/application.h"
#include "sdk/publisher/wembo_trace_api.h"
#include "sdk/script_calls.h"
#include "web/web_request.h"

namespace vorn {
namespace {

// Reached through Global<Store>(), not through a purchaser. OnInitialized fills both references
// together, and IsInitialized wants both.
struct Store {
    Ref<StoreController> m_StoreController;
    Ref<StoreExtensions> m_StoreExtensionProvider;
};

struct Payment {
    std::string purchase;
    std::string signature;
};

std::string TextIn(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    // Throwing lets ReadPayment treat a missing member and malformed JSON in the same way.
    if (!member) throw Error("\"{}\" is missing", key);
    return member->AsText();
}

// The reason for a failure is not passed on, because it may quote the receipt.
std::optional<Payment> ReadPayment(std::string_view receipt) {
    try {
        // The receipt is JSON within JSON: "Payload" is a text that must be parsed again. If that
        // inner text has "json" as J and "signature" as S, the result is purchase J with signature
        // S.
        const Json payload = Json::Parse(TextIn(Json::Parse(receipt), "Payload"));
        return Payment{TextIn(payload, "json"), TextIn(payload, "signature")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string Purchaser::DefaultIapServer() {
    return fmt::format("http://{}:8282/STORE", Settings::Text("store.receipt_host"));
}

bool Purchaser::IsInitialized() {
    return Global<Store>().m_StoreController && Global<Store>().m_StoreExtensionProvider;
}

void Purchaser::InitializePurchasing(std::string url) {
    // No second initialisation takes place, so OnInitialized is not called from here and the
    // purchaser just offers itself as listener.
    if (IsInitialized()) return ListenUnlessAnotherDoes();
    // Set before the store starts, because a payment that the store reports is posted to this
    // address.
    _iapServer = std::move(url);
    ProductCatalogue catalogue;
    Guarded([&] { catalogue = ProductCatalogue::LoadShipped(); });
    Phone::Instance().Store().Initialize(this, std::move(catalogue));
}

// The store outlives the scene of the purchaser that initialised it, and a payment must reach someone.
void Purchaser::ListenUnlessAnotherDoes() {
    Ref<StoreListener>& listener = Global<Store>().m_StoreController->listener;
    // A listener that is already there is kept, so two purchasers do not both handle one payment.
    if (!listener) listener = this;
}

bool Purchaser::IsReadyTo(std::string_view operation) {
    if (IsInitialized()) {
        // Done before every purchase or restore, since the earlier listener may have gone since
        // this purchaser was initialised.
        ListenUnlessAnotherDoes();
        return true;
    }
    Log::Info("===> Cannot {}: the store is not initialised", operation);
    // Scripts get the same function as for a store that failed to start. The text "NotInitialized"
    // tells them apart.
    CallLuaFunction("OnInitializeFailed", "NotInitialized");
    return false;
}

void Purchaser::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
    Global<Store>() = {controller, extensions};
    for (const Ref<StoreProduct>& product : controller.products) {
        Log::Info("===> Product {} costs {}", product->id, product->localizedPriceString);
        // The dictionary may be null and is not created here. A script that wants the prices has
        // to set it before the store answers.
        if (localizedPriceStringDict) {
            localizedPriceStringDict.Set(product->id, product->localizedPriceString);
        }
    }
}

void Purchaser::OnInitializeFailed(StoreFailure reason) {
    const std::string name = Box(reason).ToString();
    Log::Info("===> The store failed to initialise: {}", name);
    CallLuaFunction("OnInitializeFailed", name);
}

void Purchaser::BuyProductID(std::string_view productId, std::string_view developerPayload) {
    Log::Info("===> BuyProductID {}", productId);
    if (!IsReadyTo("buy")) return;

    // IsReadyTo has made sure that the controller exists, so it can be dereferenced.
    StoreController& controller = *Global<Store>().m_StoreController;
    const Ref<StoreProduct> product = controller.FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        constexpr std::string_view kRefusal =
            "Not purchasing product, either is not found or is not available for purchase";
        Log::Info("===> {}", kRefusal);
        // A refused product is reported through "OnInitializeFailed", not "OnPurchaseFailed", and
        // _isInPurchaseProgress is left as it was.
        return CallLuaFunction("OnInitializeFailed", kRefusal);
    }
    Log::Info("===> Purchasing {}", product->id);
    // Set before the call. If the purchase failed at once, OnPurchaseFailed would clear the flag,
    // and setting it afterwards would leave it stuck at true.
    _isInPurchaseProgress = true;
    controller.InitiatePurchase(*product, developerPayload);
}

PurchaseProcessing Purchaser::ProcessPurchase(const PurchaseEvent& purchase) {
    // A copy: the script may confirm the purchase at once, which clears the product's.
    const std::string receipt = purchase.purchasedProduct->receipt;
    // Set before the script is called, so that a script which confirms straight away has a product
    // to confirm.
    _purchasingProduct = purchase.purchasedProduct;
    CallLuaFunction("OnStartVerifyReceipt", receipt);
    verifyReceipt(receipt);
    TraceIap(receipt);
    // Pending tells the store not to finish the purchase yet; confirmPendingPurchase does that
    // later.
    return PurchaseProcessing::Pending;
}

void Purchaser::OnPurchaseFailed(StoreProduct& product, PurchaseFailure reason) {
    const std::string name = Box(reason).ToString();
    Log::Info("===> The purchase of {} failed: {}", product.storeSpecificId, name);
    // A duplicate transaction means that an earlier purchase of the product is still open. It is
    // therefore handled as a payment waiting to be confirmed, while any other reason ends the
    // purchase.
    _isInPurchaseProgress = reason == PurchaseFailure::DuplicateTransaction;
    if (!_isInPurchaseProgress) return CallLuaFunction("OnPurchaseFailed", name);

    // Copied for the same reason as in ProcessPurchase. This path posts the receipt again but does
    // not trace it.
    const std::string receipt = product.receipt;
    _purchasingProduct = product;
    CallLuaFunction("OnProcessPurchasePending", receipt);
    verifyReceipt(receipt);
}

void Purchaser::confirmPendingPurchase() {
    _isInPurchaseProgress = false;
    // The flag is cleared even when no product is held. A second confirmation ends here, because
    // the first one has emptied the reference.
    if (!_purchasingProduct) return;
    Global<Store>().m_StoreController->ConfirmPendingPurchase(*_purchasingProduct);
    _purchasingProduct = nullptr;
}

// The routine belongs to no component, so that the receipt goes out even when the shop has been closed.
void Purchaser::verifyReceipt(std::string json) {
    RunningRoutine::Start(PostReceipt(_iapServer, std::move(json)));
}

// Both texts are taken by value: the routine goes on after verifyReceipt has returned, and
// references to its arguments would dangle.
Routine Purchaser::PostReceipt(std::string url, std::string receipt) {
    Log::Info("===> Posting a receipt to {}", url);
    const Ref<WebRequest> request = WebRequest::Post(url, receipt, "application/json;charset=utf-8");
    // The reply is not read. Scripts hear nothing of it from here and decide for themselves when
    // to confirm.
    co_await request->Send();
}

void Purchaser::TraceIap(std::string_view receipt) {
    // A receipt that cannot be read is simply not traced; the purchase goes on as before. Until
    // tracking is initialised, getUserId gives an empty text and the report is logged instead of
    // sent.
    if (const std::optional<Payment> payment = ReadPayment(receipt)) {
        WemboTraceApi::traceZFLogReportForAndroid(WemboTraceApi::getUserId(), payment->purchase,
                                                  payment->signature);
    }
}

void Purchaser::RestorePurchases() {
    if (!IsReadyTo("restore purchases")) return;
    const RuntimePlatform platform = Application::Platform();
    // Android falls through both branches and does nothing, without a log line. On the two Apple
    // platforms the outcome is logged and not passed to the scripts.
    if (platform == RuntimePlatform::IPhone || platform == RuntimePlatform::MacPlayer) {
        Global<Store>().m_StoreExtensionProvider->RestoreTransactions(
            [](bool restored) { Log::Info("===> Purchases restored: {}", BoolText(restored)); });
    } else if (platform != RuntimePlatform::Android) {
        Log::Info("===> Restoring purchases is not supported on {}", Box(platform).ToString());
    }
}

void Purchaser::onClickBuy1() {
    // Goes through the same checks as a real purchase, so the product in the settings must also be
    // known to the store.
    BuyProductID(Settings::Text("store.test_product_1"), Settings::Text("store.test_payload_1"));
}

void Purchaser::onClickBuy2() {
    BuyProductID(Settings::Text("store.test_product_2"), Settings::Text("store.test_payload_2"));
}

void Purchaser::Describe(Class<Purchaser, Behaviour>& type) {
    // Scripts find members by these quoted names, so renaming a C++ member must leave its text
    // alone. Names() lists the parameters in the order of the signature.
    type.Method("setIapServer", &Purchaser::setIapServer, Names("url"))
        .Method("InitializePurchasing", &Purchaser::InitializePurchasing, Names("url"))
        .Method("RestorePurchases", &Purchaser::RestorePurchases)
        .Method("OnInitialized", &Purchaser::OnInitialized, Names("controller", "extensions"))
        .Method("OnInitializeFailed", &Purchaser::OnInitializeFailed, Names("reason"))
        .Method("BuyProductID", &Purchaser::BuyProductID, Names("productId", "developerPayload"))
        .Method("ProcessPurchase", &Purchaser::ProcessPurchase, Names("purchase"))
        .Method("OnPurchaseFailed", &Purchaser::OnPurchaseFailed, Names("product", "reason"))
        .Method("confirmPendingPurchase", &Purchaser::confirmPendingPurchase)
        .Method("verifyReceipt", &Purchaser::verifyReceipt, Names("json"))
        .Method("OnInit", &Purchaser::OnInit)
        .Method("onClickBuy1", &Purchaser::onClickBuy1)
        .Method("onClickBuy2", &Purchaser::onClickBuy2)
        .Field("_isInPurchaseProgress", &Purchaser::_isInPurchaseProgress)
        .Field("_purchasingProduct", &Purchaser::_purchasingProduct)
        .Field("localizedPriceStringDict", &Purchaser::localizedPriceStringDict);
}

const Described<Purchaser> kPurchaser("Purchaser");

}  // namespace vorn
