#pragma once

#include "engine/component.h"
#include "engine/painter.h"

#include <functional>
#include <string>

namespace varnox {

/// One line of text that the player types. A touch selects it.
class TextField : public Component {
public:
    /// The text is drawn within `bounds`, and scrolls sideways to keep the caret there.
    TextField(const Rect& bounds, const TextStyle& style) : bounds(bounds), style(style) {}

    /// Shows dots in place of the characters.
    bool IsMasked = false;
    /// Where Tab leads.
    Handle<TextField> Next;
    /// What Enter does.
    std::function<void()> OnSubmit;

    /// In UTF-8.
    std::string Text() const;
    void SetText(std::string_view text);

    void Select();
    bool IsSelected() const;

private:
    void OnPress() override { Select(); }
    void OnHidden() override;
    void OnFrame(float frameSeconds) override { caretAge += frameSeconds; }
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;
    void OnDraw(const Pen& pen) const override;

    std::string Displayed(std::size_t count) const;

    Rect bounds;
    TextStyle style;
    std::u32string characters;
    /// How many characters stand before the caret.
    std::size_t caret = 0;
    /// Since the caret last moved, so that it does not blink while the player types.
    float caretAge = 0;
};

} // namespace varnox
