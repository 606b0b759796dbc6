// The boxes, pop-up menus and lists that open over a proposal screen and leave it as it was.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lib/console/window.hpp"
#include "lib/forms/menus.hpp"
#include "lib/forms/pick_list.hpp"

inline constexpr Attribute WHITE_ON_GREEN = 0x2f;
inline constexpr Attribute GREEN_ON_RED = 0x4a;
inline constexpr Attribute BLACK_ON_GREY = 0x70;

Attribute on_colour(Attribute colour, Attribute monochrome);

// A blank, framed box with a shadow, at absolute positions. Monochrome displays show it bright.
class [[nodiscard]] Box {
public:
    Box(Area area, Attribute colour);

    Attribute attribute() const { return attribute_; }
    void write(Position at, std::string_view text) const;

private:
    SavedCursor cursor_;
    SavedArea under_;
    Attribute attribute_;
};

// On the screen for as long as a search takes.
class [[nodiscard]] LoadingNotice {
public:
    LoadingNotice();

private:
    Box box_;
};

// Both stay until a key is pressed.
void show_description(std::string_view description);
void show_warning(std::string_view message);

// The item that the bar was on when the menu was left, with whichever key.
int choose_from_popup(const PopupMenu& menu);

// A framed window in the colours of the pop-up texts.
class [[nodiscard]] PopupWindow {
public:
    explicit PopupWindow(Area area);

private:
    Window window_;
    TextColour colour_;
};

// A window in the middle of the screen, just big enough for a pick list.
class [[nodiscard]] ListWindow {
public:
    ListWindow(int width, int height);

    // The list that fills the window.
    const PickList& list() const { return list_; }

    // There must be at least one item.
    Pick pick(const PickList& list, std::span<const std::string> items) const;

    // Esc does not leave the list.
    int pick_until_chosen(std::span<const std::string> items) const;

private:
    PickList list_;
    PopupWindow window_;
};
