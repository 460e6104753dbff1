// Scale factor arithmetic; integers round half away from zero so that Scale(DeScale(n))
// returns n at the common factors.
#include "gui/DpiScale.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace gui {

int DpiScale::Scale(int n)
{
    return static_cast<int>(std::lround(n * nScale));
}

double DpiScale::Scale(double n)
{
    return n * nScale;
}

int DpiScale::DeScale(int n)
{
    if (nScale == 0.0)
        return n;
    return static_cast<int>(std::lround(n / nScale));
}

double DpiScale::SystemScale()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || !QGuiApplication::primaryScreen())
        return 1.0;
    return QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
}

} // namespace gui
