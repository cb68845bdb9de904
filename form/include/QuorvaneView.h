#pragma once

#include "ColorFormView.h"
#include "WindTriangle.h"

#include <QHash>
#include <memory>
#include <optional>

class CColorButton;
class CDataExchange;
class CInputHint;
class CRadioGroup;
class CVectorDiagram;
struct CDialogItem;

// The form with the wind triangle: inputs on the left, outputs below them, the diagram box on
// the right. It holds the triangle whose values it shows.
class CQuorvaneView : public CColorFormView
{
    Q_OBJECT

public:
    explicit CQuorvaneView(QWidget* parent = nullptr);
    ~CQuorvaneView() override;

    // Start-up: colours, the values of the initial corners, the frame fitted to the form.
    void OnInitialUpdate();
    QWidget* GetDlgItem(int id) const { return m_controls.value(id); }

    // The triangle the form shows, or showed before its inputs were edited.
    const CWindTriangle& Triangle() const { return m_triangle; }
    // Shows a triangle computed elsewhere: every field, the radios and the diagram.
    void ShowTriangle(const CWindTriangle& triangle);
    // Computes and shows the triangle of the inputs, on the scale when the triangle fits it.
    void ShowEntered(const CEnteredValues& inputs, int scale);
    // The inputs and side of the triangle the user last computed, dragged or rescaled; nothing
    // before the user did any of these.
    const std::optional<CEnteredValues>& ComputedInputs() const { return m_computedInputs; }
    // The inputs as their fields show them, and the side of the triangle.
    CEnteredValues InputsShown() const;

protected:
    void OnDraw(QPainter& painter) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* CreateControl(const CDialogItem& item, QWidget* parent);
    void NameControls();
    void ConnectCommands();
    void ResizeParentToFit();

    // Commands of the form and of the diagram.
    void OnCompute();
    void OnScale(int scale);
    void OnSideChanged();
    void OnInputChanged();
    void OnTriangleReshaped(const CWindTriangle& triangle);
    void OnTriangleMoved(const CWindTriangle& triangle);
    void OnCharacterRefused(const QWidget* field, QChar character);
    // Has screen readers speak the true wind just computed.
    void AnnounceResults();

    // The triangle in the diagram box, with the note under it while it does not fit there.
    void ShowInDiagram();
    void ShowFitNote();

    QHash<int, QWidget*> m_controls;
    CColorButton* m_btnCompute = nullptr;
    CVectorDiagram* m_diagram = nullptr;
    CRadioGroup* m_sideGroup;
    CRadioGroup* m_scaleGroup;
    CInputHint* m_hint;
    std::unique_ptr<CDataExchange> m_exchange;
    CWindTriangle m_triangle;
    // From an edit of an input until the next computation: the inputs no longer belong to the
    // triangle, and the diagram stays blank.
    bool m_inputsEdited = false;
    std::optional<CEnteredValues> m_computedInputs;
};
