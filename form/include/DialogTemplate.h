#pragma once

#include <cstddef>

// A dialog template as a table: controls in tab order, positions and sizes in dialog units. A
// picture's text is its resource; an SVG picture is drawn at the screen's pixel ratio.

enum class ControlKind { Edit, PushButton, RadioButton, StaticText, GroupBox, Picture, Icon };

enum ControlStyle : unsigned {
    kNoStyle = 0,
    kTabStop = 1u << 0,
    kBorder = 1u << 1,
    kCentred = 1u << 2,
    kRightAligned = 1u << 3,
    kReadOnly = 1u << 4,
    kHidden = 1u << 5,
    kDefaultButton = 1u << 6,
    // The widget takes the client area inside a sunken edge of the control's rectangle.
    kSunkenEdge = 1u << 7,
};

// Controls without an identifier of their own.
inline constexpr int kNoId = -1;

struct SDialogItem
{
    int id;
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned styles;
};

struct SDialogTemplate
{
    // The translation context of the caption and the controls' texts.
    const char* context;
    const char* caption;
    int cx, cy;
    const SDialogItem* items;
    std::size_t count;

    const SDialogItem* begin() const { return items; }
    const SDialogItem* end() const { return items + count; }
};
