/*
 * Runs the form: it builds the controls, answers the commands and holds the one triangle that
 * fields, radios and diagram show. A triangle comes from the entered values through OnCompute,
 * from outside through ShowTriangle or ShowEntered, or from a drag in the diagram; it is stored in
 * m_triangle, written to the fields by the exchange and, unless the diagram sent it, handed to the
 * diagram. Editing an input blanks results and diagram until the next computation, while
 * m_triangle keeps the last one. The controls must be built before anything else in the
 * constructor, as the rest looks them up.
 */
#include "QuorvaneView.h"

#include "Announcement.h"
#include "ColorButton.h"
#include "ColorScheme.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogBuilder.h"
#include "FieldStyle.h"
#include "FormColors.h"
#include "FormTemplate.h"
#include "InputHint.h"
#include "NumEdit.h"
#include "RadioGroup.h"
#include "ResultField.h"
#include "SpeedText.h"
#include "VectorDiagram.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <utility>

namespace {

constexpr int kSideRadios[] = {IDC_PORT, IDC_STARBOARD};
// A radio's place here is the scale index that OnScale receives, so 20 knots is 1.
constexpr int kScaleRadios[] = {IDC_SCALE_10, IDC_SCALE_20, IDC_SCALE_30, IDC_SCALE_40};
// CreateControl makes these as CNumEdit, and ConnectCommands casts them to it unchecked.
constexpr int kInputFields[] = {IDC_APP_ANGLE, IDC_APP_SPEED, IDC_VESSEL_SPEED, IDC_HEADING};
// CreateControl makes these as CResultField, which AnnounceResults relies on in its cast.
constexpr int kOutputFields[] = {IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_TRUE_DIR};
constexpr int kPanels[] = {IDC_VESSEL_PANEL, IDC_WIND_PANEL, IDC_OUTPUT_PANEL};

// Each field is named for screen readers by its label and described by its unit.
struct FieldWords
{
    int field;
    int label;
    const char* description;
};

constexpr const char* kCompassDegrees = QT_TRANSLATE_NOOP("CQuorvaneView", "Degrees, compass");

// The descriptions of the true speed and direction hold only until SetSpeedUnit or
// SetDirectionReference replaces them.
constexpr FieldWords kFieldWords[] = {
    {IDC_VESSEL_SPEED, IDC_VESSEL_SPEED_LABEL,
        QT_TRANSLATE_NOOP("CQuorvaneView", "Knots, 0 to 40")},
    {IDC_HEADING, IDC_HEADING_LABEL,
        QT_TRANSLATE_NOOP("CQuorvaneView", "Degrees, compass, 0 to 360")},
    {IDC_APP_SPEED, IDC_APP_SPEED_LABEL, QT_TRANSLATE_NOOP("CQuorvaneView", "Knots, 0 to 60")},
    {IDC_APP_ANGLE, IDC_APP_ANGLE_LABEL,
        QT_TRANSLATE_NOOP("CQuorvaneView", "Degrees off the bow, 0 to 180")},
    {IDC_TRUE_SPEED, IDC_TRUE_SPEED_LABEL, QT_TRANSLATE_NOOP("CQuorvaneView", "Knots")},
    {IDC_TRUE_ANGLE, IDC_TRUE_ANGLE_LABEL,
        QT_TRANSLATE_NOOP("CQuorvaneView", "Degrees off the bow")},
    {IDC_TRUE_DIR, IDC_TRUE_DIR_LABEL, kCompassDegrees},
};

template <std::size_t N>
QList<QAbstractButton*> Buttons(const QHash<int, QWidget*>& controls, const int (&ids)[N])
{
    QList<QAbstractButton*> buttons;
    for (int id : ids)
        buttons << static_cast<QAbstractButton*>(controls.value(id));
    return buttons;
}

template <std::size_t N> bool IsOneOf(int id, const int (&ids)[N])
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// A caption without its mnemonic's ampersand and without the " =" of a field's label.
QString PlainCaption(QString caption)
{
    if (caption.endsWith(QLatin1String(" =")))
        caption.chop(2);
    // The search goes on behind the character that followed the ampersand, so a doubled one leaves
    // a single one: "&10 Knots" gives "10 Knots", and "A && B" gives "A & B".
    for (int at = caption.indexOf(u'&'); at >= 0; at = caption.indexOf(u'&', at + 1))
        caption.remove(at, 1);
    return caption;
}

} // namespace

