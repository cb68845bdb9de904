/*
 * Shows the wind triangle from a cached image and lets the mouse reshape or move it. At rest,
 * Render draws everything into the image when m_needsRender is set, and paintEvent copies it out.
 * During a drag the sectors are left out, and each mouse step takes the old figure out by
 * inverting it again, takes over the new triangle and inverts that in. Signals go out after
 * m_triangle has changed, and the full drawing returns when the last drag ends.
 */
#include "VectorDiagram.h"

#include "BoxMapping.h"
#include "CursorDisplay.h"
#include "DiagramAccessible.h"
#include "InvertingLayer.h"
#include "Palette.h"
#include "TriangleDrag.h"
#include "TrianglePainter.h"
#include "VectorLabels.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A handle is taken by a press less than this many pixels off its corner on either axis, at
// every scale: 6 pixels from where it shows, whose centre may lie a pixel off the corner.
constexpr int kHandleReachPixels = 8;

CTriangleDrag::DragMode HandleAt(
    const CWindTriangle& triangle, const CBoxMapping& mapping, const SCornerPoint& point)
{
    // In a box 400 pixels wide with an extent of 4000, 8 pixels are 80 units, more than
    // HitCorner's own minimum, so the pixel reach decides there.
    const QSize reach = mapping.SizeToLogical(QSize(kHandleReachPixels, kHandleReachPixels));
    return CTriangleDrag::HitCorner(triangle, point, {reach.width(), reach.height()});
}

} // namespace

CVectorDiagram::CVectorDiagram(QWidget* parent)
    : QWidget(parent)
    , m_invertingLayer(std::make_unique<CInvertingLayer>())
    , m_labels(std::make_unique<CVectorLabels>())
    , m_drag(std::make_unique<CTriangleDrag>())
    , m_cursor(std::make_unique<CCursorDisplay>(this))
{
    // A static is initialised once, so the factory is installed by the first diagram and not again
    // by later ones.
    static const bool accessibleInstalled
        = (QAccessible::installFactory(CDiagramAccessible::Factory), true);
    Q_UNUSED(accessibleInstalled);
    // The image covers every pixel: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The cursor shows an open hand over a handle.
    setMouseTracking(true);
}

CVectorDiagram::~CVectorDiagram() = default;

void CVectorDiagram::SetTriangle(const CWindTriangle& triangle)
{
    // Running drags end first, since their bounds and last point belong to the old triangle. If a
    // button is still held, its later release finds no drag and changes nothing.
    EndDrags();
    m_triangle = triangle;
    m_blank = false;
    m_greyed = false;
    m_needsRender = true;
    update();
    NotifyAccessible();
}

void CVectorDiagram::Blank()
{
    EndDrags();
    m_blank = true;
    m_greyed = false;
    m_needsRender = true;
    // A blank box has no handles to take, so an open hand left from before must go.
    m_cursor->SetShape(Qt::ArrowCursor);
    update();
    NotifyAccessible();
}

void CVectorDiagram::NotifyAccessible()
{
    // Name, description and value are all announced, because the scale, the wording and the true
    // wind can change together.
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    QAccessibleValueChangeEvent value(this, TrueSpeedShown());
    QAccessible::updateAccessibility(&value);
}

void CVectorDiagram::SetGreyed(bool greyed)
{
    if (greyed == m_greyed)
        return;
    m_greyed = greyed;
    // Its true wind's labels change with it.
    RedrawWhenIdle();
    NotifyAccessible();
}

CBoxMapping CVectorDiagram::Mapping() const
{
    // Built anew for each use, so a resized box or a new extent takes effect at once.
    return CBoxMapping(QPoint(0, 0), size(), m_triangle.m_extent);
}

SCornerPoint CVectorDiagram::ToLogical(const QPointF& position) const
{
    return Mapping().ToLogical(position.toPoint());
}

