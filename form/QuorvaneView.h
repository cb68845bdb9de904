#pragma once

#include "BoxMapping.h"
#include "ColorFormView.h"
#include "CursorDisplay.h"
#include "DialogTemplate.h"
#include "InvertingLayer.h"
#include "VectorLabel.h"
#include "WindTriangle.h"

#include <QBrush>
#include <QHash>
#include <QImage>
#include <QPen>
#include <array>
#include <string>

class CColorButton;
class QButtonGroup;
class QLineEdit;

// The form with the wind triangle: inputs on the left, outputs below them, the diagram box on
// the right. The model's members are the view's own.
class CQuorvaneView : public CColorFormView, public CWindTriangle
{
    Q_OBJECT

public:
    explicit CQuorvaneView(QWidget* parent = nullptr);

    // Start-up: colours, box geometry, values from the initial corners, frame fitted.
    void OnInitialUpdate();
    QWidget* GetDlgItem(int id) const { return m_controls.value(id); }

    // Writes the model into the form (false) or reads and checks the form (true); a failed
    // read has told the user and returns false.
    bool UpdateData(bool saveAndValidate);

    // Commands of the form.
    void OnCompute();
    void OnScale(int scale);
    void OnSideChanged();
    void OnInputChanged();

    // The box as shown: what is drawn there lives in this image.
    const QImage& BoxImage() const { return m_boxImage; }

    // Diagram box geometry in client pixels: fixed at start-up, and current for the scroll.
    QPoint m_boxOrigin;
    QRect m_boxHome;
    QPoint m_boxOffset;
    QRect m_boxRect;
    // Where dragged corners are held, in logical units.
    CLogicalRect m_dragBounds;

    enum DragMode { kNoDrag = 0, kDragBoat = 1, kDragWind = 2, kDragSpeed = 3 };
    int m_dragMode = kNoDrag;
    int m_panning = 0;
    CCornerPoint m_panLast;

    // Boat speed, apparent wind speed, true wind speed, true wind angle, apparent wind angle.
    std::array<CVectorLabel, 5> m_labels;

protected:
    void OnDraw(QPainter& painter) override;
    void OnScrollBy() override;
    void OnMouseButton(Qt::MouseButton button, bool pressed, const QPoint& client) override;
    void OnMouseMove(const QPoint& client) override;
    void InvalidateBox() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* CreateControl(const CDialogItem& item, QWidget* parent);
    void ConnectCommands();
    void NameControls();
    void ApplyColors();

    void WriteForm();
    bool ReadForm();
    void FailField(QLineEdit* field, const QString& message);
    void MarkRadioGroups();
    void SetFieldText(int id, const std::string& text);
    QLineEdit* Field(int id) const;
    void ClearTrueWindOutputs();
    void ResizeParentToFit();

    void LocateBox();
    // The mapping of the box in client pixels, with the geometry and drag bounds refreshed.
    CBoxMapping PrepareMapping();
    CBoxMapping ImageMapping() const;

    void BlankBox();
    void RenderBox();
    void ClearBoxImage();
    void UpdateBox();
    // Repaints part of the box, in its own pixels.
    void UpdateBox(const QRect& area);
    void DrawPanels(QPainter& painter);
    void DrawSectors(QPainter& painter, const CBoxMapping& mapping);
    // draw is 1 to draw and 0 to erase the labels; the shapes are painted as they are.
    void DrawFigure(QPainter& painter, const CBoxMapping& mapping, int draw);
    void DrawShapes(QPainter& painter, const CBoxMapping& mapping);
    QRect ShapesBounds(const CBoxMapping& mapping) const;
    // The figure in the inverting mode on the box; returns the pixels it touched.
    QRect InvertFigure(int draw);
    void DrawLabels(QPainter& painter, const CBoxMapping& mapping, int draw);
    // Sets a label's logical position from its measured size and the corners.
    void PlaceLabel(int index, CVectorLabel& label) const;
    void BeginDragDraw();

    void OnLButtonDown(const QPoint& client);
    void OnLButtonUp();
    void OnRButtonDown(const QPoint& client);
    void OnRButtonUp();
    bool InBox(const QPoint& client) const;
    int OutsideBounds(int x, int y) const;
    void MoveDraggedCorner(int x, int y);
    // Returns the pixels of the box that changed.
    QRect MoveWholeTriangle(int x, int y);

    QHash<int, QWidget*> m_controls;
    CColorButton* m_btnCompute = nullptr;
    QButtonGroup* m_sideGroup;
    QButtonGroup* m_scaleGroup;
    QBrush m_brPanel;
    QBrush m_brWhite;
    QPen m_penSpeed;
    QPen m_penApp;
    QPen m_penTrue;
    CCursorDisplay m_cursor;
    CInvertingLayer m_invertingLayer;
    // Held while the form is written, so the fields' own change notifications do nothing.
    bool m_exchanging = false;
    // The box's pixels; redrawn in full only when the box has been invalidated.
    QImage m_boxImage;
    bool m_boxNeedsDraw = true;
};
