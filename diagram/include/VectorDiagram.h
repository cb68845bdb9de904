#pragma once

#include "WindTriangle.h"

#include <QImage>
#include <QWidget>
#include <memory>

class CBoxMapping;
class CCursorDisplay;
class CInvertingLayer;
class CTriangleDrag;
class CVectorLabels;

// The diagram box: a wind triangle drawn to scale over the widget's whole area, its corners
// reshaped by their yellow handles with the left mouse button and the whole triangle moved with
// the right one. The triangle is given from outside; what the mouse does to it is reported by
// signals. A blank box shows no triangle and takes no drag. Screen readers read the triangle in
// words and hear of every change.
class CVectorDiagram : public QWidget
{
    Q_OBJECT

public:
    explicit CVectorDiagram(QWidget* parent = nullptr);
    ~CVectorDiagram() override;

    // Draws the triangle afresh at its scale; a drag or move in progress ends.
    void SetTriangle(const CWindTriangle& triangle);
    // Empties the box until the next triangle; a drag or move in progress ends.
    void Blank();
    bool IsBlank() const { return m_blank; }
    // Greys the box out over what it shows, with its true wind unknown, until the next triangle
    // or blank box; the triangle can still be dragged.
    void SetGreyed(bool greyed);
    bool IsGreyed() const { return m_greyed; }
    const CWindTriangle& Triangle() const { return m_triangle; }
    // The true wind speed in knots, 0 in a blank or greyed box.
    double TrueSpeedShown() const { return m_blank || m_greyed ? 0.0 : m_triangle.m_trueSpeed; }

signals:
    // A press took a corner's handle or started moving the whole triangle.
    void DragStarted();
    // A corner was dragged: the triangle with every value read back from its corners.
    void TriangleReshaped(const CWindTriangle& triangle);
    // The whole triangle was moved; no value changed.
    void TriangleMoved(const CWindTriangle& triangle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Logical units of the triangle's scale on the widget's pixels.
    CBoxMapping Mapping() const;
    SCornerPoint ToLogical(const QPointF& position) const;
    // An open hand over a handle, the arrow elsewhere.
    void ShowHandCursor(const QPointF& position);
    void NotifyAccessible();

    // The mouse's handlers, with its point in logical units: a press inside the box, and a move
    // during a drag, held to the drag bounds.
    void OnLButtonDown(const SCornerPoint& point);
    void OnRButtonDown(const SCornerPoint& point);
    void OnLButtonUp();
    void OnRButtonUp();
    void OnMouseMove(SCornerPoint point);
    // Ends the drag and the move, showing the cursor again for each.
    void EndDrags();
    // Draws in full at the next paint, once no drag or move needs the drag picture.
    void RedrawWhenIdle();

    // The white box with its frame, at the widget's size and pixel ratio.
    void ClearImage();
    // Sectors, figure and labels, or the blank box.
    void Render();
    // The blank box with the figure in the inverting mode, as a drag works on it.
    void BeginDragDraw();
    // Replaces the drawn figure by that of the new triangle; returns the pixels that changed.
    QRect RedrawFigure(const CWindTriangle& triangle);
    // Inverts the figure in and draws its labels; returns the pixels that changed.
    QRect InvertFigure();
    // The boat outline at the boat point, as it is drawn.
    void PlaceHull();

    CWindTriangle m_triangle;
    bool m_blank = true;
    bool m_greyed = false;
    // The box's pixels; drawn in full only when they no longer show the triangle.
    QImage m_image;
    bool m_needsRender = true;
    std::unique_ptr<CInvertingLayer> m_invertingLayer;
    // The pixels of the figure inverted into the image.
    QRect m_figureArea;
    std::unique_ptr<CVectorLabels> m_labels;
    std::unique_ptr<CTriangleDrag> m_drag;
    std::unique_ptr<CCursorDisplay> m_cursor;
};
