// The application shell: the menu's help, web-site and About commands, the help document, and
// the settings file with its recent-file list.
#include "TestMain.h"
#include "TestWindow.h"

#include "AboutDlg.h"
#include "ShellCommands.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

const QString kTitle = QStringLiteral("Harbrook Quorvane");
// The comparison is exact, down to the two spaces after the first sentence. The program named at
// the end is this test's own executable, since that is what runs the application code here.
const QString kHelpMissing
    = QStringLiteral("Quorvane.pdf not found.  File must be in same folder as ShellTest");
const QUrl kWebSite(QStringLiteral("https://www.harbrook.example"));
// A log with one wind to show: a speed through water and an apparent wind.
const QByteArray kOneWind = "$VWVHW,,T,,M,6.00,N,11.11,K*62\r\n$WIMWV,328.7,R,16.0,N,A*1A\r\n";

// Reads the variable anew on each call. It has to be set by then: without it QDir would stand for
// the current folder and the path would be relative.
QString SettingsFile()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
        .filePath(QStringLiteral("Harbrook Quorvane/HarbrookQuorvane.conf"));
}

// Compares the whole text, ampersand included, so "&Help" matches and "Help" does not. It looks
// through the widget's own actions without going down into submenus, takes the first match and
// returns null when there is none.
QAction* FindAction(const QWidget* widget, const QString& text)
{
    // Kept in a local because actions() returns a new list on each call, and begin() and end()
    // must belong to the same one.
    const QList<QAction*> actions = widget->actions();
    const auto found = std::find_if(actions.begin(), actions.end(),
        [&](const QAction* action) { return action->text() == text; });
    return found == actions.end() ? nullptr : *found;
}

// A program named xdg-open, alone on the path while it lives, that records the files it is
// given and ends with status (a status of -2: killed by a signal); with a status of -1 the path
// holds no xdg-open at all.
class FakeOpener
{
public:
    // Saves the old PATH before anything replaces it. An early return leaves m_valid false and
    // PATH as it was, so a test asks IsValid() before it relies on the opener.
    explicit FakeOpener(int status)
        : m_path(qgetenv("PATH"))
    {
        if (!m_folder.isValid())
            return;
        if (status != -1) {
            QFile script(m_folder.filePath(QStringLiteral("xdg-open")));
            if (!script.open(QIODevice::WriteOnly))
                return;
            // In the shell $$ is the script's own process number, so the script kills itself and
            // its parent sees a crash instead of an exit code. A status of 3 gives "exit 3".
            const QString end = status == -2 ? QStringLiteral("kill -KILL $$")
                                             : QStringLiteral("exit %1").arg(status);
            // Puts each argument on a line of its own and appends, so two launches leave two
            // lines. The record is written before the script ends, whatever its status. Both
            // values go in through one arg() call, so a percent sign in the folder's path is not
            // taken for a place marker.
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >>'%1'\n%2\n")
                    .arg(Record(), end)
                    .toUtf8());
            // Closed before it is run, because Linux refuses to execute a file that is still open
            // for writing.
            script.close();
            // A new file has no execute permission, and the shell must also be able to read the
            // script it runs.
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        // The shell's own tools stay reachable by their full paths only.
        qputenv("PATH", QFile::encodeName(m_folder.path()));
        m_valid = true;
    }
    // Runs before m_folder is destroyed, so PATH has stopped naming the temporary folder by the
    // time that folder is deleted.
    ~FakeOpener() { qputenv("PATH", m_path); }

