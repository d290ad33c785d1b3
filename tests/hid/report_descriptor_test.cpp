#include "hid/report_descriptor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace zintor::hid {
namespace {

std::vector<uint8_t> ReadDescriptor(const std::string& name) {
  std::ifstream in(std::string(ZINTOR_TEST_DATA_DIR) + "/hid-descriptors/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ExpectedCollection {
  uint16_t usagePage, usage;
  std::vector<uint8_t> reportIds;
  uint16_t input, output, feature;
};

struct RealDescriptorCase {
  const char* file;
  std::vector<ExpectedCollection> collections;
};

// Lengths worked out by hand from the descriptor bytes: the sum of report
// size x report count of every main item of a report, in bytes, plus the
// report-identifier byte.
const RealDescriptorCase kRealDescriptors[] = {
    // Boot keyboard: modifiers (8 x 1), reserved (1 x 8), six keys (6 x 8) in; five LEDs + 3 padding bits out.
    {"keyboard-02.bin", {{0x01, 0x06, {}, 9, 2, 0}}},
    // Mouse: 8 buttons, X and Y of 16 bits, wheel (8), AC pan (8), two vendor bytes.
    {"mouse-16.bin", {{0x01, 0x02, {}, 10, 0, 0}}},
    {"receiver-11.bin",
     {{0x01, 0x06, {0x01, 0x0e}, 8, 2, 0},
      {0x01, 0x02, {0x02}, 9, 0, 0},
      {0xFF00, 0x01, {0x10}, 7, 7, 0},
      {0xFF00, 0x02, {0x11}, 20, 20, 0},
      {0xFF00, 0x04, {0x20, 0x21}, 32, 32, 0}}},
    {"device-05.bin", {{0x01, 0x02, {0x1a, 0x12}, 10, 0, 2}, {0x0C, 0x01, {0x1f, 0x17}, 3, 0, 2}}},
};

TEST(ReportDescriptor, RealDescriptorsGiveTheirCollectionsAndLengths) {
  for (const RealDescriptorCase& expected : kRealDescriptors) {
    SCOPED_TRACE(expected.file);
    std::string error;
    const auto descriptor = ParseReportDescriptor(ReadDescriptor(expected.file), &error);
    ASSERT_TRUE(descriptor) << error;
    ASSERT_EQ(descriptor->collections.size(), expected.collections.size());
    for (size_t i = 0; i < expected.collections.size(); ++i) {
      const HidCollection& got = descriptor->collections[i];
      const ExpectedCollection& want = expected.collections[i];
      EXPECT_EQ(got.usagePage, want.usagePage) << "collection " << i + 1;
      EXPECT_EQ(got.usage, want.usage) << "collection " << i + 1;
      EXPECT_EQ(got.reportIds, want.reportIds) << "collection " << i + 1;
      EXPECT_EQ(got.inputLength, want.input) << "collection " << i + 1;
      EXPECT_EQ(got.outputLength, want.output) << "collection " << i + 1;
      EXPECT_EQ(got.featureLength, want.feature) << "collection " << i + 1;
    }
  }
}

TEST(ReportDescriptor, EveryRealDescriptorButTheMalformedOneParses) {
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ZINTOR_TEST_DATA_DIR) + "/hid-descriptors")) {
    if (entry.path().extension() != ".bin") continue;
    const std::string name = entry.path().filename().string();
    std::string error;
    const auto descriptor = ParseReportDescriptor(ReadDescriptor(name), &error);
    if (name.rfind("malformed", 0) == 0) {
      EXPECT_FALSE(descriptor) << name;
      EXPECT_NE(error.find("refused"), std::string::npos) << error;
    } else {
      EXPECT_TRUE(descriptor) << name << ": " << error;
    }
  }
}

struct BadDescriptorCase {
  const char* what;
  std::vector<uint8_t> bytes;
  const char* reason;
};

std::vector<uint8_t> NestedCollections(int depth) {
  std::vector<uint8_t> bytes = {0x05, 0x01, 0x09, 0x02};
  for (int i = 0; i < depth; ++i) bytes.insert(bytes.end(), {0xA1, 0x01});
  for (int i = 0; i < depth; ++i) bytes.push_back(0xC0);
  return bytes;
}

TEST(ReportDescriptor, RefusesBadDescriptorsWithAReason) {
  const BadDescriptorCase cases[] = {
      {"empty", {}, "empty"},
      {"truncated item", {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x26, 0xFF}, "truncated item"},
      {"truncated long item", {0xFE, 0x10, 0x00, 0x01}, "truncated long item"},
      {"unclosed collection", {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01}, "not closed"},
      {"end without collection", {0xC0}, "never opened"},
      {"too deep", NestedCollections(kMaxCollectionDepth + 1), "nest too deep"},
      {"absurd count", {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x75, 0x08, 0x96, 0xFF, 0xFF, 0x81, 0x02, 0xC0}, "report count"},
      {"absurd size", {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x76, 0x01, 0x01, 0x95, 0x01, 0x81, 0x02, 0xC0}, "report size"},
      {"huge report", {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x76, 0x00, 0x01, 0x96, 0x00, 0x30, 0x81, 0x02, 0xC0}, "longer than"},
      {"report id 0", {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x00, 0xC0}, "report ID"},
      {"pop without push", {0xB4}, "pop without push"},
      {"reserved type", {0x0C}, "reserved"},
      {"no collection", {0x05, 0x01, 0x09, 0x02}, "no top-level collection"},
  };
  for (const BadDescriptorCase& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseReportDescriptor(c.bytes, &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  std::vector<uint8_t> tooLong(kMaxDescriptorBytes + 1, 0x00);
  EXPECT_FALSE(ParseReportDescriptor(tooLong));
}

TEST(ReportDescriptor, NestingUpToTheLimitIsAccepted) {
  EXPECT_TRUE(ParseReportDescriptor(NestedCollections(kMaxCollectionDepth)));
}

// Random and mutated descriptors must be refused or parsed, never read out of
// bounds (the sanitizer build checks that).
TEST(ReportDescriptor, SurvivesRandomAndMutatedInput) {
  std::mt19937 random(20261212);
  const std::vector<std::vector<uint8_t>> seeds = {ReadDescriptor("receiver-11.bin"), ReadDescriptor("touch-03.bin"),
                                                   ReadDescriptor("mouse-09.bin"), ReadDescriptor("gamepad-01.bin")};
  for (int round = 0; round < 20000; ++round) {
    std::vector<uint8_t> bytes;
    if (round % 2 == 0) {
      bytes.resize(random() % 96);
      for (auto& b : bytes) b = static_cast<uint8_t>(random());
    } else {
      bytes = seeds[random() % seeds.size()];
      for (int flips = 1 + random() % 4; flips > 0 && !bytes.empty(); --flips) {
        bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
      }
      if (random() % 3 == 0) bytes.resize(random() % (bytes.size() + 1));
    }
    std::string error;
    const auto descriptor = ParseReportDescriptor(bytes, &error);
    if (!descriptor) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    for (const HidCollection& collection : descriptor->collections) {
      EXPECT_LE(collection.inputLength, kMaxReportBytes);
      EXPECT_LE(collection.featureLength, kMaxReportBytes);
    }
  }
}

}  // namespace
}  // namespace zintor::hid
