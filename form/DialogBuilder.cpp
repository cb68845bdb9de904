/*
 * Turns a dialog template into the child widgets of a form. Build takes the items in the
 * template's order, lets the caller's factory make each widget or falls back on CreateStandard,
 * places it in pixels and returns the widgets by identifier. Captions may end up wider than the
 * template says, since UncutGeometry fits them to their text within the area that EnclosingArea
 * finds. Dialog units follow the parent's font, so the font must be set before Build and FormSize
 * are called.
 */
#include "DialogBuilder.h"

#include "SvgPicture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The width of a control's sunken edge, in pixels.
constexpr int kSunkenEdgeWidth = 2;

// Centring is tested first, so an item that carries both flags is centred; one with neither is
// left-aligned.
Qt::Alignment HorizontalAlignment(unsigned styles)
{
    if (styles & kCentred)
        return Qt::AlignHCenter;
    if (styles & kRightAligned)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// A grown caption keeps this far inside the frame of the hidden group box that holds it.
constexpr int kAreaInset = 2;

// A caption is never cut: a label or radio too narrow for its text grows away from the side
// it is aligned to, and moves back into the area that holds it when it would leave it.
QRect UncutGeometry(
    const SDialogItem& item, const QWidget* widget, QRect geometry, const QRect& area)
{
    if (item.kind != ControlKind::StaticText && item.kind != ControlKind::RadioButton)
        return geometry;
    // The size hint depends on the text, so the widget must have its caption by now: a label gets
    // it in CreateStandard, a button in Build just before this call.
    const int missing = widget->sizeHint().width() - geometry.width();
    if (missing <= 0)
        return geometry;
    // With 5 pixels missing, a right-aligned caption moves its left edge 5 to the left, a centred
    // one grows by 2 on the left and 3 on the right, and any other grows by 5 on the right.
    if (item.styles & kRightAligned)
        geometry.setLeft(geometry.left() - missing);
    else if (item.styles & kCentred)
        geometry.adjust(-missing / 2, 0, missing - missing / 2, 0);
    else
        geometry.setRight(geometry.right() + missing);
    if (area.isValid()) {
        const QRect inside = area.adjusted(kAreaInset, 0, -kAreaInset, 0);
        // A caption wider than the area starts at its left edge and runs over on the right. With
        // the inside at 10 to 59 and a width of 60, the right edge goes to max(59, 69) = 69, which
        // puts the left edge at 10.
        if (geometry.right() > inside.right())
            geometry.moveRight(std::max(inside.right(), inside.left() + geometry.width() - 1));
        if (geometry.left() < inside.left())
            geometry.moveLeft(inside.left());
    }
    return geometry;
}

} // namespace

CDialogBuilder::CDialogBuilder(const SDialogTemplate& dialog, Factory factory)
    : m_dialog(dialog)
    , m_factory(std::move(factory))
{ }

// Works on the template, not on widgets, so a box listed after its captions is found too. The
// first hidden group box that holds the whole item wins; without one the result is an invalid
// rectangle, which UncutGeometry takes as no limit.
QRect CDialogBuilder::EnclosingArea(const SDialogItem& item, const CDialogUnits& units) const
{
    const QRect place = units.ToPixels(item.x, item.y, item.cx, item.cy);
    for (const SDialogItem& box : m_dialog) {
        const QRect area = units.ToPixels(box.x, box.y, box.cx, box.cy);
        if (box.kind == ControlKind::GroupBox && (box.styles & kHidden) && area.contains(place))
            return area;
    }
    return {};
}

QHash<int, QWidget*> CDialogBuilder::Build(QWidget* parent) const
{
    const CDialogUnits units(parent->font());
    QHash<int, QWidget*> controls;
    QWidget* previousTabStop = nullptr;
    for (const SDialogItem& item : m_dialog) {
        QWidget* widget = m_factory ? m_factory(item, parent) : nullptr;
        if (!widget)
            widget = CreateStandard(item, parent);
        QRect geometry = units.ToPixels(item.x, item.y, item.cx, item.cy);
        if (item.styles & kSunkenEdge)
            geometry.adjust(
                kSunkenEdgeWidth, kSunkenEdgeWidth, -kSunkenEdgeWidth, -kSunkenEdgeWidth);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(Text(item.text));
        widget->setGeometry(UncutGeometry(item, widget, geometry, EnclosingArea(item, units)));
        widget->setVisible(!(item.styles & kHidden));
        // Each tab stop is chained to the one before it, so the template's order is the tab order.
        if (item.styles & kTabStop) {
            widget->setFocusPolicy(Qt::StrongFocus);
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        }
        // An item without an identifier is built and belongs to the parent, but cannot be looked
        // up.
        if (item.id != kNoId)
            controls.insert(item.id, widget);
    }
    return controls;
}

QSize CDialogBuilder::FormSize(const QWidget* parent) const
{
    const CDialogUnits units(parent->font());
    return {units.ToPixelsX(m_dialog.cx), units.ToPixelsY(m_dialog.cy)};
}

QString CDialogBuilder::Text(const char* text) const
{
    return *text ? QCoreApplication::translate(m_dialog.context, text) : QString();
}

QWidget* CDialogBuilder::CreateStandard(const SDialogItem& item, QWidget* parent) const
{
    switch (item.kind) {
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(HorizontalAlignment(item.styles));
        edit->setReadOnly(item.styles & kReadOnly);
        edit->setFrame(item.styles & kBorder);
        return edit;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(parent);
        button->setDefault(item.styles & kDefaultButton);
        return button;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(parent);
    case ControlKind::StaticText: {
        auto* label = new QLabel(Text(item.text), parent);
        label->setAlignment(HorizontalAlignment(item.styles) | Qt::AlignTop);
        return label;
    }
    case ControlKind::Picture:
    case ControlKind::Icon:
        // For these kinds the text names the picture, so it is not translated.
        return new CSvgPicture(QString::fromUtf8(item.text), parent);
    // A group box becomes a plain widget without frame or title: it only marks out an area.
    case ControlKind::GroupBox:
        break;
    }
    return new QWidget(parent);
}
