/*
 * Follows a purchase through Purchaser: a script buys, the simulated store hands back a receipt,
 * and the receipt goes to a script callback, to a local HTTP server and to tracking. The purchase
 * stays held until a script calls confirmPendingPurchase(), and the store's record of it survives
 * a new initialisation. Store answers need a Step(), which Run() adds, whereas the HTTP post
 * finishes in its own time and is awaited by Posted().
 */
#include "sdk/purchaser.h"

#include <gmock/gmock.h>

#include "base/settings.h"
#include "phone/phone.h"
#include "support/http_server.h"
#include "support/phone_world.h"

namespace vorn {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Serves as a base class and not as a member of Purchases because bases are built in order and
// destroyed in reverse: the server is up before PhoneWorld is built and outlives it.
struct ReceiptServer {
    HttpServer server;
};

class Purchases : public testing::Test, public ReceiptServer, public PhoneWorld {
protected:
    Purchases() {
        // gems can be bought; gone is listed but marked unavailable, so it exercises the refusal
        // of a known product.
        LaunchHearing(
            {"OnInitializeFailed", "OnStartVerifyReceipt", "OnProcessPurchasePending", "OnPurchaseFailed"},
            {{"Resources/ProductCatalogue.json", R"({"products": [
                {"id": "gems", "localizedPriceString": "€1"},
                {"id": "gone", "availableToPurchase": false}]})"}});
        SetGlobal("url", server.Url("/STORE"));
        Eval("shop = Add(Purchaser)");
    }

    void Run(std::string_view chunk) const {
        Eval(chunk);
        Step();
    }
    // Tracking is initialised first, since reports made before that are logged and not sent.
    void Open() const { Run("WemboSDK.init() shop:InitializePurchasing(url)"); }
    bool InProgress() const { return Eval("return shop._isInPurchaseProgress").As<bool>(); }
    std::string HeldReceipt() const { return Eval("return shop._purchasingProduct.receipt").ToString(); }

    // count is the total since the server started, not the number of new requests, so a second
    // post is awaited with 2. The latest request is returned.
    HttpServer::Request Posted(std::size_t count) {
        StepUntil([&] { return server.Requests().size() >= count; });
        return server.Requests().back();
    }

