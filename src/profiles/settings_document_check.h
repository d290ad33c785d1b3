#pragma once
// Whether a JSON document is a settings document of a given device kind, as
// a profile's own document must be: an object with the two name members and
// a "Device" array whose elements carry the groups of that kind, each of the
// type the readers expect. Used before a file from elsewhere (an import) is
// taken in as a profile.

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace zintor::profiles {

// Nothing when `document` is a settings document of the kind named by
// `typeWord` ("mouse", "keyboard", "MousePad", "HD"); otherwise what is wrong,
// as a sentence naming the member. An unknown type word checks the form of
// every group without asking which kind it belongs to.
std::optional<std::string> SettingsDocumentProblem(const Json::Value& document, std::string_view typeWord);

// The same for a file offered for import, which may be sparser: it needs its
// two name members; a "Device" array, when there is one, must hold objects;
// and no element may carry a group of another kind. Anything else it lacks
// comes from the kind's defaults, and members of the wrong type read as absent.
std::optional<std::string> ImportDocumentProblem(const Json::Value& document, std::string_view typeWord);

}  // namespace zintor::profiles
