#pragma once

#include "ColorFormView.h"
#include "DialogTemplate.h"
#include "WindTriangle.h"

#include <QBrush>
#include <QHash>
#include <QImage>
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

    // Diagram box geometry in client pixels: fixed at start-up, and current for the scroll.
    QPoint m_boxOrigin;
    QRect m_boxHome;
    QPoint m_boxOffset;
    QRect m_boxRect;

protected:
    void OnDraw(QPainter& painter) override;
    void OnScrollBy() override;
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
    void BlankBox();
    void RenderBox();
    void ClearBoxImage();
    void UpdateBox();
    void DrawPanels(QPainter& painter);

    QHash<int, QWidget*> m_controls;
    CColorButton* m_btnCompute = nullptr;
    QButtonGroup* m_sideGroup;
    QButtonGroup* m_scaleGroup;
    QBrush m_brPanel;
    QBrush m_brWhite;
    // Held while the form is written, so the fields' own change notifications do nothing.
    bool m_exchanging = false;
    // The box's pixels; redrawn in full only when the box has been invalidated.
    QImage m_boxImage;
    bool m_boxNeedsDraw = true;
};
