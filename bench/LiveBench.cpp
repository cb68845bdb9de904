// The window driven by instruments, on the offscreen platform:
//   quorvane_live_bench [SECONDS]        from a datagram's arrival on 127.0.0.1 to the
//                                        repainted diagram, at 10 and at 1,000 sentences a
//                                        second, and the window's CPU use at 10 a second
//   quorvane_live_bench instruments [SECONDS]
//                                        the same with the instrument view shown, to the repaint
//                                        of its wind rose
//   quorvane_live_bench open LOG [MB]    opening the log repeated to MB megabytes (100 unless
//                                        given): the time until it shows, and the memory
//   quorvane_live_bench flood [SECONDS]  a TCP source on 127.0.0.1 that sends as fast as it is
//                                        read for SECONDS (20 unless given), with 10 s damping:
//                                        the memory and the event loop's longest wait, during
//                                        the flood and for as long again after it
//   quorvane_live_bench lookup SOURCE [SECONDS]
//                                        connected to a TCP source whose name is looked up for
//                                        SECONDS (10 unless given), as under a name service that
//                                        does not answer: the event loop's longest wait, and how
//                                        long Disconnect takes
#include "ControlIds.h"
#include "InstrumentDisplay.h"
#include "InstrumentPresenter.h"
#include "InstrumentView.h"
#include "LogPanel.h"
#include "MainFrame.h"
#include "OffscreenWindow.h"
#include "QuorvaneApp.h"
#include "QuorvaneView.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The checksum of a sentence body.
QByteArray Sentence(const QByteArray& body)
{
    unsigned sum = 0;
    for (const char c : body)
        sum ^= static_cast<unsigned char>(c);
    return "$" + body + "*" + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// CPU seconds of this process, and of the calling thread alone.
double ProcessCpu()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ThreadCpu()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// Kilobytes of a line of /proc/self/status, such as VmRSS or VmHWM.
long StatusKilobytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').first().toLong();
    return 0;
}

// Bytes the allocator has handed out, in its arenas and mapped on their own.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct SLatency
{
    std::vector<double> millis;
    double cpuShare = 0;
    int sent = 0;
};

// Sends rate sentences a second for the seconds, a datagram each: a speed through water, then an
// apparent wind with an angle of its own, and so on. Times from the sending of each apparent wind
// to the paint of the widget that shows it, which is the form's triangle then; one painted over
// before it was drawn is not counted.
SLatency Measure(CQuorvaneApp& app, QWidget* painted, quint16 port, int rate, double seconds)
{
    std::mutex mutex;
    // Sending times by the angle sent, in tenths of a degree.
    QHash<int, Clock::time_point> sentAt;
    SLatency result;

    struct CPaintTimer : QObject
    {
        std::function<void()> painted;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::Paint)
                return false;
            // The paint itself first, then the time.
            static_cast<QWidget*>(watched)->removeEventFilter(this);
            QApplication::sendEvent(watched, event);
            watched->installEventFilter(this);
            painted();
            return true;
        }
    } timer;
    timer.painted = [&] {
        const Clock::time_point now = Clock::now();
        const int tenths = qRound(app.View()->Triangle().m_appAngle * 10);
        const std::lock_guard<std::mutex> lock(mutex);
        const auto sent = sentAt.find(tenths);
        if (sent == sentAt.end())
            return;
        result.millis.push_back(Seconds(sent.value(), now) * 1000);
        sentAt.erase(sent);
    };
    painted->installEventFilter(&timer);

    QEventLoop loop;
    double senderCpu = 0;
    std::thread sender([&] {
        QUdpSocket socket;
        const double start = ThreadCpu();
        const Clock::time_point begin = Clock::now();
        for (int i = 0; Seconds(begin, Clock::now()) < seconds; ++i) {
            if (i % 2 == 0) {
                socket.writeDatagram(
                    Sentence("VWVHW,90.0,T,,M,5.0,N,9.3,K"), QHostAddress::LocalHost, port);
            } else {
                // 0.1 to 179.9 degrees, starboard, never twice within a few seconds.
                const int tenths = 1 + i / 2 % 1799;
                const QByteArray wind = Sentence(
                    "WIMWV," + QByteArray::number(tenths / 10.0, 'f', 1) + ",R,12.0,N,A");
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    sentAt[tenths] = Clock::now();
                }
                socket.writeDatagram(wind, QHostAddress::LocalHost, port);
                ++result.sent;
            }
            std::this_thread::sleep_until(
                begin + std::chrono::microseconds(1000000LL * (i + 1) / rate));
        }
        senderCpu = ThreadCpu() - start;
        // The last ones painted first.
        QMetaObject::invokeMethod(
            &loop, [&loop] { QTimer::singleShot(200, &loop, &QEventLoop::quit); });
    });
    const double cpuBefore = ProcessCpu();
    const Clock::time_point begin = Clock::now();
    loop.exec();
    sender.join();
    const double wall = Seconds(begin, Clock::now());
    result.cpuShare = (ProcessCpu() - cpuBefore - senderCpu) / wall;
    painted->removeEventFilter(&timer);
    return result;
}

