#include "QuorvaneView.h"

#include "ColorButton.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogBuilder.h"
#include "FieldStyle.h"
#include "FormColors.h"
#include "FormTemplate.h"
#include "NumEdit.h"
#include "Palette.h"
#include "VectorDiagram.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace {

constexpr int kSideRadios[] = {IDC_PORT, IDC_STARBOARD};
constexpr int kScaleRadios[] = {IDC_SCALE_10, IDC_SCALE_20, IDC_SCALE_30, IDC_SCALE_40};
constexpr int kInputFields[] = {IDC_APP_ANGLE, IDC_APP_SPEED, IDC_VESSEL_SPEED, IDC_HEADING};
constexpr int kPanels[] = {IDC_VESSEL_PANEL, IDC_WIND_PANEL, IDC_OUTPUT_PANEL};

// Each field is named for screen readers by its label.
constexpr std::pair<int, int> kFieldLabels[] = {{IDC_VESSEL_SPEED, IDC_VESSEL_SPEED_LABEL},
    {IDC_HEADING, IDC_HEADING_LABEL}, {IDC_APP_SPEED, IDC_APP_SPEED_LABEL},
    {IDC_APP_ANGLE, IDC_APP_ANGLE_LABEL}, {IDC_TRUE_SPEED, IDC_TRUE_SPEED_LABEL},
    {IDC_TRUE_ANGLE, IDC_TRUE_ANGLE_LABEL}, {IDC_TRUE_DIR, IDC_TRUE_DIR_LABEL}};

template <std::size_t N>
QButtonGroup* CreateRadioGroup(
    const QHash<int, QWidget*>& controls, const int (&ids)[N], QObject* parent)
{
    auto* group = new QButtonGroup(parent);
    for (std::size_t index = 0; index < N; ++index)
        group->addButton(static_cast<QRadioButton*>(controls.value(ids[index])), int(index));
    return group;
}

} // namespace

CQuorvaneView::CQuorvaneView(QWidget* parent)
    : CColorFormView(parent)
{
    Form()->setFont(CDialogUnits::DialogFont());
    const CDialogBuilder builder(kFormTemplate,
        [this](const CDialogItem& item, QWidget* form) { return CreateControl(item, form); });
    m_controls = builder.Build(Form());
    Form()->resize(builder.FormSize(Form()));
    m_sideGroup = CreateRadioGroup(m_controls, kSideRadios, this);
    m_scaleGroup = CreateRadioGroup(m_controls, kScaleRadios, this);
    m_exchange = std::make_unique<CDataExchange>(m_controls, m_sideGroup, m_scaleGroup, this);
    auto* fieldStyle = new CFieldStyle(style()->name());
    fieldStyle->setParent(this);
    for (QLineEdit* field : Form()->findChildren<QLineEdit*>())
        field->setStyle(fieldStyle);
    NameControls();
    ConnectCommands();
}

CQuorvaneView::~CQuorvaneView() = default;

QWidget* CQuorvaneView::CreateControl(const CDialogItem& item, QWidget* parent)
{
    if (item.id == IDC_COMPUTE) {
        m_btnCompute = new CColorButton(QString::fromUtf8(item.text), parent);
        return m_btnCompute;
    }
    if (item.id == IDC_DIAGRAM_BOX) {
        m_diagram = new CVectorDiagram(parent);
        return m_diagram;
    }
    if (std::find(std::begin(kInputFields), std::end(kInputFields), item.id)
        != std::end(kInputFields)) {
        auto* edit = new CNumEdit(parent);
        edit->setAlignment(Qt::AlignHCenter);
        return edit;
    }
    return nullptr;
}

void CQuorvaneView::NameControls()
{
    for (const auto& [field, label] : kFieldLabels) {
        auto* caption = static_cast<QLabel*>(GetDlgItem(label));
        QString name = caption->text();
        name.chop(QStringLiteral(" =").size());
        GetDlgItem(field)->setAccessibleName(name);
        caption->setBuddy(GetDlgItem(field));
    }
    for (QAbstractButton* button : m_sideGroup->buttons() + m_scaleGroup->buttons())
        button->setAccessibleName(button->text());
    m_btnCompute->setAccessibleName(m_btnCompute->text());
    m_diagram->setAccessibleName(QStringLiteral("Wind Triangle"));
    GetDlgItem(IDC_LOGO)->setAccessibleName(QStringLiteral("Quorvane"));
}