    bool IsValid() const { return m_valid; }
    // Gives an empty list as long as the script has not run and there is no record, so a test can
    // poll it. "a\nb\n" gives two entries, the empty part after the last newline being skipped.
    QStringList Opened() const
    {
        QFile record(Record());
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString Record() const { return m_folder.filePath(QStringLiteral("opened")); }

    QTemporaryDir m_folder;
    QByteArray m_path;
    // Set as the last step of the constructor, so it is true only with the script written and PATH
    // replaced.
    bool m_valid = false;
};

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration, once for each row of
// the matching _data slot, with init() and cleanup() around every run. OpenUrl() is public and so
// is not taken for a test, yet it must be a slot, since QDesktopServices calls it by name. What
// goes through QDesktopServices ends in m_opened; what is started as a program is recorded by a
// FakeOpener.
class ShellTest : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the user's viewer and browser.
    void OpenUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void helpDocumentMissing_data();
    void helpDocumentMissing();
    void helpDocumentBesideExecutable();
    void helpDocumentCannotBeOpened_data();
    void helpDocumentCannotBeOpened();
    void findHelpDocument_data();
    void findHelpDocument();
    void webSiteMenuItem();
    void webSiteCannotBeOpened_data();
    void webSiteCannotBeOpened();
    void aboutBox();

    void openedFile();
    void recentFileList_data();
    void recentFileList();
    void unopenableFile_data();
    void unopenableFile();

private:
    void ChooseMenuItem(const QString& menu, const QString& item);

    // One window object serves the whole class: a test starts it and cleanup() stops it, so a test
    // must not count on what an earlier one left in it.
    CTestWindow m_window;
    QList<QUrl> m_opened;
};

void ShellTest::initTestCase()
{
    // "file" covers the help document, the other two the web site. With the handlers in place
    // nothing sent through QDesktopServices reaches a real viewer or browser.
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "OpenUrl");
}

void ShellTest::cleanupTestCase()
{
    // The handlers refer to this object, so they are taken away before it is destroyed.
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void ShellTest::init()
{
    m_opened.clear();
}

// Runs after a failed test as well. The window is stopped first, so that whatever it may write
// while closing is cleared too and the next test begins with an empty settings file.
void ShellTest::cleanup()
{
    m_window.Stop();
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.clear();
    // Puts the cleared settings on disk now, before the next test starts or writes the file
    // itself.
    settings.sync();
}

// Works the menu with the mouse as a user would and returns once the menu has closed. When the
// item opens a modal box, the last click does not return until that box closes, so whatever is to
// act on the box must be set up before the call. A failed check ends this function but not its
// caller.
void ShellTest::ChooseMenuItem(const QString& menuTitle, const QString& itemText)
{
    QMenuBar* bar = m_window.App().MainFrame()->menuBar();
    QAction* menuAction = FindAction(bar, menuTitle);
    QVERIFY2(menuAction && menuAction->menu(), qPrintable(menuTitle));
    QMenu* menu = menuAction->menu();
    // The pointer moves to each place before it clicks there, as a hand moves it: a menu takes
    // no click until the pointer has moved from where it was when the menu opened (Qt 6.8).
    const QPoint title = bar->actionGeometry(menuAction).center();
    QTest::mouseMove(bar, title);
    QTest::mouseClick(bar, Qt::LeftButton, {}, title);
    // Waits with events being processed, since the menu need not be on screen yet when the click
    // returns.
    QTRY_VERIFY(menu->isVisible());
    QAction* item = FindAction(menu, itemText);
    QVERIFY2(item, qPrintable(itemText));
    const QPoint target = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, target);
    QTest::mouseClick(menu, Qt::LeftButton, {}, target);
    QTRY_VERIFY(!menu->isVisible());
}

void ShellTest::helpDocumentMissing_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("menu item") << false;
    QTest::newRow("F1") << true;
}