void PrintLatency(int rate, SLatency latency)
{
    std::vector<double>& m = latency.millis;
    std::sort(m.begin(), m.end());
    if (m.empty()) {
        std::printf("%5d sentences a second: nothing painted\n", rate);
        return;
    }
    const auto at = [&](double share) { return m[std::size_t(share * (m.size() - 1))]; };
    std::printf("%5d sentences a second: %d apparent winds sent, %zu painted; arrival to repaint "
                "median %.2f ms, p90 %.2f, "
                "p99 %.2f, max %.2f; CPU %.1f %%\n",
        rate, latency.sent, m.size(), at(0.5), at(0.9), at(0.99), m.back(), latency.cpuShare * 100);
}

int MeasureOpening(CQuorvaneApp& app, const QString& log, double megabytes)
{
    QFile source(log);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(log));
        return 1;
    }
    const QByteArray once = source.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("repeated.log"));
    QFile repeated(path);
    repeated.open(QIODevice::WriteOnly);
    const qint64 bytes = qint64(megabytes * 1e6);
    while (repeated.size() < bytes)
        repeated.write(once);
    repeated.close();

    const long rssBefore = StatusKilobytes("VmRSS:");
    const std::size_t heapBefore = HeapInUse();
    const Clock::time_point start = Clock::now();
    const double cpuBefore = ProcessCpu();
    app.OpenLog(path);
    QSlider* slider = app.MainFrame()->findChild<CLogPanel*>()->Slider();
    // The window answers meanwhile: the longest gap between the ticks of a 10 ms timer.
    double longestTurn = 0;
    Clock::time_point turn = Clock::now();
    QEventLoop loop;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        const Clock::time_point now = Clock::now();
        longestTurn = std::max(longestTurn, Seconds(turn, now));
        turn = now;
        if (slider->isEnabled())
            loop.quit();
    });
    ticks.start(10);
    loop.exec();
    const double seconds = Seconds(start, Clock::now());
    const double cpu = ProcessCpu() - cpuBefore;
    std::printf("opened %.1f MB of %s: %d rows in %.2f s (%.1f MB/s, %.2f s of CPU); the window's "
                "longest wait meanwhile %.1f ms\n",
        repeated.size() / 1e6, qPrintable(QFileInfo(log).fileName()), slider->maximum() + 1,
        seconds, repeated.size() / 1e6 / seconds, cpu, longestTurn * 1000);
    const long rssGrowth = StatusKilobytes("VmRSS:") - rssBefore;
    const std::size_t heapGrowth = HeapInUse() - heapBefore;
    const double rows = slider->maximum() + 1;
    std::printf("memory: resident %.1f MB before, %.1f MB after (%.1f MB more), peak %.1f MB\n",
        rssBefore / 1024.0, StatusKilobytes("VmRSS:") / 1024.0, rssGrowth / 1024.0,
        StatusKilobytes("VmHWM:") / 1024.0);
    std::printf("a row: %.1f bytes resident, %.1f bytes of heap\n", rssGrowth * 1024.0 / rows,
        heapGrowth / rows);
    return 0;
}

// A multiplexer on 127.0.0.1 that writes to its one client as fast as the client reads, for
// the seconds: a speed through water and an apparent wind turning through every angle.
class CFloodServer
{
public:
    CFloodServer()
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) == 0
            && listen(m_listener, 1) == 0
            && getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        for (int tenths = 1; tenths < 3600; ++tenths)
            m_lines += Sentence("VWVHW,90.0,T,,M,5.0,N,9.3,K")
                + Sentence("WIMWV," + QByteArray::number(tenths / 10.0, 'f', 1) + ",R,12.0,N,A");
    }
    ~CFloodServer()
    {
        if (m_thread.joinable())
            m_thread.join();
        close(m_listener);
    }

    quint16 Port() const { return m_port; }
    double SentMegabytes() const { return m_sent / 1e6; }
    bool Done() const { return m_done; }

    void Start(double seconds)
    {
        m_thread = std::thread([this, seconds] {
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            const Clock::time_point begin = Clock::now();
            while (client >= 0 && Seconds(begin, Clock::now()) < seconds) {
                const ssize_t written = send(client, m_lines.constData(), m_lines.size(), 0);
                if (written <= 0)
                    break;
                m_sent += written;
            }
            if (client >= 0)
                close(client);
            m_done = true;
        });
    }

private:
    int m_listener = -1;
    quint16 m_port = 0;
    QByteArray m_lines;
    std::thread m_thread;
    std::atomic<qint64> m_sent = 0;
    std::atomic<bool> m_done = false;
};