CQuorvaneView::CQuorvaneView(const CClock& clock, QWidget* parent)
    : CColorFormView(parent)
{
    // Set first, because the builder measures dialog units and captions in this font.
    Form()->setFont(CDialogUnits::DialogFont());
    const CDialogBuilder builder(kFormTemplate,
        [this](const SDialogItem& item, QWidget* form) { return CreateControl(item, form); });
    m_controls = builder.Build(Form());
    Form()->setMinimumSize(builder.FormSize(Form()));
    // The places at the form's smallest size. LayoutBox works from these each time, so repeated
    // resizing adds up no errors.
    m_boxHome = m_diagram->geometry();
    m_hintHome = GetDlgItem(IDC_DRAG_HINT)->geometry();
    m_noteHome = GetDlgItem(IDC_FIT_NOTE)->geometry();
    m_sideGroup = new CRadioGroup(tr("Side"), Buttons(m_controls, kSideRadios), Form());
    m_scaleGroup
        = new CRadioGroup(PlainCaption(static_cast<QLabel*>(GetDlgItem(IDC_SCALE_LABEL))->text()),
            Buttons(m_controls, kScaleRadios), Form());
    m_exchange = std::make_unique<CDataExchange>(
        m_controls, m_sideGroup->Buttons(), m_scaleGroup->Buttons(), this);
    m_hint = new CInputHint(Form(), clock);
    // QWidget::setStyle does not take ownership, so the one style that all fields share is given
    // to the view as its child.
    auto* fieldStyle = new CFieldStyle(style()->name());
    fieldStyle->setParent(this);
    for (QLineEdit* field : Form()->findChildren<QLineEdit*>())
        field->setStyle(fieldStyle);
    NameControls();
    PlaceMarks();
    ConnectCommands();
}

// Defined here because destroying the exchange needs the complete type CDataExchange.
CQuorvaneView::~CQuorvaneView() = default;

// Null tells the builder to create the standard widget. The Compute button and the diagram are
// also kept in members, which the constructor uses as soon as Build returns.
QWidget* CQuorvaneView::CreateControl(const SDialogItem& item, QWidget* parent)
{
    if (item.id == IDC_COMPUTE) {
        m_btnCompute = new CColorButton(QString(), parent);
        return m_btnCompute;
    }
    if (item.id == IDC_DIAGRAM_BOX) {
        m_diagram = new CVectorDiagram(parent);
        return m_diagram;
    }
    QLineEdit* field = nullptr;
    if (IsOneOf(item.id, kInputFields))
        field = new CNumEdit(parent);
    else if (IsOneOf(item.id, kOutputFields))
        field = new CResultField(parent);
    // The builder applies an item's alignment, border and read-only flags only to widgets it
    // creates itself, so the centring is repeated here.
    if (field)
        field->setAlignment(Qt::AlignHCenter);
    return field;
}

void CQuorvaneView::NameControls()
{
    for (const FieldWords& words : kFieldWords) {
        auto* caption = static_cast<QLabel*>(GetDlgItem(words.label));
        QWidget* field = GetDlgItem(words.field);
        field->setAccessibleName(PlainCaption(caption->text()));
        field->setAccessibleDescription(tr(words.description));
        // The buddy lets the caption's mnemonic move the focus to the field: Alt+V goes to the
        // vessel speed in the untranslated form.
        caption->setBuddy(field);
    }
    GetDlgItem(IDC_LOGO)->setAccessibleName(QStringLiteral("Quorvane"));
}