void CVectorDiagram::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    if (m_image.size() != size() * ratio || m_image.devicePixelRatio() != ratio) {
        // At a new size or pixel ratio a drag's picture is drawn anew as well.
        if (m_drag->Active()) {
            ClearImage();
            // Render would draw the sectors and leave the layer out of step with the image.
            // Inverting the figure into a fresh image keeps the two matched, so the next mouse
            // step can take it out again.
            InvertFigure();
        } else {
            m_needsRender = true;
        }
    }
    if (m_needsRender)
        Render();
    const QRect area = event->rect();
    QPainter painter(this);
    // The source rectangle is in device pixels: at a ratio of 2, an area starting at x 10 is read
    // from x 20.
    painter.drawImage(
        area, m_image, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    // The wash goes onto the widget and not into the image, so repeated paints do not build it up.
    if (m_greyed)
        painter.fillRect(area, QColor::fromRgba(Palette::kStaleWash));
}

void CVectorDiagram::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        RedrawWhenIdle();
    QWidget::changeEvent(event);
}

void CVectorDiagram::mousePressEvent(QMouseEvent* event)
{
    // With a button held, a press of the other one comes here wherever the pointer is.
    if (m_blank || !rect().contains(event->position().toPoint()))
        return;
    const SCornerPoint point = ToLogical(event->position());
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(point);
}

void CVectorDiagram::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a quick pair as a double click; passing it on lets that
    // press start a drag too.
    mousePressEvent(event);
}

void CVectorDiagram::OnLButtonDown(const SCornerPoint& point)
{
    const CTriangleDrag::DragMode mode = HandleAt(m_triangle, Mapping(), point);
    // A second start is refused while a corner drag runs, as it would hide the cursor twice for
    // one release.
    if (mode == CTriangleDrag::kNoDrag || m_drag->Dragging())
        return;
    m_drag->BeginDrag(mode, m_triangle);
    m_cursor->Show(false);
    BeginDragDraw();
    emit DragStarted();
}

void CVectorDiagram::OnRButtonDown(const SCornerPoint& point)
{
    if (m_drag->Panning())
        return;
    m_drag->BeginPan(point, m_triangle);
    // Hides are counted: with both buttons dragging the count goes from 0 to -2, and the cursor
    // comes back only after both have been released.
    m_cursor->Show(false);
    BeginDragDraw();
    emit DragStarted();
}

void CVectorDiagram::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp();
    else if (event->button() == Qt::RightButton)
        OnRButtonUp();
    // Moves during a drag do not update the cursor's shape, so it is matched here to where the
    // pointer ended up.
    ShowHandCursor(event->position());
}

void CVectorDiagram::OnLButtonUp()
{
    // A release with no drag of its own changes nothing.
    if (!m_drag->Dragging())
        return;
    // The drag must end before RedrawWhenIdle, which does nothing while one is active. If the
    // other button still drags, the full drawing waits for its release.
    m_drag->EndDrag();
    m_cursor->Show(true);
    RedrawWhenIdle();
}

void CVectorDiagram::OnRButtonUp()
{
    if (!m_drag->Panning())
        return;
    m_drag->EndPan();
    m_cursor->Show(true);
    RedrawWhenIdle();
}

void CVectorDiagram::mouseMoveEvent(QMouseEvent* event)
{
    // Clamping comes first, so the drag never sees a point beyond its bounds, even when the mouse
    // has left the box.
    if (m_drag->Active())
        OnMouseMove(m_drag->Clamp(ToLogical(event->position())));
    else
        ShowHandCursor(event->position());
}