void ShellTest::helpDocumentMissing()
{
    QFETCH(bool, byKey);

    // With a document in one of the default folders the command would open it instead of showing
    // the warning.
    QVERIFY2(CShellCommands::FindHelpDocument().isEmpty(), "a help document lies in the way");
    m_window.Start();
    const QStringList texts = m_window.FieldTexts();
    QWidget* field = m_window.Control(IDC_HEADING);
    // Gives the field the keyboard focus, which the F1 rows check before they send the key.
    QTest::mouseClick(field, Qt::LeftButton);

    const CMessageBoxCatcher& boxes = m_window.Boxes();
    // The second round shows that the command still works after its box has closed, and that each
    // use adds one box: the count goes 1, then 2.
    for (int time = 0; time < 2; ++time) {
        if (byKey) {
            // focusWidget() is null while the application has no active window, so the check after
            // this one needs the window active.
            QVERIFY(QTest::qWaitForWindowActive(m_window.App().MainFrame()));
            QCOMPARE(QApplication::focusWidget(), field);
            QTest::keyClick(field, Qt::Key_F1);
        } else {
            ChooseMenuItem(
                QStringLiteral("&Help"), QStringLiteral("&Help and True Wind Discussion"));
        }
        // A failed check inside ChooseMenuItem() returns from there alone; this carries the
        // failure on to the end of the test.
        if (QTest::currentTestFailed())
            return;
        // Each command says so once.
        QCOMPARE(boxes.Count(), time + 1);
        QCOMPARE(boxes.Last().text, kHelpMissing);
        QCOMPARE(boxes.Last().title, kTitle);
        QCOMPARE(boxes.Last().icon, QMessageBox::Warning);
        QCOMPARE(boxes.Last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Asks for the activation back after the box, for the next round's F1 to find the window
        // active again.
        m_window.App().MainFrame()->activateWindow();
    }
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_window.FieldTexts(), texts);
}

void ShellTest::helpDocumentBesideExecutable()
{
    const QString document = QDir(QCoreApplication::applicationDirPath()).filePath("Quorvane.pdf");
    // The test would overwrite such a document and then delete it, so it stops before touching
    // anything.
    QVERIFY2(!QFile::exists(document), "a help document lies in the way");
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    file.close();
    // Removes the document on every way out, including the early return of a failed check. Left
    // behind, it would fail the tests that begin by requiring that no document is there.
    const auto removeDocument = qScopeGuard([&] { QFile::remove(document); });
    const FakeOpener opener(0);
    QVERIFY(opener.IsValid());

    m_window.Start();
    const CMessageBoxCatcher& boxes = m_window.Boxes();
    // One command by key and one by menu, so the same path is expected twice in the record.
    QTest::keyClick(m_window.Control(IDC_VESSEL_SPEED), Qt::Key_F1);
    ChooseMenuItem(QStringLiteral("&Help"), QStringLiteral("&Help and True Wind Discussion"));

    const QString path = QFileInfo(document).absoluteFilePath();
    // The opener is a separate process, so its record is polled. It holds the plain absolute path,
    // not a file URL, and it shows that the command starts xdg-open itself: through
    // QDesktopServices the document would have gone to OpenUrl().
    QTRY_COMPARE(opener.Opened(), QStringList({path, path}));
    // Leaves time for a late message box to appear; counting at once could miss it.
    QTest::qWait(100);
    QCOMPARE(boxes.Count(), 0);
}

void ShellTest::helpDocumentCannotBeOpened_data()
{
    QTest::addColumn<int>("status"); // of xdg-open; -1 for none on the path, -2 killed
    QTest::newRow("no xdg-open") << -1;
    QTest::newRow("xdg-open finds no viewer") << 3;
    QTest::newRow("xdg-open fails") << 4;
    QTest::newRow("xdg-open killed") << -2;
}

void ShellTest::helpDocumentCannotBeOpened()
{
    QFETCH(int, status);

    const QString document = QDir(QCoreApplication::applicationDirPath()).filePath("Quorvane.pdf");
    QVERIFY2(!QFile::exists(document), "a help document lies in the way");
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The document stays empty: it has to exist to be found, and the fake opener does not read it.
    file.close();
    const auto removeDocument = qScopeGuard([&] { QFile::remove(document); });
    const FakeOpener opener(status);
    QVERIFY(opener.IsValid());

    m_window.Start();
    const CMessageBoxCatcher& boxes = m_window.Boxes();
    const QStringList texts = m_window.FieldTexts();
    QTest::keyClick(m_window.Control(IDC_VESSEL_SPEED), Qt::Key_F1);

    // It says that nothing opens the document, and where it is; not that it is missing.
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Last().text,
        QStringLiteral("No program to open Quorvane.pdf was found.\nThe help document is %1")
            .arg(QFileInfo(document).absoluteFilePath()));
    QCOMPARE(boxes.Last().title, kTitle);
    QCOMPARE(boxes.Last().icon, QMessageBox::Warning);
    QCOMPARE(m_window.FieldTexts(), texts);
    // A failure reported a second time, a little later, would raise the count to 2.
    QTest::qWait(100);
    QCOMPARE(boxes.Count(), 1);
}

