#pragma once

#include "SpeedUnits.h"

#include <QObject>

class CInstrumentPresenter;
class CInstrumentView;
class CNumberChoice;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;

// The instrument view in a window of its own, for the helm or a second screen, fed by the
// presenter as the form is; and the View menu's entries of how values are shown: the view, full
// screen, the units of the wind's and the boat's speeds, and the rose head-up or north-up.
class CInstrumentDisplay : public QObject
{
    Q_OBJECT

public:
    // The window is the frame's, and closes with it.
    CInstrumentDisplay(CInstrumentPresenter& presenter, QWidget* frame);
    ~CInstrumentDisplay() override;

    // The entries at the end of the menu; the window's context menu offers them too.
    void AddTo(QMenu& menu);

    QMainWindow* Window() const { return m_window; }
    CInstrumentView* View() const { return m_view; }
    QAction* ShowAction() const { return m_show; }
    QAction* FullScreenAction() const { return m_fullScreen; }

    SpeedUnit WindUnit() const;
    SpeedUnit BoatUnit() const;
    bool RoseNorthUp() const;
    // A unit not offered for the speed is left out.
    void SetWindUnit(SpeedUnit unit);
    void SetBoatUnit(SpeedUnit unit);
    void SetRoseNorthUp(bool northUp);

signals:
    // The units were chosen or set, for the other values shown to follow.
    void UnitsChanged(SpeedUnit wind, SpeedUnit boat);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateChoices();
    void ShowUnits();
    void ShowWindow(bool shown);
    void SetFullScreen(bool fullScreen);

    QMainWindow* m_window;
    CInstrumentView* m_view;
    QAction* m_show;
    QAction* m_fullScreen;
    CNumberChoice* m_windUnits = nullptr;
    CNumberChoice* m_boatUnits = nullptr;
    CNumberChoice* m_rose = nullptr;
    QMenu* m_windMenu = nullptr;
    QMenu* m_boatMenu = nullptr;
    QMenu* m_roseMenu = nullptr;
};
