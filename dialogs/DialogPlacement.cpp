/*
 * Fixes a window to the size its layout needs, then centres it on the primary screen. When no
 * screen exists, the window stays where it is.
 */
#include "DialogPlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

void DialogPlacement::fixAndCentre(QWidget *window)
{
    if (QLayout *layout = window->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    // The size is settled before moving, so that rect() gives the final centre.
    window->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - window->rect().center());
}
