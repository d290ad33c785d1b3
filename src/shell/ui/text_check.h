#pragma once
// Looks at what a window shows and names the texts a user should never see:
// a text key without a text in the loaded table (or a text made in code that
// still reads like a key), and characters that no installed font can draw.
// Used by the render tool's --check-texts and by the tests.

#include <QString>
#include <vector>

namespace zintor::ui {

class Control;
class UiContext;

struct TextProblem {
  enum class Kind { RawKey, MissingGlyph };
  Kind kind;
  QString control;  // the control's name (its class when unnamed)
  QString text;     // what it shows
  QString ToString() const;
};

// Whether a shown text reads like a text key ("mouse_key_left",
// "message_text_27"): one word of letters, digits and underscores, with at
// least one underscore.
bool LooksLikeTextKey(const QString& text);

// The texts, combo items and tool tips of `root` and every control below
// it, shown or hidden.
std::vector<TextProblem> CheckShownTexts(const Control& root, const UiContext& context);

}  // namespace zintor::ui