void ShellTest::findHelpDocument_data()
{
    // Paths are relative to a temporary root. An empty "found" means that the search must return
    // an empty string.
    QTest::addColumn<QStringList>("files"); // a trailing slash makes a folder
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("found");

    QTest::newRow("in the only folder")
        << QStringList {"a/Quorvane.pdf"} << QStringList {"a"} << "a/Quorvane.pdf";
    QTest::newRow("in the second folder")
        << QStringList {"a/", "b/Quorvane.pdf"} << QStringList {"a", "b"} << "b/Quorvane.pdf";
    QTest::newRow("first folder wins") << QStringList {"a/Quorvane.pdf", "b/Quorvane.pdf"}
                                       << QStringList {"a", "b"} << "a/Quorvane.pdf";
    // "none" is not created, as no entry in the files names it.
    QTest::newRow("missing folder skipped")
        << QStringList {"b/Quorvane.pdf"} << QStringList {"none", "b"} << "b/Quorvane.pdf";
    QTest::newRow("other files only")
        << QStringList {"a/Help.pdf", "b/Quorvane.html"} << QStringList {"a", "b"} << "";
    // The trailing slash makes Quorvane.pdf a folder, which must not be taken for the document.
    QTest::newRow("a folder of that name")
        << QStringList {"a/Quorvane.pdf/"} << QStringList {"a"} << "";
    // An empty list must find nothing although a document exists; it must not be read as a request
    // for the default folders.
    QTest::newRow("no folders") << QStringList {"a/Quorvane.pdf"} << QStringList {} << "";
}

void ShellTest::findHelpDocument()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, found);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    for (const QString& name : files) {
        if (name.endsWith(u'/')) {
            QVERIFY(dir.mkpath(name));
            continue;
        }
        // Opening a file for writing does not create its folder. For "a/Quorvane.pdf" path() gives
        // "a", which is made first.
        QVERIFY(dir.mkpath(QFileInfo(name).path()));
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList paths;
    for (const QString& folder : folders)
        paths << dir.filePath(folder);

    // An empty name is kept apart because filePath() would turn it into the root folder's own
    // path.
    QCOMPARE(CShellCommands::FindHelpDocument(paths), found.isEmpty() ? "" : dir.filePath(found));
}

void ShellTest::webSiteMenuItem()
{
    const FakeOpener opener(0);
    QVERIFY(opener.IsValid());
    m_window.Start();
    ChooseMenuItem(QStringLiteral("&Help"), QStringLiteral("&www.harbrook.example"));
    QTRY_COMPARE(opener.Opened(), QStringList({kWebSite.toString()}));
    QTest::qWait(100);
    QCOMPARE(m_window.Boxes().Count(), 0);
}

void ShellTest::webSiteCannotBeOpened_data()
{
    QTest::addColumn<int>("status"); // of xdg-open; -1 for none on the path, -2 killed
    QTest::addColumn<bool>("fromAbout"); // the About box's button, else the Help menu
    // Two places times four endings of xdg-open make eight rows. addRow() formats the name, giving
    // for example "menu, xdg-open fails".
    for (const bool fromAbout : {false, true}) {
        const char* where = fromAbout ? "About box" : "menu";
        QTest::addRow("%s, no xdg-open", where) << -1 << fromAbout;
        QTest::addRow("%s, xdg-open finds no browser", where) << 3 << fromAbout;
        QTest::addRow("%s, xdg-open fails", where) << 4 << fromAbout;
        QTest::addRow("%s, xdg-open killed", where) << -2 << fromAbout;
    }
}

