/*
 * Starts the program, joins its parts and saves their state at the end. InitInstance reads the
 * settings, opens the document, builds the window with its view and presenter, connects their
 * signals to the methods here and last reads the document as a log. A log passes through
 * m_document first, then ReadLog hands it to the presenter, whose LogRead signal updates the
 * recent files. m_boat holds the reading rules, and a change to them is passed on to the
 * presenter. OpenLog, UseBoatFile and the other commands need the objects that InitInstance
 * creates, so it comes first.
 */
#include "QuorvaneApp.h"

#include "AboutDlg.h"
#include "AppTitle.h"
#include "BoatRules.h"
#include "CalibrationDialog.h"
#include "DisplaySettings.h"
#include "FormSettings.h"
#include "FrameGeometry.h"
#include "InstrumentDisplay.h"
#include "InstrumentPresenter.h"
#include "InstrumentSettings.h"
#include "LogFile.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "QuorvaneView.h"
#include "SteadyClock.h"
#include "Strings.h"
#include "ViewSettings.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStyleFactory>
#include <unistd.h>

namespace {

const QString kPreviewPagesKey = QStringLiteral("Settings/PreviewPages");
const QString kGeometryKey = QStringLiteral("Window/Geometry");

// A file that cannot be opened as the document.
QString CannotOpen(const QString& path, const QString& error)
{
    return CQuorvaneApp::tr("Cannot open \"%1\".\n%2").arg(path, error);
}

qint64 PhysicalMemory()
{
    // The cast makes the product 64 bits wide. sysconf gives -1 for a value it cannot tell, which
    // makes the product negative, and ReadLog then asks nothing.
    return qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

QString Megabytes(qint64 bytes)
{
    // Rounds to the nearest million: 1,500,000 bytes give 2, and 1,499,999 give 1.
    return QString::number((bytes + 500000) / 1000000);
}

QSettings Settings()
{
    // A QSettings cannot be copied; it is built directly in the caller's variable.
    return QSettings(
        QString::fromUtf8(kSettingsOrganisation), QString::fromUtf8(kSettingsApplication));
}

} // namespace

// A clock passed in stays the caller's, while the steady clock made here is owned. m_steadyClock
// is declared before m_clock, so it is already set when m_clock takes its pointer.
CQuorvaneApp::CQuorvaneApp(const QStringList& translationFolders, CClock* clock)
    : m_translations(QLocale(), translationFolders)
    , m_steadyClock(clock ? nullptr : std::make_unique<CSteadyClock>())
    , m_clock(clock ? clock : m_steadyClock.get())
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvane/icon.png")));
    // Lets the desktop match the window to its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
}

// Defined here, where the types that the header only declares are complete, as unique_ptr needs.
// Members go in reverse order, so the window, with the view and presenter it owns, goes before the
// boat rules and the clock.
CQuorvaneApp::~CQuorvaneApp() = default;

bool CQuorvaneApp::InitInstance(
    const QString& file, const CReadingRulesBuilder& options, const QString& boatFile)
{
    QSettings settings = Settings();
    // A settings file that cannot be read as one is left as it is; Qt tells so on the first read.
    m_settingsWritable = settings.status() == QSettings::NoError;
    m_recentFiles.ReadList(settings);
    m_previewPages = settings.value(kPreviewPagesKey, 0).toInt();

    QString error;
    // No file name counts as opened, so only a real failure leads to the warning below.
    const bool opened = file.isEmpty() || m_document.OnOpenDocument(file, &error);
    // The path is empty both without a file and after a failed open; either way the window starts
    // on a new document.
    if (m_document.PathName().isEmpty())
        m_document.OnNewDocument();

    m_frame = std::make_unique<CMainFrame>();
    // The window is the parent of the view and the presenter and deletes them; the members only
    // point to them.
    m_view = new CQuorvaneView(*m_clock, m_frame.get());
    m_frame->setCentralWidget(m_view);
    m_instruments = new CInstrumentPresenter(*m_view, *m_clock, m_frame.get());
    m_boat = std::make_unique<CBoatRules>(options);
    m_instruments->SetReadingRules(m_boat->Rules());
    m_instruments->SetDamping(CInstrumentSettings::ReadDamping(settings));
    m_frame->AddInstruments(*m_instruments);
    // Connected before the display settings are read, so that a change of units made by the
    // reading reaches the view too.
    connect(m_frame->InstrumentDisplay(), &CInstrumentDisplay::UnitsChanged, m_view,
        [this](SpeedUnit wind) { m_view->SetSpeedUnit(wind); });
    CDisplaySettings::Read(settings, *m_frame->InstrumentDisplay());
    m_frame->SetInstrumentSource(CInstrumentSettings::ReadSource(settings));
    m_frame->SetRecentLogs(m_recentFiles.Files());
    connect(m_frame.get(), &CMainFrame::AboutRequested, this, &CQuorvaneApp::ShowAboutBox);
    connect(m_frame.get(), &CMainFrame::LogChosen, this, &CQuorvaneApp::OpenLog);
    connect(m_instruments, &CInstrumentPresenter::LogRead, this, &CQuorvaneApp::KeepRecentLog);
    connect(m_frame.get(), &CMainFrame::BoatFileChosen, this, &CQuorvaneApp::UseBoatFile);
    connect(m_frame.get(), &CMainFrame::BoatFileForgotten, this, &CQuorvaneApp::ForgetBoatFile);
    connect(m_frame.get(), &CMainFrame::CalibrationChosen, this, &CQuorvaneApp::Calibrate);
    connect(m_frame.get(), &CMainFrame::ColorModeChosen, this, &CQuorvaneApp::SetColorMode);
    SetColorMode(CViewSettings::ReadColorMode(settings));
    m_frame->SetHistoryMinutes(CViewSettings::ReadHistoryMinutes(settings));
    m_view->OnInitialUpdate();
    // A value the settings do not hold stays as the form starts.
    if (const std::optional<SEnteredValues> inputs
        = CFormSettings::ReadInputs(settings, m_view->InputsShown()))
        m_view->ShowEntered(*inputs, CFormSettings::ReadScale(settings));
    // A geometry that cannot be used leaves the window fitted to the form.
    RestoreFrameGeometry(*m_frame, settings.value(kGeometryKey).toByteArray());

    m_frame->showNormal();
    // A boat file given for this run wins over the remembered one. It is applied before ReadLog,
    // so that the log is estimated and read with its corrections.
    const QString boat
        = boatFile.isEmpty() ? CInstrumentSettings::ReadBoatFile(settings) : boatFile;
    if (!boat.isEmpty())
        UseBoatFile(boat);
    // Told over the window, which goes on with a new document.
    if (!opened)
        ShowWarning(m_frame.get(), CannotOpen(file, error));
    else if (!m_document.PathName().isEmpty())
        ReadLog();
    // Tells only whether the file opened: a refused boat file or a log the user chose not to read
    // does not make it false.
    return opened;
}

