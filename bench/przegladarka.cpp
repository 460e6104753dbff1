// Scale of the journal window's list: the journal benchmark run at 200,000 and at 800,000
// documents, each in a process of its own, and the times of opening the window (its list
// read up to the last row) compared. Reading the list is linear when four times the rows
// take about four times as long.
// Usage: bench_przegladarka [small] [large]   (default 200000 800000), the best of three runs
// of each. Exit code 1 when the time grows more than 1.25 times faster than the rows, or a
// run fails.
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The "(a)" time of one run of bench_dziennik; negative when the run failed.
double otwarcie(const QString& program, int dokumentow)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, {QString::number(dokumentow)});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::printf("%s", p.readAll().constData());
        return -1;
    }
    const QString wyjscie = QString::fromUtf8(p.readAll());
    std::printf("%s", wyjscie.toUtf8().constData());
    const auto m = QRegularExpression(QStringLiteral("\\(a\\) journal window opened on (\\d+) rows in ([0-9.]+) s"))
                       .match(wyjscie);
    return m.hasMatch() && m.captured(1).toInt() == dokumentow ? m.captured(2).toDouble() : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int maly = argc > 1 ? std::stoi(argv[1]) : 200000;
    const int duzy = argc > 2 ? std::stoi(argv[2]) : 800000;
    const QString program =
        QString::fromStdString((std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
                                "bench_dziennik").string());
    // The best of three runs of each size: other work on the machine only ever adds time.
    const auto najlepszy = [&](int dokumentow) {
        double t = -1;
        for (int i = 0; i < 3; ++i) {
            const double r = otwarcie(program, dokumentow);
            if (r <= 0)
                return -1.0;
            t = t < 0 ? r : std::min(t, r);
        }
        return t;
    };
    const double tMaly = najlepszy(maly);
    const double tDuzy = najlepszy(duzy);
    if (tMaly <= 0 || tDuzy <= 0) {
        std::printf("a journal run failed\n");
        return 1;
    }
    const double wiersze = static_cast<double>(duzy) / maly;
    const double czasy = tDuzy / tMaly;
    std::printf("journal list: %d rows %.3f s, %d rows %.3f s: %.1f times the rows took %.2f times as long\n", maly,
                tMaly, duzy, tDuzy, wiersze, czasy);
    return czasy <= wiersze * 1.25 ? 0 : 1;
}
