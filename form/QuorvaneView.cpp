#include "QuorvaneView.h"

#include "ColorButton.h"
#include "ControlIds.h"
#include "DialogBuilder.h"
#include "FormTemplate.h"
#include "NumEdit.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int kSideRadios[] = {IDC_PORT, IDC_STARBOARD};
constexpr int kScaleRadios[] = {IDC_SCALE_10, IDC_SCALE_20, IDC_SCALE_30, IDC_SCALE_40};
constexpr int kInputFields[] = {IDC_APP_ANGLE, IDC_APP_SPEED, IDC_VESSEL_SPEED, IDC_HEADING};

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
    , m_penSpeed(QColor(255, 0, 0))
    , m_penApp(QColor(0, 204, 0))
    , m_penTrue(QColor(0, 0, 255))
    , m_cursor(Form())
{
    Form()->setFont(CDialogUnits::DialogFont());
    const CDialogBuilder builder(kFormTemplate,
        [this](const CDialogItem& item, QWidget* form) { return CreateControl(item, form); });
    m_controls = builder.Build(Form());
    Form()->resize(builder.FormSize(Form()));
    m_sideGroup = CreateRadioGroup(m_controls, kSideRadios, this);
    m_scaleGroup = CreateRadioGroup(m_controls, kScaleRadios, this);
    NameControls();
    ConnectCommands();
}

QWidget* CQuorvaneView::CreateControl(const CDialogItem& item, QWidget* parent)
{
    if (item.id == IDC_COMPUTE) {
        m_btnCompute = new CColorButton(QString::fromUtf8(item.text), parent);
        return m_btnCompute;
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
    GetDlgItem(IDC_LOGO)->setAccessibleName(QStringLiteral("Quorvane"));
}

void CQuorvaneView::ConnectCommands()
{
    connect(m_btnCompute, &QPushButton::clicked, this, &CQuorvaneView::OnCompute);
    connect(m_sideGroup, &QButtonGroup::idClicked, this, &CQuorvaneView::OnSideChanged);
    connect(m_scaleGroup, &QButtonGroup::idClicked, this, &CQuorvaneView::OnScale);
    for (int id : kInputFields)
        connect(Field(id), &QLineEdit::textChanged, this, &CQuorvaneView::OnInputChanged);
}

void CQuorvaneView::OnInitialUpdate()
{
    m_brPanel = QBrush(QColor(223, 223, 223));
    m_brWhite = QBrush(Qt::white);
    UpdateData(false);
    SetBackgroundColor(QColor(204, 255, 255));
    ApplyColors();
    m_btnCompute->SetColors(QColor(173, 235, 255), QColor(0, 0, 50), QColor(128, 128, 128), 2);
    m_btnCompute->setDefault(true);
    LocateBox();
    RecalcSide();
    RecalcLengths();
    RecalcApparentAngle();
    RecalcTrueAngle();
    UpdateData(false);
    ResizeParentToFit();
}

void CQuorvaneView::ResizeParentToFit()
{
    QWidget* frame = window();
    if (frame == this)
        return;
    frame->resize(frame->sizeHint());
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