void CVectorDiagram::ShowHandCursor(const QPointF& position)
{
    const bool overHandle = !m_blank && rect().contains(position.toPoint())
        && HandleAt(m_triangle, Mapping(), ToLogical(position)) != CTriangleDrag::kNoDrag;
    m_cursor->SetShape(overHandle ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void CVectorDiagram::OnMouseMove(SCornerPoint point)
{
    QRect changed;
    // The corner drag goes first because Reshaped may alter the point and RedrawFigure stores the
    // new triangle; the pan then works on both results.
    if (m_drag->Dragging()) {
        CWindTriangle reshaped = m_drag->Reshaped(m_triangle, point);
        reshaped.ReadBackCorners();
        changed |= RedrawFigure(reshaped);
        emit TriangleReshaped(m_triangle);
        NotifyAccessible();
    }
    // A pan shifts the corners but no speed or angle, so assistive tools are not notified.
    if (m_drag->Panning()) {
        if (const std::optional<CWindTriangle> moved = m_drag->Panned(m_triangle, point)) {
            changed |= RedrawFigure(*moved);
            emit TriangleMoved(m_triangle);
        }
    }
    // If nothing moved, the rectangle is empty and no repaint is requested.
    update(changed);
}

void CVectorDiagram::EndDrags()
{
    // Each active drag has hidden the cursor once, so each must show it once, and that has to be
    // checked before the states are cleared.
    if (m_drag->Dragging())
        m_cursor->Show(true);
    if (m_drag->Panning())
        m_cursor->Show(true);
    m_drag->EndDrag();
    m_drag->EndPan();
}

void CVectorDiagram::RedrawWhenIdle()
{
    // A full drawing now would put the sectors back under a running drag and no longer match the
    // layer. The end of the drag asks for it again.
    if (m_drag->Active())
        return;
    m_needsRender = true;
    update();
}

void CVectorDiagram::ClearImage()
{
    const qreal ratio = devicePixelRatioF();
    if (m_image.size() != size() * ratio || m_image.devicePixelRatio() != ratio) {
        m_image = QImage(size() * ratio, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
    }
    // At two device pixels a pixel the frame leaves the last device row and column, which would
    // keep whatever an earlier box drew there.
    m_image.fill(Palette::kWhite);
    QPainter painter(&m_image);
    painter.setPen(QPen(QColor(Palette::kBlack), 1));
    painter.setBrush(QColor(Palette::kWhite));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CVectorDiagram::Render()
{
    ClearImage();
    if (!m_blank) {
        PlaceHull();
        const CBoxMapping mapping = Mapping();
        const CTrianglePainter figure(mapping, m_triangle);
        QPainter painter(&m_image);
        // Sectors go first, then the figure and the labels, so that the fills cover neither
        // vectors nor text.
        figure.DrawSectors(painter);
        figure.DrawFigure(painter);
        m_labels->Draw(painter, mapping, m_triangle, font(), !m_greyed);
    }
    m_needsRender = false;
}

void CVectorDiagram::BeginDragDraw()
{
    // The figure is inverted into an empty frame, which also removes the sectors for as long as
    // the drag lasts.
    ClearImage();
    InvertFigure();
    // The drag's picture replaces a full drawing still pending.
    m_needsRender = false;
    update();
}

QRect CVectorDiagram::RedrawFigure(const CWindTriangle& triangle)
{
    // Out: the figure inverted once more, and its labels whited out where they stood.
    QRect changed = m_figureArea | m_labels->Cells();
    // The figure must come out before the labels are erased. Where they overlap, inverting spoils
    // the label's pixels, and the erasing then whitens them; the other way round, inverting would
    // put traces of the figure back onto white cells.
    m_invertingLayer->Revert(m_image);
    {
        // The braces end this painter before InvertFigure works on the same image, as only one
        // painter may be active on it at a time.
        QPainter painter(&m_image);
        m_labels->Erase(painter);
    }
    m_triangle = triangle;
    return changed | InvertFigure();
}

QRect CVectorDiagram::InvertFigure()
{
    PlaceHull();
    const CBoxMapping mapping = Mapping();
    const CTrianglePainter figure(mapping, m_triangle);
    // Kept for the next step, which has to repaint this area once the figure is gone.
    m_figureArea = figure.FigureBounds();
    m_invertingLayer->Invert(
        m_image, m_figureArea, [&](QPainter& painter) { figure.DrawFigure(painter); });
    QPainter painter(&m_image);
    // Labels are drawn normally on top of the inverted figure, so they are taken out by erasing
    // and not by inverting.
    m_labels->Draw(painter, mapping, m_triangle, font(), !m_greyed);
    return m_figureArea | m_labels->Cells();
}

void CVectorDiagram::PlaceHull()
{
    // Dragging changes the boat point but not the hull points, so they are set again from the
    // fixed offsets before each drawing. A boat point at 1000, 500 with an offset of 20, -40 puts
    // a hull point at 1020, 460.
    for (std::size_t i = 0; i < m_triangle.m_hullPoints.size(); ++i)
        m_triangle.m_hullPoints[i] = {m_triangle.m_ptBoat.x + CWindTriangle::m_hullOffsets[i].x,
            m_triangle.m_ptBoat.y + CWindTriangle::m_hullOffsets[i].y};
}
