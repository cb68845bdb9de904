#include "DialogBuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The width of a control's sunken edge, in pixels.
constexpr int kSunkenEdgeWidth = 2;

Qt::Alignment HorizontalAlignment(unsigned styles)
{
    if (styles & kCentred)
        return Qt::AlignHCenter;
    if (styles & kRightAligned)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// The picture at its own size, or scaled down to fit the control.
QPixmap FittedPicture(const char* resource, const QSize& fit)
{
    const QPixmap picture(QString::fromUtf8(resource));
    if (picture.width() <= fit.width() && picture.height() <= fit.height())
        return picture;
    return picture.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A caption is never cut: a label or radio too narrow for its text grows away from the side
// it is aligned to.
QRect UncutGeometry(const CDialogItem& item, const QWidget* widget, QRect geometry)
{
    if (item.kind != ControlKind::StaticText && item.kind != ControlKind::RadioButton)
        return geometry;
    const int missing = widget->sizeHint().width() - geometry.width();
    if (missing <= 0)
        return geometry;
    if (item.styles & kRightAligned)
        geometry.setLeft(geometry.left() - missing);
    else if (item.styles & kCentred)
        geometry.adjust(-missing / 2, 0, missing - missing / 2, 0);
    else
        geometry.setRight(geometry.right() + missing);
    return geometry;
}

bool IsPicture(const CDialogItem& item)
{
    return item.kind == ControlKind::Picture || item.kind == ControlKind::Icon;
}

} // namespace

CDialogBuilder::CDialogBuilder(const CDialogTemplate& dialog, Factory factory)
    : m_dialog(dialog)
    , m_factory(std::move(factory))
{ }

QHash<int, QWidget*> CDialogBuilder::Build(QWidget* parent) const
{
    const CDialogUnits units(parent->font());
    QHash<int, QWidget*> controls;
    QWidget* previousTabStop = nullptr;
    for (const CDialogItem& item : m_dialog) {
        QWidget* widget = m_factory ? m_factory(item, parent) : nullptr;
        if (!widget)
            widget = CreateStandard(item, parent);
        QRect geometry = units.ToPixels(item.x, item.y, item.cx, item.cy);
        if (item.styles & kSunkenEdge)
            geometry.adjust(
                kSunkenEdgeWidth, kSunkenEdgeWidth, -kSunkenEdgeWidth, -kSunkenEdgeWidth);
        widget->setGeometry(UncutGeometry(item, widget, geometry));
        if (IsPicture(item))
            static_cast<QLabel*>(widget)->setPixmap(FittedPicture(item.text, widget->size()));
        widget->setVisible(!(item.styles & kHidden));
        if (item.styles & kTabStop) {
            widget->setFocusPolicy(Qt::StrongFocus);
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        } else if (item.kind != ControlKind::StaticText && !IsPicture(item)) {
            widget->setFocusPolicy(Qt::ClickFocus);
        }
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

QWidget* CDialogBuilder::CreateStandard(const CDialogItem& item, QWidget* parent) const
{
    const QString text = QString::fromUtf8(item.text);
    switch (item.kind) {
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(HorizontalAlignment(item.styles));
        edit->setReadOnly(item.styles & kReadOnly);
        edit->setFrame(item.styles & kBorder);
        return edit;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(item.styles & kDefaultButton);
        return button;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(text, parent);
    case ControlKind::StaticText: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(HorizontalAlignment(item.styles) | Qt::AlignTop);
        return label;
    }
    case ControlKind::Picture:
    case ControlKind::Icon: {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case ControlKind::GroupBox:
        break;
    }
    return new QWidget(parent);
}