bool CQuorvaneApp::OpenLog(const QString& path)
{
    QString error;
    // On failure the document keeps its former path and title, and only the recent list changes.
    if (!m_document.OnOpenDocument(path, &error)) {
        m_recentFiles.Remove(path);
        m_frame->SetRecentLogs(m_recentFiles.Files());
        ShowWarning(m_frame.get(), CannotOpen(path, error));
        return false;
    }
    return ReadLog();
}

bool CQuorvaneApp::ReadLog()
{
    const QString& path = m_document.PathName();
    const CLogFile file(path);
    const qint64 memory = PhysicalMemory();
    // A file that is not open counts as 0, so the question is skipped and the presenter gets the
    // path all the same.
    const qint64 rowMemory = file.IsOpen() ? file.RowMemory(m_instruments->ReadingRules()) : 0;
    // With 8,000,000,000 bytes of memory, rows are asked about above 2,000,000,000; exactly that
    // many pass unasked.
    if (memory > 0 && rowMemory > memory / 4) {
        QMessageBox box(QMessageBox::Question, QString::fromUtf8(kAppTitle),
            tr("%1 is a log of %2 MB. Its rows would take about %3 MB of this computer's %4 MB "
               "of memory, which may leave too little for the rest.\nRead it all the same?")
                .arg(m_document.Title(), Megabytes(file.Size()), Megabytes(rowMemory),
                    Megabytes(memory)),
            QMessageBox::Open | QMessageBox::Cancel, m_frame.get());
        box.setDefaultButton(QMessageBox::Open);
        // Closing the box with Escape counts as Cancel.
        if (box.exec() != QMessageBox::Open)
            return false;
    }
    return m_instruments->OpenLog(path);
}

void CQuorvaneApp::KeepRecentLog(const QString& path, bool usable)
{
    if (usable)
        m_recentFiles.Add(path);
    else
        m_recentFiles.Remove(path);
    m_frame->SetRecentLogs(m_recentFiles.Files());
}

void CQuorvaneApp::ExitInstance()
{
    if (!m_settingsWritable)
        return;
    QSettings settings = Settings();
    m_recentFiles.WriteList(settings);
    settings.setValue(kPreviewPagesKey, m_previewPages);
    if (m_instruments)
        CInstrumentSettings::Write(
            settings, m_frame->InstrumentSource(), m_instruments->Damping(), m_boat->Path());
    CDisplaySettings::Write(settings, *m_frame->InstrumentDisplay());
    settings.setValue(kGeometryKey, m_frame->TypedGeometry());
    CViewSettings::Write(settings, m_colorMode, m_frame->HistoryMinutes());
    // Without computed inputs nothing is written, and the values saved by an earlier run stay.
    if (const std::optional<SEnteredValues>& inputs = m_view->ComputedInputs())
        CFormSettings::Write(settings, *inputs, m_view->Triangle().m_scale);
}

void CQuorvaneApp::Calibrate(const QStringList& logs)
{
    // open() returns at once, so the dialog must outlive this method; it deletes itself when
    // closed, and its boat file arrives later by signal.
    auto* dialog = new CCalibrationDialog(logs, m_boat->Rules(), m_frame.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CCalibrationDialog::BoatFileToUse, this, &CQuorvaneApp::UseBoatFile);
    dialog->open();
}

bool CQuorvaneApp::UseBoatFile(const QString& path)
{
    // Returning here leaves the presenter and the status line with the rules they had.
    if (const std::optional<QString> error = m_boat->Choose(path)) {
        ShowWarning(m_frame.get(), tr("Cannot use the boat file \"%1\".\n%2").arg(path, *error));
        return false;
    }
    m_instruments->SetReadingRules(m_boat->Rules());
    m_frame->ShowBoatFile(m_boat->Path());
    return true;
}

void CQuorvaneApp::ForgetBoatFile()
{
    m_boat->Forget();
    m_instruments->SetReadingRules(m_boat->Rules());
    m_frame->ShowBoatFile(QString());
}

// Serves both the saved mode at start-up and the menu. ShowColorMode does not emit
// ColorModeChosen, so the call cannot come back here.
void CQuorvaneApp::SetColorMode(SColorScheme::Mode mode)
{
    m_colorMode = mode;
    QApplication::setPalette(SColorScheme::Of(mode).ApplicationPalette());
    m_frame->ShowColorMode(mode);
}

void CQuorvaneApp::ShowAboutBox()
{
    CAboutDlg about(m_frame.get());
    about.exec();
}