    // The store knows of earlier purchases only from the data folder, as after a restart.
    void InitializeAfresh() const {
        Phone::Instance().Store().Initialize(Eval("return shop").As<Ref<Purchaser>>(),
                                             ProductCatalogue::LoadShipped());
        Step();
    }
};

TEST_F(Purchases, AReceiptGoesToTheScriptsTheServerAndTrackingAndStaysPendingUntilConfirmed) {
    Open();
    // The second address must be ignored; if it replaced url, the post awaited below would never
    // reach the server.
    Run("shop:InitializePurchasing('http://127.0.0.1:1/ignored') shop:BuyProductID('gems', 'für \"me\"')");
    EXPECT_EQ(Eval("return shop.localizedPriceStringDict:get_Item('gems')").ToString(), "€1");

    const std::string receipt = HeldReceipt();
    EXPECT_THAT(Heard(), ElementsAre("OnStartVerifyReceipt:" + receipt));
    HttpServer::Request post = Posted(1);
    EXPECT_EQ(post.method + post.path + post.body, "POST/STORE" + receipt);
    EXPECT_EQ(post.headers["content-type"], "application/json;charset=utf-8");
    EXPECT_THAT(CallsTo("tracking").back(),
                testing::AllOf(StartsWith(R"(logReportWithExtraJson("simulated-user", "{)"),
                               HasSubstr(R"("für \"me\"")")));
    EXPECT_THAT(WholeLog(), Not(HasSubstr("signature")));
    // Neither the post nor the tracking report ends the purchase; that is left to the script.
    EXPECT_TRUE(InProgress());

    // Still unconfirmed, so the store delivers the same receipt again, and it is announced like a
    // new one and not as pending.
    InitializeAfresh();
    EXPECT_THAT(Heard(), ElementsAre("OnStartVerifyReceipt:" + receipt));

    // The second confirmation finds nothing held and must do no harm. Once confirmed, the receipt
    // is not delivered by the next initialisation.
    Run("shop:confirmPendingPurchase() shop:confirmPendingPurchase()");
    EXPECT_FALSE(InProgress());
    InitializeAfresh();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Purchases, BuyingWhatIsStillPendingIsADuplicateThatIsPostedButNotTracked) {
    Open();
    Run("shop:BuyProductID('gems', '')");
    // Counted after the first purchase: the duplicate is announced and posted again but must add
    // no tracking call, or one sale would be reported twice.
    const std::size_t tracked = CallsTo("tracking").size();
    Run("shop:BuyProductID('gems', '')");

    EXPECT_THAT(Heard(), ElementsAre(_, "OnProcessPurchasePending:" + HeldReceipt()));
    EXPECT_EQ(Posted(2).body, HeldReceipt());
    EXPECT_THAT(CallsTo("tracking"), SizeIs(tracked));
    EXPECT_TRUE(InProgress());
}

TEST_F(Purchases, EveryFailureReachesTheScripts) {
    // Nothing is initialised yet, so both calls end as NotInitialized.
    Run("shop:BuyProductID('gems', '') shop:RestorePurchases()");
    Settings::Override("phone.store", "absent");
    Open();
    // The cancel setting affects buying, not initialising, so this Open() succeeds even after the
    // failed one. unknown and gone are refused up front; gems gets as far as UserCancelled.
    Settings::Override("phone.store", "cancel");
    Open();
    Run("shop:BuyProductID('unknown', '') shop:BuyProductID('gone', '') shop:BuyProductID('gems', '')");

    const std::string refused =
        "OnInitializeFailed:Not purchasing product, either is not found or is not available for purchase";
    EXPECT_THAT(Heard(), ElementsAre("OnInitializeFailed:NotInitialized", "OnInitializeFailed:NotInitialized",
                                     "OnInitializeFailed:PurchasingUnavailable", refused, refused,
                                     "OnPurchaseFailed:UserCancelled"));
    EXPECT_FALSE(InProgress());
}

TEST_F(Purchases, AScriptMayConfirmAndCloseTheShopInsideItsCallback) {
    Open();
    // The shop is already destroyed when the callback returns, yet the post must still go out with
    // the full receipt. Whatever Purchaser does after the callback therefore cannot depend on the
    // shop or its held product.
    Run(R"(
        function OnStartVerifyReceipt(text)
            receipt = text
            shop:confirmPendingPurchase()
            Engine.Object.DestroyNow(shop)
        end
        shop:BuyProductID("gems", "")
    )");
    EXPECT_EQ(Posted(1).body, Eval("return receipt").ToString());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Purchases, ANewPurchaserTakesOverFromADestroyedOne) {
    Open();
    // The store stays initialised when its shop is destroyed, so the new one needs only the server
    // address and no InitializePurchasing().
    Run("Engine.Object.DestroyNow(shop) shop = Add(Purchaser) shop:setIapServer(url)");
    Run("shop:BuyProductID('gems', '')");
    EXPECT_THAT(Heard(), ElementsAre("OnStartVerifyReceipt:" + HeldReceipt()));
}

TEST_F(Purchases, OnlyAnIPhoneOrAMacRestores) {
    Open();
    Run("shop:RestorePurchases()");
    // On the default platform RestorePurchases() stops short of the store, which leaves
    // Initialize() as its one call.
    EXPECT_THAT(CallsTo("store"), ElementsAre("Initialize()"));

    Settings::Override("platform", "iphone");
    Run("shop:RestorePurchases()");
    EXPECT_THAT(log.Lines(), Contains("===> Purchases restored: True"));
}

}  // namespace
}  // namespace vorn