void CQuorvaneView::PlaceMarks()
{
    // Right of the results' panel, in line with their fields: the panel has no room beside them.
    const int left = GetDlgItem(IDC_OUTPUT_PANEL)->geometry().right() + 4;
    // A mark keeps this geometry whatever text it shows later, so its width is measured on a text
    // as wide as it may need. It stays hidden until a unit or a reference calls for it.
    const auto place = [&](int id, const QString& widest) {
        const QRect field = GetDlgItem(id)->geometry();
        auto* mark = new QLabel(Form());
        mark->setGeometry(
            left, field.top(), mark->fontMetrics().horizontalAdvance(widest), field.height());
        mark->hide();
        return mark;
    };
    m_referenceMark = place(IDC_TRUE_DIR, QStringLiteral("MMM"));
    m_speedMark = place(IDC_TRUE_SPEED, QStringLiteral("km/hM"));
}

void CQuorvaneView::SetSpeedUnit(SpeedUnit unit)
{
    m_speedUnit = unit;
    m_exchange->SetSpeedUnit(unit);
    QWidget* field = GetDlgItem(IDC_TRUE_SPEED);
    QString words = CSpeedText::Words(unit);
    // The words are also used inside the announced sentence; as a description they stand alone and
    // begin with a capital. They must not be empty.
    words[0] = words[0].toUpper();
    field->setAccessibleDescription(words);
    m_speedMark->setText(CSpeedText::Symbol(unit));
    // Knots are the form's usual unit and need no mark.
    m_speedMark->setVisible(unit != SpeedUnit::kKnots);
}

void CQuorvaneView::SetDirectionReference(DirectionReference reference)
{
    m_reference = reference;
    QWidget* field = GetDlgItem(IDC_TRUE_DIR);
    switch (reference) {
    case DirectionReference::kCompass:
        field->setAccessibleDescription(tr(kCompassDegrees));
        m_referenceMark->hide();
        // Returns before the show() below the switch, as a compass direction carries no mark.
        return;
    case DirectionReference::kTrue:
        field->setAccessibleDescription(tr("Degrees true"));
        //: Beside the true wind direction: against the true heading.
        m_referenceMark->setText(tr("T"));
        break;
    case DirectionReference::kMagnetic:
        field->setAccessibleDescription(tr("Degrees magnetic"));
        //: Beside the true wind direction: against the magnetic heading.
        m_referenceMark->setText(tr("M"));
        break;
    }
    m_referenceMark->show();
}

// Qt calls the slots of a signal in the order they were connected, so FormUsed has to stay ahead
// of the command in each pair.
void CQuorvaneView::ConnectCommands()
{
    // Told before the command runs, so that nothing else writes the form meanwhile.
    connect(m_btnCompute, &QPushButton::clicked, this, &CQuorvaneView::FormUsed);
    connect(m_btnCompute, &QPushButton::clicked, this, &CQuorvaneView::OnCompute);
    connect(m_sideGroup->Buttons(), &QButtonGroup::idClicked, this, &CQuorvaneView::FormUsed);
    connect(m_sideGroup->Buttons(), &QButtonGroup::idClicked, this, &CQuorvaneView::OnSideChanged);
    connect(m_scaleGroup->Buttons(), &QButtonGroup::idClicked, this, &CQuorvaneView::FormUsed);
    connect(m_scaleGroup->Buttons(), &QButtonGroup::idClicked, this, &CQuorvaneView::OnScale);
    for (int id : kInputFields) {
        auto* field = static_cast<CNumEdit*>(GetDlgItem(id));
        // Lets eventFilter see the keys that an input would otherwise claim from the shortcuts.
        field->installEventFilter(this);
        // Only what the user types or pastes: the form's own writes are no edits.
        connect(field, &QLineEdit::textEdited, this, &CQuorvaneView::FormUsed);
        connect(field, &QLineEdit::textEdited, this, &CQuorvaneView::OnInputChanged);
        connect(field, &CNumEdit::CharacterRefused, this,
            [this, field](QChar c) { OnCharacterRefused(field, c); });
        connect(field, &CNumEdit::EditTooLong, this,
            [this, field] { m_hint->ShowRefusal(field, tr("No room for more in this field")); });
    }
    connect(m_diagram, &CVectorDiagram::DragStarted, this, &CQuorvaneView::FormUsed);
    connect(m_diagram, &CVectorDiagram::TriangleReshaped, this, &CQuorvaneView::OnTriangleReshaped);
    connect(m_diagram, &CVectorDiagram::TriangleMoved, this, &CQuorvaneView::OnTriangleMoved);
}