int MeasureFlood(CQuorvaneApp& app, double seconds)
{
    CFloodServer server;
    CInstrumentPresenter* instruments = app.Instruments();
    instruments->SetDamping(10);
    server.Start(seconds);
    const long rssBefore = StatusKilobytes("VmRSS:");
    if (!instruments->Connect(QStringLiteral("tcp://127.0.0.1:%1").arg(server.Port())))
        return 1;
    // The longest gap between the ticks of a 10 ms timer, and the memory at each.
    double longestFlood = 0, longestAfter = 0;
    long rssFloodPeak = 0;
    const Clock::time_point begin = Clock::now();
    Clock::time_point turn = begin, floodEnd {};
    QEventLoop loop;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        const Clock::time_point now = Clock::now();
        double& longest = server.Done() ? longestAfter : longestFlood;
        longest = std::max(longest, Seconds(turn, now));
        turn = now;
        if (!server.Done()) {
            rssFloodPeak = std::max(rssFloodPeak, StatusKilobytes("VmRSS:"));
            return;
        }
        if (floodEnd == Clock::time_point {}) {
            floodEnd = now;
            std::printf("flood of %.1f s: %.0f MB sent, resident %.1f MB at the end\nstatus: %s\n",
                Seconds(begin, now), server.SentMegabytes(), StatusKilobytes("VmRSS:") / 1024.0,
                qPrintable(instruments->Status()));
        }
        if (Seconds(floodEnd, now) >= seconds)
            loop.quit();
    });
    ticks.start(10);
    loop.exec();
    std::printf("resident %.1f MB before, %.1f MB at most during the flood, %.1f MB %.0f s after "
                "it\n",
        rssBefore / 1024.0, rssFloodPeak / 1024.0, StatusKilobytes("VmRSS:") / 1024.0, seconds);
    std::printf("the window's longest wait: %.1f ms during the flood, %.1f ms after it\n",
        longestFlood * 1000, longestAfter * 1000);
    return 0;
}

// The longest gap between the ticks of a 10 ms timer for a number of seconds.
double LongestWait(double seconds)
{
    double longest = 0;
    const Clock::time_point begin = Clock::now();
    Clock::time_point turn = begin;
    QEventLoop loop;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, Seconds(turn, now));
        turn = now;
        if (Seconds(begin, now) >= seconds)
            loop.quit();
    });
    ticks.start(10);
    loop.exec();
    return longest;
}

int MeasureLookup(CQuorvaneApp& app, const QString& source, double seconds)
{
    CInstrumentPresenter* instruments = app.Instruments();
    if (!instruments->Connect(source))
        return 1;
    const double longest = LongestWait(seconds);
    std::printf("status: %s\n", qPrintable(instruments->Status()));
    const Clock::time_point start = Clock::now();
    instruments->Disconnect();
    std::printf("connected to %s for %.0f s: the window's longest wait %.1f ms; Disconnect took "
                "%.1f ms\n",
        qPrintable(source), seconds, longest * 1000, Seconds(start, Clock::now()) * 1000);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    COffscreenWindow window(argc, argv);
    if (!window.Start())
        return 1;
    CQuorvaneApp& quorvane = window.Quorvane();

    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.value(0) == QLatin1String("open")) {
        if (arguments.size() < 2) {
            std::fprintf(stderr, "usage: quorvane_live_bench open LOG [MB]\n");
            return 2;
        }
        return MeasureOpening(
            quorvane, arguments[1], arguments.size() > 2 ? arguments[2].toDouble() : 100);
    }
    if (arguments.value(0) == QLatin1String("flood"))
        return MeasureFlood(quorvane, arguments.size() > 1 ? arguments[1].toDouble() : 20);
    if (arguments.value(0) == QLatin1String("lookup") && arguments.size() > 1)
        return MeasureLookup(
            quorvane, arguments[1], arguments.size() > 2 ? arguments[2].toDouble() : 10);

    // With the instrument view shown, the time runs to the paint of its wind rose, which every
    // apparent wind turns; the tiles repaint only when their digits change.
    QWidget* painted = quorvane.View()->GetDlgItem(IDC_DIAGRAM_BOX);
    const bool instrumentView = arguments.value(0) == QLatin1String("instruments");
    if (instrumentView) {
        CInstrumentDisplay* display = quorvane.MainFrame()->InstrumentDisplay();
        display->ShowAction()->trigger();
        for (QWidget* child : display->View()->findChildren<QWidget*>())
            if (child->accessibleName() == QLatin1String("Wind rose"))
                painted = child;
        QApplication::processEvents();
    }
    const QString secondsArgument = arguments.value(instrumentView ? 1 : 0);
    const double seconds
        = secondsArgument.isEmpty() ? 10 : std::max(1.0, secondsArgument.toDouble());
    CInstrumentPresenter* instruments = quorvane.Instruments();
    if (!instruments->Connect(QStringLiteral("udp://127.0.0.1:0")))
        return 1;
    const QString status = instruments->Status();
    const quint16 port
        = quint16(status.section(QStringLiteral(" \u00B7 "), 0, 0).section(':', -1).toUInt());
    std::printf("Quorvane live benchmark, offscreen, window %dx%d%s, %.0f s at each rate, a "
                "sentence a datagram, the wind history of %d minutes shown\n",
        quorvane.MainFrame()->width(), quorvane.MainFrame()->height(),
        instrumentView ? ", to the instrument view's repaint" : "", seconds,
        quorvane.MainFrame()->HistoryMinutes());
    for (const int rate : {10, 1000})
        PrintLatency(rate, Measure(quorvane, painted, port, rate, seconds));
    return 0;
}
