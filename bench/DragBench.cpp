// Times a drag step and a full repaint of the real window on the offscreen platform.
#include "ControlIds.h"
#include "MainFrame.h"
#include "OffscreenWindow.h"
#include "QuorvaneApp.h"
#include "QuorvaneView.h"
#include "VectorDiagram.h"

#include <QApplication>
#include <QMouseEvent>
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

// Times each step on its own, in microseconds, and sorts the times to read off the percentiles.
// Needs at least one run, as the first and last elements are read.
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
    // The share is cut down to an index, without interpolation: of 2000 runs the median is element
    // 999 (0.5 * 1999 = 999.5) and p10 is element 199.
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
    // sendEvent calls the handler before it returns, so the event can live on the stack, and the
    // handler's time falls within the step measured.
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

int main(int argc, char* argv[])
{
    COffscreenWindow window(argc, argv);
    if (!window.Start())
        return 1;
    CQuorvaneApp& quorvane = window.Quorvane();
    auto* diagram = static_cast<CVectorDiagram*>(quorvane.View()->GetDlgItem(IDC_DIAGRAM_BOX));

    // Fewer than ten runs, or an argument that is no number (atoi gives 0), become ten; the
    // repaints, a quarter of that, are then at least two.
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    // Logical units to the box's pixels: x to the right, y upward from the bottom edge.
    const int extent = diagram->Triangle().m_extent;
    // Multiplies before dividing, as the integer division would otherwise lose the fraction: x =
    // 500 of an extent of 1000 is pixel 150 in a box 300 wide, while 500 / 1000 alone would be 0.
    const auto boxPoint = [&](int x, int y) {
        return QPoint(
            x * diagram->width() / extent, diagram->height() - y * diagram->height() / extent);
    };

    // A drag of the wind point to and fro, each step through to the repainted pixels.
    const SCornerPoint wind = diagram->Triangle().m_ptWind;
    // The press stays outside the timing; the moves that follow carry the left button as held,
    // which makes them a drag.
    SendMouse(diagram, QEvent::MouseButtonPress, boxPoint(wind.x, wind.y), Qt::LeftButton,
        Qt::LeftButton);
    const Summary drag = Measure(runs, [&](int run) {
        // Runs 0 to 39 give offsets from -200 to 190 in steps of 10, and run 40 starts at -200
        // again, so the point keeps near its place however many runs there are.
        const int offset = (run % 40 - 20) * 10;
        SendMouse(diagram, QEvent::MouseMove, boxPoint(wind.x + offset, wind.y - offset),
            Qt::NoButton, Qt::LeftButton);
        // Repaints asked for with update() wait in the event queue; they are handled here, so that
        // their cost counts in this step.
        QApplication::processEvents();
    });
    SendMouse(diagram, QEvent::MouseButtonRelease, boxPoint(wind.x, wind.y), Qt::LeftButton,
        Qt::NoButton);
    // Clears what the release has queued, so that it does not fall into the first full repaint.
    QApplication::processEvents();

    // The whole window repainted, the diagram drawn afresh.
    QWidget* frame = quorvane.MainFrame();
    // repaint() paints at once, without the event queue, so this step needs no processEvents.
    const Summary repaint = Measure(runs / 4, [&](int) {
        diagram->SetTriangle(diagram->Triangle());
        frame->repaint();
    });

    std::printf("Quorvane drag benchmark, %d steps, offscreen, window %dx%d\n", runs,
        frame->width(), frame->height());
    Print("drag step", drag);
    Print("full repaint", repaint);
    std::printf("drag step / full repaint (medians): %.2f\n", drag.median / repaint.median);
    return 0;
}