void CQuorvaneView::OnInitialUpdate()
{
    ApplyColors();
    m_btnCompute->setDefault(true);
    CWindTriangle initial;
    initial.ReadBackCorners();
    ShowTriangle(initial);
    ResizeParentToFit();
}

void CQuorvaneView::ResizeParentToFit()
{
    QWidget* frame = window();
    // Without a frame around it the view is its own window, and its size is left alone.
    if (frame == this)
        return;
    frame->resize(frame->sizeHint());
}

void CQuorvaneView::ShowTriangle(
    const CWindTriangle& triangle, bool headingKnown, const std::optional<SFieldValues>& fields)
{
    m_triangle = triangle;
    m_inputsEdited = false;
    SetStale(false);
    // Remembered for the next drag: the fields may now show other values than the triangle's, so
    // OnTriangleReshaped cannot compare against it.
    m_fieldsGiven = fields.has_value();
    if (fields)
        m_exchange->Write(m_triangle, *fields);
    else
        m_exchange->Write(m_triangle);
    // After Write, which has just filled in the heading.
    if (!headingKnown)
        m_exchange->ClearHeading();
    ShowInDiagram();
}

void CQuorvaneView::ShowEntered(const SEnteredValues& inputs, int scale)
{
    // Solved on a fresh triangle, so nothing of the one shown before carries over.
    CWindTriangle triangle;
    triangle.SolveEntered(inputs);
    // The wanted scale is only a wish: one out of range, or too small for the triangle, leaves the
    // scale that SolveEntered gave. The largest is taken even when the triangle does not fit it,
    // as in OnScale.
    if (scale >= 0 && scale < CWindTriangle::kScaleCount
        && (scale == CWindTriangle::kScaleCount - 1 || triangle.FitsScale(scale)))
        triangle.SetScale(scale);
    m_triangle = triangle;
    m_inputsEdited = false;
    SetStale(false);
    m_fieldsGiven = false;
    m_exchange->WriteEntered(m_triangle, inputs);
    ShowInDiagram();
}

SEnteredValues CQuorvaneView::InputsShown() const
{
    return m_exchange->Shown(m_triangle);
}

void CQuorvaneView::ShowStale()
{
    // The inputs keep their values, in grey; only the results are replaced.
    SetStale(true);
    m_exchange->WriteUnknownResults();
}

void CQuorvaneView::SetStale(bool stale)
{
    // Called at every edit and every step of a drag, so an unchanged state must not repaint
    // anything.
    if (stale == m_stale)
        return;
    m_stale = stale;
    MarkInputsStale();
    m_diagram->SetGreyed(stale);
}

void CQuorvaneView::MarkInputsStale()
{
    const SColorScheme& colours = SColorScheme::For(palette());
    for (int id : kInputFields)
        MarkStale(id, GetDlgItem(id), m_stale, colours);
}

bool CQuorvaneView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Form() && event->type() == QEvent::Resize)
        LayoutBox();
    // Qt first offers a key to the focused widget as ShortcutOverride, and a line edit claims
    // printable keys, a space among them. While m_spacePassed is set, the plain space is held back
    // from the inputs.
    if (event->type() == QEvent::ShortcutOverride && m_spacePassed
        && qobject_cast<CNumEdit*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Left unclaimed by the input, the key goes to the shortcut.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier)
            return true;
    }
    return CColorFormView::eventFilter(watched, event);
}

