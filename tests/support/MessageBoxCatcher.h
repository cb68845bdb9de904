#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Answers the message boxes that open while it lives: records what each box showed and presses
// its OK button, so that the modal loop of the code under test returns.
class CMessageBoxCatcher : public QObject
{
public:
    struct SBox
    {
        QString text;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        int buttonCount = 0;
        // False when pressing OK left the box open; it was then closed by force.
        bool closedByOk = false;
    };

    CMessageBoxCatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, &CMessageBoxCatcher::Poll);
        m_timer.start(10);
    }

    const QList<SBox>& Boxes() const { return m_boxes; }
    int Count() const { return int(m_boxes.size()); }
    // The latest box; only valid when Count() > 0.
    const SBox& Last() const { return m_boxes.last(); }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (m_polling || !box || !box->isVisible() || box == m_seen)
            return;
        m_polling = true;
        m_seen = box;
        SBox seen {box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
            int(box->buttons().size())};
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        seen.closedByOk = !box->isVisible();
        if (!seen.closedByOk)
            box->done(QMessageBox::Cancel);
        m_boxes.append(seen);
        m_polling = false;
    }

    QTimer m_timer;
    QPointer<QMessageBox> m_seen;
    QList<SBox> m_boxes;
    bool m_polling = false;
};
