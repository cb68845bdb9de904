// Times a drag step and a full repaint of the real window on the offscreen platform.
#include "ControlIds.h"
#include "MainFrame.h"
#include "QuorvaneApp.h"
#include "QuorvaneView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Summary
{
    double median, p10, p90, min, max;
};

Summary Measure(int runs, const std::function<void(int)>& step)
{
    std::vector<double> micros;
    micros.reserve(runs);
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        step(run);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) { return micros[std::size_t(share * (runs - 1))]; };
    return {at(0.5), at(0.1), at(0.9), micros.front(), micros.back()};
}

void Print(const char* name, const Summary& s)
{
    std::printf("%-14s median %8.1f us   p10 %8.1f   p90 %8.1f   min %8.1f   max %8.1f\n", name,
        s.median, s.p10, s.p90, s.min, s.max);
}

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
    Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CQuorvaneApp quorvane;
    if (!quorvane.InitInstance(QString()))
        return 1;
    CQuorvaneView* view = quorvane.View();
    QWidget* form = view->Form();
    QApplication::processEvents();

    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    const CBoxMapping mapping(view->m_boxOffset, view->m_boxRect.size(), view->m_extent);
    const auto formPoint = [&](int x, int y) { return view->ClientToForm(mapping.ToDevice(x, y)); };

    // A drag of the wind point to and fro, each step through to the repainted pixels.
    SendMouse(form, QEvent::MouseButtonPress, formPoint(view->m_ptWind.x, view->m_ptWind.y),
        Qt::LeftButton, Qt::LeftButton);
    const CCornerPoint wind = view->m_ptWind;
    const Summary drag = Measure(runs, [&](int run) {
        const int offset = (run % 40 - 20) * 10;
        SendMouse(form, QEvent::MouseMove, formPoint(wind.x + offset, wind.y - offset),
            Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    });
    SendMouse(
        form, QEvent::MouseButtonRelease, formPoint(wind.x, wind.y), Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();

    // The whole window repainted, the diagram drawn afresh.
    QWidget* frame = quorvane.MainFrame();
    const Summary repaint = Measure(runs / 4, [&](int) {
        view->SetScale(view->m_scale);
        frame->repaint();
    });

    std::printf("Quorvane drag benchmark, %d steps, offscreen, window %dx%d\n", runs,
        frame->width(), frame->height());
    Print("drag step", drag);
    Print("full repaint", repaint);
    std::printf("drag step / full repaint (medians): %.2f\n", drag.median / repaint.median);
    return 0;
}
