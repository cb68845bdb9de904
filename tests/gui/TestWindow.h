#pragma once

#include "MessageBoxCatcher.h"
#include "SteppedClock.h"

#include "ControlIds.h"
#include "MainFrame.h"
#include "QuorvaneApp.h"
#include "QuorvaneView.h"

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
    // The seven fields in the order of the form, inputs first.
    static constexpr int kFields[] = {IDC_VESSEL_SPEED, IDC_HEADING, IDC_APP_SPEED, IDC_APP_ANGLE,
        IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_TRUE_DIR};
    static constexpr int kScaleRadios[] = {IDC_SCALE_10, IDC_SCALE_20, IDC_SCALE_30, IDC_SCALE_40};

    // Fails the test when the window does not come up.
    void Start(const QStringList& translationFolders = CTranslations::Folders())
    {
        m_boxes = std::make_unique<MessageBoxCatcher>();
        m_app = std::make_unique<CQuorvaneApp>(translationFolders, &m_clock);
        QVERIFY(m_app->InitInstance(QString()));
        QVERIFY(QTest::qWaitForWindowActive(m_app->MainFrame()));
    }
    // Closes the window as File, Exit does, and writes the settings back as the program does.
    void Exit()
    {
        m_app->MainFrame()->close();
        m_app->ExitInstance();
        Stop();
    }
    void Stop()
    {
        m_app.reset();
        m_boxes.reset();
    }

    CQuorvaneApp& App() const { return *m_app; }
    CQuorvaneView* View() const { return m_app->View(); }
    QWidget* Control(int id) const { return View()->GetDlgItem(id); }
    QLineEdit* Field(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }
    QAbstractButton* Button(int id) const { return qobject_cast<QAbstractButton*>(Control(id)); }
    const MessageBoxCatcher& Boxes() const { return *m_boxes; }
    CSteppedClock& Clock() { return m_clock; }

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
    std::unique_ptr<MessageBoxCatcher> m_boxes;
    std::unique_ptr<CQuorvaneApp> m_app;
};