void CQuorvaneView::LayoutBox()
{
    const QSize form = Form()->size();
    const QSize minimum = Form()->minimumSize();
    // The template's margin right of the box and its lines below it stay as they are.
    const int room = std::min(form.width() - (minimum.width() - m_boxHome.width()),
        form.height() - (minimum.height() - m_boxHome.height()));
    // The box grows towards a square but never below its first size. Say the form's minimum is 800
    // x 480 with a box of 430 x 400: at 1000 x 600 the width leaves 630 and the height 520, so
    // room is 520 and the box 520 x 520. If only the form's width grows, room stays at 400 or less
    // and the box remains 430 x 400.
    const QRect box(m_boxHome.topLeft(), m_boxHome.size().expandedTo(QSize(room, room)));
    m_diagram->setGeometry(box);
    const QSize grown = box.size() - m_boxHome.size();
    // Both lines move down by the box's growth in height and widen with it, so they stay centred
    // below it.
    for (const auto& [id, home] :
        {std::pair {IDC_DRAG_HINT, m_hintHome}, {IDC_FIT_NOTE, m_noteHome}})
        GetDlgItem(id)->setGeometry(
            home.adjusted(0, grown.height(), grown.width(), grown.height()));
    // The labels grow with the box.
    QFont labels = Form()->font();
    // The smaller ratio counts: a box grown from 430 x 400 to 520 x 520 gives min(1.21, 1.3), so
    // the font grows by about 1.21. The start is the form's font, not the diagram's last one, so
    // the factor does not compound.
    labels.setPointSizeF(labels.pointSizeF()
        * std::min(
            qreal(box.width()) / m_boxHome.width(), qreal(box.height()) / m_boxHome.height()));
    m_diagram->setFont(labels);
}

void CQuorvaneView::ApplyColors()
{
    const SColorScheme& colours = SColorScheme::For(palette());
    SetBackgroundColor(QColor(colours.formBackground));
    ApplyFormColors(m_controls, colours);
    // ApplyFormColors has just given the inputs their usual text colour, so the grey of stale ones
    // is put back.
    MarkInputsStale();
    m_btnCompute->SetColors(QColor(colours.computeFace), QColor(colours.computeText),
        QColor(colours.computeDisabledText), 2);
    m_btnCompute->SetBevelTint(QColor(colours.computeBevelTint));
}

void CQuorvaneView::changeEvent(QEvent* event)
{
    // The colour scheme is chosen by the palette, so a new palette needs all colours set again.
    if (event->type() == QEvent::PaletteChange)
        ApplyColors();
    CColorFormView::changeEvent(event);
}

void CQuorvaneView::OnDraw(QPainter& painter)
{
    // The panels start half a font height below their area, like a group box's frame.
    const int halfHeight = Form()->fontMetrics().height() / 2;
    const SColorScheme& colours = SColorScheme::For(palette());
    painter.setPen(QPen(QColor(colours.panelEdge), 1));
    painter.setBrush(QColor(colours.panel));
    for (int id : kPanels) {
        const QRect area = GetDlgItem(id)->geometry();
        // A one pixel pen draws one pixel beyond the rectangle's width and height. For an area of
        // 200 x 90 and a half height of 8, the rectangle is 199 x 81 and the outline covers 200 x
        // 82, which ends exactly at the area's right and bottom edges.
        painter.drawRect(area.adjusted(0, halfHeight, -1, -1));
    }
}

void CQuorvaneView::keyPressEvent(QKeyEvent* event)
{
    // Enter anywhere on the form presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the clicked signal, so FormUsed still comes before OnCompute, and a
        // disabled button does nothing.
        m_btnCompute->click();
        return;
    }
    CColorFormView::keyPressEvent(event);
}

// Returns whether the entries were taken and solved. On false the exchange has already told the
// user why, and the triangle is unchanged.
bool CQuorvaneView::OnCompute()
{
    const std::optional<SEnteredValues> entered = m_exchange->Read();
    if (!entered) {
        // Nothing is taken from a refused read; a radio click that led here is undone.
        m_exchange->MarkRadios(m_triangle);
        return false;
    }
    m_triangle.SolveEntered(*entered);
    m_inputsEdited = false;
    SetStale(false);
    m_fieldsGiven = false;
    m_computedInputs = entered;
    m_exchange->WriteComputed(m_triangle, *entered);
    ShowInDiagram();
    // Last, because the announcement reads its numbers from the result fields just written.
    AnnounceResults();
    return true;
}