void ShellTest::webSiteCannotBeOpened()
{
    QFETCH(int, status);
    QFETCH(bool, fromAbout);

    const FakeOpener opener(status);
    QVERIFY(opener.IsValid());
    m_window.Start();
    const CMessageBoxCatcher& boxes = m_window.Boxes();
    if (fromAbout) {
        // The button pressed in the box's own modal loop, which closes once it has been told,
        // or after a while without.
        QTimer poll;
        // Invalid until started, so it doubles as the mark that the button has been pressed and
        // keeps later ticks from pressing it again.
        QElapsedTimer pressed;
        connect(&poll, &QTimer::timeout, this, [&] {
            // While the message box is the active modal widget the cast gives null and the tick
            // does nothing. The About box is closed by a later tick, once a message has been
            // counted or five seconds have passed; in the second case the count below fails
            // instead of the test hanging.
            auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
            if (about && !pressed.isValid()) {
                pressed.start();
                QTest::mouseClick(about->GetDlgItem(IDC_VISIT_WEB_SITE), Qt::LeftButton);
            } else if (about && (boxes.Count() > 0 || pressed.hasExpired(5000))) {
                about->reject();
            }
        });
        // Started before the menu item is chosen, because that call stays in the About box's loop
        // until a tick closes it.
        poll.start(10);
        ChooseMenuItem(QStringLiteral("&Help"), QStringLiteral("&About Quorvane..."));
    } else {
        ChooseMenuItem(QStringLiteral("&Help"), QStringLiteral("&www.harbrook.example"));
    }

    // It says that nothing opens the web site, and where it is.
    QTRY_COMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Last().text,
        QStringLiteral("No program to open the web site was found.\nIts address is %1")
            .arg(kWebSite.toString()));
    QCOMPARE(boxes.Last().title, kTitle);
    QCOMPARE(boxes.Last().icon, QMessageBox::Warning);
    // Neither the message nor the About box may be left open, as a modal box would block the
    // window.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTest::qWait(100);
    QCOMPARE(boxes.Count(), 1);
}

void ShellTest::aboutBox()
{
    const FakeOpener opener(0);
    QVERIFY(opener.IsValid());
    m_window.Start();

    // Looked at from inside the box's own modal loop; checked once the box has closed.
    struct
    {
        // Lets the ticks do their work once, and tells afterwards whether the box appeared at all.
        bool seen = false;
        QString title;
        QStringList texts;
        QColor background;
        bool openAfterButton = false;
        bool closedByOk = false;
    } about;
    QTimer poll;
    // Uses no test macros: a failed one would return from the lambda with the box still open. It
    // notes what it sees, and the checks follow when the menu call has returned.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        if (about.seen || !box || !box->isVisible())
            return;
        // Set before the clicks, so that a tick arriving while they are handled returns at once.
        about.seen = true;
        about.title = box->windowTitle();
        for (const QLabel* label : box->findChildren<QLabel*>())
            about.texts << label->text();
        const QImage image = box->grab().toImage();
        // A point near the lower left corner, meant to show bare background: in an image 100
        // pixels high it is x 3, y 96, the fourth row from the bottom.
        about.background = image.pixelColor(3, image.height() - 4);
        if (QWidget* visit = box->GetDlgItem(IDC_VISIT_WEB_SITE))
            QTest::mouseClick(visit, Qt::LeftButton);
        // Visiting the web site must leave the About box open and on top, with no message box over
        // it.
        about.openAfterButton = box->isVisible() && QApplication::activeModalWidget() == box;
        if (QWidget* ok = box->GetDlgItem(IDOK))
            QTest::mouseClick(ok, Qt::LeftButton);
        about.closedByOk = !box->isVisible();
        // Closes the box by force if OK did not; otherwise ChooseMenuItem() would not return and
        // the failure would not be reported.
        if (!about.closedByOk)
            box->reject();
    });
    poll.start(10);
    ChooseMenuItem(QStringLiteral("&Help"), QStringLiteral("&About Quorvane..."));

    QVERIFY(about.seen);
    QCOMPARE(about.title, QStringLiteral("About Quorvane"));
    // The version is the project's own.
    QVERIFY2(about.texts.contains(QStringLiteral("Harbrook Quorvane ver " QUORVANE_VERSION)),
        qPrintable(about.texts.join(" | ")));
    QCOMPARE(about.background, QColor(204, 255, 255));
    QTRY_COMPARE(opener.Opened(), QStringList({kWebSite.toString()}));
    QVERIFY(about.openAfterButton);
    QVERIFY(about.closedByOk);
    QVERIFY(!QApplication::activeModalWidget());
}

