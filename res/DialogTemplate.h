#pragma once

#include <cstddef>

// A dialog template as a table: controls in tab order, positions and sizes in dialog units.

enum class ControlKind { Edit, PushButton, RadioButton, StaticText, GroupBox, Picture, Icon };

enum ControlStyle : unsigned {
    kNoStyle = 0,
    kGroupStart = 1u << 0,
    kTabStop = 1u << 1,
    kBorder = 1u << 2,
    kCentred = 1u << 3,
    kRightAligned = 1u << 4,
    kReadOnly = 1u << 5,
    kHidden = 1u << 6,
    kDefaultButton = 1u << 7,
    kSunkenEdge = 1u << 8,
};

// Controls without an identifier of their own.
inline constexpr int kNoId = -1;

struct CDialogItem
{
    int id;
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned styles;
};

struct CDialogTemplate
{
    const char* caption;
    int cx, cy;
    const CDialogItem* items;
    std::size_t count;

    const CDialogItem* begin() const { return items; }
    const CDialogItem* end() const { return items + count; }
};