void CQuorvaneView::AnnounceResults()
{
    const auto number
        = [this](int id) { return static_cast<CResultField*>(GetDlgItem(id))->Number(); };
    Announce(this,
        tr("True wind %1 %2, %3 degrees off the bow, direction %4 degrees")
            .arg(number(IDC_TRUE_SPEED), CSpeedText::Words(m_speedUnit), number(IDC_TRUE_ANGLE),
                number(IDC_TRUE_DIR)));
}

void CQuorvaneView::OnCharacterRefused(const QWidget* field, QChar character)
{
    // The angle has no sign, as the side comes from the radios: a wind 45 degrees to port is
    // entered as 45 with Port chosen.
    if (field == GetDlgItem(IDC_APP_ANGLE) && character == u'-')
        m_hint->ShowRefusal(
            field, tr("Digits and a decimal point only: for a wind from port, choose Port"));
    else
        m_hint->ShowRefusal(field, tr("Digits and a decimal point only"));
}

void CQuorvaneView::OnScale(int scale)
{
    if (scale < CWindTriangle::kScaleCount - 1 && !m_triangle.FitsScale(scale)) {
        // Built again on the smallest scale that it fits, which edited inputs may make this one.
        if (OnCompute() && m_triangle.m_scale != scale) {
            // The radio that was clicked, no longer the marked one: if 10 Knots is chosen for a
            // triangle that needs 20, the computation marks 20 Knots and the note appears beside
            // 10 Knots. A refused read gives no second message here, since OnCompute returned
            // false.
            const QAbstractButton* radio = m_scaleGroup->Buttons()->button(scale);
            m_hint->ShowRefusal(
                radio, tr("The triangle does not fit on %1").arg(PlainCaption(radio->text())));
        }
        return;
    }
    m_triangle.SetScale(scale);
    // Only when no computation, drag or earlier scale choice has recorded inputs yet; a change of
    // scale alone leaves recorded ones as they are.
    if (!m_computedInputs)
        m_computedInputs = InputsShown();
    // Edited inputs keep the box blank until they are computed.
    if (!m_inputsEdited)
        ShowInDiagram();
}

void CQuorvaneView::OnSideChanged()
{
    // Blanked before the computation, so that a refused read leaves no results or diagram of the
    // earlier state on show.
    OnInputChanged();
    OnCompute();
}

void CQuorvaneView::OnInputChanged()
{
    // m_triangle no longer matches the inputs from here on; the flag keeps OnScale from drawing
    // it.
    m_inputsEdited = true;
    // Whatever the user types is not a stale reading, so the grey goes.
    SetStale(false);
    m_exchange->ClearOutputs();
    m_diagram->Blank();
    ShowFitNote();
}

void CQuorvaneView::OnTriangleReshaped(const CWindTriangle& triangle)
{
    // Fields that showed other values than the triangle's show all of its own from now on.
    if (std::exchange(m_fieldsGiven, false))
        m_exchange->Write(triangle);
    else
        m_exchange->Update(triangle, m_triangle);
    // Stored only after Update, which needs the previous triangle to tell which inputs changed.
    // The diagram sent this one and shows it already, so it is not handed back.
    m_triangle = triangle;
    SetStale(false);
    m_computedInputs = InputsShown();
    ShowFitNote();
}

// The triangle was shifted as a whole, so the fields keep their texts; only whether it still lies
// inside the box can change.
void CQuorvaneView::OnTriangleMoved(const CWindTriangle& triangle)
{
    m_triangle = triangle;
    ShowFitNote();
}

void CQuorvaneView::ShowInDiagram()
{
    // Before the note, whose visibility depends on whether the diagram is blank.
    m_diagram->SetTriangle(m_triangle);
    ShowFitNote();
}

void CQuorvaneView::ShowFitNote()
{
    GetDlgItem(IDC_FIT_NOTE)->setVisible(!m_diagram->IsBlank() && !m_triangle.FitsBox());
}