void ShellTest::openedFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("voyage.log");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kOneWind);
    file.close();

    m_window.Start(path);
    QCOMPARE(m_window.App().Document().Title(), QStringLiteral("voyage.log"));
    // The title names the log while it is read and shown, and leaves it with the log.
    const QString named = QStringLiteral("voyage.log \u2014 Harbrook Quorvane");
    // Checked straight after the start and again once the log is shown, since the change of mode
    // must not alter the title.
    QCOMPARE(m_window.App().MainFrame()->windowTitle(), named);
    CInstrumentPresenter* instruments = m_window.App().Instruments();
    QTRY_COMPARE(instruments->GetMode(), CInstrumentPresenter::Mode::kLog);
    QCOMPARE(m_window.App().MainFrame()->windowTitle(), named);
    // The 16.0 is the wind speed in the MWV sentence of kOneWind, so the file's content has
    // reached the fields.
    QCOMPARE(m_window.FieldTexts()[2], QStringLiteral("16.0"));
    instruments->CloseLog();
    QCOMPARE(m_window.App().MainFrame()->windowTitle(), kTitle);
    // The settings are read after the program has ended, in the state in which it leaves them.
    m_window.Exit();

    QVERIFY(QFile::exists(SettingsFile()));
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value("Recent File List/File1").toString(), path);
    QVERIFY(!settings.contains("Recent File List/File2"));
    // toInt() gives 0 for an absent key too, so the key's presence is checked on its own.
    QVERIFY(settings.contains("Settings/PreviewPages"));
    QCOMPARE(settings.value("Settings/PreviewPages").toInt(), 0);
}

void ShellTest::recentFileList_data()
{
    QTest::addColumn<QStringList>("listed"); // in the settings before the start
    QTest::addColumn<QString>("opened"); // on the command line; empty for a new document
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("wind"); // whether the opened file holds a wind to show

    const QStringList six = {"1", "2", "3", "4", "5", "6"};
    // The list holds six names, newest first: opening 7 puts it in front, moves 1 to 5 down a
    // place and drops 6.
    QTest::newRow("new file in front, oldest dropped")
        << six << "7" << QStringList {"7", "1", "2", "3", "4", "5"} << "7" << true;
    // 4 is taken out of its old place before it goes in front, so the list keeps its six names
    // without a duplicate.
    QTest::newRow("listed file moves to the front")
        << six << "4" << QStringList {"4", "1", "2", "3", "5", "6"} << "4" << true;
    QTest::newRow("short list grows")
        << QStringList {"1", "2"} << "3" << QStringList {"3", "1", "2"} << "3" << true;
    QTest::newRow("no file keeps the list") << six << "" << six << "Untitled" << true;
    QTest::newRow("first file of all") << QStringList {} << "1" << QStringList {"1"} << "1" << true;
    // The file is opened and named in the title, but having no wind it does not enter the list.
    QTest::newRow("file without a wind stays out") << six << "7" << six << "7" << false;
    // A file already listed is taken out when it proves to hold no wind, which leaves five names.
    QTest::newRow("listed file without a wind leaves")
        << six << "4" << QStringList {"1", "2", "3", "5", "6"} << "4" << false;
}

