/*
 * Keeps one line of editable text as UTF-32, so that the caret, an index into it, counts whole
 * characters and not bytes. UTF-8 is converted on the way in and out. Typed text and SetText share
 * one filter, keys move the caret or erase beside it, and drawing derives the sideways scroll from
 * the caret each time. The caret must stay between 0 and the number of characters, since the
 * string throws for a position past its end. Which field is selected is known to the scene, not to
 * the field.
 */
#include "engine/text_field.h"

#include "engine/pen.h"
#include "engine/scene.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

namespace varnox {
namespace {

/// Far beyond any name or password; it keeps a mistaken paste from flooding the field.
constexpr std::size_t MOST_CHARACTERS = 256;
constexpr char32_t MASK = U'•';
constexpr float BLINK_SECONDS = 1;
/// As a share of the text's size.
constexpr Vec2 CARET_SIZE{0.08f, 1.1f};

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

} // namespace

std::string TextField::Text() const {
    return utf8::utf32to8(characters);
}

// The caret goes back to 0 together with the text, as OnText inserts at the caret. It ends up
// behind the new text.
void TextField::SetText(std::string_view text) {
    characters.clear();
    caret = 0;
    OnText(text);
}

void TextField::Select() {
    caret = characters.size();
    caretAge = 0;
    GetScene().Select(*this);
}

bool TextField::IsSelected() const {
    return GetScene().Selected().Get() == this;
}

// Without the check, hiding this field would take the selection from another one.
void TextField::OnHidden() {
    if (IsSelected())
        GetScene().Select({});
}

void TextField::OnText(std::string_view text) {
    // Converting malformed UTF-8 would throw, so it is replaced first. Control characters, and
    // whatever comes once the field is full, are dropped one by one.
    for (const char32_t character : utf8::utf8to32(utf8::replace_invalid(text))) {
        if (!IsControl(character) && characters.size() < MOST_CHARACTERS)
            characters.insert(caret++, 1, character);
    }
    caretAge = 0;
}

void TextField::OnKey(Key key) {
    caretAge = 0;
    switch (key) {
    case Key::Backspace:
        if (caret > 0)
            characters.erase(--caret, 1);
        break;
    case Key::Delete:
        // With the caret at the end this erases nothing, as a position equal to the size is still
        // allowed.
        characters.erase(caret, 1);
        break;
    case Key::Left:
        caret -= caret > 0 ? 1 : 0;
        break;
    case Key::Right:
        caret = std::min(caret + 1, characters.size());
        break;
    case Key::Home:
        caret = 0;
        break;
    case Key::End:
        caret = characters.size();
        break;
    case Key::Tab:
        if (Next)
            Next->Select();
        break;
    case Key::Enter:
        if (OnSubmit)
            OnSubmit();
        break;
    }
}

std::string TextField::Displayed(std::size_t count) const {
    return utf8::utf32to8(IsMasked ? std::u32string(count, MASK) : characters.substr(0, count));
}

void TextField::OnDraw(const Pen& pen) const {
    const Vec2 caretSize = CARET_SIZE * style.Size;
    const float caretOffset = pen.TextWidth(Displayed(caret), style.Size);
    // Zero until the text before the caret is wider than the field. With a width of 100 and the
    // caret at 130, the text starts 30 to the left and the caret stands at the right edge.
    const float scroll = std::max(0.0f, caretOffset - bounds.Size().x);
    const Vec2 start{bounds.Min.x - scroll, bounds.Centre().y};

    // Grown by the caret's width, so that a caret at the right edge is not cut off.
    const Pen clipped = pen.ClippedTo(bounds.Grown(caretSize.x));
    clipped.DrawText(Displayed(characters.size()), start, {style.Size, style.Ink, Align::Left});
    // Shown in the first half of each blink, so resetting the age to 0 makes the caret visible at
    // once.
    if (IsSelected() && std::fmod(caretAge, BLINK_SECONDS) < BLINK_SECONDS / 2) {
        clipped.FillBox(Rect::Around(start + Vec2(caretOffset + caretSize.x / 2, 0), caretSize), 0,
                        style.Ink);
    }
}

} // namespace varnox
