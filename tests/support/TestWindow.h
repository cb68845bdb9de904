#pragma once

#include "ControlTables.h"
#include "MessageBoxCatcher.h"
#include "SteppedClock.h"

#include "MainFrame.h"
#include "QuorvaneApp.h"
#include "QuorvaneView.h"
#include "VectorDiagram.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

// The real main window of a widget test, started as the program starts it, with every message
// box answered and recorded, its controls by identifier, and a clock that the test steps.
class CTestWindow
{
public:
    // Starts the program on the file as its document (a new one when the name is empty), in the
    // language of the translations found in the folders. False when the file cannot be opened;
    // the window then goes on with a new document. The boxes are caught from before the start on.
    bool Launch(const QString& file = QString(),
        const QStringList& translationFolders = CTranslations::Folders())
    {
        return LaunchWith({}, {}, file, translationFolders);
    }
    // The same with the reading options of a command line and its boat file.
    bool LaunchWith(const CReadingRulesBuilder& options, const QString& boatFile,
        const QString& file = QString(),
        const QStringList& translationFolders = CTranslations::Folders())
    {
        Stop();
        CatchBoxes();
        m_app = std::make_unique<CQuorvaneApp>(translationFolders, &m_clock);
        return m_app->InitInstance(file, options, boatFile);
    }
    // Launches the program and waits for its window; fails the test when the window does not
    // come up.
    void Start(const QString& file = QString(),
        const QStringList& translationFolders = CTranslations::Folders())
    {
        QVERIFY(Launch(file, translationFolders));
        QVERIFY(QTest::qWaitForWindowActive(m_app->MainFrame()));
    }
    // Closes the window as File, Exit does, and writes the settings back as the program does.
    void Exit()
    {
        m_app->MainFrame()->close();
        m_app->ExitInstance();
        Stop();
    }
    // Ends the program without writing its settings. The boxes it showed stay readable until
    // the next launch.
    void Stop() { m_app.reset(); }

    // Answers and records every message box from here on, in a record that starts empty.
    void CatchBoxes() { m_boxes = std::make_unique<CMessageBoxCatcher>(); }
    // Leaves the message boxes to the test until CatchBoxes(); Boxes() has nothing to read.
    void LeaveBoxes() { m_boxes.reset(); }
    const CMessageBoxCatcher& Boxes() const { return *m_boxes; }

    CQuorvaneApp& App() const { return *m_app; }
    CQuorvaneView* View() const { return m_app->View(); }
    QWidget* Control(int id) const { return View()->GetDlgItem(id); }
    QLineEdit* Field(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }
    QAbstractButton* Button(int id) const { return qobject_cast<QAbstractButton*>(Control(id)); }
    CVectorDiagram* Diagram() const
    {
        return qobject_cast<CVectorDiagram*>(Control(IDC_DIAGRAM_BOX));
    }
    CSteppedClock& Clock() { return m_clock; }

    // The texts of kFields.
    QStringList FieldTexts() const
    {
        QStringList texts;
        for (int id : kFields)
            texts << Field(id)->text();
        return texts;
    }
    // The visible label on the form that is none of its controls: the input hint, or nullptr.
    QLabel* ShownHint() const
    {
        for (QLabel* label : View()->Form()->findChildren<QLabel*>()) {
            bool control = false;
            for (int id = IDC_DIAGRAM_BOX; id <= IDC_FIT_NOTE; ++id)
                control |= Control(id) == label;
            if (label->isVisible() && !control)
                return label;
        }
        return nullptr;
    }
    // The identifier of the marked scale radio, or 0 when none is marked.
    int MarkedScale() const
    {
        for (int id : kScaleRadios)
            if (Button(id)->isChecked())
                return id;
        return 0;
    }

private:
    CSteppedClock m_clock;
    std::unique_ptr<CMessageBoxCatcher> m_boxes;
    std::unique_ptr<CQuorvaneApp> m_app;
};
