// Which sink is the headset's output, and the names of the chain's gain
// controls: the parts of the equaliser that need no sound server.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "equaliser_graph.h"
#include "headset_output.h"

namespace zintor::headset::conflib {
namespace {

TEST(HeadsetOutput, IsFoundByTheUsbIdentifierOfTheSinkOrItsDevice) {
  const OutputChoice headset{0x1209, 0x0005, {}, {}};
  const OutputChoice onCard2{0x1209, 0x0005, 2, {}};
  struct Case {
    const char* what;
    PropertyMap node;
    PropertyMap device;
    OutputChoice choice;
    bool expected;
  };
  const Case cases[] = {
      {"on the sink, hex", {{"device.vendor.id", "0x1209"}, {"device.product.id", "0x0005"}}, {}, headset, true},
      {"on the device", {{"node.name", "alsa_output.usb"}},
       {{"device.vendor.id", "0x1209"}, {"device.product.id", "0x0005"}}, headset, true},
      {"decimal", {{"device.vendor.id", "4617"}, {"device.product.id", "5"}}, {}, headset, true},
      {"other product", {{"device.vendor.id", "0x1209"}, {"device.product.id", "0x0006"}}, {}, headset, false},
      {"vendor on the sink, product on the device", {{"device.vendor.id", "0x1209"}},
       {{"device.product.id", "0x0005"}}, headset, false},
      {"no identifier", {{"node.name", "speakers"}}, {}, headset, false},
      {"garbage", {{"device.vendor.id", "0x12zz"}, {"device.product.id", "0x0005"}}, {}, headset, false},
      {"its card's number", {{"node.name", "alsa_output.usb"}}, {{"api.alsa.card", "2"}}, onCard2, true},
      {"another card's number", {{"api.alsa.card", "1"}}, {}, onCard2, false},
      {"a card number while no card was found", {{"api.alsa.card", "2"}}, {}, headset, false},
      {"named sink", {{"node.name", "my_sink"}}, {}, {0x1209, 0x0005, {}, "my_sink"}, true},
      {"a name replaces the search",
       {{"node.name", "other"}, {"device.vendor.id", "0x1209"}, {"device.product.id", "0x0005"}},
       {},
       {0x1209, 0x0005, {}, "my_sink"},
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsHeadsetOutput(c.node, c.device, c.choice), c.expected) << c.what;
  }
}

TEST(HeadsetOutput, TheCardNumberComesFromTheCardsControlDevice) {
  EXPECT_EQ(HeadsetOutputChoice(1, 2, "hw:3").alsaCard, 3u);
  EXPECT_EQ(HeadsetOutputChoice(1, 2, "zintor_headset").alsaCard, std::nullopt);
  EXPECT_EQ(HeadsetOutputChoice(1, 2, std::nullopt).alsaCard, std::nullopt);
}

TEST(HeadsetOutput, UsbIdentifierTexts) {
  EXPECT_EQ(ParseUsbIdProperty("0x1209"), 0x1209u);
  EXPECT_EQ(ParseUsbIdProperty("0XFFFF"), 0xFFFFu);
  EXPECT_EQ(ParseUsbIdProperty("4617"), 0x1209u);
  for (const char* bad : {"", "0x", "0x10000", "-1", "12 ", "0x1209x"}) {
    EXPECT_EQ(ParseUsbIdProperty(bad), std::nullopt) << '"' << bad << '"';
  }
}

TEST(EqualiserGraph, GainControlNamesRoundTripAndOthersAreRefused) {
  for (int band = 0; band < kBandCount; ++band) EXPECT_EQ(BandOfGainControl(GainControlName(band)), band);
  for (const char* other : {"eq_band_0:Gain", "eq_band_11:Gain", "eq_band_3:Freq", "eq_band_:Gain", "volume",
                            "eq_band_1x:Gain"}) {
    EXPECT_EQ(BandOfGainControl(other), std::nullopt) << other;
  }
}

TEST(EqualiserGraph, ASinkNameCannotBreakOutOfItsQuotes) {
  const std::string arguments = FilterChainArguments("evil\" media.class = Audio/Source \"", BandGains{});
  EXPECT_NE(arguments.find(R"(target.object = "evil\" media.class = Audio/Source \"")"), std::string::npos)
      << arguments;
}

}  // namespace
}  // namespace zintor::headset::conflib
