/*
 * Gives the instruments a main window of their own and the menu entries that control it. The two
 * checkable actions hold the window's state: a toggle from a menu or a shortcut shows, hides or
 * resizes the window, and eventFilter() carries changes made to the window itself back to the
 * check marks. The units and the rose live in number choices, whose values are cast back when read
 * and handed on to the view. Readings bypass this class, as the presenter's signals go straight to
 * the view.
 */
#include "InstrumentDisplay.h"

#include "InstrumentPresenter.h"
#include "InstrumentView.h"
#include "NumberChoice.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>

CInstrumentDisplay::CInstrumentDisplay(CInstrumentPresenter& presenter, QWidget* frame)
    : QObject(frame)
    , m_window(new QMainWindow(frame))
    , m_view(new CInstrumentView(m_window))
{
    // A main window of its own, so that screen readers take it for one.
    m_window->setWindowTitle(tr("Quorvane Instruments"));
    m_window->setObjectName(QStringLiteral("instrumentWindow"));
    m_window->setCentralWidget(m_view);
    // The larger of the two wins in each dimension by itself: a hint of 1000 by 400 gives 1000 by
    // 540.
    m_window->resize(m_window->sizeHint().expandedTo({960, 540}));
    // eventFilter() uses m_show and m_fullScreen, so both must exist before anything shows the
    // window or changes its state.
    m_window->installEventFilter(this);

    m_show = new QAction(tr("&Instruments"), this);
    m_show->setObjectName(QStringLiteral("showInstruments"));
    m_show->setCheckable(true);
    m_show->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(m_show, &QAction::toggled, this, &CInstrumentDisplay::ShowWindow);
    m_fullScreen = new QAction(tr("&Full Screen Instruments"), this);
    m_fullScreen->setObjectName(QStringLiteral("fullScreenInstruments"));
    m_fullScreen->setCheckable(true);
    m_fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    connect(m_fullScreen, &QAction::toggled, this, &CInstrumentDisplay::SetFullScreen);
    // Needs m_window as the menus' parent, and must come before addActions(), which asks the menus
    // for their actions.
    CreateChoices();

    // F11 and the choices work in the instrument window as in the frame.
    m_window->addActions({m_fullScreen, m_windMenu->menuAction(), m_boatMenu->menuAction(),
        m_roseMenu->menuAction()});
    m_window->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(&presenter, &CInstrumentPresenter::InstrumentsShown, m_view, &CInstrumentView::Show);
    connect(
        &presenter, &CInstrumentPresenter::InstrumentsStale, m_view, &CInstrumentView::ShowStale);
}

CInstrumentDisplay::~CInstrumentDisplay() = default;

void CInstrumentDisplay::CreateChoices()
{
    // Each number is the enumerator's own value, so that WindUnit() and BoatUnit() can cast the
    // choice back without a table.
    m_windUnits
        = new CNumberChoice({{int(SpeedUnit::kKnots), tr("&Knots")},
                                {int(SpeedUnit::kMetresPerSecond), tr("&Metres per Second")},
                                {int(SpeedUnit::kKilometresPerHour), tr("K&ilometres per Hour")},
                                {int(SpeedUnit::kBeaufort), tr("&Beaufort")}},
            this);
    m_boatUnits
        = new CNumberChoice({{int(SpeedUnit::kKnots), tr("&Knots")},
                                {int(SpeedUnit::kKilometresPerHour), tr("K&ilometres per Hour")}},
            this);
    // The numbers stand for a bool: SetRoseNorthUp() writes 1 for north up and RoseNorthUp()
    // compares with 1, so they must change together.
    m_rose = new CNumberChoice({{0, tr("&Head Up")}, {1, tr("&North Up")}}, this);
    m_windMenu = new QMenu(tr("&Wind Speed Unit"), m_window);
    m_windMenu->addActions(m_windUnits->actions());
    m_boatMenu = new QMenu(tr("B&oat Speed Unit"), m_window);
    m_boatMenu->addActions(m_boatUnits->actions());
    m_roseMenu = new QMenu(tr("Wind &Rose"), m_window);
    m_roseMenu->addActions(m_rose->actions());

    connect(m_windUnits, &CNumberChoice::Chosen, this, &CInstrumentDisplay::ShowUnits);
    connect(m_boatUnits, &CNumberChoice::Chosen, this, &CInstrumentDisplay::ShowUnits);
    connect(
        m_rose, &CNumberChoice::Chosen, this, [this] { m_view->SetRoseNorthUp(RoseNorthUp()); });
}

// The menu takes no ownership: the actions stay children of this object and the submenus children
// of the window.
void CInstrumentDisplay::AddTo(QMenu& menu)
{
    menu.addSeparator();
    menu.addActions({m_show, m_fullScreen});
    menu.addMenu(m_windMenu);
    menu.addMenu(m_boatMenu);
    menu.addMenu(m_roseMenu);
}

SpeedUnit CInstrumentDisplay::WindUnit() const
{
    return SpeedUnit(m_windUnits->Value());
}

SpeedUnit CInstrumentDisplay::BoatUnit() const
{
    return SpeedUnit(m_boatUnits->Value());
}

bool CInstrumentDisplay::RoseNorthUp() const
{
    return m_rose->Value() == 1;
}

// The view and the listeners are told even when the unit is the one already set.
void CInstrumentDisplay::SetWindUnit(SpeedUnit unit)
{
    m_windUnits->SetValue(int(unit));
    ShowUnits();
}

void CInstrumentDisplay::SetBoatUnit(SpeedUnit unit)
{
    m_boatUnits->SetValue(int(unit));
    ShowUnits();
}

void CInstrumentDisplay::SetRoseNorthUp(bool northUp)
{
    m_rose->SetValue(northUp ? 1 : 0);
    m_view->SetRoseNorthUp(northUp);
}

// Both units go out together whichever changed, and the view has them before listeners hear of it.
void CInstrumentDisplay::ShowUnits()
{
    m_view->SetUnits(WindUnit(), BoatUnit());
    emit UnitsChanged(WindUnit(), BoatUnit());
}

// Also runs when eventFilter() moves the mark after the window has changed; showing a visible
// window or hiding a hidden one then changes nothing.
void CInstrumentDisplay::ShowWindow(bool shown)
{
    if (!shown) {
        m_window->hide();
        return;
    }
    // Chosen from the frame's menu, it comes forward with the keyboard, for Tab and F11.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void CInstrumentDisplay::SetFullScreen(bool fullScreen)
{
    if (fullScreen) {
        // This shows a hidden window too, and the show event then checks m_show.
        m_window->showFullScreen();
        m_window->raise();
        m_window->activateWindow();
    } else {
        // Not showNormal(), which would show again a window closed while full screen.
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
    }
}

bool CInstrumentDisplay::eventFilter(QObject* watched, QEvent* event)
{
    // The window closed or shown by the desktop, its menu entries follow.
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // The window is asked, not the event's type: a minimised window can get a hide event and
        // still count as visible, so its entry stays checked.
        m_show->setChecked(m_window->isVisible());
        if (!m_window->isVisible())
            m_fullScreen->setChecked(false);
    } else if (watched == m_window && event->type() == QEvent::WindowStateChange) {
        // A mark that already agrees emits no toggled signal, so a change that began in
        // SetFullScreen() ends here.
        m_fullScreen->setChecked(m_window->isFullScreen());
    } else if (watched == m_window && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && m_window->isFullScreen()) {
        // Escape leaves the full screen, as a film player's does.
        m_fullScreen->setChecked(false);
        // The key is used up here; outside full screen, Escape goes on like any other key.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