void ShellTest::recentFileList()
{
    QFETCH(QStringList, listed);
    QFETCH(QString, opened);
    QFETCH(QStringList, written);
    QFETCH(QString, title);
    QFETCH(bool, wind);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto path = [&](const QString& name) { return dir.filePath(name); };
    for (const QString& name : listed + QStringList {opened}) {
        // An empty name would give the folder's own path, which cannot be opened for writing, so
        // the row without a file creates "unused" instead.
        QFile file(path(name.isEmpty() ? "unused" : name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Leaves just the opened file empty, and only in the rows without a wind; the listed ones
        // keep their content.
        if (name != opened || wind)
            file.write(kOneWind);
    }
    {
        // The block ends this object before the window starts, which writes its values to the file
        // that the application will read.
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        for (int i = 0; i < listed.size(); ++i)
            settings.setValue(QString("Recent File List/File%1").arg(i + 1), path(listed[i]));
        // A value other than the 0 expected in openedFile(), so the last check shows that the
        // setting was kept and not written afresh.
        settings.setValue("Settings/PreviewPages", 3);
    }

    m_window.Start(opened.isEmpty() ? QString() : path(opened));
    QCOMPARE(m_window.App().Document().Title(), title);
    // Whether the file holds a wind is known only when it has been read, and the list depends on
    // that. The wait is for the end of opening, not for kLog, which a new document has no log to
    // reach.
    QTRY_VERIFY(m_window.App().Instruments()->GetMode() != CInstrumentPresenter::Mode::kOpeningLog);
    m_window.Exit();

    QSettings settings(SettingsFile(), QSettings::IniFormat);
    // Goes one past the six names, so a seventh entry would be noticed. Keys beyond the expected
    // list must be gone: a list that shrinks to five may not leave its old File6 behind.
    for (int i = 0; i < 7; ++i) {
        const QString key = QString("Recent File List/File%1").arg(i + 1);
        if (i < written.size())
            QCOMPARE(settings.value(key).toString(), path(written[i]));
        else
            QVERIFY2(!settings.contains(key), qPrintable(key));
    }
    QCOMPARE(settings.value("Settings/PreviewPages").toInt(), 3);
}

void ShellTest::unopenableFile_data()
{
    QTest::addColumn<QString>("name"); // in a new folder, or a path of its own
    QTest::addColumn<QString>("made"); // what is made there first, if anything
    QTest::addColumn<QString>("reason");
    // The expected reason is the system's own text for the error, so the row does not depend on
    // the wording or language of the C library.
    QTest::newRow("missing file") << "missing.qvn" << ""
                                  << QString::fromLocal8Bit(strerror(ENOENT));
    QTest::newRow("folder") << "charts" << "folder" << "It is a folder.";
    // Opened as a file, it would wait for a writer for good.
    QTest::newRow("named pipe") << "instruments.fifo" << "pipe"
                                << "It is a named pipe, not a file.";
    // Reading it as a log would not come to an end, as it supplies bytes without limit.
    QTest::newRow("device") << "/dev/zero" << "" << "It is a device, not a file.";
}

void ShellTest::unopenableFile()
{
    QFETCH(QString, name);
    QFETCH(QString, made);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // filePath() returns an absolute name unchanged, so "/dev/zero" stays itself while the other
    // names land in the temporary folder.
    const QString path = QDir(dir.path()).filePath(name);
    if (made == "folder")
        QVERIFY(QDir(dir.path()).mkdir(name));
    if (made == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    // Launch() reports the failure in its result, and the message has been shown by the time it
    // returns, so the count is checked without waiting.
    QVERIFY(!m_window.Launch(path));
    const CMessageBoxCatcher& boxes = m_window.Boxes();

    QCOMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Last().text, QStringLiteral("Cannot open \"%1\".\n%2").arg(path, reason));
    QCOMPARE(boxes.Last().title, kTitle);
    QCOMPARE(boxes.Last().icon, QMessageBox::Warning);
    QCOMPARE(boxes.Last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The window goes on with a new document.
    QVERIFY(m_window.App().MainFrame());
    QVERIFY(m_window.App().MainFrame()->isVisible());
    QCOMPARE(m_window.App().Document().Title(), QStringLiteral("Untitled"));
    QCOMPARE(m_window.FieldTexts().first(), QStringLiteral(" 9.0"));
    // Relies on cleanup() having emptied the settings: no earlier file is listed, and the one that
    // failed to open must not be added.
    QVERIFY(m_window.App().RecentFiles().Files().isEmpty());
}

// The class with Q_OBJECT is declared in a .cpp file, so the code that moc generates for it is
// included after it, below.
QUORVANE_TEST_MAIN(ShellTest)
#include "ShellTest.moc"
