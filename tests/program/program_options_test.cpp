// The tray program's command line.

#include <gtest/gtest.h>

#include <map>

#include "shell/app/program_options.h"

namespace zintor::app {
namespace {

TEST(ProgramOptions, AcceptedLines) {
  auto parsed = ParseProgramOptions({"--demo", "--sim", "mouse-receiver:battery=40", "--only-sim", "--tray",
                                     "--trace", "--screenshot", "out.png", "--after", "250", "--report-startup",
                                     "--lang", "zh_CN", "--page", "6"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const ProgramOptions& o = *parsed.options;
  EXPECT_TRUE(o.demo && o.onlySim && o.tray && o.trace && o.reportStartup);
  EXPECT_EQ(o.simRequests, std::vector<std::string>{"mouse-receiver:battery=40"});
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.afterMs, 250);
  EXPECT_EQ(o.language, "zh_CN");
  EXPECT_EQ(o.startPage, 6);

  parsed = ParseProgramOptions({});
  ASSERT_TRUE(parsed.options);
  EXPECT_FALSE(parsed.options->demo);
  EXPECT_TRUE(parsed.options->screenshot.empty());
  EXPECT_EQ(parsed.options->afterMs, kDefaultScreenshotDelayMs);
  EXPECT_EQ(parsed.options->startPage, 1);
}

TEST(ProgramOptions, RefusedLines) {
  const std::vector<std::vector<std::string>> lines = {
      {"--sim"},
      {"--screenshot"},
      {"--screenshot", "a.png", "--after"},
      {"--screenshot", "a.png", "--after", "-1"},
      {"--screenshot", "a.png", "--after", "12ms"},
      {"--screenshot", "a.png", "--after", "600001"},
      {"--after", "100"},
      {"--lang"},
      {"--lang", ""},
      {"--demo", "extra"},
      {"-platform", "offscreen"},
      {"--autostart"},
      {"--autostart", "yes"},
      {"--page"},
      {"--page", "0"},
      {"--page", "11"},
      {"--page", "6x"},
  };
  for (const auto& line : lines) {
    const auto parsed = ParseProgramOptions(line);
    EXPECT_FALSE(parsed.options) << line.front();
    EXPECT_FALSE(parsed.error.empty());
  }
}

TEST(ProgramOptions, AutostartTakesOnOrOff) {
  EXPECT_FALSE(ParseProgramOptions({}).options->autostart.has_value());
  EXPECT_EQ(ParseProgramOptions({"--autostart", "on"}).options->autostart, true);
  EXPECT_EQ(ParseProgramOptions({"--autostart", "off"}).options->autostart, false);
}

TEST(ProgramOptions, TheDemoPlugsInTheMouseUnlessDevicesAreNamed) {
  ProgramOptions options;
  EXPECT_TRUE(SimSpecsToUse(options).empty());
  options.demo = true;
  EXPECT_EQ(SimSpecsToUse(options), std::vector<std::string>{"mouse"});
  options.simRequests = {"mouse-receiver", "second-receiver"};
  EXPECT_EQ(SimSpecsToUse(options), options.simRequests);
}

TEST(ProgramOptions, ADisplayIsXWaylandOrAChosenPlatform) {
  const std::vector<std::pair<std::map<std::string, std::string>, bool>> cases = {
      {{}, false},
      {{{"DISPLAY", ":99"}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {{{"DISPLAY", ""}}, false},
  };
  for (const auto& [env, expected] : cases) {
    EXPECT_EQ(HasDisplay([&env](const char* name) {
                const auto it = env.find(name);
                return it == env.end() ? std::string() : it->second;
              }),
              expected);
  }
}

}  // namespace
}  // namespace zintor::app
