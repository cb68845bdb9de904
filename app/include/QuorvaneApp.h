#pragma once

#include "QuorvaneDoc.h"
#include "ReadingOptions.h"
#include "RecentFileList.h"
#include "Translations.h"

#include <QObject>
#include <memory>

class CBoatRules;
class CClock;
class CInstrumentPresenter;
class CMainFrame;
class CQuorvaneView;

// Start-up and the end of a run: settings, the document, the main window and its view.
class CQuorvaneApp : public QObject
{
    Q_OBJECT

public:
    // In the user's language, from the translations found in the folders. The window goes by the
    // clock, the computer's steady clock unless one is given.
    explicit CQuorvaneApp(
        const QStringList& translationFolders = CTranslations::Folders(), CClock* clock = nullptr);
    ~CQuorvaneApp() override;

    // Opens the document (a new one for an empty file name) and shows the main window, then
    // reads the file as a log. The instruments are read by the reading options laid over the boat
    // file given, or else the one the settings remember; a boat file that cannot be read is told,
    // and left out. False when the file cannot be opened: a message over the window says why, and
    // the window goes on with a new document.
    bool InitInstance(const QString& file, const CReadingRulesBuilder& options = {},
        const QString& boatFile = {});
    // A log chosen in the File menu, as the document: it joins the recent files once it has been
    // read and holds a wind to show, and leaves them when it holds none. False, told in a
    // message, when it cannot be opened, a recent one then leaving the list; false also when the
    // user chooses not to read a log too large for the computer's memory.
    bool OpenLog(const QString& path);
    // Writes the settings back, unless their file could not be read as settings.
    void ExitInstance();

    void ShowAboutBox();
    // The instruments are read by the boat file's corrections from now on, the session shown
    // starting again; false, told in a message, when the file cannot be read, the rules then
    // staying as they were.
    bool UseBoatFile(const QString& path);
    // The instruments are read without a boat file.
    void ForgetBoatFile();

    CMainFrame* MainFrame() const { return m_frame.get(); }
    CQuorvaneView* View() const { return m_view; }
    CInstrumentPresenter* Instruments() const { return m_instruments; }
    const CQuorvaneDoc& Document() const { return m_document; }
    const CRecentFileList& RecentFiles() const { return m_recentFiles; }

private:
    // Reads the document as a log, unless its rows would take more than a quarter of the
    // computer's memory and the user, asked, chooses not to.
    bool ReadLog();
    void KeepRecentLog(const QString& path, bool usable);

    CTranslations m_translations;
    std::unique_ptr<CClock> m_steadyClock;
    CClock* m_clock;
    CQuorvaneDoc m_document;
    std::unique_ptr<CBoatRules> m_boat;
    CRecentFileList m_recentFiles;
    int m_previewPages = 0;
    bool m_settingsWritable = true;
    std::unique_ptr<CMainFrame> m_frame;
    CQuorvaneView* m_view = nullptr;
    CInstrumentPresenter* m_instruments = nullptr;
};