void CQuorvaneView::ConnectCommands()
{
    connect(m_btnCompute, &QPushButton::clicked, this, &CQuorvaneView::OnCompute);
    connect(m_sideGroup, &QButtonGroup::idClicked, this, &CQuorvaneView::OnSideChanged);
    connect(m_scaleGroup, &QButtonGroup::idClicked, this, &CQuorvaneView::OnScale);
    // Only what the user types or pastes: the form's own writes are no edits.
    for (int id : kInputFields)
        connect(static_cast<QLineEdit*>(GetDlgItem(id)), &QLineEdit::textEdited, this,
            &CQuorvaneView::OnInputChanged);
    connect(m_diagram, &CVectorDiagram::TriangleReshaped, this, &CQuorvaneView::OnTriangleReshaped);
    connect(m_diagram, &CVectorDiagram::TriangleMoved, this, &CQuorvaneView::OnTriangleMoved);
}

void CQuorvaneView::OnInitialUpdate()
{
    SetBackgroundColor(QColor(Palette::kFormBackground));
    ApplyFormColors(m_controls, BackgroundColor());
    m_btnCompute->SetColors(QColor(Palette::kButtonFace), QColor(Palette::kButtonText),
        QColor(Palette::kButtonDisabledText), 2);
    m_btnCompute->setDefault(true);
    CWindTriangle initial;
    initial.ReadBackCorners();
    ShowTriangle(initial);
    ResizeParentToFit();
}

void CQuorvaneView::ResizeParentToFit()
{
    QWidget* frame = window();
    if (frame == this)
        return;
    frame->resize(frame->sizeHint());
}

void CQuorvaneView::ShowTriangle(const CWindTriangle& triangle)
{
    m_triangle = triangle;
    m_inputsEdited = false;
    m_exchange->Write(m_triangle);
    ShowInDiagram();
}

void CQuorvaneView::OnDraw(QPainter& painter)
{
    // The panels start half a font height below their area, like a group box's frame.
    const int halfHeight = Form()->fontMetrics().height() / 2;
    painter.setPen(QPen(QColor(Palette::kBlack), 1));
    painter.setBrush(QColor(Palette::kPanel));
    for (int id : kPanels) {
        const QRect area = GetDlgItem(id)->geometry();
        painter.drawRect(area.adjusted(0, halfHeight, -1, -1));
    }
}

void CQuorvaneView::keyPressEvent(QKeyEvent* event)
{
    // Enter anywhere on the form presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_btnCompute->click();
        return;
    }
    CColorFormView::keyPressEvent(event);
}

void CQuorvaneView::OnCompute()
{
    const std::optional<CEnteredValues> entered = m_exchange->Read();
    if (!entered) {
        // Nothing is taken from a refused read; a radio click that led here is undone.
        m_exchange->MarkRadios(m_triangle);
        return;
    }
    m_triangle.SolveEntered(*entered);
    m_inputsEdited = false;
    m_exchange->WriteComputed(m_triangle, *entered);
    ShowInDiagram();
}

void CQuorvaneView::OnScale(int scale)
{
    if (scale < CWindTriangle::kScaleCount - 1 && !m_triangle.FitsScale(scale)) {
        OnCompute();
        return;
    }
    m_triangle.SetScale(scale);
    // Edited inputs keep the box blank until they are computed.
    if (!m_inputsEdited)
        ShowInDiagram();
}

void CQuorvaneView::OnSideChanged()
{
    OnInputChanged();
    OnCompute();
}

void CQuorvaneView::OnInputChanged()
{
    m_inputsEdited = true;
    m_exchange->ClearOutputs();
    m_diagram->Blank();
    ShowFitNote();
}

void CQuorvaneView::OnTriangleReshaped(const CWindTriangle& triangle)
{
    m_exchange->Update(triangle, m_triangle);
    m_triangle = triangle;
    ShowFitNote();
}

void CQuorvaneView::OnTriangleMoved(const CWindTriangle& triangle)
{
    m_triangle = triangle;
    ShowFitNote();
}

void CQuorvaneView::ShowInDiagram()
{
    m_diagram->SetTriangle(m_triangle);
    ShowFitNote();
}

void CQuorvaneView::ShowFitNote()
{
    GetDlgItem(IDC_FIT_NOTE)->setVisible(!m_diagram->IsBlank() && !m_triangle.FitsBox());
}
