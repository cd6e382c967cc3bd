/*
 * Plays a store whose open purchases survive a restart. Initialize posts one step that hands the
 * listener a controller and the extensions, then reports purchases left open earlier. A sale
 * writes its receipt to a file, and only then tells the listener. File and receipt stay until the
 * purchase is confirmed, by the listener's Complete or by a later ConfirmPendingPurchase; until
 * then each start and each restore reports it again.
 */
#include "phone/simulated/simulated_store.h"

#include <chrono>

#include "base/files.h"
#include "base/text.h"
#include "codec/digest.h"
#include "host/application.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

// Named by a digest, because an id may be any text.
std::filesystem::path FileOf(const StoreProduct& product) {
    return std::filesystem::path(Application::DataFolder()) / "simulated-store" / ToHex(Md5(product.id));
}

std::string MakeReceipt(const StoreProduct& product, std::string_view developerPayload) {
    // The clock's ticks since its epoch serve as the order number, so purchases differ unless they
    // fall into the same tick.
    const std::string order = fmt::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    const std::string purchase = JsonObject(
        {{"order", order}, {"product", product.storeSpecificId}, {"developerPayload", developerPayload}});
    // JsonObject writes every value as text, so the payload is JSON inside a string, and the
    // purchase is a string inside that. A reader has to parse once for each level. The signature
    // is the digest of the exact purchase text.
    return JsonObject({{"Store", "simulated"},
                       {"Payload", JsonObject({{"json", purchase}, {"signature", ToHex(Md5(purchase))}})}});
}

}  // namespace

class SimulatedStore::Controller final : public StoreController, SimulatedService {
public:
    Controller() : SimulatedService("store") {}

    void InitiatePurchase(StoreProduct& product, std::string_view developerPayload) override {
        Record("InitiatePurchase", {product.id, developerPayload});
        // The two Refs keep controller and product alive until the step runs. The payload is
        // copied because its view may no longer be valid by then.
        FrameLoop::Post([self = Ref(this), product = Ref(product), payload = std::string(developerPayload)] {
            self->Sell(*product, payload);
        });
    }

    void ConfirmPendingPurchase(StoreProduct& product) override {
        Record("ConfirmPendingPurchase", {product.id});
        // Removing a file that is not there is no error, so confirming twice does no harm.
        std::filesystem::remove(FileOf(product));
        // Sell refuses a product that holds a receipt, so clearing it makes the product
        // purchasable again.
        product.receipt.clear();
    }

    void ReportOpenPurchases() {
        for (const Ref<StoreProduct>& product : products) {
            if (!IsFile(FileOf(*product))) continue;
            // Guarded one by one, so an unreadable file or a throwing listener does not keep the
            // other purchases from being reported.
            Guarded([&] {
                product->receipt = ReadFile(FileOf(*product));
                Report(*product);
            });
        }
    }

private:
    void Sell(StoreProduct& product, std::string_view developerPayload) {
        using enum PurchaseFailure;
        // Comes before the outcome: a product with an open purchase is refused as a duplicate
        // whatever the setting says.
        if (!product.receipt.empty()) return Refuse(product, DuplicateTransaction);
        if (GetOutcome() == Outcome::Cancel) return Refuse(product, UserCancelled);
        if (!Succeeds()) return Refuse(product, PaymentDeclined);
        if (!Guarded([&] { Open(product, developerPayload); })) return Refuse(product, Unknown);
        // The purchase is already open here, so the listener hears of a failure while file and
        // receipt remain. The next start or restore reports it.
        if (GetOutcome() == Outcome::Duplicate) return Refuse(product, DuplicateTransaction);
        Report(product);
    }

    static void Open(StoreProduct& product, std::string_view developerPayload) {
        std::string receipt = MakeReceipt(product, developerPayload);
        CreateFoldersFor(FileOf(product));
        ReplaceFile(FileOf(product), receipt);
        // Set last, so a failed write leaves the product without a receipt and open to another
        // attempt.
        product.receipt = std::move(receipt);
    }

    void Report(StoreProduct& product) {
        // With Pending, or without a listener, the purchase simply stays open.
        if (listener && listener->ProcessPurchase({product}) == PurchaseProcessing::Complete) {
            ConfirmPendingPurchase(product);
        }
    }

    void Refuse(StoreProduct& product, PurchaseFailure reason) const {
        if (listener) listener->OnPurchaseFailed(product, reason);
    }
};

class SimulatedStore::Extensions final : public StoreExtensions, SimulatedService {
public:
    explicit Extensions(Ref<Controller> controller)
        : SimulatedService("store"), m_controller(std::move(controller)) {}

    void RestoreTransactions(Action<bool> done) override {
        Record("RestoreTransactions");
        // The outcome is read at the request, not when the answer runs. Open purchases are
        // reported before done is called.
        FrameLoop::Post([controller = m_controller, restores = Succeeds(), done] {
            if (restores) controller->ReportOpenPurchases();
            done(restores);
        });
    }

private:
    Ref<Controller> m_controller;
};

// A second request before the answer takes the first one's place, so that no purchase is reported twice.
void SimulatedStore::Initialize(Ref<StoreListener> listener, ProductCatalogue catalogue) {
    Record("Initialize");
    // A controller still waiting in m_starting means that a step is already queued, so this test
    // has to come before the assignment below.
    if (!m_starting) FrameLoop::Post([this] { FinishInitializing(); });
    m_starting = New<Controller>();
    m_starting->listener = std::move(listener);
    m_starting->products = std::move(catalogue.products);
}

void SimulatedStore::FinishInitializing() {
    // Emptied before the listener is called, so that an Initialize from inside its callbacks
    // queues a step of its own.
    const Ref<Controller> controller = std::exchange(m_starting, nullptr);
    const Ref<StoreListener> listener = controller->listener;
    if (!listener) return;
    if (!IsPresent()) return listener->OnInitializeFailed(StoreFailure::PurchasingUnavailable);
    if (controller->products.empty()) return listener->OnInitializeFailed(StoreFailure::NoProductsAvailable);

    for (const Ref<StoreProduct>& product : controller->products) {
        if (product->storeSpecificId.empty()) product->storeSpecificId = product->id;
    }
    // Comes before the reports, so the listener has its controller when the first purchase
    // arrives.
    listener->OnInitialized(*controller, *New<Extensions>(controller));
    controller->ReportOpenPurchases();
}

}  // namespace vorn
