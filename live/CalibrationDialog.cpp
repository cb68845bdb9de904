/*
 * Starts a calibration as soon as the dialog is constructed, and shows its progress, then its
 * report and plot, or an error in the report's place. The runner's signals drive it: Progress
 * moves the bar, Finished fills the dialog and unlocks saving, and Failed leaves saving disabled.
 * Both endings emit Done. The boat file is held as text until the user saves it, and BoatFileToUse
 * then passes on its path if the box is ticked.
 */
#include "CalibrationDialog.h"

#include "CalibrationRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

// The picture at the width the dialog gives it, at the screen's pixels.
QPixmap Rendered(const QByteArray& svg, int width, qreal pixelRatio)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    // Fitted into a square of the given width: 1200 by 600 at width 800 becomes 800 by 400, while
    // a picture taller than wide is limited by its height.
    const QSize size = renderer.defaultSize().scaled(width, width, Qt::KeepAspectRatio);
    // The pixmap is sized in device pixels but painted in logical ones: 800 wide at a ratio of 2
    // holds 1600 pixels and still shows as 800 wide.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined contents, which would show wherever the picture draws nothing.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

CCalibrationDialog::CCalibrationDialog(
    const QStringList& logs, const SReadingRules& rules, QWidget* parent)
    : QDialog(parent)
    , m_runner(new CCalibrationRunner(this))
    , m_progress(new QProgressBar(this))
    , m_report(new QPlainTextEdit(this))
    , m_plot(new QLabel(this))
    , m_use(new QCheckBox(tr("&Use the boat file at once"), this))
{
    setWindowTitle(tr("Calibrate from Logs"));
    m_progress->setAccessibleName(tr("Reading the logs"));
    m_progress->setRange(0, 100);
    m_report->setReadOnly(true);
    m_report->setAccessibleName(tr("Report"));
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_plot->setAccessibleName(tr("True wind over the logs"));
    m_plot->setAlignment(Qt::AlignCenter);
    m_use->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_save = buttons->addButton(tr("&Save Boat File..."), QDialogButtonBox::ActionRole);
    m_save->setEnabled(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &CCalibrationDialog::OnSave);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_progress);
    layout->addWidget(m_report, 1);
    layout->addWidget(m_plot);
    layout->addWidget(m_use);
    layout->addWidget(buttons);
    resize(900, 700);

    connect(m_runner, &CCalibrationRunner::Progress, this, [this](qint64 bytes, qint64 size) {
        // Logs of no size at all count as fully read, which also keeps the division from a zero
        // size.
        m_progress->setValue(size > 0 ? int(bytes * 100 / size) : 100);
    });
    connect(m_runner, &CCalibrationRunner::Finished, this, &CCalibrationDialog::OnFinished);
    connect(m_runner, &CCalibrationRunner::Failed, this, &CCalibrationDialog::OnFailed);
    QString error;
    // Queued, because a caller can connect to Done only once the constructor has returned; called
    // directly, OnFailed would emit it unheard.
    if (!m_runner->Start(logs, rules, error))
        QMetaObject::invokeMethod(this, [this, error] { OnFailed(error); }, Qt::QueuedConnection);
}

CCalibrationDialog::~CCalibrationDialog() = default;

QString CCalibrationDialog::Report() const
{
    return m_report->toPlainText();
}

void CCalibrationDialog::OnFinished(
    const QString& report, const QString& boatFile, const QByteArray& plotSvg)
{
    m_progress->setValue(100);
    m_report->setPlainText(report);
    m_boatFile = boatFile;
    // Drawn for the dialog's width at this moment; a later resize does not render it again.
    m_plot->setPixmap(Rendered(plotSvg, width() - 40, devicePixelRatioF()));
    m_save->setEnabled(true);
    emit Done();
}

void CCalibrationDialog::OnFailed(const QString& error)
{
    m_report->setPlainText(error);
    emit Done();
}

void CCalibrationDialog::OnSave()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Boat File"), QStringLiteral("boat.toml"), tr("Boat files (*.toml)"));
    if (!path.isEmpty())
        SaveBoatFile(path);
}

bool CCalibrationDialog::SaveBoatFile(const QString& path)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that commit puts in place, so a failure at any of the
    // three steps leaves a file already at the path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_boatFile.toUtf8()) < 0 || !file.commit()) {
        QMessageBox::warning(this, windowTitle(),
            tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    // Told only after the commit, so that a receiver finds the complete file at the path.
    if (m_use->isChecked())
        emit BoatFileToUse(path);
    return true;
}
