#pragma once

#include "ColorFormView.h"
#include "SpeedUnits.h"
#include "WindTriangle.h"

#include <QHash>
#include <memory>
#include <optional>

// The values that the form's fields show: the inputs with their side, and the true wind.
struct SFieldValues
{
    SEnteredValues inputs;
    double trueSpeed = 0;
    double trueAngle = 0;
    double trueDirection = 0;
};

// What the true wind direction is given against: the compass of typed use, or the true or the
// magnetic heading that the instruments gave.
enum class DirectionReference { kCompass, kTrue, kMagnetic };

class CClock;
class CColorButton;
class CDataExchange;
class CInputHint;
class CRadioGroup;
class CVectorDiagram;
class QLabel;
struct SDialogItem;

// The form with the wind triangle: inputs on the left, outputs below them, the diagram box on
// the right. It holds the triangle whose values it shows.
class CQuorvaneView : public CColorFormView
{
    Q_OBJECT

public:
    // The notes beside the inputs go by the clock.
    explicit CQuorvaneView(const CClock& clock, QWidget* parent = nullptr);
    ~CQuorvaneView() override;

    // Start-up: colours, the values of the initial corners, the frame fitted to the form.
    void OnInitialUpdate();
    QWidget* GetDlgItem(int id) const { return m_controls.value(id); }

    // The triangle the form shows, or showed before its inputs were edited.
    const CWindTriangle& Triangle() const { return m_triangle; }
    // Shows a triangle computed elsewhere: every field, the radios and the diagram. The fields
    // show the values given instead of the triangle's, when there are any, until the triangle is
    // dragged. Without a heading, the heading and the true wind direction stay empty.
    void ShowTriangle(const CWindTriangle& triangle, bool headingKnown = true,
        const std::optional<SFieldValues>& fields = std::nullopt);
    // Marks the true wind direction with T or M beside its field and in its description for
    // screen readers; the compass's reference goes unmarked.
    void SetDirectionReference(DirectionReference reference);
    DirectionReference GetDirectionReference() const { return m_reference; }
    // The true wind speed's field shows the speed in the unit, its symbol beside the field and
    // its words in the field's description; the inputs stay in knots, as their ranges are.
    void SetSpeedUnit(SpeedUnit unit);
    // Computes and shows the triangle of the inputs, on the scale when the triangle fits it.
    void ShowEntered(const SEnteredValues& inputs, int scale);
    // The inputs and side of the triangle the user last computed, dragged or rescaled; nothing
    // before the user did any of these.
    const std::optional<SEnteredValues>& ComputedInputs() const { return m_computedInputs; }
    // The inputs as their fields show them, and the side of the triangle.
    SEnteredValues InputsShown() const;
    // The true wind of the shown triangle is no longer known: its outputs read "---", its inputs
    // turn grey and the box greys out, until the next triangle is shown, computed, dragged or
    // typed into.
    void ShowStale();
    bool IsStale() const { return m_stale; }
    // While passed, Space in an input goes to the window's shortcut for it, such as Hold, instead
    // of being refused: the inputs take no blank anyway.
    void PassSpaceToShortcuts(bool pass) { m_spacePassed = pass; }

signals:
    // The user typed into an input, clicked a radio or Compute, or began to drag the triangle.
    void FormUsed();

protected:
    void OnDraw(QPainter& painter) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateControl(const SDialogItem& item, QWidget* parent);
    void NameControls();
    void PlaceMarks();
    void ConnectCommands();
    // The form's colours in the scheme of its palette, by day or by night.
    void ApplyColors();
    void ResizeParentToFit();
    void SetStale(bool stale);
    // The inputs' text in its colour, or in the disabled shade while stale.
    void MarkInputsStale();
    // The diagram box as large as the form's room beside the fields allows, never smaller than
    // the template's, with the lines under it and its labels following.
    void LayoutBox();

    // Commands of the form and of the diagram. Compute is false when an input was refused.
    bool OnCompute();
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
    std::optional<SEnteredValues> m_computedInputs;
    bool m_stale = false;
    bool m_spacePassed = false;
    // The fields show values given with the triangle, not its own.
    bool m_fieldsGiven = false;
    DirectionReference m_reference = DirectionReference::kCompass;
    QLabel* m_referenceMark = nullptr;
    SpeedUnit m_speedUnit = SpeedUnit::kKnots;
    QLabel* m_speedMark = nullptr;
    // The template's places of the box and of the lines under it.
    QRect m_boxHome;
    QRect m_hintHome;
    QRect m_noteHome;
};
