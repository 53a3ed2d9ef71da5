/*
 * Puts the game and lobby objects into a known state before each test, once the base set-up has
 * reset the peer and loaded its addresses. Tests can then change single values without affecting
 * the next test's start.
 */
#pragma once
// The web peer with a store configured: one product ("prop6", 6.00), the
// default payment interface, and a logged-in account.

#include "app/sdk/PayCodes.h"
#include "tests/app/WebPeerFixture.h"

class StoreFixture : public WebPeerFixture {
 protected:
  void SetUp() override {
    WebPeerFixture::SetUp();
    game().setConfigText(GameConfigText::ProductsListUrl, url("/store?s=1"));
    game().setConfigText(GameConfigText::ProductsKey, "SK1");
    game().setConfigText(GameConfigText::ChannelType, "20001");
    game().setPayInterfaceType(PAY_TYPE_IAPP);
    game().setInSecondSdk(false);
    game().setProductPictureSwitch(2);
    // The same key as the product's propId below, not its id "7" or its sdkProductId "sdk6".
    game().setPayingProductKey("prop6");
    game().setPayOrderID("");
    game().setReceiptData("R");
    ProductInfoX product;
    product.id = "7";
    product.name = "豆";
    product.price = 6.0;
    product.propId = "prop6";
    product.sdkProductId = "sdk6";
    game().setProductsVector({product});
    lobby().setBrandID(3);
    lobby().setNumericID(99);
    lobby().setIsAnony(false);
    lobby().setPtID("pt");
    lobby().setUserID("u-1");
    lobby().setTempSession("ts");
    lobby().setGameID("1005");
  }
};
